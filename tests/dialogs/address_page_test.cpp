/*
 * Checks the address page through a real Qt dialog. It covers which fields are required, when the
 * order and register buttons are enabled, what a press does with a required field empty, how long
 * texts are cut into the global form's length-prefixed strings, and that cancelling stores
 * nothing. Tests fill g_form, run the page with page_test::RunPage, and act on controls by their
 * numeric ids inside the callback. Afterwards they check the end code and g_form.
 */
#include "app/form_data.h"
#include "dialogs/address_dlg.h"
#include "support/gui_test_support.h"
#include "support/page_test_support.h"
#include "ui/text_convert.h"

#include <QLineEdit>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using page_test::Click;
using page_test::Type;

// Control ids of the page; they must match the ids the dialog gives its controls.
constexpr int kForename = 1031;
constexpr int kName = 1030;
constexpr int kCompany = 1032;
constexpr int kAddress1 = 1033;
constexpr int kAddress2 = 1034;
constexpr int kZipCode = 1035;
constexpr int kCity = 1036;
constexpr int kState = 1037;
constexpr int kCountry = 1038;
constexpr int kEmail = 1009;
constexpr int kPhone = 1041;
constexpr int kFax = 1042;
constexpr int kOrder = 1016;
constexpr int kRegister = 1017;

// The six required fields in the order the press checks them; the missing-field cases index into
// this array.
constexpr int kRequired[] = {kForename, kName, kAddress1, kZipCode, kCity, kEmail};

// Fills every required field and one optional field; country takes at most 254 characters, one
// fewer than the others.
void StoreSampleAddress() {
    SetPStr(g_form.forename, "Ann", 255);
    SetPStr(g_form.name, "Lee", 255);
    SetPStr(g_form.company, "Shop Ltd", 255);
    SetPStr(g_form.address1, "1 High Street", 255);
    SetPStr(g_form.zipCode, "75001", 255);
    SetPStr(g_form.city, "Paris", 255);
    SetPStr(g_form.country, "France", 254);
    SetPStr(g_form.email, "ann@shop.example", 255);
}

class AddressPage : public testing::Test {
protected:
    // g_form is global, so each test starts from a zeroed form.
    void SetUp() override { g_form = FormData{}; }
};

// Keystrokes on an empty page, then the state of both buttons.
struct EnablingCase {
    const char* name;
    std::map<int, QString> typed; // an empty text clears the edit again
    bool enabled;
};

class AddressEnabling : public AddressPage, public testing::WithParamInterface<EnablingCase> {};

// The button state is read right after the typing, so it must follow the fields on each keystroke.
// The register button stays hidden throughout, yet its enabled state must still follow the fields.
TEST_P(AddressEnabling, ButtonsFollowTheRequiredFieldsOnEveryKeystroke) {
    CAddressDlg page;
    page_test::RunPage<CAddressDlg>(page, [](CAddressDlg& p) {
        EXPECT_FALSE(p.IsDlgItemEnabled(kOrder)) << "an empty form disables the buttons";
        for (const auto& [id, text] : GetParam().typed)
            Type(p.GetDlgItem(id), text);
        EXPECT_EQ(p.IsDlgItemEnabled(kOrder), GetParam().enabled);
        EXPECT_EQ(p.IsDlgItemEnabled(kRegister), GetParam().enabled);
        EXPECT_TRUE(p.GetDlgItem(kRegister)->isHidden());
    });
}

const std::map<int, QString> kAllRequired = {{kForename, "Ann"},       {kName, "Lee"},
                                             {kAddress1, "1 High St"}, {kZipCode, "75001"},
                                             {kCity, "Paris"},         {kEmail, "a@b.example"}};

// Returns a copy of the map with one field overwritten; nested calls build a row from
// kAllRequired.
std::map<int, QString> With(std::map<int, QString> typed, int id, const QString& text) {
    typed[id] = text;
    return typed;
}

// OnlyBlanks shows that a blank counts as filled for enabling. FiveRequiredAndAllOptional shows
// that optional fields cannot make up for an empty required one.
INSTANTIATE_TEST_SUITE_P(
    FieldStates, AddressEnabling,
    testing::Values(
        EnablingCase{"AllSixFilled", kAllRequired, true},
        EnablingCase{"OnlyBlanks", With(With(kAllRequired, kForename, " "), kCity, "  "), true},
        EnablingCase{"ForenameMissing", With(kAllRequired, kForename, ""), false},
        EnablingCase{"NameMissing", With(kAllRequired, kName, ""), false},
        EnablingCase{"AddressMissing", With(kAllRequired, kAddress1, ""), false},
        EnablingCase{"ZipCodeMissing", With(kAllRequired, kZipCode, ""), false},
        EnablingCase{"CityMissing", With(kAllRequired, kCity, ""), false},
        EnablingCase{"EmailMissing", With(kAllRequired, kEmail, ""), false},
        EnablingCase{"OptionalFieldsOnly",
                     {{kCompany, "Shop"},
                      {kAddress2, "Floor 2"},
                      {kState, "IDF"},
                      {kCountry, "France"},
                      {kPhone, "01"},
                      {kFax, "02"}},
                     false},
        EnablingCase{"FiveRequiredAndAllOptional",
                     With(With(With(kAllRequired, kEmail, ""), kCompany, "Shop"), kFax, "02"),
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first empty required field, in the order the press checks them.
struct MissingCase {
    const char* name;
    int language;
    int firstEmpty; // index into kRequired; every later required field is empty too
    const char* message;
    const char* caption;
};

constexpr char kCaption[] = "Required information...";

class AddressMissing : public AddressPage, public testing::WithParamInterface<MissingCase> {};

// Empties the required fields from firstEmpty on and forces the order button on. The press must
// show a message naming only the first empty field, keep the page open with focus on that field,
// and store nothing; the run's end code is then expected to be 2.
TEST_P(AddressMissing, PressNamesTheFirstEmptyFieldAndFocusesIt) {
    StoreSampleAddress();
    g_form.language = GetParam().language;
    const FormData before = g_form;
    CAddressDlg page;
    QString text;
    QString caption;
    const int code = page_test::RunPage<CAddressDlg>(page, [&](CAddressDlg& p) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
        // The bound 6 is the length of kRequired.
        for (int i = GetParam().firstEmpty; i < 6; ++i)
            Type(p.GetDlgItem(kRequired[i]), "");
        // The buttons are disabled now; a press still runs the check.
        p.EnableDlgItem(kOrder, true);
        // Arms a handler that closes the next message box and captures its text and caption; it
        // must be set before the click that opens the box.
        gui_test::CloseNextMessageBox(&text, &caption);
        Click(p, kOrder);
        EXPECT_TRUE(p.isVisible()) << "the page stays open";
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
        EXPECT_EQ(QApplication::focusWidget(), p.GetDlgItem(kRequired[GetParam().firstEmpty]));
    });
    EXPECT_EQ(code, 2);
    EXPECT_EQ(text, ui::ToQString(GetParam().message));
    EXPECT_EQ(caption, ui::ToQString(GetParam().caption));
    // memcmp compares the whole struct, so any byte written by the refused press fails the test.
    EXPECT_EQ(std::memcmp(&before, &g_form, sizeof(FormData)), 0) << "nothing stored";
}

INSTANTIATE_TEST_SUITE_P(
    CheckOrder, AddressMissing,
    testing::Values(MissingCase{"Forename", 0, 0, "Forename missing...", kCaption},
                    MissingCase{"Name", 0, 1, "Name missing...", kCaption},
                    MissingCase{"Address", 0, 2, "Address missing...", kCaption},
                    MissingCase{"ZipCode", 0, 3, "Zip Code missing...", kCaption},
                    MissingCase{"City", 0, 4, "City missing...", kCaption},
                    MissingCase{"Email", 0, 5, "E-mail missing...", kCaption},
                    MissingCase{"FrenchForename", 1, 0, "Le pr\xE9nom n'a pas \xE9t\xE9 saisi...",
                                "Champ obligatoire vide"},
                    MissingCase{"FrenchCity", 1, 4, "La ville n'a pas \xE9t\xE9 saisie...",
                                "Champ obligatoire vide"}),
    [](const auto& info) { return std::string(info.param.name); });

// Eleven text fields get 300 characters each. The form keeps 255 of them, or 254 for country,
// whose first byte holds its length. Filling country to its limit must leave the email stored
// after it intact.
TEST_F(AddressPage, LongTextsAreCutToTheirFieldsAndTheEmailAfterCountryStaysIntact) {
    const QString long300 = QString(300, QLatin1Char('x'));
    CAddressDlg page;
    const int code = page_test::RunPage<CAddressDlg>(page, [&](CAddressDlg& p) {
        for (int id : {kForename, kName, kCompany, kAddress1, kAddress2, kZipCode, kCity, kState,
                       kCountry, kPhone, kFax})
            page_test::Edit(p, id)->setText(long300);
        Type(p.GetDlgItem(kEmail), "ann@shop.example");
        QTest::keyClick(p.GetDlgItem(kEmail), Qt::Key_Return);
    });
    // Return triggers the order button, so the run ends with 1016 and stores the form.
    EXPECT_EQ(code, 1016) << "Enter presses the order button";
    EXPECT_EQ(PStrText(g_form.city), std::string(255, 'x'));
    EXPECT_EQ(PStrText(g_form.fax), std::string(255, 'x'));
    EXPECT_EQ(g_form.country[0], 254);
    EXPECT_EQ(PStrText(g_form.country), std::string(254, 'x'));
    EXPECT_EQ(PStrText(g_form.email), "ann@shop.example");
}

TEST_F(AddressPage, CancelAfterEditsLeavesTheFormUnchanged) {
    StoreSampleAddress();
    const FormData before = g_form;
    CAddressDlg page;
    const int code = page_test::RunPage<CAddressDlg>(page, [](CAddressDlg& p) {
        Type(p.GetDlgItem(kName), "Changed");
        Type(p.GetDlgItem(kPhone), "0123");
        // Escape ends the page with code 2, and the typed changes must not reach g_form.
        QTest::keyClick(&p, Qt::Key_Escape);
    });
    EXPECT_EQ(code, 2);
    EXPECT_EQ(std::memcmp(&before, &g_form, sizeof(FormData)), 0);
}

TEST_F(AddressPage, FrenchCaptionAndButtons) {
    // Language 1 switches the caption and the button texts to the entries the string table holds
    // for it.
    g_form.language = 1;
    CAddressDlg page;
    page_test::RunPage<CAddressDlg>(page, [](CAddressDlg& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("ZELVO On-Line - Adresse"));
        EXPECT_EQ(p.GetDlgItemText(kOrder), "Commander...");
        EXPECT_EQ(p.GetDlgItemText(2), "Annuler");
        EXPECT_EQ(p.GetDlgItemText(1020), "Pr\xE9nom *");
    });
}

} // namespace
