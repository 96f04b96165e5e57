// The preferences loader on whole file bytes, a file that may be damaged or
// foreign; then what the program does with the form it loaded: the pages'
// texts, the e-mail text, and the save at the end.

#include "app/form_data.h"
#include "app/preferences_file.h"
#include "fuzz_support.h"
#include "payload/email_text.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr std::uint8_t kEarlierContent = 0xA5;

const std::uint8_t* FormBytes(const FormData& form) {
    return reinterpret_cast<const std::uint8_t*>(&form);
}

void CheckLoaded(const std::uint8_t* data, std::size_t size, const FormData& form,
                 std::size_t replaced) {
    const bool magic = size >= 4 && std::memcmp(data, kPreferencesMagic, 4) == 0;
    FUZZ_CHECK(replaced == (magic ? std::min(size - 4, sizeof(FormData)) : 0));
    // The bytes that arrived replace the start; the rest keeps what it held.
    FUZZ_CHECK(replaced == 0 || std::memcmp(FormBytes(form), data + 4, replaced) == 0);
    for (std::size_t i = replaced; i < sizeof(FormData); ++i)
        FUZZ_CHECK(FormBytes(form)[i] == kEarlierContent);
}

void UseTheForm(FormData& form) {
    FUZZ_CHECK(PStrText(form.country).size() <= kCountryMaximum);
    FUZZ_CHECK(PStrText(form.comments).size() <= 255);
    for (const auto& line : form.other)
        FUZZ_CHECK(PStrText(line.otherText).size() <= 63);
    FUZZ_CHECK(!BuildEmailText(0x6543210F, form, CatalogHeader{}, nullptr).empty());

    // Saving writes exactly the loaded record, card data wiped.
    WipeCardData(form);
    CMemoryStream saved;
    FUZZ_CHECK(WritePreferences(saved, form));
    FUZZ_CHECK(saved.Bytes().size() == kPreferencesFileSize);
    FormData again;
    FUZZ_CHECK(LoadPreferences(saved, again) == sizeof(FormData));
    FUZZ_CHECK(std::memcmp(&again, &form, sizeof(FormData)) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FormData form;
    std::memset(&form, kEarlierContent, sizeof(form));
    CMemoryStream file(std::vector<std::uint8_t>(data, data + size));
    const std::size_t replaced = LoadPreferences(file, form);
    CheckLoaded(data, size, form, replaced);
    UseTheForm(form);
    return 0;
}
