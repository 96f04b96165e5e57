/*
 * Reads and writes the catalogue. LoadCatalog checks the magic, copies the raw header bytes, hands
 * the rest of the stream to the record list and builds the data version text. WriteCatalog writes
 * the same order, with the products following as two big-endian length-prefixed blocks, one of
 * offsets and one of records.
 */
#include "store/catalog_file.h"

#include "app/string_table.h"
#include "store/int_text.h"

#include <cstring>

CatalogHeader g_catalogHeader{};
CRecordList* g_catalog = nullptr;

void CodeToPStr(const std::uint8_t* code, std::uint8_t* destination) {
    // Any non-zero byte keeps all four, so a code with zero bytes inside still gets length 4.
    const bool noCode = code[0] == 0 && code[1] == 0 && code[2] == 0 && code[3] == 0;
    destination[0] = noCode ? 0 : 4;
    if (!noCode)
        std::memcpy(destination + 1, code, 4);
}

// Example: code "ABCD" and version 12345 give the loaded prefix followed by "ABCD.12 345".
std::string DataVersionText(const CatalogHeader& header) {
    std::string text = LoadString(kStrDataVersionPrefix);
    std::uint8_t code[5];
    CodeToPStr(header.vendorCode, code);
    char codeText[6];
    PStrToCStr(code, codeText);
    text += codeText; // a zero byte inside the code ends it
    char number[kIntTextBufferSize];
    IntToText(DataVersion(header), number, kIntTextGroup);
    text += ".";
    text += number;
    return text;
}

bool LoadCatalog(CStream& stream, CatalogHeader& header, CRecordList& list,
                 std::string& dataVersionText) {
    std::uint8_t magic[4] = {};
    // Nothing is changed before this check, so a wrong or short magic leaves the header and list
    // as they were.
    if (stream.Read(magic, sizeof(magic)) != sizeof(magic) || ReadBE32(magic) != kCatalogMagic)
        return false;
    // A header cut short keeps what it held in the bytes that did not arrive.
    stream.Read(&header, sizeof(CatalogHeader));
    list.ReadFromFile(stream, 1, 1);
    dataVersionText = DataVersionText(header);
    return true;
}

bool LoadCatalogFile(const std::filesystem::path& path, CatalogHeader& header, CRecordList& list,
                     std::string& dataVersionText) {
    CFileStream file;
    if (!file.OpenForRead(path))
        return false;
    return LoadCatalog(file, header, list, dataVersionText);
}

bool WriteCatalog(CStream& stream, const CatalogHeader& header, const ProductRecord* products,
                  std::size_t count) {
    // The limit keeps count * 350 below 2^31, so both length words fit.
    if (count > kMaxProducts)
        return false;
    std::uint8_t word[4];
    WriteBE32(word, kCatalogMagic);
    if (!stream.Write(word, sizeof(word)) || !stream.Write(&header, sizeof(CatalogHeader)))
        return false;
    WriteBE32(word, static_cast<std::uint32_t>(count * 4));
    if (!stream.Write(word, sizeof(word)))
        return false;
    for (std::size_t index = 0; index < count; ++index) {
        // Entry i holds i * 350, the start of record i in the block that follows.
        WriteBE32(word, static_cast<std::uint32_t>(index * sizeof(ProductRecord)));
        if (!stream.Write(word, sizeof(word)))
            return false;
    }
    WriteBE32(word, static_cast<std::uint32_t>(count * sizeof(ProductRecord)));
    return stream.Write(word, sizeof(word)) &&
           (count == 0 || stream.Write(products, count * sizeof(ProductRecord)));
}
