#pragma once
// The work of zelvo-decode on one input: every message, every block in it,
// one JSON object per good block and one error line per bad one.

#include <iosfwd>
#include <string>
#include <string_view>

struct DecodeTally {
    int decoded = 0;
    int failed = 0;
};

struct DecodeOptions {
    bool pretty = false;
};

// `name` names the input in error lines ("-" or a file name).
DecodeTally DecodeInput(std::string_view name, std::string_view content,
                        const DecodeOptions& options, std::ostream& out, std::ostream& errors);
