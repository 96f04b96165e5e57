/*
 * Tests the Windows-1252 mapping both ways. Every byte must survive a trip through Unicode and
 * through UTF-8, chosen bytes must map to their code points, and characters outside the page or
 * broken UTF-8 must turn into question marks.
 */
#include "app/cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUnicode) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        EXPECT_EQ(UnicodeToCp1252(Cp1252ToUnicode(byte)), byte) << "byte " << b;
    }
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // All 256 bytes, the undefined ones too, must come back unchanged through UTF-8.
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

struct MappingCase {
    const char* name;
    std::uint8_t byte;
    char32_t codePoint;
};

class Cp1252Mapping : public testing::TestWithParam<MappingCase> {};

TEST_P(Cp1252Mapping, MapsBothWays) {
    EXPECT_EQ(Cp1252ToUnicode(GetParam().byte), GetParam().codePoint);
    EXPECT_EQ(UnicodeToCp1252(GetParam().codePoint), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cp1252Mapping,
    testing::Values(MappingCase{"Euro", 0x80, 0x20AC}, MappingCase{"Undefined81", 0x81, 0x81},
                    MappingCase{"Undefined8D", 0x8D, 0x8D}, MappingCase{"Undefined8F", 0x8F, 0x8F},
                    MappingCase{"Undefined90", 0x90, 0x90}, MappingCase{"Undefined9D", 0x9D, 0x9D},
                    MappingCase{"Oe", 0x9C, 0x0153}, MappingCase{"YDiaeresis", 0x9F, 0x0178},
                    MappingCase{"EAcute", 0xE9, 0x00E9}, MappingCase{"Degree", 0xB0, 0x00B0},
                    MappingCase{"Ascii", 'A', U'A'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cp1252, CharactersItLacksBecomeQuestionMarks) {
    EXPECT_EQ(UnicodeToCp1252(0x0416), '?'); // Cyrillic Zhe
    EXPECT_EQ(UnicodeToCp1252(0x0085), '?'); // a C1 control the page does not define
    EXPECT_EQ(Utf8ToCp1252("caf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5"), "caf\xE9 \x80 ?");
}

TEST(Cp1252, MalformedUtf8BecomesQuestionMarks) {
    // A lead byte with no continuation, and a byte that is never valid in UTF-8, each become one
    // question mark.
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");
    EXPECT_EQ(Utf8ToCp1252("\xFF"
                           "b"),
              "?b");
}

} // namespace
