// A scratch directory under the system's temporary directory, unique per use.
#include "support/temp_dir.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

// Owns a directory on disk for as long as the object lives: the constructor creates it and the
// destructor removes the whole tree. The other methods turn names into paths inside it, and
// reading and writing are binary, so bytes come back unchanged.
temp_dir::temp_dir()
{
    // Shared by all objects in the process, so two made at the same clock reading still get
    // different names.
    static std::atomic<unsigned> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (;;) {
        std::ostringstream name;
        name << "carnvel-test-" << stamp << "-" << counter++;
        fs::path p = fs::temp_directory_path() / name.str();
        // Returns false when the directory already exists, and the loop then tries the next
        // number; other errors throw.
        if (fs::create_directory(p)) {
            dir_ = p.string();
            return;
        }
    }
}

temp_dir::~temp_dir()
{
    // With an error code the removal does not throw on a file system error, as an exception must
    // not leave a destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

std::string temp_dir::file(const std::string &name) const
{
    return (fs::path(dir_) / name).string();
}

std::string temp_dir::write(const std::string &name, const std::string &bytes) const
{
    std::string p = file(name);
    std::ofstream out(p, std::ios::binary);
    // The stream closes on return, so the file is complete before the caller uses the path.
    out << bytes;
    return p;
}

std::string temp_dir::read(const std::string &name) const
{
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
