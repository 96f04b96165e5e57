// What zelvo-decode holds a record against beyond the format's own checks:
// the program's packing, the fields no form can break (a failed block) and
// the ones only a damaged preferences file can break (printed as suspect,
// failed under --strict); and records it writes one at a time, stopping
// when its output is lost.

#include "app/byte_order.h"
#include "common/lzw_decoder.h"
#include "decode/decode_run.h"
#include "decode/letter_block.h"
#include "payload/lzw_encoder.h"
#include "payload/payload_layout.h"
#include "support/decode_fixtures.h"
#include "support/failing_stream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// One decode run as the tests read it: its tally, each output line parsed as a JSON object, and
// the text it wrote as errors.
struct Decoded {
    DecodeTally tally;
    std::vector<Json> objects;
    std::string errors;
};

// Runs DecodeText under the name "mail.txt" and parses every output line on its own, so the output
// must hold exactly one JSON object per line; a line that is not JSON makes Json::parse throw and
// fails the test. strict defaults to false, so callers opt in to the --strict behaviour.
Decoded Decode(const std::string& text, bool strict = false) {
    const DecodedText run = DecodeText("mail.txt", text, {.strict = strict});
    Decoded decoded;
    decoded.tally = run.tally;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        decoded.objects.push_back(Json::parse(line));
    decoded.errors = run.errors;
    return decoded;
}

// Builds the record with the fixed clock kOrderClock, the sample header and the sample catalogue;
// the catalogue is held in a local so it outlives the call.
Bytes RecordOf(const FormData& form) {
    const auto catalog = SampleCatalog();
    return BuildPayloadRecord(kOrderClock, form, SampleHeader(), catalog.get());
}

// The record as the program packs it: every check of the format passes.
std::string Packed(const Bytes& record) {
    // Packs with the same clock RecordOf used, then wraps the payload in mail text. A record
    // changed before this call therefore gets a byte sum and lengths that agree with it.
    return BlockText(PackPayload(record, kOrderClock));
}

// The record with one counted string of its texts (which occurs there once)
// put in place of another, whatever their lengths.
Bytes WithText(Bytes record, const std::string& from, const std::string& to) {
    // A counted string is one length byte followed by its characters, e.g. "SN-3" is searched as
    // the byte 4 then "SN-3". The search starts after kPayloadFixedSize, so only the texts are
    // searched and the fixed fields never match.
    const std::string counted = static_cast<char>(from.size()) + from;
    const auto at = std::search(
        record.begin() + kPayloadFixedSize, record.end(), counted.begin(), counted.end(),
        [](std::uint8_t byte, char c) { return byte == static_cast<std::uint8_t>(c); });
    EXPECT_NE(at, record.end()) << from;
    // The offset is taken before erase, because erase invalidates the iterator at.
    const auto offset = at - record.begin();
    record.erase(at, at + static_cast<std::ptrdiff_t>(counted.size()));
    // The new length byte is to.size() cut to 8 bits, so the longest replacement the tests use
    // (255 characters) is still counted exactly.
    Bytes replacement{static_cast<std::uint8_t>(to.size())};
    replacement.insert(replacement.end(), to.begin(), to.end());
    record.insert(record.begin() + offset, replacement.begin(), replacement.end());
    return record;
}

FormData SampleRegistration() {
    FormData form = SampleOrder();
    form.isRegistration = 1;
    SetPStr(form.serial[0], "SN-1", 31);
    SetPStr(form.serial[2], "SN-3", 31);
    return form;
}

// A code stream of single bytes only: the reader takes it, the program never
// writes it (it always takes the longest string its table holds).
Bytes LiteralStream(const Bytes& record) {
    // Writes the clear code, then every record byte as its own code, then the end code, packing
    // codes low bit first. place counts the codes written since the clear and picks the width:
    // below 256 gives 9 bits, below 768 gives 10, below 1792 gives 11, else 12. For example, the
    // clear code at place 0 takes 9 bits; one byte goes out and 1 bit is left over, and the first
    // literal is shifted up by that 1 bit.
    Bytes out;
    std::uint32_t bits = 0;
    int count = 0;
    const auto put = [&](int code, int place) {
        const int width = place < 256 ? 9 : place < 768 ? 10 : place < 1792 ? 11 : 12;
        // After each flush count is below 8, so at most 7 + 12 = 19 bits are ever held in the
        // 32-bit buffer.
        bits |= static_cast<std::uint32_t>(code) << count;
        count += width;
        for (; count >= 8; count -= 8, bits >>= 8)
            out.push_back(static_cast<std::uint8_t>(bits));
    };
    put(kClearCode, 0);
    int place = 1;
    for (std::uint8_t byte : record)
        put(byte, place++);
    put(kEndCode, place);
    // The last partial byte goes out with its unused high bits zero.
    if (count > 0)
        out.push_back(static_cast<std::uint8_t>(bits));
    return out;
}

// Keeps the header of the program's own packing, including the byte sum and the record length,
// since the record is unchanged. Only the stream length at bytes 6–7 and the stream itself are
// replaced. Like every byte after the first, these are XORed with payload[0], as FormatChecksPass
// undoes it. Only the code stream then differs from the program's own output.
std::string LiteralPacked(const Bytes& record) {
    Bytes payload = PackPayload(record, kOrderClock);
    payload.resize(kPayloadHeaderSize);
    const Bytes stream = LiteralStream(record);
    std::uint8_t length[2];
    // WriteBE16 puts the high byte first, so length[0] goes to byte 6.
    WriteBE16(length, static_cast<std::uint16_t>(stream.size()));
    payload[6] = length[0] ^ payload[0];
    payload[7] = length[1] ^ payload[0];
    for (std::uint8_t byte : stream)
        payload.push_back(byte ^ payload[0]);
    return BlockText(payload);
}

// --- letters changed so that the format's own checks still pass ------------------

struct LetterChange {
    // Only the characters 'A' to 'P' inside the block are counted, as WithLetters finds them; line
    // breaks and other characters are skipped.
    std::size_t letter; // counted from 0 in the sample order's letter block
    char to;
};

// One letter change and the outcome it must give. reason is searched for as a substring, so it may
// be a prefix of the full message.
struct MutationCase {
    const char* name;
    std::vector<LetterChange> changes;
    bool suspect; // printed as suspect, else a failed block
    const char* reason;
};

// Collects the position of every 'A' to 'P' character from just after the 9-character opening line
// "{#ZVQ#}\r\n" up to the last "*******>>". It then overwrites the chosen ones; letters.at throws
// if an index lies past the block.
std::string WithLetters(const std::string& text, const std::vector<LetterChange>& changes) {
    std::string changed = text;
    std::vector<std::size_t> letters;
    const std::size_t end = text.rfind("*******>>");
    for (std::size_t at = text.find("{#ZVQ#}\r\n") + 9; at < end; ++at)
        if (text[at] >= 'A' && text[at] <= 'P')
            letters.push_back(at);
    for (const LetterChange& change : changes)
        changed[letters.at(change.letter)] = change.to;
    return changed;
}

// The byte sum and the lengths in the header agree with what unpacks.
bool FormatChecksPass(const std::string& text) {
    // Redoes the format's own checks on the first block. It turns the letters back into bytes and
    // XORs every byte after the first with byte 0. It then LZW-decodes what follows the header (up
    // to 65535 bytes) and sums the record bytes into 32 bits. That sum must equal the big-endian
    // word at byte 8. The record length must match the field at byte 4, and the stream length the
    // field at byte 6.
    const std::vector<LetterBlock> blocks = FindLetterBlocks(SplitLines(text));
    const LetterBytes letters = LettersToBytes(blocks.at(0).letters);
    Bytes plain = letters.bytes;
    for (std::size_t i = 1; i < plain.size(); ++i)
        plain[i] ^= plain[0];
    const LzwDecoded record =
        LzwDecode(std::span<const std::uint8_t>(plain).subspan(kPayloadHeaderSize), 65535);
    std::uint32_t sum = 0;
    for (std::uint8_t byte : record.bytes)
        sum += byte;
    return record.fault == LzwFault::None && sum == ReadBE32(&plain[8]) &&
           record.bytes.size() == ReadBE16(&plain[4]) &&
           plain.size() == kPayloadHeaderSize + ReadBE16(&plain[6]);
}

class DamagingMutation : public testing::TestWithParam<MutationCase> {};

// The format checks are asserted first, so any failure can only come from the program's own
// checks. A suspect case must still decode to one record whose "suspect" JSON text contains the
// reason. Any other case must fail its block, with the reason in the error text.
TEST_P(DamagingMutation, IsNeverAPlainValidOrder) {
    const std::string text = WithLetters(SampleOrderText(), GetParam().changes);
    ASSERT_TRUE(FormatChecksPass(text));
    const Decoded decoded = Decode(text);
    if (GetParam().suspect) {
        ASSERT_EQ(decoded.tally.decoded, 1) << decoded.errors;
        EXPECT_EQ(decoded.tally.suspect, 1);
        EXPECT_NE(decoded.objects[0]["suspect"].dump().find(GetParam().reason), std::string::npos)
            << decoded.objects[0]["suspect"];
    } else {
        EXPECT_EQ(decoded.tally.decoded, 0);
        EXPECT_EQ(decoded.tally.failed, 1);
        EXPECT_NE(decoded.errors.find(GetParam().reason), std::string::npos) << decoded.errors;
    }
}

// Found by bench/decode_mutations.sh's method on the sample order: each passes
// the byte sum and the lengths, and printed a different order before.
INSTANTIATE_TEST_SUITE_P(
    SampleOrder, DamagingMutation,
    testing::Values(MutationCase{"OneLetterInTheHeadersReservedBytes",
                                 {{4, 'I'}},
                                 false,
                                 "the header's reserved bytes are not zero"},
                    MutationCase{"OneLetterGivesAnotherCodeStream",
                                 {{414, 'J'}},
                                 false,
                                 "the code stream is not the one the program writes"},
                    MutationCase{"TwoLettersGiveAnotherCodeStream",
                                 {{62, 'D'}, {219, 'C'}},
                                 false,
                                 "the code stream is not the one the program writes"},
                    MutationCase{"TwoLettersPutAControlByteInTheCardNumber",
                                 {{296, 'G'}, {368, 'E'}},
                                 true,
                                 "card group 1 is not 0 to 4 digits"},
                    MutationCase{"TwoLettersChangeTheLanguage",
                                 {{123, 'K'}, {60, 'H'}},
                                 true,
                                 "language 33 is none the pages offer"},
                    MutationCase{"TwoLettersPutAControlByteInTheCompany",
                                 {{184, 'F'}, {213, 'P'}},
                                 true,
                                 "company holds a character no page lets in"},
                    MutationCase{"TwoLettersChangeTheExpiryYear",
                                 {{214, 'D'}, {133, 'I'}},
                                 true,
                                 "expiry year 988 is not 2000 to 2043"},
                    // Plain valid orders but for the mail's readable name line.
                    MutationCase{"TwoLettersChangeTheNameLineA",
                                 {{51, 'P'}, {215, 'I'}},
                                 true,
                                 "the mail's name line differs"},
                    MutationCase{"TwoLettersChangeTheNameLineB",
                                 {{49, 'D'}, {222, 'N'}},
                                 true,
                                 "the mail's name line differs"},
                    MutationCase{"TwoLettersChangeTheNameLineC",
                                 {{291, 'A'}, {185, 'C'}},
                                 true,
                                 "the mail's name line differs"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- fields no form can break: each row is caught by its rule alone --------------

struct ImpossibleCase {
    // block returns the whole block text; fault is the exact message expected after the block's
    // line prefix.
    const char* name;
    std::function<std::string()> block;
    const char* fault;
};

class ImpossibleRecord : public testing::TestWithParam<ImpossibleCase> {};

TEST_P(ImpossibleRecord, FailsItsBlockWithThatReasonAlone) {
    const Decoded decoded = Decode("Hello\r\n" + GetParam().block());
    EXPECT_EQ(decoded.tally.decoded, 0);
    EXPECT_EQ(decoded.tally.failed, 1);
    EXPECT_EQ(decoded.errors,
              std::string("zelvo-decode: mail.txt: block at line 2: ") + GetParam().fault + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ImpossibleRecord,
    testing::Values(
        ImpossibleCase{"CodeStreamNotTheProgramsOwn",
                       [] { return LiteralPacked(RecordOf(SampleOrder())); },
                       "the code stream is not the one the program writes for this record "
                       "(packing it again differs at packed byte 21)"},
        ImpossibleCase{"HeaderReservedByte",
                       [] {
                           // Only byte 3 of the packed payload changes; the lengths at bytes 4–7
                           // and the sum at 8 are left as packed.
                           Bytes payload = PackPayload(RecordOf(SampleOrder()), kOrderClock);
                           payload[3] ^= 0x20;
                           return BlockText(payload);
                       },
                       "the header's reserved bytes are not zero"},
        ImpossibleCase{"RecordReservedByte",
                       [] {
                           Bytes record = RecordOf(SampleOrder());
                           // The change is made before packing, so the byte sum and lengths agree
                           // and only the reserved-bytes rule can catch it.
                           record[offsetof(PayloadRecord, reserved) + 17] = 1;
                           return Packed(record);
                       },
                       "the record's reserved bytes are not zero"},
        ImpossibleCase{"OrderLayoutWithARegistrationMode",
                       [] {
                           // The mode byte (the low one) still says 0.
                           Bytes record = RecordOf(SampleOrder());
                           // isRegistration is read as a 16-bit big-endian value: setting its
                           // first byte to 1 gives 01 00, which reads as 256.
                           record[offsetof(PayloadRecord, isRegistration)] = 1;
                           return Packed(record);
                       },
                       "the texts are laid out as an order, but isRegistration is 256"},
        ImpossibleCase{"PackageFeesThatAreNotTheFees",
                       [] {
                           Bytes record = RecordOf(SampleOrder());
                           // The fault names 6001 where the catalogue says 6000, so the byte at
                           // offset 1 is the field's low byte and flipping bit 0 adds one.
                           record[offsetof(PayloadRecord, packageFees) + 1] ^= 1;
                           return Packed(record);
                       },
                       "packageFees 6001 is neither 0 nor the catalogue's fees (6000)"},
        ImpossibleCase{"RegisteredLineWithoutSerial",
                       [] {
                           Bytes record = RecordOf(SampleRegistration());
                           record[offsetof(PayloadRecord, quantity) + 2 * 1 + 1] = 3;
                           return Packed(record);
                       },
                       "line 2 carries a product but no serial number"},
        ImpossibleCase{"CountryLongerThanItsField",
                       [] {
                           // 255 is the most a length byte can count, one more than the 254 the
                           // country field holds.
                           return Packed(
                               WithText(RecordOf(SampleOrder()), "France", std::string(255, 'F')));
                       },
                       "country has 255 characters, more than its field holds (254)"},
        ImpossibleCase{"SerialLongerThanItsField",
                       [] {
                           // 32 characters is one past the 31 that SetPStr allows for a serial.
                           return Packed(WithText(RecordOf(SampleRegistration()), "SN-3",
                                                  std::string(32, '3')));
                       },
                       "line 3's serial has 32 characters, more than its field holds (31)"},
        ImpossibleCase{
            "CardGroupLongerThanItsField",
            [] { return Packed(WithText(RecordOf(SampleOrder()), "2222", std::string(32, '2'))); },
            "card group 2 has 32 characters, more than its field holds (31)"},
        ImpossibleCase{"OtherTextLongerThanItsField",
                       [] {
                           // The replaced text must occur exactly once among the record's texts;
                           // 64 characters is one past the field's 63.
                           return Packed(WithText(RecordOf(SampleOrder()), "Formation \xE0 Lyon",
                                                  std::string(64, 'x')));
                       },
                       "other line 1's text has 64 characters, more than its field holds (63)"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- what only a damaged preferences file gives: printed as suspect ---------------

struct SuspectCase {
    const char* name;
    std::function<void(FormData&)> change;
    const char* reason;
};

class SuspectRecord : public testing::TestWithParam<SuspectCase> {};

// The mail is built by BuildEmailText, so packing, sum and lengths are the program's own; only the
// changed field can raise the reason. Plainly decoded, the record is printed with exactly that one
// reason and a note in the errors. Under strict mode, the same text fails its block with ":
// suspect: " and the reason.
TEST_P(SuspectRecord, IsPrintedWithTheReasonOrFailsWhenStrict) {
    FormData form = SampleOrder();
    GetParam().change(form);
    const auto catalog = SampleCatalog();
    const std::string text = BuildEmailText(kOrderClock, form, SampleHeader(), catalog.get());

    const Decoded plain = Decode(text);
    ASSERT_EQ(plain.tally.decoded, 1) << plain.errors;
    EXPECT_EQ(plain.tally.suspect, 1);
    EXPECT_EQ(plain.objects[0]["suspect"], Json::array({GetParam().reason}));
    EXPECT_NE(plain.errors.find(std::string("printed as suspect: ") + GetParam().reason),
              std::string::npos)
        << plain.errors;

    const Decoded strict = Decode(text, true);
    EXPECT_EQ(strict.tally.decoded, 0);
    EXPECT_EQ(strict.tally.failed, 1);
    EXPECT_NE(strict.errors.find(std::string(": suspect: ") + GetParam().reason), std::string::npos)
        << strict.errors;
}

// The reasons show how stored values are printed. expiryMonth 12 is reported as 13 and expiryYear
// 44 as 2044, and quantity 65536 reaches the record as 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, SuspectRecord,
    testing::Values(
        SuspectCase{"LanguageNoPageOffers", [](FormData& f) { f.language = 3; },
                    "language 3 is none the pages offer"},
        SuspectCase{"ExpiryMonth13", [](FormData& f) { f.expiryMonth = 12; },
                    "expiry month 13 is not 1 to 12"},
        SuspectCase{"ExpiryYearBeyondTheList", [](FormData& f) { f.expiryYear = 44; },
                    "expiry year 2044 is not 2000 to 2043"},
        SuspectCase{"CardGroupWithALetter",
                    [](FormData& f) { SetPStr(f.cardGroup[0], "12a4", 31); },
                    "card group 1 is not 0 to 4 digits"},
        SuspectCase{"CardGroupOfFiveDigits",
                    [](FormData& f) { SetPStr(f.cardGroup[3], "12345", 31); },
                    "card group 4 is not 0 to 4 digits"},
        SuspectCase{"CardNumberPartlyEmpty", [](FormData& f) { SetPStr(f.cardGroup[1], "", 31); },
                    "the card number has empty and filled groups"},
        SuspectCase{"LineBeyondTheOrderPage",
                    [](FormData& f) {
                        f.productIndex[5] = 1;
                        f.quantity[5] = 1;
                    },
                    "line 6 is beyond the page's 4 lines"},
        SuspectCase{"QuantityCutToZero", [](FormData& f) { f.quantity[0] = 65536; },
                    "line 1 has a product but quantity 0"},
        SuspectCase{"EscapeSequenceInAName",
                    [](FormData& f) { SetPStr(f.name, "Lee\x1B[2J", 255); },
                    "name holds a character no page lets in"},
        SuspectCase{"CharacterWindows1252Lacks",
                    [](FormData& f) { SetPStr(f.other[1].otherText, "Remise \x81", 63); },
                    "other line 2's text holds a character no page lets in"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- valid records at the edges pass plainly ---------------------------------------

struct EdgeCase {
    const char* name;
    std::function<FormData()> form;
    bool suspect; // the largest records fill lines only a damaged file fills
};

class EdgeRecord : public testing::TestWithParam<EdgeCase> {};

// failed is checked before the assertion on decoded, so a failed block reports its error text
// first.
TEST_P(EdgeRecord, IsPrinted) {
    const auto catalog = SampleCatalog();
    const std::string text =
        BuildEmailText(kOrderClock, GetParam().form(), SampleHeader(), catalog.get());
    const Decoded decoded = Decode(text);
    EXPECT_EQ(decoded.tally.failed, 0) << decoded.errors;
    ASSERT_EQ(decoded.tally.decoded, 1) << decoded.errors;
    EXPECT_EQ(decoded.tally.suspect, GetParam().suspect ? 1 : 0) << decoded.errors;
}

// Starts from FullForm and empties lines from index 4 for an order, or index 5 for a registration,
// through index 7. This leaves the 4 or 5 lines the pages offer. Every card group is set to
// "9999", the largest 4-digit group. Unlike the plain FullForm rows, these must not be suspect.
FormData PagesLargest(bool registration) {
    FormData form = FullForm(registration);
    for (int i = registration ? 5 : 4; i < 8; ++i) {
        form.productIndex[i] = 0;
        form.serial[i][0] = 0;
    }
    for (int g = 0; g < 4; ++g)
        SetPStr(form.cardGroup[g], "9999", 31);
    return form;
}

// The empty rows use a zero-filled FormData, so every field and text is 0 or empty.
INSTANTIATE_TEST_SUITE_P(
    Edges, EdgeRecord,
    testing::Values(EdgeCase{"EmptyOrder", [] { return FormData{}; }, false},
                    EdgeCase{"EmptyRegistration",
                             [] {
                                 // A zero-filled registration: the flag is the only field set.
                                 FormData form{};
                                 form.isRegistration = 1;
                                 return form;
                             },
                             false},
                    EdgeCase{"SavedFormWithoutCard",
                             [] {
                                 // Clearing the length byte of each card group empties the number.
                                 // The expiry fields are zeroed with it, and together they must
                                 // not count as the partly filled card a damaged file gives.
                                 FormData form = SampleOrder();
                                 for (auto& group : form.cardGroup)
                                     group[0] = 0;
                                 form.expiryMonth = 0;
                                 form.expiryYear = 0;
                                 return form;
                             },
                             false},
                    EdgeCase{"NegativeOtherAmounts",
                             [] {
                                 FormData form = SampleOrder();
                                 // The cast keeps the two's complement bits of -99999. 0x80000000
                                 // is the most negative 32-bit amount, so both ends of the
                                 // negative range are covered.
                                 StoreBigEndian(form.other[0].otherAmount,
                                                static_cast<std::uint32_t>(-99999));
                                 StoreBigEndian(form.other[1].otherAmount, 0x80000000u);
                                 return form;
                             },
                             false},
                    EdgeCase{"Registration", SampleRegistration, false},
                    EdgeCase{"LargestOrderOfThePages", [] { return PagesLargest(false); }, false},
                    EdgeCase{"LargestRegistrationOfThePages", [] { return PagesLargest(true); },
                             false},
                    EdgeCase{"LargestOrder", [] { return FullForm(false); }, true},
                    EdgeCase{"LargestRegistration", [] { return FullForm(true); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the output ------------------------------------------------------------------

// Two orders (made a second apart) and a damaged block, in one mail.
std::string TwoOrdersAndADamagedBlock() {
    // The second order uses kOrderClock + 1, so its block differs from the first. The damaged
    // block comes last, so the output tests can check it is never reached.
    const auto catalog = SampleCatalog();
    std::string damaged = SampleOrderText();
    // Offset 12 from the marker skips its 7 characters and "\r\n", landing on the fourth character
    // of the letter line. 'Z' lies outside 'A' to 'P', so this block fails.
    damaged[damaged.find("{#ZVQ#}") + 12] = 'Z';
    return SampleOrderText() +
           BuildEmailText(kOrderClock + 1, SampleOrder(), SampleHeader(), catalog.get()) + damaged;
}

// A run into an ordinary string stream gives the full expected output. firstRecord is the length
// of its first line, newline included.
TEST(DecodeOutput, StopsAtTheRecordThatCannotBeWritten) {
    const std::string text = TwoOrdersAndADamagedBlock();
    std::ostringstream whole;
    std::ostringstream ignored;
    DecodeInput("mail.txt", text, {}, whole, ignored);
    const std::size_t firstRecord = whole.str().find('\n') + 1;

    // Three rooms are tried: nothing fits; all of the first record but its newline fits; the first
    // record fits but the second does not. Each time only the first room characters may appear,
    // the output must be marked lost, and no block may be reported as failed.
    for (const std::size_t room : {std::size_t{0}, firstRecord - 1, firstRecord}) {
        FailingStreamBuffer buffer(room);
        std::ostream out(&buffer);
        std::ostringstream errors;
        const DecodeTally tally = DecodeInput("mail.txt", text, {}, out, errors);
        EXPECT_TRUE(tally.outputLost) << room;
        EXPECT_EQ(buffer.Written(), whole.str().substr(0, room));
        // Nothing is decoded after the lost record: the damaged block is not reached.
        EXPECT_EQ(tally.failed, 0) << room;
        EXPECT_EQ(errors.str(), "") << room;
    }
}

// With room for exactly the whole output, nothing is lost. Both orders are decoded and the damaged
// block is counted as failed, while written and expected output match byte for byte.
TEST(DecodeOutput, WritesEveryRecordWhenThereIsRoom) {
    const std::string text = TwoOrdersAndADamagedBlock();
    std::ostringstream whole;
    std::ostringstream ignored;
    DecodeInput("mail.txt", text, {}, whole, ignored);
    FailingStreamBuffer buffer(whole.str().size());
    std::ostream out(&buffer);
    std::ostringstream errors;
    const DecodeTally tally = DecodeInput("mail.txt", text, {}, out, errors);
    EXPECT_FALSE(tally.outputLost);
    EXPECT_EQ(tally.decoded, 2);
    EXPECT_EQ(tally.failed, 1);
    EXPECT_EQ(buffer.Written(), whole.str());
}

} // namespace
