// zelvo-decode: reads the mails customers send (files, an mbox, or standard
// input) and prints every order or registration in them as JSON.

#include "binary_stdio.h"
#include "decode_run.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

namespace {

// False, with the reason, when the input cannot be read.
bool ReadInput(const std::string& name, std::string& content, std::string& reason) {
    if (name == "-") {
        content.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return !std::cin.bad();
    }
    std::error_code status;
    if (std::filesystem::is_directory(name, status)) {
        reason = " (a folder, not a file)";
        return false;
    }
    std::ifstream file(name, std::ios::binary);
    if (!file)
        return false;
    // The library reports a failing read (not the end of the file) by
    // throwing from inside the iterator.
    try {
        content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure& failure) {
        reason = std::string(" (") + failure.what() + ")";
        return false;
    }
    return !file.bad();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Prints every ZELVO On-Line order or registration found in mails as JSON, one "
                 "object per line. Reads files, mbox files or standard input."};
    std::vector<std::string> inputs;
    DecodeOptions options;
    app.add_option("inputs", inputs, "mail files or mbox files; - or nothing reads standard input");
    app.add_flag("--pretty", options.pretty, "indent the JSON objects");
    CLI11_PARSE(app, argc, argv);
    if (inputs.empty())
        inputs.push_back("-");

    UseBinaryStdio();
    DecodeTally total;
    bool inputFailed = false;
    for (const std::string& name : inputs) {
        std::string content;
        std::string reason;
        if (!ReadInput(name, content, reason)) {
            std::cerr << "zelvo-decode: " << name << ": cannot be read" << reason << "\n";
            inputFailed = true;
            continue;
        }
        DecodeTally tally;
        try {
            tally = DecodeInput(name, content, options, std::cout, std::cerr);
        } catch (const std::bad_alloc&) {
            std::cerr << "zelvo-decode: " << name << ": out of memory\n";
            inputFailed = true;
            continue;
        }
        if (tally.decoded + tally.failed == 0)
            std::cerr << "zelvo-decode: " << name << ": no order or registration found\n";
        total.decoded += tally.decoded;
        total.failed += tally.failed;
    }
    std::cout.flush();
    return total.failed > 0 || inputFailed ? 1 : 0;
}
