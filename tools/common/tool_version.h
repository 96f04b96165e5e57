#pragma once
// The version the three tools print, one text for all of them: the project's.

#include <string>

// "<tool> <version>", as `--version` prints it.
std::string ToolVersionText(const char* tool);
