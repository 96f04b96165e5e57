// zelvo-decode's reading of a whole input, as anyone may mail it: mbox
// splitting, mail headers, MIME parts, quoted-printable, base64 and HTML,
// the letter blocks, and every block's payload.

#include "decode/decode_run.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    std::ostringstream out;
    std::ostringstream errors;
    const DecodeTally tally = DecodeInput("fuzz", content, DecodeOptions{}, out, errors);
    // One JSON object per line for each order and each order seen again, one
    // line per failed block.
    const std::string printed = out.str();
    const std::string reported = errors.str();
    FUZZ_CHECK(std::count(printed.begin(), printed.end(), '\n') ==
               tally.decoded + tally.duplicates);
    FUZZ_CHECK(std::count(reported.begin(), reported.end(), '\n') >= tally.failed);
    return 0;
}
