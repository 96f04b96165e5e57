#pragma once
// Decimal texts for numbers shown to the customer, digits grouped by three.

#include <cstdint>

constexpr int kIntTextGroup = 0x1000;     // groups the digits by three with spaces
constexpr int kIntTextBlankZero = 0x2000; // the value 0 gives an empty text

// Longest text IntToText writes, terminator included: "-2 147 483 648".
constexpr int kIntTextBufferSize = 15;

// Writes the value as a terminated decimal text into a buffer of at least
// kIntTextBufferSize bytes.
void IntToText(std::int32_t value, char* buffer, int flags);

// Inserts a space in front of every third digit counted back from the first
// "," or the end; the buffer must have room for the spaces.
void GroupDigits(char* text);

// Shifts the text from `position` on, terminator included, one place to the
// right and puts the character at the position.
void InsertChar(char* text, int position, char character);

// Number of characters before the terminator.
int CStrLen(const char* text);
