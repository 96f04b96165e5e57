/*
 * Produces repeatable byte inputs for the coder's tests: seeded uniform random bytes, a pattern
 * cycled to a given length, and words drawn at random from a ten-entry list. Each function returns
 * exactly the requested number of bytes.
 */
#pragma once
// Inputs for the coder's tests: reproducible random, repetitive and
// text-like byte runs.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

inline std::vector<std::uint8_t> RandomBytes(std::size_t length, std::uint32_t seed) {
    // The same seed gives the same bytes with the same standard library.
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> bytes(length);
    for (std::uint8_t& b : bytes)
        b = static_cast<std::uint8_t>(byte(generator));
    return bytes;
}

inline std::vector<std::uint8_t> RepeatedBytes(std::size_t length, const std::string& pattern) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<std::uint8_t>(pattern[i % pattern.size()]);
    return bytes;
}

// Words from a small vocabulary: long repeated strings, like real records.
inline std::vector<std::uint8_t> WordBytes(std::size_t length, std::uint32_t seed) {
    static const char* const words[] = {"order ", "Lyon ", "licence ",  "r\xE9seau ", "12 ",
                                        "rue ",   "des ",  "Tilleuls ", "EUR ",       "\r\n"};
    std::mt19937 generator(seed);
    // Picks cover indexes 0 to 9, one for each of the ten words.
    std::uniform_int_distribution<int> pick(0, 9);
    std::vector<std::uint8_t> bytes;
    while (bytes.size() < length) {
        // The inner loop also checks the length, so the last word may be cut short and the result
        // is exactly length bytes.
        for (const char* c = words[pick(generator)]; *c && bytes.size() < length; ++c)
            bytes.push_back(static_cast<std::uint8_t>(*c));
    }
    return bytes;
}
