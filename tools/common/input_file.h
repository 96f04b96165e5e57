#pragma once
// A tool's input named on the command line, read whole: "-" is standard
// input. A failure is explained with the system's own reason, taken at the
// call that failed.

#include <cstdint>
#include <string>
#include <vector>

// Whether the name stands for standard input (or output).
bool IsStandardStream(const std::string& name);

// The name as messages show it: "standard input" for "-".
std::string InputName(const std::string& name);

// False with `problem` ("cannot open the file: Permission denied") when the
// input cannot be opened or read.
bool ReadWholeInput(const std::string& name, std::vector<std::uint8_t>& bytes,
                    std::string& problem);
