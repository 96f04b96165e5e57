#pragma once
// Where a record came from: the input, the message and line of its block
// and, when it came in a mail, the mail's From, Date, Subject and
// Message-ID. Its fields reach the JSON ("source") and the CSV columns
// through SourceFields alone, so a field added here shows in both. A record
// printed before is named by its place alone (LocationJson).

#include "decode/mail_headers.h"
#include "decode/seen_orders.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct RecordSource {
    std::string input;    // "-", the file's name or a Maildir folder
    int message = 0;      // 1-based in an mbox or a Maildir, 0 for a single message
    std::size_t line = 0; // of the block's "{#ZVQ#}" marker
    std::string file;     // a Maildir message's file ("cur/..."), else empty
    MailFields mail;      // what the mail's headers say; empty when it has none
};

// The fields in their order; a field the source lacks is null (left out of
// the JSON, an empty CSV cell). The names are the same for every source.
std::vector<std::pair<std::string, nlohmann::ordered_json>>
SourceFields(const RecordSource& source);

nlohmann::ordered_json SourceJson(const RecordSource& source);

// {"input": ..., "line": ..., "message": ...} for a place kept in the set.
nlohmann::ordered_json LocationJson(const CSeenOrders& seen, const OrderLocation& location);
