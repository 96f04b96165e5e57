#include "app/string_table.h"

#include "app/form_data.h"
#include "app/own_texts.h"

#include <climits>

std::string LocalisedText(int base, int language) {
    // A foreign language index reaches whatever id lies there, as the table is
    // laid out; one so far off that the sum leaves the int range finds nothing.
    const long long id = static_cast<long long>(base) + language;
    if (id < INT_MIN || id > INT_MAX)
        return {};
    return LoadString(static_cast<int>(id));
}

std::string LocalisedText(int base) {
    return LocalisedText(base, g_form.language);
}

std::string OwnText(OwnTextId id) {
    return OwnText(id, g_form.language);
}
