/*
 * Checks the stream CLzwEncoder packs: codes written low bit first, opening with the clear code
 * 256 and closing with the end code 257. Codes start 9 bits wide, widen as the table grows, and a
 * full table is followed by a clear code and a fresh table. Fixed examples pin exact codes and
 * bytes, and other tests cover reuse, encoding in pieces, allocation failure and a negative
 * length. ReferenceEncode, a plain string-table coder, must give the same bytes, LzwDecode must
 * give the input back, and damaged streams must yield the matching LzwFault.
 */
#include "common/lzw_decoder.h"
#include "lzw_test_data.h"
#include "payload/lzw_encoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the output while the encoder that holds it is still alive, and marks the test failed if
// encoding set the error flag.
Bytes Encoded(const Bytes& input) {
    CLzwEncoder encoder;
    encoder.Encode(input.data(), static_cast<std::int32_t>(input.size()));
    EXPECT_FALSE(encoder.HasError());
    return Bytes(encoder.Output(), encoder.Output() + encoder.OutputSize());
}

// Reads codes with their widths up to the end code, so the zero bits padding the last byte are
// never taken for a code.
std::vector<LzwCode> CodesOf(const Bytes& packed) {
    std::vector<LzwCode> codes;
    CLzwCodeReader reader(packed);
    LzwCode code;
    while (reader.Next(code)) {
        codes.push_back(code);
        if (code.value == kEndCode)
            break;
    }
    return codes;
}

Bytes FromText(const char* text) {
    return Bytes(text, text + std::char_traits<char>::length(text));
}

struct ExampleCase {
    const char* name;
    Bytes input;
    std::vector<int> codes;
    Bytes output;
};

class LzwExamples : public testing::TestWithParam<ExampleCase> {};

TEST_P(LzwExamples, GiveTheseCodesAndBytes) {
    const ExampleCase& example = GetParam();
    const Bytes packed = Encoded(example.input);
    EXPECT_EQ(packed, example.output);
    std::vector<int> values;
    for (const LzwCode& code : CodesOf(packed)) {
        values.push_back(code.value);
        // These short inputs never make entry 512, so every code stays 9 bits wide.
        EXPECT_EQ(code.width, 9);
    }
    EXPECT_EQ(values, example.codes);
}

// ABABAB: A and B are written as 65 and 66, adding AB as 258 and BA as 259. AB is then matched and
// written as 258, which adds ABA, and the final AB is 258 again before the end code.
INSTANTIATE_TEST_SUITE_P(
    Codes, LzwExamples,
    testing::Values(ExampleCase{"ABABAB",
                                FromText("ABABAB"),
                                {256, 65, 66, 258, 258, 257},
                                {0x00, 0x83, 0x08, 0x11, 0x28, 0x30, 0x20}},
                    ExampleCase{"TOBEORNOTTOBE",
                                FromText("TOBEORNOTTOBE"),
                                {256, 84, 79, 66, 69, 79, 82, 78, 79, 84, 258, 260, 257},
                                {0x00, 0xA9, 0x3C, 0x11, 0x52, 0xE4, 0x89, 0x14, 0x27, 0x4F, 0xA8,
                                 0x08, 0x24, 0x18, 0x10}},
                    ExampleCase{"OneByte", FromText("A"), {256, 65, 257}, {0x00, 0x83, 0x04, 0x04}},
                    ExampleCase{"HighBytes",
                                Bytes(6, 0xE9),
                                {256, 233, 258, 259, 257},
                                {0x00, 0xD3, 0x09, 0x1C, 0x18, 0x10}},
                    ExampleCase{"EmptyInput", Bytes{}, {256, 257}, {0x00, 0x03, 0x02}}),
    [](const auto& info) { return std::string(info.param.name); });

// Encode starts over each time, so nothing of the first input's table or output appears in the
// second result.
TEST(LzwEncoder, SecondEncodeEqualsAFreshOne) {
    const Bytes first = RandomBytes(9000, 1);
    const Bytes second = WordBytes(5000, 2);
    CLzwEncoder reused;
    reused.Encode(first.data(), static_cast<std::int32_t>(first.size()));
    reused.Encode(second.data(), static_cast<std::int32_t>(second.size()));
    EXPECT_EQ(Bytes(reused.Output(), reused.Output() + reused.OutputSize()), Encoded(second));
}

// Pieces of 0 to 5000 bytes, with the output taken and discarded after a random half of them and
// once more after Finish, must join up to the single Encode result.
TEST(LzwEncoder, PiecesGiveWhatTheWholeGives) {
    const Bytes input = WordBytes(300000, 11);
    std::mt19937 generator(12);
    std::uniform_int_distribution<int> pieceLength(0, 5000);
    CLzwEncoder encoder;
    Bytes taken;
    auto take = [&] {
        taken.insert(taken.end(), encoder.Output(), encoder.Output() + encoder.OutputSize());
        encoder.DiscardOutput();
    };
    encoder.Begin();
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t length = std::min<std::size_t>(pieceLength(generator), input.size() - at);
        encoder.EncodeMore(input.data() + at, static_cast<std::int32_t>(length));
        at += length;
        if (pieceLength(generator) % 2 == 0)
            take();
    }
    encoder.Finish();
    take();
    EXPECT_FALSE(encoder.HasError());
    EXPECT_EQ(taken, Encoded(input));
}

// Counting the clear code as place 0 of its period.
int WidthAtPlace(const std::vector<LzwCode>& codes, std::size_t place) {
    return codes.at(place).width;
}

// Each string written adds an entry, and the code at place p adds entry 257 + p. Entry 512 is made
// after place 255, so place 256 is 10 bits wide; likewise entries 1024 and 2048 come after places
// 767 and 1791.
TEST(LzwEncoder, WidensAtPlaces256And768And1792) {
    const std::vector<LzwCode> codes = CodesOf(Encoded(RandomBytes(5000, 3)));
    ASSERT_GT(codes.size(), 1793u);
    EXPECT_EQ(WidthAtPlace(codes, 1), 9);
    EXPECT_EQ(WidthAtPlace(codes, 255), 9);
    EXPECT_EQ(WidthAtPlace(codes, 256), 10);
    EXPECT_EQ(WidthAtPlace(codes, 767), 10);
    EXPECT_EQ(WidthAtPlace(codes, 768), 11);
    EXPECT_EQ(WidthAtPlace(codes, 1791), 11);
    EXPECT_EQ(WidthAtPlace(codes, 1792), 12);
}

TEST(LzwEncoder, ClearsAFullTableWithATwelveBitClearCode) {
    const std::vector<LzwCode> codes = CodesOf(Encoded(RandomBytes(20000, 4)));
    // Codes 258 to 4094 are given after the codes at places 1 to 3837; the
    // code at 3838 finds the table full, so the clear code follows it.
    ASSERT_GT(codes.size(), 3841u);
    for (std::size_t place = 1; place < 3839; ++place)
        ASSERT_NE(codes[place].value, kClearCode) << place;
    // The clear code itself is still written 12 bits wide. The codes after it restart at 9 bits
    // with an empty table, so the next one is a single byte.
    EXPECT_EQ(codes[3839].value, kClearCode);
    EXPECT_EQ(codes[3839].width, 12);
    EXPECT_EQ(codes[3840].width, 9);
    EXPECT_LT(codes[3840].value, 256);
    EXPECT_EQ(codes[3841].width, 9);
}

TEST(LzwEncoder, EndCodeAtAWideningPlaceKeepsTheNarrowWidth) {
    // No entry follows the last string's code, so an end code at place 256
    // is still written with 9 bits.
    const Bytes random = RandomBytes(400, 5);
    // Tries lengths from 200 upward until one gives exactly 257 codes, which puts the end code at
    // place 256.
    bool seen = false;
    for (std::size_t length = 200; length < random.size() && !seen; ++length) {
        const std::vector<LzwCode> codes =
            CodesOf(Encoded(Bytes(random.begin(), random.begin() + length)));
        if (codes.size() == 257) {
            seen = true;
            EXPECT_EQ(codes.back().value, kEndCode);
            EXPECT_EQ(codes.back().width, 9);
        }
    }
    EXPECT_TRUE(seen);
}

// Fails the n-th allocation the coder asks for.
class CFailingEncoder : public CLzwEncoder {
public:
    explicit CFailingEncoder(int failAt) : m_failAt(failAt) {}

protected:
    // Counts every ResizeBlock call, the constructor's included, and returns null on call
    // m_failAt; every other call goes to the base.
    void* ResizeBlock(void* block, std::size_t bytes) override {
        if (++m_calls == m_failAt)
            return nullptr;
        return CLzwEncoder::ResizeBlock(block, bytes);
    }

private:
    int m_failAt;
    int m_calls = 0;
};

TEST(LzwEncoder, FailedAllocationLeavesNoOutput) {
    const Bytes input = RandomBytes(40000, 6);
    // Construction takes the first block, Encode the output and the table,
    // and the output grows while the codes are written.
    for (int failAt : {2, 3, 4, 5}) {
        CFailingEncoder encoder(failAt);
        encoder.Encode(input.data(), static_cast<std::int32_t>(input.size()));
        EXPECT_TRUE(encoder.HasError()) << failAt;
        EXPECT_EQ(encoder.OutputSize(), 0) << failAt;
    }
    // Call 3 fails inside the first Encode. The count has gone past it by the second Encode, which
    // must succeed and match a fresh encoder, so the error does not persist.
    CFailingEncoder recovered(3);
    recovered.Encode(input.data(), static_cast<std::int32_t>(input.size()));
    recovered.Encode(input.data(), static_cast<std::int32_t>(input.size()));
    EXPECT_FALSE(recovered.HasError());
    EXPECT_EQ(Bytes(recovered.Output(), recovered.Output() + recovered.OutputSize()),
              Encoded(input));
}

TEST(LzwEncoder, NegativeLengthIsAnError) {
    CLzwEncoder encoder;
    const std::uint8_t byte = 0;
    // A length of -1 sets the error without writing even the clear code.
    encoder.Encode(&byte, -1);
    EXPECT_TRUE(encoder.HasError());
    EXPECT_EQ(encoder.OutputSize(), 0);
}

// The coder as first described: whole strings looked up in a table of
// strings, codes packed by hand. Written for clarity, not speed.
Bytes ReferenceEncode(const Bytes& input) {
    Bytes out;
    std::uint32_t buffer = 0;
    int count = 0;
    int width = 9;
    int limit = 512;
    int next = kFirstCode;
    std::map<std::string, int> table;
    // ORs the code in above the bits still waiting and sends out whole bytes, low byte first. For
    // example, clear 256 with nothing waiting gives byte 0x00 and keeps one bit set; 65 shifted
    // past that bit makes 131, the byte 0x83.
    auto put = [&](int code) {
        buffer |= static_cast<std::uint32_t>(code) << count;
        for (count += width; count >= 8; count -= 8, buffer >>= 8)
            out.push_back(static_cast<std::uint8_t>(buffer));
    };
    auto reset = [&] {
        table.clear();
        next = kFirstCode;
        width = 9;
        limit = 512;
    };
    auto codeOf = [&](const std::string& s) {
        // Single bytes are their own codes; the cast stops bytes above 127 from going negative
        // where char is signed.
        return s.size() == 1 ? static_cast<std::uint8_t>(s[0]) : table.at(s);
    };
    put(kClearCode);
    std::string w;
    for (std::uint8_t byte : input) {
        const std::string wc = w + static_cast<char>(byte);
        if (w.empty() || table.count(wc)) {
            w = wc;
            continue;
        }
        put(codeOf(w));
        // While codes remain, the new string gets the next one, and the width grows as soon as
        // next passes the limit, so the following code is written wider. With no codes left, a
        // clear code is written and the table starts again at 9 bits.
        if (next < kCodeLimit) {
            table[wc] = next++;
            if (next > limit) {
                ++width;
                limit *= 2;
            }
        } else {
            put(kClearCode);
            reset();
        }
        // The byte that ended the match begins the next string.
        w = std::string(1, static_cast<char>(byte));
    }
    put(codeOf(w));
    put(kEndCode);
    // The last partial byte goes out with its unused high bits zero.
    if (count > 0)
        out.push_back(static_cast<std::uint8_t>(buffer));
    return out;
}

TEST(LzwEncoder, WritesWhatAWholeStringTableWrites) {
    for (std::uint32_t seed = 20; seed < 26; ++seed) {
        SCOPED_TRACE(seed);
        const Bytes random = RandomBytes(12000 + seed * 500, seed);
        const Bytes words = WordBytes(30000 + seed * 700, seed);
        EXPECT_EQ(Encoded(random), ReferenceEncode(random));
        EXPECT_EQ(Encoded(words), ReferenceEncode(words));
    }
    const Bytes run(50000, 'x');
    EXPECT_EQ(Encoded(run), ReferenceEncode(run));
}

void ExpectRoundTrip(const Bytes& input) {
    const Bytes packed = Encoded(input);
    // The second argument bounds the decoded length; in the damage cases a limit of 1000 turns a
    // 2000-byte input into TooLong.
    const LzwDecoded decoded = LzwDecode(packed, input.size());
    ASSERT_EQ(decoded.fault, LzwFault::None) << DescribeLzwFault(decoded.fault);
    ASSERT_EQ(decoded.bytes, input);
}

TEST(LzwRoundTrip, EveryLengthUpTo3000) {
    const Bytes random = RandomBytes(3000, 7);
    const Bytes words = WordBytes(3000, 8);
    for (std::size_t length = 1; length <= 3000; ++length) {
        SCOPED_TRACE(length);
        // Lengths from 1 to 3000 move where the stream ends relative to byte boundaries and to the
        // first widening.
        ExpectRoundTrip(Bytes(random.begin(), random.begin() + static_cast<long>(length)));
        ExpectRoundTrip(Bytes(words.begin(), words.begin() + static_cast<long>(length)));
    }
}

struct RoundTripCase {
    const char* name;
    Bytes input;
};

class LzwRoundTrips : public testing::TestWithParam<RoundTripCase> {};

TEST_P(LzwRoundTrips, DecoderGivesTheInputBack) {
    ExpectRoundTrip(GetParam().input);
}

Bytes AllByteValues(int rounds) {
    Bytes bytes;
    for (int round = 0; round < rounds; ++round) {
        for (int value = 0; value < 256; ++value)
            bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LzwRoundTrips,
    testing::Values(RoundTripCase{"AllByteValues", AllByteValues(1)},
                    RoundTripCase{"AllByteValuesRepeated", AllByteValues(40)},
                    RoundTripCase{"OneByteRepeated", Bytes(100000, 'x')},
                    RoundTripCase{"ZeroBytes", Bytes(5000, 0)},
                    RoundTripCase{"ShortPattern", RepeatedBytes(70000, "ab")},
                    RoundTripCase{"LongPattern", RepeatedBytes(70000, "ZELVO On-Line order\r\n")},
                    RoundTripCase{"RandomMegabyte", RandomBytes(1 << 20, 9)},
                    RoundTripCase{"WordsMegabyte", WordBytes(1 << 20, 10)}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
    const char* name;
    Bytes packed;
    LzwFault fault;
};

class LzwDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(LzwDamage, IsReported) {
    EXPECT_EQ(LzwDecode(GetParam().packed, 1000).fault, GetParam().fault);
}

Bytes Cut(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

Bytes WithExtraByte(Bytes bytes) {
    bytes.push_back(0);
    return bytes;
}

// In NoEndCode, 13 codes of 9 bits fill 15 bytes; cutting to 12 bytes keeps 96 bits, which is 10
// whole codes, and loses the end code. In UnknownCode the bits read low first as 256, then 300,
// then 257.
INSTANTIATE_TEST_SUITE_P(
    Streams, LzwDamage,
    testing::Values(DamageCase{"Empty", Bytes{}, LzwFault::Truncated},
                    DamageCase{"NoEndCode", Cut(Encoded(FromText("TOBEORNOTTOBE")), 12),
                               LzwFault::Truncated},
                    // 65 instead of the clear code: 0x41 in the first 9 bits.
                    DamageCase{"NoClearCode", Bytes{0x41, 0x00, 0x00, 0x00}, LzwFault::NoClearCode},
                    // Clear, then code 300 with an empty table.
                    DamageCase{"UnknownCode", Bytes{0x00, 0x59, 0x06, 0x04}, LzwFault::BadCode},
                    DamageCase{"BytesAfterTheEnd", WithExtraByte(Encoded(FromText("ABABAB"))),
                               LzwFault::TrailingBytes},
                    DamageCase{"LongerThanAllowed", Encoded(Bytes(2000, 'x')), LzwFault::TooLong}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
