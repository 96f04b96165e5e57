#pragma once
// Varied text for the benchmarks: words of a mixed English and French
// vocabulary in sentences and lines, with numbers and addresses, the same on
// every machine for a given size and seed.

#include <cstddef>
#include <cstdint>
#include <string>

std::string MakeBenchText(std::size_t size, std::uint32_t seed = 1);
