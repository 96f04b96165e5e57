#pragma once
// A stream that cannot tell how much it still holds, as a pipe.

#include "app/byte_stream.h"

#include <cstdint>

class PipeLikeStream : public CMemoryStream {
public:
    using CMemoryStream::CMemoryStream;
    std::uint64_t Remaining() const override { return kUnknownRemaining; }
};
