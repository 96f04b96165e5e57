#pragma once
// The record made ready for the mail: summed, compressed, put behind the
// 12-byte header and scrambled with a key taken from the clock.

#include <cstdint>
#include <span>
#include <vector>

// Sum of the bytes, each from 0 to 255, modulo 2^32.
std::uint32_t PayloadChecksum(std::span<const std::uint8_t> record);

// The header and the compressed record, every byte but the key XORed with
// the key (the clock's low byte). If the coder fails the header stands alone
// with a packed length of 0. Empty when memory runs out, or when the record
// is shorter than its fixed part or longer than the header can announce.
std::vector<std::uint8_t> PackPayload(std::span<const std::uint8_t> record, std::uint32_t clock);
