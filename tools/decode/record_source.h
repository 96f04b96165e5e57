#pragma once
// The "source" of a printed record: the input, the message and line of its
// block and, when it came in a mail, the mail's From, Date, Subject and
// Message-ID. A record printed before is named by its place alone.

#include "decode/mail_headers.h"
#include "decode/seen_orders.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

struct RecordSource {
    std::string_view input; // "-", a file or a Maildir folder
    std::size_t line = 0;
    int message = 0;       // in an mbox or a Maildir; 0 for an input that is one message
    std::string_view file; // a Maildir message's file ("cur/..."), else empty
    MailFields mail;       // fields the mail does not have are left out
};

nlohmann::ordered_json SourceJson(const RecordSource& source);

// {"input": ..., "line": ..., "message": ...} for a place kept in the set.
nlohmann::ordered_json LocationJson(const CSeenOrders& seen, const OrderLocation& location);
