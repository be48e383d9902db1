// Fatal paths made testable: quit and failed checks throw instead of ending the process.
#pragma once

#include <stdexcept>
#include <string>

// Thrown by the tests' quit hook; what() is the fatal message ("" for a clean quit).
struct quit_called : std::runtime_error {
    explicit quit_called(const std::string &text) : std::runtime_error(text) {}
};

// Thrown by the tests' check hook; what() is the failed condition.
struct check_failed_error : std::runtime_error {
    check_failed_error(const std::string &condition, std::string where)
        : std::runtime_error(condition), location(std::move(where))
    {
    }
    std::string location; // "file:line"
};

// Installs the throwing quit and check hooks.
void install_test_fatal_hooks();
