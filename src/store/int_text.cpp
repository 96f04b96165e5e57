/*
 * Formats int32 values as decimal text and groups their digits by inserting spaces in place.
 */
#include "store/int_text.h"

#include <cstdint>

void IntToText(std::int32_t value, char* buffer, int flags) {
    char* out = buffer;
    if ((flags & kIntTextBlankZero) != 0 && value == 0) {
        *out = '\0';
        return;
    }
    // The magnitude in 64 bits, so that the smallest value has one too.
    std::int64_t magnitude = value;
    if (magnitude < 0) {
        *out++ = '-';
        magnitude = -magnitude;
    }
    // Finds the largest power of ten not above the magnitude; for 0 it stays 1, so "0" is printed.
    // For -1234 the divisor is 1000, and the digits come out 1, 2, 3, 4.
    std::int64_t divisor = 1;
    while (divisor * 10 <= magnitude)
        divisor *= 10;
    for (; divisor != 0; divisor /= 10) {
        *out++ = static_cast<char>('0' + magnitude / divisor);
        magnitude %= divisor;
    }
    *out = '\0';
    if ((flags & kIntTextGroup) != 0)
        GroupDigits(buffer);
}

int CStrLen(const char* text) {
    int length = 0;
    while (text[length] != '\0')
        ++length;
    return length;
}

void InsertChar(char* text, int position, char character) {
    // Copies from the terminator backwards, so no character is overwritten before it moves.
    for (int index = CStrLen(text) + 1; index > position; --index)
        text[index] = text[index - 1];
    text[position] = character;
}

void GroupDigits(char* text) {
    int end = 0;
    while (text[end] != '\0' && text[end] != ',')
        ++end;
    const int firstDigit = text[0] == '-' ? 1 : 0;
    // Stops before the sign: "-1234" has end 5, so one space goes in at 2, giving "-1 234".
    for (int position = end - 3; position > firstDigit; position -= 3)
        InsertChar(text, position, ' ');
}
