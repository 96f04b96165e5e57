#pragma once
// Mail header names, encodings and HTML tags compare without regard to case.

#include <string>
#include <string_view>

std::string ToLower(std::string_view text);
