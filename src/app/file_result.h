#pragma once
// The outcome of writing a file: success, or a message naming the file and
// the reason, fit to show to the user.

#include <string>
#include <utility>

struct FileResult {
    bool ok = true;
    std::string message;

    static FileResult Success() { return {}; }
    static FileResult Failure(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};
