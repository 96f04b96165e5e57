#pragma once
// A Maildir given as an input: a folder holding cur/ and new/, one message
// per file. Its messages are read cur/ first (mail already seen), then new/,
// each sorted by file name, so that a run reads them in the same order on
// every machine. tmp/ holds mail still being written and is not read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

bool IsMaildir(const std::filesystem::path& folder);

struct MaildirMessage {
    std::string file;       // "cur/..." or "new/...", with "/" on every system
    std::uint64_t size = 0; // bytes, for the progress line
};

// The messages in reading order; files whose name starts with "." and
// anything that is not a file are left out. `error` tells why a folder
// could not be listed.
std::vector<MaildirMessage> MaildirMessages(const std::filesystem::path& folder,
                                            std::error_code& error);
