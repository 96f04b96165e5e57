#pragma once
// The preferences file keeps the form from one run to the next: "2kLO", then
// the 3960 bytes of the form record as they lie in memory. The card number
// and expiry are wiped from the form before it is written.

#include "app/atomic_file.h"
#include "app/byte_stream.h"
#include "app/file_result.h"
#include "app/form_data.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

constexpr char kPreferencesFileName[] = "ZELVO On Line.prefs";
constexpr std::uint8_t kPreferencesMagic[4] = {0x32, 0x6B, 0x4C, 0x4F}; // "2kLO"
constexpr std::size_t kPreferencesFileSize = sizeof(kPreferencesMagic) + sizeof(FormData);

// Reads the magic and up to 3960 bytes straight into the form, which keeps
// the rest of its bytes when the stream is shorter. Returns the number of
// form bytes replaced: 0 for a stream without the magic.
std::size_t LoadPreferences(CStream& stream, FormData& form);
// The same from a file; 0 when it cannot be opened.
std::size_t LoadPreferencesFile(const std::filesystem::path& path, FormData& form);

// Clears the four card groups, the expiry month and the expiry year.
void WipeCardData(FormData& form);

// Writes the magic and the form record; false when the stream refused them.
bool WritePreferences(CStream& stream, const FormData& form);

// Wipes the card data in the form, then replaces the file atomically,
// readable by its user only. On failure the previous file is untouched and
// the result names the file and the reason.
FileResult SavePreferencesFile(const std::filesystem::path& path, FormData& form,
                               const AtomicWriteOptions& options = {});
