// Every page with a screen reader and the keyboard: the names of its edits
// and lists, their labels, its own name and its pictures', and one
// Alt+letter per button, in English and French.

#include "app/form_data.h"
#include "dialogs/address_dlg.h"
#include "dialogs/order_dlg.h"
#include "dialogs/register_dlg.h"
#include "dialogs/welcome_dlg.h"
#include "payload/page/email_dlg.h"
#include "support/page_test_support.h"
#include "ui/button_letter.h"
#include "ui/page.h"
#include "ui/text_convert.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

using PageMaker = std::function<std::unique_ptr<ui::CPage>()>;

// make builds a new page on each call, so every test starts from a fresh widget tree.
struct PageCase {
    const char* name;
    PageMaker make;
};

// Order matters: NameCase.page and LabelCase.page index this array, with 1 for Address, 2 for
// Order, 3 for Registration and 4 for Email.
const PageCase kPages[] = {
    {"Welcome", [] { return std::make_unique<CWelcomeDlg>(); }},
    {"Address", [] { return std::make_unique<CAddressDlg>(); }},
    {"Order", [] { return std::make_unique<COrderDlg>(); }},
    {"Registration", [] { return std::make_unique<CRegisterDlg>(); }},
    {"Email", [] { return std::make_unique<CEmailDlg>(); }},
};

// Opens the page in `language` and runs `check` on it while it is shown.
void OpenIn(ui::CPage& page, int language, const std::function<void(ui::CPage&)>& check) {
    // The language is set before RunPage because the page takes its texts from g_form when it is
    // shown.
    g_form.language = language;
    page_test::RunPage<ui::CPage>(page, check);
}

// g_form is reset before and after each test, so a language or field set here does not reach the
// next test. The one-product catalogue gives the pages' product lists an entry.
class PageAccess : public testing::TestWithParam<PageCase> {
protected:
    void SetUp() override { g_form = FormData{}; }
    void TearDown() override { g_form = FormData{}; }
    page_test::ScopedCatalog m_catalog{{{.productId = 1, .unitPrice = 100, .name = "Agenda"}}};
};

// Only edits and drop-down lists are checked. Each needs a non-empty accessible name that no other
// such control on the page shares in the same language. The same page object is opened once per
// language.
TEST_P(PageAccess, EveryEditAndListHasANameOfItsOwn) {
    auto page = GetParam().make();
    for (int language : {0, 1}) {
        OpenIn(*page, language, [language](ui::CPage& shown) {
            std::set<QString> names;
            for (const ui::ControlTemplate& control : shown.Template().controls) {
                if (control.kind != ui::ControlKind::Edit &&
                    control.kind != ui::ControlKind::DropDownList)
                    continue;
                const QString name = shown.GetDlgItem(control.id)->accessibleName();
                EXPECT_FALSE(name.isEmpty()) << "control " << control.id;
                EXPECT_TRUE(names.insert(name).second)
                    << "control " << control.id << " shares its name in language " << language;
            }
        });
    }
}

// French, English, then French again on one page object, so the names must be set anew on each
// opening instead of kept from the previous language. Every entry of the page's control-name table
// must match the name on its widget.
TEST_P(PageAccess, NamesFollowTheTableInEnglishAndFrenchAfterALanguageSwitch) {
    auto page = GetParam().make();
    for (int language : {1, 0, 1}) {
        OpenIn(*page, language, [language](ui::CPage& shown) {
            for (const ui::ControlName& control : shown.Look().controlNames) {
                EXPECT_EQ(shown.GetDlgItem(control.id)->accessibleName(),
                          ui::ToQString(ui::ControlNameText(control, language)))
                    << "control " << control.id << " language " << language;
            }
        });
    }
}

// The page's accessible name must equal its caption. Each picture's resource number minus 130 is
// its step, so resource 132 must be named with the word for step, then 2 and a space.
TEST_P(PageAccess, ThePageIsNamedAsItsCaptionAndItsStepPicturesByTheirStep) {
    auto page = GetParam().make();
    for (int language : {0, 1}) {
        OpenIn(*page, language, [language](ui::CPage& shown) {
            EXPECT_EQ(shown.accessibleName(), shown.windowTitle());
            EXPECT_FALSE(shown.Pictures().empty());
            for (const ui::CDialog::Picture& picture : shown.Pictures()) {
                const QString name = picture.widget->accessibleName();
                const QString step = QString::number(picture.resource - 130);
                EXPECT_TRUE(name.startsWith(language == 0 ? QStringLiteral("Step ")
                                                          : QStringLiteral("\u00C9tape ")))
                    << name.toStdString();
                EXPECT_TRUE(name.contains(step + QStringLiteral(" ")));
            }
        });
    }
}

// Within one page, each push button's marked Alt letter must differ from the others in English and
// French, while language 2 marks none. GetDlgItemText must return the button text without the
// marker, as UnmarkLetter gives it.
TEST_P(PageAccess, EveryButtonHasAnAltLetterOfItsOwnInEnglishAndFrenchAndNoneInTheThirdLanguage) {
    auto page = GetParam().make();
    for (int language : {0, 1, 2}) {
        OpenIn(*page, language, [language](ui::CPage& shown) {
            std::set<QChar> letters;
            for (const ui::ControlTemplate& control : shown.Template().controls) {
                if (control.kind != ui::ControlKind::PushButton)
                    continue;
                const auto* button =
                    qobject_cast<const QAbstractButton*>(shown.GetDlgItem(control.id));
                const QChar letter = ui::MarkedLetter(button->text());
                // The page reads its text as the string table has it.
                EXPECT_EQ(ui::ToQString(shown.GetDlgItemText(control.id)),
                          ui::UnmarkLetter(button->text()));
                if (language == 2) {
                    EXPECT_TRUE(letter.isNull()) << button->text().toStdString();
                    continue;
                }
                EXPECT_FALSE(letter.isNull()) << "button " << control.id;
                EXPECT_TRUE(letters.insert(letter).second)
                    << "button " << control.id << " repeats Alt+" << QString(letter).toStdString();
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageAccess, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

// Names as a listener hears them, for the controls whose name is composed.
struct NameCase {
    const char* name;
    int page; // index into kPages
    int id;
    // english and french are the full names expected, composed from the label and the line or
    // group.
    const char* english;
    const char* french;
};

// Page indexes refer to kPages; each id is a control on that page, checked in both languages.
const NameCase kNames[] = {
    {"Forename", 1, 1031, "Forename", "Pr\xE9nom"},
    {"ZipCode", 1, 1035, "Zip code", "Code postal"},
    {"Fax", 1, 1042, "Fax", "Fax"},
    {"QuantityAfterTheSubtotalHeading", 2, 1055, "Quantity, line 1", "Quantit\xE9, ligne 1"},
    {"QuantityLine2", 2, 1056, "Quantity, line 2", "Quantit\xE9, ligne 2"},
    {"ProductLine2", 2, 1046, "Product, line 2", "Produit, ligne 2"},
    {"OtherProduct1", 2, 1065, "Other product, line 1", "Autre produit, ligne 1"},
    {"OtherAmount1", 2, 1066, "Amount, other product 1", "Montant, autre produit 1"},
    {"CardGroup1", 2, 1079, "Card number, group 1 of 4", "Num\xE9ro de carte, groupe 1 sur 4"},
    {"CardGroup4", 2, 1082, "Card number, group 4 of 4", "Num\xE9ro de carte, groupe 4 sur 4"},
    {"ExpiryMonth", 2, 1083, "Expiry month", "Mois d'expiration"},
    {"ExpiryYear", 2, 1084, "Expiry year",
     "Ann\xE9"
     "e d'expiration"},
    {"RegisterListAfterTheSerialHeading", 3, 1044, "Product, line 1", "Produit, ligne 1"},
    {"Serial5", 3, 1054, "Serial number, line 5", "Num\xE9ro de s\xE9rie, ligne 5"},
    {"EmailText", 4, 1090, "E-mail text", "Texte de l'e-mail"},
};

// Resets g_form as PageAccess does, since OpenIn changes the language.
class ComposedNames : public testing::TestWithParam<NameCase> {
protected:
    void SetUp() override { g_form = FormData{}; }
    void TearDown() override { g_form = FormData{}; }
    page_test::ScopedCatalog m_catalog{{{.productId = 1, .unitPrice = 100, .name = "Agenda"}}};
};

// One page object is opened in English and then in French; its name must match the table's text
// for that language exactly.
TEST_P(ComposedNames, ReadAsTheLabelAndLineInThePagesLanguage) {
    const NameCase& c = GetParam();
    auto page = kPages[c.page].make();
    for (int language : {0, 1}) {
        OpenIn(*page, language, [&c, language](ui::CPage& shown) {
            EXPECT_EQ(shown.GetDlgItem(c.id)->accessibleName(),
                      ui::ToQString(language == 0 ? c.english : c.french));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, ComposedNames, testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

// Where one label names one control, the label is its label for a reader.
struct LabelCase {
    const char* name;
    int page;
    int label;
    int id;
};

// Each row pairs a label id with the id of the control it names on the page kPages[page].
const LabelCase kLabels[] = {
    {"Forename", 1, 1020, 1031}, {"Name", 1, 1019, 1030},     {"Company", 1, 1023, 1032},
    {"Address1", 1, 1022, 1033}, {"Address2", 1, 1024, 1034}, {"ZipCode", 1, 1025, 1035},
    {"City", 1, 1026, 1036},     {"State", 1, 1027, 1037},    {"Country", 1, 1028, 1038},
    {"Email", 1, 1008, 1009},    {"Phone", 1, 1040, 1041},    {"Fax", 1, 1029, 1042},
    {"Fees", 2, 1085, 1076},     {"Total", 2, 1086, 1077},    {"Comments", 3, 1103, 1053},
};

// No g_form reset here: the page is only built, never shown, and only buddy links are read.
class Labels : public testing::TestWithParam<LabelCase> {
protected:
    page_test::ScopedCatalog m_catalog{{{.productId = 1, .unitPrice = 100, .name = "Agenda"}}};
};

// The buddy is checked right after construction, so it must be set when the page builds its
// controls, not when it is shown.
TEST_P(Labels, TheLabelsBuddyIsItsControl) {
    const LabelCase& c = GetParam();
    auto page = kPages[c.page].make();
    const auto* label = qobject_cast<const QLabel*>(page->GetDlgItem(c.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), page->GetDlgItem(c.id));
}

INSTANTIATE_TEST_SUITE_P(Pairs, Labels, testing::ValuesIn(kLabels),
                         [](const auto& info) { return std::string(info.param.name); });

// Clicking 1011 switches the page to French while it is open, and the banner's accessible name
// must follow at once. Button 2 then carries Q as its Alt letter. g_form is reset afterwards
// because the click changed its language.
TEST(WelcomeNames, TheBannersNameFollowsALanguageChosenOnThePage) {
    g_form = FormData{};
    CWelcomeDlg page;
    page_test::RunPage<CWelcomeDlg>(page, [](CWelcomeDlg& shown) {
        EXPECT_EQ(shown.GetDlgItem(1021)->accessibleName(),
                  QStringLiteral("Welcome to ZELVO On-Line"));
        page_test::Click(shown, 1011);
        EXPECT_EQ(shown.GetDlgItem(1021)->accessibleName(),
                  QStringLiteral("Bienvenue dans ZELVO On-Line"));
        EXPECT_EQ(ui::MarkedLetter(qobject_cast<QAbstractButton*>(shown.GetDlgItem(2))->text()),
                  QLatin1Char('Q'));
    });
    g_form = FormData{};
}

// Alt+Q on a newly opened welcome page must press the button that ends the page with kIdCancel.
TEST(ButtonLetter, AltLetterPressesTheButton) {
    g_form = FormData{};
    CWelcomeDlg page;
    const int code = page_test::RunPage<CWelcomeDlg>(
        page, [](CWelcomeDlg& shown) { QTest::keyClick(&shown, Qt::Key_Q, Qt::AltModifier); });
    EXPECT_EQ(code, ui::kIdCancel);
    g_form = FormData{};
}

} // namespace
