#pragma once
// Finds the letter blocks of payloads in a text: everything between a line
// holding "{#ZVQ#}" and a line holding "*******>>". Survives what mail
// programs do to pasted text: quote prefixes ("> ", ">>"), trailing blanks,
// lines rewrapped or joined (with or without blanks), a marker joined to the
// text around it, and soft line breaks ("=" at a line's end).

#include "decode/mail_lines.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct LetterBlock {
    std::size_t line = 0;   // line of the "{#ZVQ#}" marker
    std::string letters;    // the letters A to P in order, nothing else
    std::string fault;      // empty when the block was read whole
    bool badLetter = false; // the fault is a character that is no letter
};

std::vector<LetterBlock> FindLetterBlocks(const TextLines& lines);

struct LetterBytes {
    std::vector<std::uint8_t> bytes;
    std::string fault; // empty on success
};

// Two letters per byte, the high half first.
LetterBytes LettersToBytes(const std::string& letters);
