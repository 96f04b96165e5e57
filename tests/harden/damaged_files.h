#pragma once
// Damaged copies of a valid file, made the ways files are damaged: cut
// short, a bit flipped in a length word or an offset, an offset beyond the
// block, a length word of all ones, a length byte beyond its field.

#include "app/byte_order.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct DamagedFile {
    std::string what; // how it was damaged, for failure messages
    Bytes bytes;
    // Also given to the vendor's tool. Runs of many near-alike files give it
    // a sample, since each run is a process of its own.
    bool forTool = true;
};

using DamagedFiles = std::vector<DamagedFile>;

// Every shorter file, from no byte at all to all but the last. The tool
// gets the first few cuts, every cut inside [toolFirst, toolLast], every
// 25th elsewhere and the last.
inline DamagedFiles EveryTruncation(const Bytes& valid, std::size_t toolFirst,
                                    std::size_t toolLast) {
    DamagedFiles files;
    for (std::size_t length = 0; length < valid.size(); ++length)
        files.push_back({"cut to " + std::to_string(length) + " bytes",
                         Bytes(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(length)),
                         length <= 8 || (length >= toolFirst && length <= toolLast) ||
                             length % 25 == 0 || length + 1 == valid.size()});
    return files;
}

// Each of the 32 bits of the big-endian word at `offset` flipped in turn.
inline void AddFlippedWordBits(const Bytes& valid, std::size_t offset, const std::string& name,
                               DamagedFiles& files) {
    for (int bit = 0; bit < 32; ++bit) {
        Bytes bytes = valid;
        WriteBE32(bytes.data() + offset, ReadBE32(bytes.data() + offset) ^ (1u << bit));
        files.push_back({name + " with bit " + std::to_string(bit) + " flipped", bytes});
    }
}

// The big-endian word at `offset` set to each of `values`.
inline void AddWordValues(const Bytes& valid, std::size_t offset, const std::string& name,
                          const std::vector<std::uint32_t>& values, DamagedFiles& files) {
    for (const std::uint32_t value : values) {
        Bytes bytes = valid;
        WriteBE32(bytes.data() + offset, value);
        files.push_back({name + " = " + std::to_string(value), bytes});
    }
}

// The length byte of a counted string of `fieldSize` bytes at `offset`: all
// ones, one more than the field holds, and each bit flipped in turn.
inline void AddDamagedLengthByte(const Bytes& valid, std::size_t offset, std::size_t fieldSize,
                                 const std::string& name, DamagedFiles& files) {
    std::vector<std::uint8_t> values = {0xFF, static_cast<std::uint8_t>(fieldSize)};
    for (int bit = 0; bit < 8; ++bit)
        values.push_back(static_cast<std::uint8_t>(valid[offset] ^ (1u << bit)));
    for (const std::uint8_t value : values) {
        Bytes bytes = valid;
        bytes[offset] = value;
        files.push_back({name + " length byte " + std::to_string(value), bytes});
    }
}
