/*
 * Builds the run's closing line from the tally, giving each count with its noun in singular or
 * plural.
 */
#include "decode/run_summary.h"

namespace {

std::string Count(int count, const char* one, const char* many) {
    // Only exactly 1 takes the singular, so 0 gives "0 orders".
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string RunSummary(const DecodeTally& tally, int inputsRead, int inputs) {
    // The "of" form appears only when some input was not read; e.g. 3 and 4 give "3 of 4 inputs
    // read", with the noun agreeing with the total.
    const std::string read = inputsRead == inputs ? Count(inputs, "input read", "inputs read")
                                                  : std::to_string(inputsRead) + " of " +
                                                        Count(inputs, "input read", "inputs read");
    return "zelvo-decode: " + Count(tally.decoded - tally.registrations, "order", "orders") + ", " +
           Count(tally.registrations, "registration", "registrations") + ", " +
           Count(tally.duplicates, "duplicate", "duplicates") + ", " +
           Count(tally.suspect, "suspect record", "suspect records") + ", " +
           Count(tally.failed, "failed block", "failed blocks") + ", " + read;
}
