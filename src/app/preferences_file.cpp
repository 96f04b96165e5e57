/*
 * Stores the form as the magic bytes followed by the raw FormData record, and reads it back.
 * Loading checks the magic before copying any byte into the form. Saving wipes the card data from
 * the caller's form, then passes WritePreferences to WriteFileAtomically with owner-only
 * permission forced on.
 */
#include "app/preferences_file.h"

#include <cstring>

std::size_t LoadPreferences(CStream& stream, FormData& form) {
    std::uint8_t magic[sizeof(kPreferencesMagic)] = {};
    // A stream shorter than the magic is treated like a wrong magic: the result is 0 and the form
    // is untouched.
    if (stream.Read(magic, sizeof(magic)) != sizeof(magic))
        return 0;
    if (std::memcmp(magic, kPreferencesMagic, sizeof(magic)) != 0)
        return 0;
    // A short file replaces only the start of the record; the rest keeps
    // what it held.
    return stream.Read(&form, sizeof(FormData));
}

std::size_t LoadPreferencesFile(const std::filesystem::path& path, FormData& form) {
    CFileStream file;
    if (!file.OpenForRead(path))
        return 0;
    return LoadPreferences(file, form);
}

void WipeCardData(FormData& form) {
    std::memset(form.cardGroup, 0, sizeof(form.cardGroup));
    form.expiryMonth = 0;
    form.expiryYear = 0;
}

bool WritePreferences(CStream& stream, const FormData& form) {
    return stream.Write(kPreferencesMagic, sizeof(kPreferencesMagic)) &&
           stream.Write(&form, sizeof(FormData));
}

FileResult SavePreferencesFile(const std::filesystem::path& path, FormData& form,
                               const AtomicWriteOptions& options) {
    // The wipe changes the caller's own record, so a caller that must keep the card data passes a
    // copy.
    WipeCardData(form);
    AtomicWriteOptions privateFile = options;
    privateFile.ownerOnly = true; // the file holds the customer's address
    return WriteFileAtomically(
        path, "the preferences file", [&form](CStream& out) { return WritePreferences(out, form); },
        privateFile);
}
