#pragma once
// The payload as text a mail can carry: every byte as two capital letters
// from A to P, high half first, 25 bytes to a line.

#include <cstdint>
#include <span>
#include <string>

constexpr int kBytesPerLetterLine = 25;

// Lines of 50 letters, each ended by CR LF, the last one shorter, then one
// more CR LF. Empty when memory runs out.
std::string LetterEncode(std::span<const std::uint8_t> bytes);
