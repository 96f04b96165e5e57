#pragma once
// Prices a decoded record against the vendor's catalogue with the order
// page's own money code: each line's name (the first product with the line's
// id), its subtotal at the mailed unit price, the fees and the total, in
// exact hundredths; and where the record and the catalogue disagree.

#include "decode/payload_reader.h"
#include "dialogs/rules/money.h"
#include "store/catalog_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class CCatalogPrices {
public:
    // The catalogue file; nullopt with the reason when it cannot be read.
    static std::optional<CCatalogPrices> Load(const std::filesystem::path& path,
                                              std::string& reason);
    CCatalogPrices(const CatalogHeader& header, std::vector<ProductRecord> products);

    const CatalogHeader& Header() const { return m_header; }
    // The first product with the id, or null.
    const ProductRecord* Find(std::uint32_t productId) const;
    // More than one product carries the id.
    bool Shared(std::uint32_t productId) const;

private:
    CatalogHeader m_header;
    std::vector<ProductRecord> m_products;
    std::unordered_map<std::uint32_t, std::size_t> m_first;
    std::unordered_map<std::uint32_t, int> m_count;
};

enum class CatalogMismatch { None, Unknown, Price };

struct PricedLine {
    std::size_t line = 0; // 0-based, as in DecodedPayload::lines
    std::string name;     // Windows-1252; empty for an unknown product
    Hundredths subtotal = 0;
    CatalogMismatch mismatch = CatalogMismatch::None;
};

struct PricedRecord {
    std::vector<PricedLine> lines; // the lines that carry anything
    bool priced = false;           // an order: fees and total below
    Hundredths fees = 0;
    Hundredths total = 0;
    // Header fields of the customer's catalogue that differ from the file's:
    // "vendorCode", "currency", "dataVersion", then the others the record
    // carries ("fees", "auxWord", "auxLong1", "auxLong2").
    std::vector<std::string> headerDifferences;
};

PricedRecord PriceRecord(const DecodedPayload& payload, const CCatalogPrices& catalog);

// The names the customer's mail showed for the record's listed lines, in
// order, when the catalogue tells them for sure: the same catalogue (same
// header fields) and every listed product known under an id of its own.
std::optional<std::vector<std::string>> MailedProductNames(const DecodedPayload& payload,
                                                           const CCatalogPrices& catalog);

const char* MismatchName(CatalogMismatch mismatch);
