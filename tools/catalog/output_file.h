#pragma once
// Writes the catalogue file where the command line says: "-" is standard
// output; an existing device or pipe is written into; a file is replaced in
// one step, so that a failed write leaves the old one as it was.

#include <cstdint>
#include <string>
#include <vector>

// The exit status: 0 written, 3 with "<tool>: <why>" (the system's own reason)
// on standard error otherwise, or 0 when standard output's reader went away.
int WriteOutputFile(const char* tool, const std::string& target,
                    const std::vector<std::uint8_t>& bytes);
