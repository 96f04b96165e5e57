// The program's own texts, in Windows-1252: English, then French.

#include "app/own_texts.h"

#include <algorithm>
#include <iterator>

namespace {

struct OwnTextEntry {
    OwnTextId id;
    const char* english;
    const char* french;
};

// Sorted by id.
constexpr OwnTextEntry kOwnTexts[] = {
    // Start-up and the program's files.
    {OwnTextId::kNoCatalog, "No catalogue could be read; looked in:",
     "Aucun catalogue n'a pu \xEAtre lu ; cherch\xE9 dans :"},

    // What an edit refuses as it is typed or pasted.

    // Names and descriptions for assistive technology, button letters.

    // Handing the e-mail text to the mail program or a file.
};

const OwnTextEntry* FindOwnText(OwnTextId id) {
    const auto* end = std::end(kOwnTexts);
    const auto* it =
        std::lower_bound(std::begin(kOwnTexts), end, id,
                         [](const OwnTextEntry& entry, OwnTextId key) { return entry.id < key; });
    return it != end && it->id == id ? it : nullptr;
}

} // namespace

std::string OwnText(OwnTextId id, int language) {
    const OwnTextEntry* entry = FindOwnText(id);
    if (entry == nullptr)
        return {};
    return language == 1 ? entry->french : entry->english;
}
