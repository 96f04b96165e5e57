// zelvo-bench-text: writes the benchmarks' varied text, so that scripts can
// give other programs the very same input.

#include "bench_text.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelvo-bench-text BYTES > FILE\n");
        return 2;
    }
    const unsigned long long size = std::strtoull(argv[1], nullptr, 10);
    const std::string text = MakeBenchText(static_cast<std::size_t>(size));
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
