// Differential: what the customer's program encodes, the vendor's decoder
// must give back exactly, for any input.
//  - the LZW coder: any bytes, packed whole and in pieces, and unpacked;
//  - the letters: any bytes, as letter lines and back;
//  - the whole mail: the input read as a form record, a catalogue header
//    and a clock; the e-mail text the program builds is decoded as the
//    vendor decodes a mail, and every field must match the form;
//  - the mail damaged: one or two letters of its block changed at places
//    the input picks. The block still gives one result, and a changed mail
//    that gives a plain valid order gives one the program would have sent:
//    packed again by the program's own code, its record makes exactly the
//    changed bytes. (Changes that turn one plausible record into another
//    with the same byte sum exist; bench/decode_mutations.sh counts them.)

#include "app/byte_order.h"
#include "app/form_data.h"
#include "common/lzw_decoder.h"
#include "decode/decode_run.h"
#include "decode/letter_block.h"
#include "decode/mail_lines.h"
#include "decode/payload_reader.h"
#include "fuzz_support.h"
#include "payload/email_text.h"
#include "payload/letter_encode.h"
#include "payload/lzw_encoder.h"
#include "payload/payload_pack.h"
#include "payload/payload_record.h"
#include "store/catalog_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The input fed in pieces whose lengths the input itself picks, the output
// taken away after some of them: the bytes taken must be the whole coding.
Bytes EncodeInPieces(std::span<const std::uint8_t> input) {
    CLzwEncoder encoder;
    Bytes taken;
    const auto take = [&] {
        taken.insert(taken.end(), encoder.Output(), encoder.Output() + encoder.OutputSize());
        encoder.DiscardOutput();
    };
    encoder.Begin();
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t piece = std::min<std::size_t>(1 + input[at] * 7 % 300, input.size() - at);
        encoder.EncodeMore(input.data() + at, static_cast<std::int32_t>(piece));
        if (input[at] & 1)
            take();
        at += piece;
    }
    encoder.Finish();
    FUZZ_CHECK(!encoder.HasError());
    take();
    return taken;
}

void LzwRoundTrip(std::span<const std::uint8_t> input) {
    CLzwEncoder encoder;
    encoder.Encode(input.data(), static_cast<std::int32_t>(input.size()));
    FUZZ_CHECK(!encoder.HasError());
    const Bytes packed(encoder.Output(), encoder.Output() + encoder.OutputSize());
    const LzwDecoded decoded = LzwDecode(packed, input.size());
    FUZZ_CHECK(decoded.fault == LzwFault::None);
    FUZZ_CHECK(std::equal(decoded.bytes.begin(), decoded.bytes.end(), input.begin(), input.end()));
    FUZZ_CHECK(EncodeInPieces(input) == packed);
}

void LetterRoundTrip(std::span<const std::uint8_t> input) {
    const std::string text = LetterEncode(input);
    std::string letters;
    for (const TextLine& line : SplitLines(text)) {
        FUZZ_CHECK(line.text.size() <= 50);
        letters += line.text;
    }
    const LetterBytes bytes = LettersToBytes(letters);
    FUZZ_CHECK(bytes.fault.empty());
    FUZZ_CHECK(std::equal(bytes.bytes.begin(), bytes.bytes.end(), input.begin(), input.end()));
}

// The parts of the input: form record, catalogue header, clock.
struct MailInput {
    FormData form{};
    CatalogHeader header{};
    std::uint32_t clock = 0;
};

MailInput ReadMailInput(std::span<const std::uint8_t> input) {
    MailInput parts;
    std::uint8_t clock[4] = {};
    std::size_t at = 0;
    const auto take = [&](void* target, std::size_t bytes) {
        const std::size_t taken = std::min(bytes, input.size() - at);
        std::memcpy(target, input.data() + at, taken);
        at += taken;
    };
    take(clock, sizeof clock);
    take(&parts.form, sizeof parts.form);
    take(&parts.header, sizeof parts.header);
    parts.clock = ReadBE32(clock);
    // The record keeps 16 bits of the mode, which the layout follows only
    // for the values the pages store (0 and 1); the reader tries both.
    parts.form.isRegistration &= 1;
    return parts;
}

void CheckAddress(const PayloadAddress& address, const FormData& form) {
    FUZZ_CHECK(address.forename == PStrText(form.forename));
    FUZZ_CHECK(address.name == PStrText(form.name));
    FUZZ_CHECK(address.company == PStrText(form.company));
    FUZZ_CHECK(address.address1 == PStrText(form.address1));
    FUZZ_CHECK(address.address2 == PStrText(form.address2));
    FUZZ_CHECK(address.zipCode == PStrText(form.zipCode));
    FUZZ_CHECK(address.city == PStrText(form.city));
    FUZZ_CHECK(address.state == PStrText(form.state));
    FUZZ_CHECK(address.country == PStrText(form.country));
    FUZZ_CHECK(address.email == PStrText(form.email));
    FUZZ_CHECK(address.phone == PStrText(form.phone));
    FUZZ_CHECK(address.fax == PStrText(form.fax));
}

void CheckLines(const DecodedPayload& payload, const FormData& form) {
    for (int i = 0; i < 8; ++i) {
        const bool listed = IsLineListed(form, i);
        FUZZ_CHECK(payload.lines[i].quantity ==
                   (listed ? static_cast<std::uint16_t>(form.quantity[i]) : 0));
        if (form.isRegistration != 0)
            FUZZ_CHECK(payload.lines[i].serial == PStrText(form.serial[i]));
    }
    for (int g = 0; g < 4 && form.isRegistration == 0; ++g)
        FUZZ_CHECK(payload.cardGroups[g] == PStrText(form.cardGroup[g]));
    for (int j = 0; j < 2; ++j) {
        FUZZ_CHECK(payload.otherLines[j].text == PStrText(form.other[j].otherText));
        std::uint8_t amount[4];
        std::memcpy(amount, &form.other[j].otherAmount, 4);
        FUZZ_CHECK(payload.otherLines[j].amount == static_cast<std::int32_t>(ReadBE32(amount)));
    }
}

void CheckPayload(const DecodedPayload& payload, const MailInput& in) {
    FUZZ_CHECK(payload.timeStamp == in.clock);
    FUZZ_CHECK(payload.dataVersion == DataVersion(in.header));
    FUZZ_CHECK(payload.fees == Fees(in.header));
    FUZZ_CHECK(payload.currency == PStrText(in.header.currency));
    FUZZ_CHECK(payload.customerRef == in.form.customerRef);
    FUZZ_CHECK(payload.language == in.form.language);
    FUZZ_CHECK(payload.isRegistration == in.form.isRegistration);
    FUZZ_CHECK(payload.expiryMonth == static_cast<std::uint16_t>(in.form.expiryMonth + 1));
    FUZZ_CHECK(payload.expiryYear == static_cast<std::uint16_t>(in.form.expiryYear + 2000));
    CheckAddress(payload.address, in.form);
    CheckLines(payload, in.form);
}

void MailRoundTrip(std::span<const std::uint8_t> input) {
    const MailInput in = ReadMailInput(input);
    const std::string text = BuildEmailText(in.clock, in.form, in.header, nullptr);
    FUZZ_CHECK(!text.empty());

    // The vendor's whole path finds the order. The readable lines before it
    // may hold a marker of their own (typed in a name, or the text a foreign
    // language index picks), which the decoder reports as a block apart.
    std::ostringstream out;
    std::ostringstream errors;
    const DecodeTally tally = DecodeInput("mail", text, DecodeOptions{}, out, errors);
    if (tally.decoded < 1)
        std::fprintf(stderr, "%s", errors.str().c_str());
    FUZZ_CHECK(tally.decoded >= 1);

    // And the block it reads holds every field of the form.
    const std::vector<LetterBlock> blocks = FindLetterBlocks(SplitLines(text));
    FUZZ_CHECK(!blocks.empty() && blocks.back().fault.empty());
    const LetterBytes bytes = LettersToBytes(blocks.back().letters);
    FUZZ_CHECK(bytes.fault.empty());
    const PayloadReadResult read = ReadPayload(bytes.bytes);
    FUZZ_CHECK(read.fault.empty());
    CheckPayload(read.payload, in);
}

DecodedText DecodeMail(const std::string& text) {
    return DecodeText("mail", text);
}

// A small generator seeded by the input, so a replayed input changes the
// same letters every time.
class CPicker {
public:
    explicit CPicker(std::span<const std::uint8_t> input) {
        for (std::uint8_t byte : input)
            m_state = (m_state ^ byte) * 0x100000001B3ull;
    }
    std::size_t Next(std::size_t below) {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>((m_state >> 33) % below);
    }

private:
    std::uint64_t m_state = 0xCBF29CE484222325ull;
};

constexpr int kMutationsPerInput = 24;

// The last block's record, packed by the program, gives the block's bytes.
void CheckRepacks(const std::string& text) {
    const std::vector<LetterBlock> blocks = FindLetterBlocks(SplitLines(text));
    FUZZ_CHECK(!blocks.empty() && blocks.back().fault.empty());
    const LetterBytes bytes = LettersToBytes(blocks.back().letters);
    FUZZ_CHECK(bytes.fault.empty() && bytes.bytes.size() > 12);
    Bytes plain = bytes.bytes;
    for (std::size_t i = 1; i < plain.size(); ++i)
        plain[i] ^= plain[0];
    const LzwDecoded record = LzwDecode(std::span<const std::uint8_t>(plain).subspan(12), 65535);
    FUZZ_CHECK(record.fault == LzwFault::None && record.bytes.size() >= 4);
    FUZZ_CHECK(PackPayload(record.bytes, ReadBE32(record.bytes.data())) == bytes.bytes);
}

void MutatedMailRoundTrip(std::span<const std::uint8_t> input) {
    const MailInput in = ReadMailInput(input);
    const std::string text = BuildEmailText(in.clock, in.form, in.header, nullptr);
    const DecodedText reference = DecodeMail(text);
    const std::size_t first = text.rfind("{#ZVQ#}\r\n") + 9;
    const std::size_t end = text.rfind("*******>>");
    std::vector<std::size_t> letters;
    for (std::size_t at = first; at < end; ++at)
        if (text[at] >= 'A' && text[at] <= 'P')
            letters.push_back(at);
    FUZZ_CHECK(!letters.empty());
    CPicker pick(input);
    for (int k = 0; k < kMutationsPerInput; ++k) {
        const int changes = k % 2 == 0 ? 1 : 2;
        std::string changed = text;
        std::size_t previous = letters.size();
        for (int c = 0; c < changes; ++c) {
            std::size_t index = pick.Next(letters.size());
            if (index == previous)
                index = (index + 1) % letters.size();
            previous = index;
            char& letter = changed[letters[index]];
            letter =
                static_cast<char>('A' + (letter - 'A' + 1 + static_cast<int>(pick.Next(15))) % 16);
        }
        const DecodedText result = DecodeMail(changed);
        FUZZ_CHECK(result.tally.decoded + result.tally.failed ==
                   reference.tally.decoded + reference.tally.failed);
        const bool plain =
            result.tally.failed == reference.tally.failed && result.tally.suspect == 0;
        if (plain && result.out != reference.out)
            CheckRepacks(changed);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    LzwRoundTrip(input);
    LetterRoundTrip(input);
    MailRoundTrip(input);
    MutatedMailRoundTrip(input);
    return 0;
}
