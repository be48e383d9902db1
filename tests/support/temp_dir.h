// A scratch directory for tests that use real files; removed with everything in it.
#pragma once

#include <string>

class temp_dir {
public:
    temp_dir();
    ~temp_dir();
    temp_dir(const temp_dir &) = delete;
    temp_dir &operator=(const temp_dir &) = delete;

    // The directory itself, without a trailing separator.
    const std::string &path() const { return dir_; }
    // The path of a file (or sub-directory) inside it.
    std::string file(const std::string &name) const;
    // Writes the bytes to a file inside it and returns the file's path.
    std::string write(const std::string &name, const std::string &bytes) const;
    // The whole contents of a file inside it ("" when missing).
    std::string read(const std::string &name) const;

private:
    std::string dir_;
};
