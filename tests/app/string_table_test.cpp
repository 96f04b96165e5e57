/*
 * Checks the built-in string table against exact expected texts. A parameterised suite loads each
 * id with LoadString and compares the result byte for byte. A fixture checks that LocalisedText
 * picks its entry from the global form's language, which it resets after each test because g_form
 * is shared by every test.
 */
#include "app/form_data.h"
#include "app/string_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One table row: name becomes the test name, id is the entry looked up, and text is the exact
// expected bytes, with non-ASCII letters written as escaped single bytes.
struct TextCase {
    const char* name;
    int id;
    const char* text; // Windows-1252
};

class StringTable : public testing::TestWithParam<TextCase> {};

TEST_P(StringTable, HoldsTheExactText) {
    EXPECT_EQ(LoadString(GetParam().id), GetParam().text);
}

// The rows cover embedded quotes, embedded newlines and trailing blanks that must survive. They
// also cover the last entry, 306, and ids below, above and far outside the table, which all read
// as empty text.
INSTANTIATE_TEST_SUITE_P(
    Entries, StringTable,
    testing::Values(
        TextCase{"AboutMenu", 101, "&A propos de ZELVO_On_Line..."},
        TextCase{"ProgramName", 102, "ZELVO On-Line"},
        TextCase{"EnglishFirst", 103, "Forename missing..."},
        TextCase{"FrenchAccents", 104, "Le pr\xE9nom n'a pas \xE9t\xE9 saisi..."},
        TextCase{"Placeholder", 105, "???"},
        TextCase{"QuotesInText", 136, "Then select the \"Order...\" button"},
        TextCase{"LineBreakAndBlank", 157,
                 "Data are automatically copied to the Clipboard,\n you can now prepare un E-mail "
                 "and :"},
        TextCase{"Degree", 247, "N\xB0 de carte"}, TextCase{"PairEnglish", 232, "Subtotal"},
        TextCase{"PairFrench", 233, "Sous-Total"},
        TextCase{"NextBaseAfterPair", 234, "Other\nProducts"},
        TextCase{"OpenMarker", 276, "<<*******"}, TextCase{"CloseMarker", 277, "*******>>"},
        TextCase{"PayloadMarker", 278, "{#ZVQ#}"},
        TextCase{"TrailingBlankEnglish", 291,
                 "Paste this text into your email (subject : \"On Line Order\") to "},
        TextCase{"TrailingBlankFrench", 292,
                 "Collez ce texte dans votre email (titre : \"Commande On Line\") \xE0 "},
        TextCase{"DataPrefix", 297, "Data : "}, TextCase{"LastEntry", 306, "ZELVO On-Line - ???"},
        TextCase{"FieldCheckNumber", 61719, "Veuillez entrer un entier positif."},
        TextCase{"FieldCheckLength", 61716, "Tapez %1 caract\xE8res au maximum."},
        TextCase{"MissingBelow", 100, ""}, TextCase{"MissingAbove", 307, ""},
        TextCase{"MissingFar", -5, ""}),
    [](const auto& info) { return std::string(info.param.name); });

class LocalisedTexts : public testing::Test {
protected:
    // g_form is global, so the language a test sets is put back to 0 here; otherwise it would leak
    // into later tests.
    void TearDown() override { g_form.language = 0; }
};

// The expected texts fit reading the entry at id plus language. With language 2, id 232 yields
// entry 234's text, because the pair 232/233 has no third entry.
TEST_F(LocalisedTexts, FollowTheFormLanguageAtEachLoad) {
    g_form.language = 0;
    EXPECT_EQ(LocalisedText(298), "ZELVO On-Line - Address");
    g_form.language = 1;
    EXPECT_EQ(LocalisedText(298), "ZELVO On-Line - Adresse");
    EXPECT_EQ(LocalisedText(175), "Commander...");
    g_form.language = 2;
    EXPECT_EQ(LocalisedText(232), "Other\nProducts") << "the pair has no third text";
    EXPECT_EQ(LocalisedText(229), "???");
}

// The same rule with out-of-range languages: -1 turns 103 into entry 102's text, while the huge
// index lands on no entry and gives empty text.
TEST_F(LocalisedTexts, ForeignLanguageIndexReadsWhateverIsThere) {
    g_form.language = -1;
    EXPECT_EQ(LocalisedText(103), "ZELVO On-Line");
    g_form.language = 0x7FFFFFFF;
    EXPECT_EQ(LocalisedText(300), "");
}

} // namespace
