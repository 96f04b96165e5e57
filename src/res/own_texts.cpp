// The program's own texts, in Windows-1252: English, then French.

#include "app/own_texts.h"

#include <algorithm>
#include <iterator>

namespace {

// One table row: the id the lookup matches and the same text in English and French as Windows-1252
// byte strings; a %1 inside a text is returned as it stands.
struct OwnTextEntry {
    // The sort key: FindOwnText's binary search assumes rows in ascending id with no id twice, so
    // a row out of place may never be found.
    OwnTextId id;
    // Returned for every language other than 1.
    const char* english;
    // Returned only when the language is 1.
    const char* french;
};

// Sorted by id.
constexpr OwnTextEntry kOwnTexts[] = {
    // Start-up and the program's files.
    {OwnTextId::kNoCatalog, "No catalogue could be read; looked in:",
     "Aucun catalogue n'a pu \xEAtre lu ; cherch\xE9 dans :"},
    {OwnTextId::kAlreadyRunning,
     "ZELVO On-Line is already running with the files in %1. Go on in that window.",
     "ZELVO On-Line est d\xE9j\xE0 ouvert avec les fichiers de %1. Continuez dans cette "
     "fen\xEAtre."},

    // What an edit refuses as it is typed or pasted.
    {OwnTextId::kTypingRefusedCharacter,
     "\x93%1\x94 cannot be kept: the order form holds Western European characters only.",
     "\xAB %1 \xBB ne peut pas \xEAtre gard\xE9 : le formulaire ne contient que des caract\xE8res "
     "d'Europe occidentale."},
    {OwnTextId::kCardGroupMissing, "Card number: group %1 of 4 is empty.",
     "Num\xE9ro de carte : le groupe %1 sur 4 est vide."},
    {OwnTextId::kCardNumberTooLong, "Too many digits: the card number's groups from here hold %1.",
     "Trop de chiffres : les groupes du num\xE9ro de carte \xE0 partir d'ici en contiennent %1."},
    {OwnTextId::kCardNumberUnlikely, "Please check the card number: it does not look valid.",
     "V\xE9rifiez le num\xE9ro de carte : il ne semble pas valide."},
    {OwnTextId::kAmountNotANumber, "\x93%1\x94 is not an amount.",
     "\xAB %1 \xBB n'est pas un montant."},
    {OwnTextId::kAmountAmbiguous,
     "\x93%1\x94 reads two ways: write the thousands without a mark (1234) or two decimals (1.23).",
     "\xAB %1 \xBB se lit de deux fa\xE7ons : \xE9"
     "crivez les milliers sans s\xE9parateur (1234) ou "
     "deux d\xE9"
     "cimales (1,23)."},
    {OwnTextId::kAmountTwoSeparators, "\x93%1\x94 has more than one decimal separator.",
     "\xAB %1 \xBB a plus d'un s\xE9parateur d\xE9"
     "cimal."},
    {OwnTextId::kAmountGrouping, "\x93%1\x94: the thousands marks are out of place.",
     "\xAB %1 \xBB : les s\xE9parateurs de milliers sont mal plac\xE9s."},
    {OwnTextId::kAmountTooManyDecimals, "\x93%1\x94 has more than two decimals.",
     "\xAB %1 \xBB a plus de deux d\xE9"
     "cimales."},
    {OwnTextId::kAmountOutOfRange, "\x93%1\x94 is beyond the largest amount the form keeps.",
     "\xAB %1 \xBB d\xE9passe le plus grand montant que le formulaire garde."},
    {OwnTextId::kSaveAmountUnreadable, "Other product %1: the amount cannot be read.",
     "Autre produit %1 : le montant ne peut pas \xEAtre lu."},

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
    {OwnTextId::kOpenInMail, "Open in mail program", "Ouvrir la messagerie"},
    {OwnTextId::kSaveToFile, "Save to file...", "Enregistrer..."},
    {OwnTextId::kLetterOpenInMail, "M", "M"},
    {OwnTextId::kLetterSaveToFile, "S", "E"},
    {OwnTextId::kNoVendorAddress,
     "The catalogue holds no e-mail address of the vendor: copy or save the text and send it "
     "yourself.",
     "Le catalogue ne contient pas l'adresse e-mail du vendeur : copiez ou enregistrez le texte et "
     "envoyez-le vous-m\xEAme."},
    {OwnTextId::kPasteIntoMail,
     "The text is too long to be handed to the mail program: the new message holds the vendor's "
     "address and the subject only. Paste the text into it (Ctrl+V): it is on the clipboard.",
     "Le texte est trop long pour \xEAtre transmis \xE0 la messagerie : le nouveau message ne "
     "contient que l'adresse du vendeur et le titre. Collez-y le texte (Ctrl+V) : il est dans le "
     "presse-papier."},
    {OwnTextId::kMailNotOpened,
     "No mail program could be opened. The text is on the clipboard; you can also save it to a "
     "file.",
     "Aucune messagerie n'a pu \xEAtre ouverte. Le texte est dans le presse-papier ; vous pouvez "
     "aussi l'enregistrer dans un fichier."},
    {OwnTextId::kSaveCaption, "Save the e-mail text", "Enregistrer le texte de l'e-mail"},
    {OwnTextId::kSaveFileName, "ZELVO order %1.txt", "Commande ZELVO %1.txt"},
    {OwnTextId::kSaveFilter, "Text files (*.txt)", "Fichiers texte (*.txt)"},
    {OwnTextId::kSaveFailed, "The e-mail text could not be saved.",
     "Le texte de l'e-mail n'a pas pu \xEAtre enregistr\xE9."},
    {OwnTextId::kQuitLosesText,
     "The e-mail text is only on the clipboard, and the clipboard empties when ZELVO On-Line "
     "ends. Save the text to a file before quitting?",
     "Le texte de l'e-mail n'est que dans le presse-papier, qui se vide quand ZELVO On-Line se "
     "termine. Enregistrer le texte dans un fichier avant de quitter ?"},
    {OwnTextId::kQuitGoBack, "Go back", "Revenir"},
    {OwnTextId::kQuitAnyway, "Quit anyway", "Quitter quand m\xEAme"},
};

// Binary search over kOwnTexts: lower_bound stops at the first row whose id is not below the one
// asked for, and that row is the answer only if its id matches. An id with no row lands on a
// larger id or past the end, and gives null.
const OwnTextEntry* FindOwnText(OwnTextId id) {
    // end both bounds the search and tests its result.
    const auto* end = std::end(kOwnTexts);
    // The comparator takes the row first and the key second, the order in which lower_bound passes
    // them.
    const auto* it =
        std::lower_bound(std::begin(kOwnTexts), end, id,
                         [](const OwnTextEntry& entry, OwnTextId key) { return entry.id < key; });
    // Checking end first keeps it from being dereferenced when the id sorts after every row.
    return it != end && it->id == id ? it : nullptr;
}

} // namespace

// Copies the chosen text into a std::string. The language selects French only when it equals 1, so
// 0, 2 or -1 all give English.
std::string OwnText(OwnTextId id, int language) {
    const OwnTextEntry* entry = FindOwnText(id);
    // An id without a row gives an empty string; no row's texts are empty, so an empty result from
    // this table means the id is missing.
    if (entry == nullptr)
        return {};
    // Every row holds string literals in both columns, so either pointer can build the
    // std::string.
    return language == 1 ? entry->french : entry->english;
}
