// zelvo-lzw: the payload's LZW coder on a whole file, for comparisons with
// other compressors. Writes the code stream (or, with -d, the bytes it
// decodes to) to standard output.

#include "common/binary_stdio.h"
#include "common/lzw_decoder.h"
#include "payload/lzw_encoder.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

namespace {

// The size of a file the stream can seek in, or -1 (a pipe).
long SeekableSize(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(file);
    std::rewind(file);
    return size;
}

// Reads the whole input; a file of known size in one go, a pipe in blocks.
bool ReadAll(const std::string& name, std::vector<std::uint8_t>& bytes) {
    std::FILE* file = name == "-" ? stdin : std::fopen(name.c_str(), "rb");
    if (!file)
        return false;
    const long known = SeekableSize(file);
    const std::size_t chunk =
        known > 0 ? static_cast<std::size_t>(known) + 1 : std::size_t{1} << 20;
    std::size_t got = 0;
    do {
        bytes.resize(bytes.size() + chunk);
        got = std::fread(bytes.data() + bytes.size() - chunk, 1, chunk, file);
        bytes.resize(bytes.size() - chunk + got);
    } while (got == chunk);
    const bool ok = !std::ferror(file);
    if (file != stdin)
        std::fclose(file);
    return ok;
}

bool WriteAll(const std::uint8_t* data, std::size_t size) {
    return std::fwrite(data, 1, size, stdout) == size;
}

// Encodes in pieces, as compress does, so that memory stays small and any
// length of input goes.
int EncodeStream(std::FILE* file) {
    constexpr std::size_t kPiece = 1 << 16;
    std::vector<std::uint8_t> piece(kPiece);
    CLzwEncoder encoder;
    encoder.Begin();
    for (;;) {
        const std::size_t got = std::fread(piece.data(), 1, kPiece, file);
        encoder.EncodeMore(piece.data(), static_cast<std::int32_t>(got));
        if (got < kPiece)
            break;
        if (!WriteAll(encoder.Output(), static_cast<std::size_t>(encoder.OutputSize())))
            return 1;
        encoder.DiscardOutput();
    }
    if (std::ferror(file)) {
        std::cerr << "zelvo-lzw: the input cannot be read\n";
        return 1;
    }
    encoder.Finish();
    if (encoder.HasError()) {
        std::cerr << "zelvo-lzw: out of memory\n";
        return 1;
    }
    const bool written = WriteAll(encoder.Output(), static_cast<std::size_t>(encoder.OutputSize()));
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

int Decode(const std::vector<std::uint8_t>& packed) {
    const LzwDecoded decoded = LzwDecode(packed, std::numeric_limits<std::size_t>::max());
    if (decoded.fault != LzwFault::None) {
        std::cerr << "zelvo-lzw: " << DescribeLzwFault(decoded.fault) << " (at code "
                  << decoded.codeIndex << ")\n";
        return 1;
    }
    const bool written = WriteAll(decoded.bytes.data(), decoded.bytes.size());
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Compresses a file with the payload's LZW coder (codes of 9 to 12 bits)."};
    std::string input = "-";
    bool decode = false;
    app.add_option("input", input, "file to read; - or nothing reads standard input");
    app.add_flag("-d,--decode", decode, "decode a code stream instead");
    CLI11_PARSE(app, argc, argv);

    UseBinaryStdio();
    if (!decode) {
        std::FILE* file = input == "-" ? stdin : std::fopen(input.c_str(), "rb");
        if (!file) {
            std::cerr << "zelvo-lzw: " << input << ": cannot be read\n";
            return 1;
        }
        const int status = EncodeStream(file);
        if (file != stdin)
            std::fclose(file);
        return status;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadAll(input, bytes)) {
        std::cerr << "zelvo-lzw: " << input << ": cannot be read\n";
        return 1;
    }
    return Decode(bytes);
}
