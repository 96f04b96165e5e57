/*
 * Drives the welcome page through its language buttons, banner, vendor address, Enter key and
 * Quit. Each test starts from a cleared g_form and catalogue header. A click on English or French
 * must at once rewrite g_form.language, every text listed in kTexts, and the banner, compared
 * pixel for pixel with DrawBanner's output. Tests run through the whole application use a
 * PageScript keyed by page id. They count preference saves and read the saved file back.
 */
#include "app/form_data.h"
#include "dialogs/welcome_dlg.h"
#include "main/gui_app.h"
#include "support/app_run_support.h"
#include "support/gui_test_support.h"
#include "support/page_test_support.h"
#include "support/save_counting_app.h"
#include "ui/pictures.h"
#include "ui/text_convert.h"

#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using page_test::Click;

constexpr int kEnglish = 1010;
constexpr int kFrench = 1011;
// Hidden on every page these tests open.
constexpr int kOtherLanguage = 1091;
constexpr int kBanner = 1021;

struct PageText {
    int id;
    const char* english;
    // Windows-1252 bytes. Literals such as "coordonn\xE9" "es" are split because a hex escape
    // swallows any hex digits after it, and 'e' is one.
    const char* french;
};

// Every control whose text follows the language.
const PageText kTexts[] = {
    {1000, "How to use it :", "Principe d'utilisation :"},
    {1001, "Enter your name and address",
     "Entrez vos coordonn\xE9"
     "es"},
    {1092, "in the next dialog,", "dans la page suivante,"},
    {1002, "Then select the \"Order...\" button", "Choisissez le bouton \"Commander...\""},
    {1093, "(to register the software you did purchase)",
     "(pour enregistrer un de nos logiciels que vous avez achet\xE9)"},
    {1003, "or the \"Register...\" button", "ou \"Enregistrer...\""},
    {1094, "(to order one of our software)", "(pour passer une commande)."},
    {1004, "fill in needed information (product, credit card number,...)",
     "Remplissez les informations demand\xE9"
     "es (produit, num\xE9ro de carte,...)"},
    {1005, "Validate with the \"Save...\" button", "Validez avec le bouton \"Enregistrer...\"."},
    {1043, "Data are now crypted and can only be read by our tools.",
     "Ces donn\xE9"
     "es sont crypt\xE9"
     "es et ne pourront \xEAtre relues que par nous."},
    {1006, "Data are automatically copied to the Clipboard,\n you can now prepare un E-mail and :",
     "Les informations sont automatiquement copi\xE9"
     "es dans le presse -papier.\nVous pouvez alors pr\xE9parer un E-mail et :"},
    {1007, "-> Paste the Clipboard content (Ctrl+V) into the E-mail,",
     "-> Coller le contenu du presse-papier (Ctrl+V) dans le corps de l'E-mail,"},
    {1008, "Send your E-mail to :", "Envoyez votre E-mail \xE0 :"},
    {2, "Quit", "Quitter"},
    {1, "Continue...", "Continuer..."},
};

// The control id is streamed into each failure, so a mismatch names its control.
void ExpectTexts(const ui::CDialog& page, bool french) {
    for (const PageText& text : kTexts)
        EXPECT_EQ(page.GetDlgItemText(text.id), french ? text.french : text.english)
            << "control " << text.id;
}

bool IsChecked(const ui::CDialog& page, int id) {
    return qobject_cast<QRadioButton*>(page.GetDlgItem(id))->isChecked();
}

QImage Banner(const ui::CDialog& page) {
    return qobject_cast<QLabel*>(page.GetDlgItem(kBanner))->pixmap().toImage();
}

// Drawn at the label's own size and device pixel ratio, so that an equal image means the page drew
// the same banner.
QImage ExpectedBanner(const ui::CDialog& page, int language) {
    const QWidget* banner = page.GetDlgItem(kBanner);
    return DrawBanner(language, banner->size(), page.devicePixelRatioF()).toImage();
}

class WelcomePage : public testing::Test {
protected:
    // Both globals are cleared, so the page starts as on a first run with no vendor address.
    void SetUp() override {
        g_form = FormData{};
        g_catalogHeader = CatalogHeader{};
    }
};

// On a first start, language 0 checks English and shows the English texts and banner. The extra
// language button and controls 1093 and 1003 stay hidden.
TEST_F(WelcomePage, FirstStartShowsEnglishWithItsBanner) {
    CWelcomeDlg page;
    page_test::RunPage<CWelcomeDlg>(page, [](CWelcomeDlg& p) {
        EXPECT_TRUE(IsChecked(p, kEnglish));
        EXPECT_FALSE(IsChecked(p, kFrench));
        ExpectTexts(p, false);
        EXPECT_EQ(Banner(p), ExpectedBanner(p, 0));
        EXPECT_TRUE(p.GetDlgItem(kOtherLanguage)->isHidden());
        EXPECT_TRUE(p.GetDlgItem(1093)->isHidden());
        EXPECT_TRUE(p.GetDlgItem(1003)->isHidden());
    });
}

// The vendor address label must allow mouse selection but take no keyboard focus, so Tab skips it.
TEST_F(WelcomePage, VendorAddressIsSelectableWithoutJoiningTheTabOrder) {
    SetPStr(g_catalogHeader.vendorEmail, "orders@zelvo.example", 255);
    CWelcomeDlg page;
    page_test::RunPage<CWelcomeDlg>(page, [](CWelcomeDlg& p) {
        auto* vendor = qobject_cast<QLabel*>(p.GetDlgItem(1009));
        ASSERT_NE(vendor, nullptr);
        EXPECT_TRUE(vendor->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_EQ(vendor->focusPolicy(), Qt::NoFocus);
        vendor->setSelection(0, static_cast<int>(vendor->text().size()));
        EXPECT_TRUE(vendor->selectedText().contains(QStringLiteral("orders@zelvo.example")));
    });
}

// French, English, then French again: after each click the global, the texts and the banner must
// already match, and OK ends the page with code 1.
TEST_F(WelcomePage, FrenchClickSwitchesEveryTextAndTheBannerAtOnce) {
    CWelcomeDlg page;
    const int code = page_test::RunPage<CWelcomeDlg>(page, [](CWelcomeDlg& p) {
        Click(p, kFrench);
        EXPECT_EQ(g_form.language, 1) << "the click writes the language at once";
        ExpectTexts(p, true);
        EXPECT_EQ(Banner(p), ExpectedBanner(p, 1));
        EXPECT_NE(Banner(p), ExpectedBanner(p, 0));
        Click(p, kEnglish);
        EXPECT_EQ(g_form.language, 0);
        ExpectTexts(p, false);
        EXPECT_EQ(Banner(p), ExpectedBanner(p, 0));
        Click(p, kFrench);
        Click(p, ui::kIdOk);
    });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(g_form.language, 1);
}

// The button captions stay "English" and the French name for every language, including 2.
TEST_F(WelcomePage, LanguageButtonsReadTheSameInEveryLanguage) {
    for (int language : {0, 1, 2}) {
        g_form.language = language;
        CWelcomeDlg page;
        page_test::RunPage<CWelcomeDlg>(page, [language](CWelcomeDlg& p) {
            EXPECT_EQ(p.GetDlgItemText(kEnglish), "English") << "language " << language;
            EXPECT_EQ(p.GetDlgItemText(kFrench), "Fran\xE7"
                                                 "ais")
                << "language " << language;
        });
    }
}

// Return sent to whichever widget has focus must end the page as Continue does, with code 1.
TEST_F(WelcomePage, EnterActsAsContinue) {
    g_form.language = 1;
    CWelcomeDlg page;
    const int code = page_test::RunPage<CWelcomeDlg>(page, [](CWelcomeDlg& p) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(g_form.language, 1);
}

// A French click then Quit on the page keyed 129 must leave one preferences save with language 1.
TEST_F(WelcomePage, QuitRightAfterTheFrenchClickSavesLanguageOne) {
    ScopedWorkingDirectory directory;
    CSaveCountingApp app;
    app_test::PageScript script({{129, [](ui::CDialog& p) {
                                      Click(p, kFrench);
                                      Click(p, ui::kIdCancel);
                                  }}});
    app.Run();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(app.saves, 1);
    const std::optional<FormData> saved = app_test::ReadPreferences();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->language, 1);
}

TEST_F(WelcomePage, ThirdLanguageFromThePreferencesChecksNoVisibleButtonAndShowsNoBanner) {
    ScopedWorkingDirectory directory;
    FormData stored{};
    stored.language = 2;
    app_test::WritePreferences(stored);
    CSaveCountingApp app;
    app_test::PageScript script({{129, [](ui::CDialog& p) {
                                      EXPECT_FALSE(IsChecked(p, kEnglish));
                                      EXPECT_FALSE(IsChecked(p, kFrench));
                                      EXPECT_TRUE(p.GetDlgItem(kOtherLanguage)->isHidden());
                                      EXPECT_TRUE(Banner(p).isNull());
                                      EXPECT_EQ(p.GetDlgItemText(1000), "???");
                                      Click(p, ui::kIdCancel);
                                  }}});
    app.Run();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(g_form.language, 2);
}

} // namespace
