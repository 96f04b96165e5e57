/*
 * Checks a catalogue file's bytes in file order and stops at the first structural error,
 * collecting warnings for bytes that read fine but differ from what build writes. Checker walks
 * the layout: the magic word, the CatalogHeader copied as it lies, a length word with an offset
 * table of 4-byte entries, a second length word with the record block, and any trailing bytes.
 * Each step appends to the shared m_result, whose content gathers the header and each product
 * whose record lies inside the block. Run hands that result back by move, so one Checker serves a
 * single run.
 */
#include "catalog/catalog_check.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

constexpr std::size_t kMagicSize = 4;
constexpr std::size_t kHeaderOffset = kMagicSize;
// Because this offset is derived from sizeof(CatalogHeader), the struct's size decides where the
// table's length word is looked for.
constexpr std::size_t kTableWordOffset = kHeaderOffset + sizeof(CatalogHeader);

// Prefixes each message with its byte offset, as CheckCatalogBytes promises.
std::string At(std::size_t offset, const std::string& message) {
    return "offset " + std::to_string(offset) + ": " + message;
}

// Returns true when count is 0.
bool AllZero(const std::uint8_t* bytes, std::size_t count) {
    return std::all_of(bytes, bytes + count, [](std::uint8_t byte) { return byte == 0; });
}

class Checker {
public:
    explicit Checker(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}

    CatalogCheck Run() {
        if (Magic() && Header()) {
            std::size_t blockOffset = 0;
            std::uint32_t tableLength = 0;
            std::uint32_t blockLength = 0;
            // Evaluated in order: the table's length word must fit, its length must be a multiple
            // of 4, and only then is the block's word read right after the table. For example,
            // with tableLength 8 the block's word lies at kTableWordOffset + 12 and the block at
            // kTableWordOffset + 16.
            if (LengthWord(kTableWordOffset, "the offset table", tableLength) &&
                TableLengthIsWhole(tableLength) &&
                LengthWord(kTableWordOffset + 4 + tableLength, "the record block", blockLength)) {
                blockOffset = kTableWordOffset + 8 + tableLength;
                // An empty table is only a warning. No products are read, and the block, if any,
                // is then reported as trailing.
                if (tableLength == 0)
                    m_result.warnings.push_back(At(kTableWordOffset, kNoProductWarning));
                Products(tableLength / 4, blockOffset, blockLength);
                Trailer(blockOffset + blockLength);
            }
        }
        return std::move(m_result);
    }

private:
    bool Magic() {
        // A file shorter than the magic and a wrong magic both stop the check at offset 0, so
        // nothing else is read.
        if (m_bytes.size() < kMagicSize || ReadBE32(m_bytes.data()) != kCatalogMagic) {
            m_result.errors.push_back(At(0, "the file does not start with \"OLD2\"; it is no "
                                            "catalogue file"));
            return false;
        }
        return true;
    }

    bool Header() {
        // The error is placed at the file's end, which is where the header breaks off.
        if (m_bytes.size() < kTableWordOffset) {
            m_result.errors.push_back(At(m_bytes.size(), "the file ends inside the header (" +
                                                             std::to_string(sizeof(CatalogHeader)) +
                                                             " bytes from offset 4)"));
            return false;
        }
        CatalogHeader& header = m_result.content.header;
        std::memcpy(&header, m_bytes.data() + kHeaderOffset, sizeof(header));
        Text(header.currency, sizeof(header.currency),
             kHeaderOffset + offsetof(CatalogHeader, currency), "currency");
        Text(header.contactLine, sizeof(header.contactLine),
             kHeaderOffset + offsetof(CatalogHeader, contactLine), "contactLine");
        Text(header.vendorEmail, sizeof(header.vendorEmail),
             kHeaderOffset + offsetof(CatalogHeader, vendorEmail), "vendorEmail");
        if (!AllZero(header.unused, sizeof(header.unused)))
            m_result.warnings.push_back(
                At(kHeaderOffset + offsetof(CatalogHeader, unused),
                   "the header's unused bytes are not zero; build writes zeros there"));
        // Problems in the header's texts are recorded but do not stop the check; only a short file
        // does.
        return true;
    }

    // A counted string: its length byte must stay inside the field; a NUL
    // inside the text and bytes after it are readable but would not survive
    // the JSON and a rebuild.
    void Text(const std::uint8_t* field, std::size_t fieldSize, std::size_t fileOffset,
              const std::string& name) {
        // The first byte counts the characters that follow. A 32-byte field holds at most 31
        // characters, so a length byte of 40 is an error, and the rest of the field is not
        // examined.
        const std::size_t length = field[0];
        if (length > fieldSize - 1) {
            m_result.errors.push_back(
                At(fileOffset, name + ": length byte " + std::to_string(length) +
                                   " is more than the field's " + std::to_string(fieldSize - 1) +
                                   " characters"));
            return;
        }
        const std::uint8_t* text = field + 1;
        // Only the counted characters are searched. The warning points at the NUL itself: the
        // field offset, plus 1 for the length byte, plus the NUL's position.
        const std::uint8_t* nul = std::find(text, text + length, 0);
        if (nul != text + length)
            m_result.warnings.push_back(At(fileOffset + 1 + (nul - text),
                                           name + ": the text holds a NUL character; the program "
                                                  "shows it only up to there and build refuses "
                                                  "it"));
        const std::uint8_t* after = text + length;
        // Only the first non-zero byte after the text is reported.
        const std::uint8_t* stray =
            std::find_if(after, field + fieldSize, [](std::uint8_t byte) { return byte != 0; });
        if (stray != field + fieldSize)
            m_result.warnings.push_back(At(fileOffset + (stray - field),
                                           name + ": bytes after the text inside its field are "
                                                  "not zero; build writes zeros there"));
    }

    // Two checks run in turn: four bytes must remain for the word, and then the length it holds
    // must fit in what follows. For example, a word at offset 60 in a 100-byte file leaves 36
    // bytes, so a length of 40 fails.
    bool LengthWord(std::size_t offset, const std::string& what, std::uint32_t& length) {
        if (m_bytes.size() < offset + 4) {
            m_result.errors.push_back(
                At(offset, "the file ends inside the length word of " + what));
            return false;
        }
        length = ReadBE32(m_bytes.data() + offset);
        const std::size_t available = m_bytes.size() - offset - 4;
        if (length > available) {
            m_result.errors.push_back(
                At(offset, "the length of " + what + ", " + std::to_string(length) +
                               " bytes, reaches beyond the end of the file (" +
                               std::to_string(available) + " bytes follow)"));
            return false;
        }
        return true;
    }

    bool TableLengthIsWhole(std::uint32_t tableLength) {
        if (tableLength % 4 != 0) {
            m_result.errors.push_back(At(kTableWordOffset, "the offset table's length, " +
                                                               std::to_string(tableLength) +
                                                               ", is not a multiple of 4"));
            return false;
        }
        return true;
    }

    void Products(std::size_t count, std::size_t blockOffset, std::uint32_t blockLength) {
        // The layout matches build's only if the block holds exactly count records and entry i
        // points at i × sizeof(ProductRecord).
        bool buildLayout = blockLength == count * sizeof(ProductRecord);
        for (std::size_t index = 0; index < count; ++index) {
            const std::size_t entryOffset = kTableWordOffset + 4 + index * 4;
            // The table's entries were already proven to lie inside the file when its length word
            // was checked.
            const std::uint32_t offset = ReadBE32(m_bytes.data() + entryOffset);
            const std::string product = "product " + std::to_string(index + 1);
            // The sum is widened to 64 bits, so an offset near the 32-bit limit cannot wrap around
            // and pass.
            if (std::uint64_t{offset} + sizeof(ProductRecord) > blockLength) {
                m_result.errors.push_back(
                    At(entryOffset, product + ": its record at " + std::to_string(offset) +
                                        " reaches beyond the record block (" +
                                        std::to_string(blockLength) + " bytes)"));
                // A record outside the block is left out of content.products, so that list can be
                // shorter than the table.
                continue;
            }
            buildLayout = buildLayout && offset == index * sizeof(ProductRecord);
            ProductRecord record;
            std::memcpy(&record, m_bytes.data() + blockOffset + offset, sizeof(record));
            Product(record, blockOffset + offset, product);
            m_result.content.products.push_back(record);
        }
        if (!buildLayout)
            m_result.warnings.push_back(At(kTableWordOffset,
                                           "the records are not stored one after the other in "
                                           "catalogue order; build stores them so"));
    }

    void Product(const ProductRecord& record, std::size_t recordOffset,
                 const std::string& product) {
        Text(record.name, sizeof(record.name), recordOffset + offsetof(ProductRecord, name),
             product + ": name");
        Text(record.description, sizeof(record.description),
             recordOffset + offsetof(ProductRecord, description), product + ": description");
        if (!AllZero(record.unused1, sizeof(record.unused1)) ||
            !AllZero(record.unused2, sizeof(record.unused2)))
            m_result.warnings.push_back(At(
                recordOffset, product + ": unused bytes are not zero; build writes zeros there"));
        // Both 0 and 1 pass silently; any larger value still reads as recorded.
        if (record.isPackage > 1)
            m_result.warnings.push_back(At(recordOffset + offsetof(ProductRecord, isPackage),
                                           product + ": isPackage holds " +
                                               std::to_string(record.isPackage) +
                                               "; build writes 1 for a package"));
    }

    // Reports bytes past the record block as a count; they are not read.
    void Trailer(std::size_t end) {
        if (m_bytes.size() > end)
            m_result.warnings.push_back(At(end, std::to_string(m_bytes.size() - end) +
                                                    " bytes follow the record block; the "
                                                    "program never reads them"));
    }

    // The Checker borrows the caller's vector. CheckCatalogBytes keeps it only for the duration of
    // the call.
    const std::vector<std::uint8_t>& m_bytes;
    CatalogCheck m_result;
};

} // namespace

CatalogCheck CheckCatalogBytes(const std::vector<std::uint8_t>& bytes) {
    return Checker(bytes).Run();
}
