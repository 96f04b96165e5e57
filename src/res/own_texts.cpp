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

    // What an edit refuses as it is typed or pasted.

    // Names and descriptions for assistive technology, button letters.
    {OwnTextId::kNameForename, "Forename", "Pr\xE9nom"},
    {OwnTextId::kNameName, "Name", "Nom"},
    {OwnTextId::kNameCompany, "Company", "Soci\xE9t\xE9"},
    {OwnTextId::kNameAddress1, "Address", "Adresse"},
    {OwnTextId::kNameAddress2, "Address, continued", "Adresse, suite"},
    {OwnTextId::kNameZipCode, "Zip code", "Code postal"},
    {OwnTextId::kNameCity, "City", "Ville"},
    {OwnTextId::kNameState, "State", "\xC9tat"},
    {OwnTextId::kNameCountry, "Country", "Pays"},
    {OwnTextId::kNameEmail, "E-mail", "E-mail"},
    {OwnTextId::kNamePhone, "Phone", "T\xE9l\xE9phone"},
    {OwnTextId::kNameFax, "Fax", "Fax"},
    {OwnTextId::kNameQuantity, "Quantity, line %1", "Quantit\xE9, ligne %1"},
    {OwnTextId::kNameProduct, "Product, line %1", "Produit, ligne %1"},
    {OwnTextId::kNameOtherProduct, "Other product, line %1", "Autre produit, ligne %1"},
    {OwnTextId::kNameOtherAmount, "Amount, other product %1", "Montant, autre produit %1"},
    {OwnTextId::kNameCardGroup, "Card number, group %1 of 4",
     "Num\xE9ro de carte, groupe %1 sur 4"},
    {OwnTextId::kNameExpiryMonth, "Expiry month", "Mois d'expiration"},
    {OwnTextId::kNameExpiryYear, "Expiry year",
     "Ann\xE9"
     "e d'expiration"},
    {OwnTextId::kNameSerial, "Serial number, line %1", "Num\xE9ro de s\xE9rie, ligne %1"},
    {OwnTextId::kNameComments, "Reseller, date of purchase and comments",
     "Revendeur, date d'achat et commentaires"},
    {OwnTextId::kNameEmailText, "E-mail text", "Texte de l'e-mail"},
    {OwnTextId::kNameStepPicture, "Step %1 of 4", "\xC9tape %1 sur 4"},
    {OwnTextId::kNameBanner, "Welcome to ZELVO On-Line", "Bienvenue dans ZELVO On-Line"},
    {OwnTextId::kLetterQuit, "Q", "Q"},
    {OwnTextId::kLetterContinue, "C", "C"},
    {OwnTextId::kLetterCancel, "C", "A"},
    {OwnTextId::kLetterOrder, "O", "C"},
    {OwnTextId::kLetterRegister, "R", "E"},
    {OwnTextId::kLetterSave, "S", "E"},

    // Handing the e-mail text to the mail program or a file.

    {OwnTextId::kHandOffFirst, "", ""}, // keeps the table non-empty; never shown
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
