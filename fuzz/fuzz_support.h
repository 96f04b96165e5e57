#pragma once
// What the fuzz entry points share: a property check that stops the run
// loudly in every build, and a stream that cannot tell its length, as a
// pipe cannot.

#include "app/byte_stream.h"

#include <cstdio>
#include <cstdlib>

// A broken property is a finding: print it and abort, so that libFuzzer
// keeps the input and the replay test fails.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);  \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

class CUnknownLengthStream : public CMemoryStream {
public:
    using CMemoryStream::CMemoryStream;
    std::uint64_t Remaining() const override { return kUnknownRemaining; }
};
