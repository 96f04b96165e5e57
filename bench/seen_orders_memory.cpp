// zelvo-seen-orders COUNT: keeps COUNT distinct orders in zelvo-decode's set
// of orders seen, as a run over COUNT orders does, and prints what its table
// holds. bench/run.sh measures the process's peak memory against COUNT 0.

#include "decode/seen_orders.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelvo-seen-orders COUNT\n");
        return 2;
    }
    const unsigned long count = std::strtoul(argv[1], nullptr, 10);
    CSeenOrders seen;
    const std::uint32_t input = seen.AddInput("orders.mbox");
    // Letters of the length of a small order's block.
    std::string letters(1200, 'A');
    for (unsigned long k = 0; k < count; ++k) {
        for (int i = 0; i < 8; ++i)
            letters[static_cast<std::size_t>(i)] = static_cast<char>('A' + ((k >> (4 * i)) & 15));
        if (seen.FirstSeen(letters, {input, static_cast<std::uint32_t>(k), 1})) {
            std::fprintf(stderr, "order %lu taken for one seen before\n", k);
            return 1;
        }
    }
    std::printf("%zu orders, table %zu bytes\n", seen.Count(), seen.TableBytes());
    return 0;
}
