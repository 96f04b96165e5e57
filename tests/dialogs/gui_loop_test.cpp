// The program end to end with its real pages, driven as a user would, in a
// working directory of its own.

#include "app/form_data.h"
#include "app/preferences_file.h"
#include "main/gui_app.h"
#include "payload/page/email_dlg.h"
#include "support/app_run_support.h"
#include "support/page_test_support.h"
#include "support/save_counting_app.h"

#include <QClipboard>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using app_test::Step;
using page_test::Click;
using page_test::Type;

// Template ids of the welcome, address and e-mail pages.
constexpr int kWelcome = 129;
constexpr int kAddress = 130;
constexpr int kEmail = 139;

// A stand-in for the order page that confirms an order of two copies of the
// first product, as the order page's confirm button would.
class AppWithOrderStandIn : public CSaveCountingApp {
public:
    // Only the order page is replaced: it fills the form as a confirmed order (index 1 is the
    // first product) and returns kEndOrder; every other page is the real one.
    int ShowPage(PageKind kind) override {
        if (kind != PageKind::Order)
            return CSaveCountingApp::ShowPage(kind);
        g_form.isRegistration = 0;
        g_form.productIndex[0] = 1;
        g_form.quantity[0] = 2;
        return kEndOrder;
    }
};

class GuiLoop : public testing::Test {
protected:
    void SetUp() override {
        g_form = FormData{};
        g_catalogHeader = CatalogHeader{};
        // Writes a catalogue file with fees of 500, EUR and one product into the test's own
        // working directory.
        app_test::WriteCatalogFile(page_test::MakeHeader(500, "EUR"),
                                   {page_test::MakeRecord({7, 2500, false, "ZELVO Writer", ""})});
    }
    // Checked during the run to show the preferences are not written before the program ends.
    bool NoPreferencesYet() const { return !std::filesystem::exists(kPreferencesFileName); }

    ScopedWorkingDirectory m_directory;
};

void FillAddress(ui::CDialog& page) {
    Type(page.GetDlgItem(1031), "Ann");
    Type(page.GetDlgItem(1030), "Lee");
    Type(page.GetDlgItem(1033), "1 High Street");
    Type(page.GetDlgItem(1035), "75001");
    Type(page.GetDlgItem(1036), "Paris");
    Type(page.GetDlgItem(1009), "ann@shop.example");
}

TEST_F(GuiLoop, WelcomeAddressEmailAndBackThenQuitSavesOnceAtTheEnd) {
    AppWithOrderStandIn app;
    QString emailText;
    app_test::PageScript script({
        Step{kWelcome,
             [this](ui::CDialog& p) {
                 EXPECT_TRUE(NoPreferencesYet());
                 EXPECT_EQ(p.GetDlgItemText(1009), "ZELVO\norders@zelvo.example");
                 EXPECT_EQ(p.GetDlgItemText(1013),
                           DataVersionText(page_test::MakeHeader(500, "EUR")));
                 // Button 1011 changes the form's language before Continue: later pages show the
                 // language-1 texts, and the saved preferences hold language 1.
                 Click(p, 1011);
                 Click(p, ui::kIdOk);
             }},
        Step{kAddress,
             [](ui::CDialog& p) {
                 EXPECT_EQ(p.windowTitle(), QStringLiteral("ZELVO On-Line - Adresse"));
                 FillAddress(p);
                 Click(p, 1016);
             }},
        Step{kEmail,
             [&emailText](ui::CDialog& p) {
                 emailText = QGuiApplication::clipboard()->text();
                 EXPECT_EQ(p.GetDlgItemText(ui::kIdOk), "Continuer...");
                 Click(p, ui::kIdOk);
             }},
        Step{kWelcome,
             [](ui::CDialog& p) {
                 EXPECT_EQ(p.GetDlgItemText(1000), "Principe d'utilisation :");
                 EXPECT_EQ(p.GetDlgItemText(1013),
                           DataVersionText(page_test::MakeHeader(500, "EUR")));
                 Click(p, ui::kIdOk);
             }},
        Step{kAddress,
             [this](ui::CDialog& p) {
                 // The address typed on the first visit is still in the form on the second.
                 EXPECT_EQ(p.GetDlgItemText(1036), "Paris") << "the address entered before";
                 EXPECT_TRUE(NoPreferencesYet());
                 Click(p, ui::kIdCancel);
             }},
        Step{kWelcome, [](ui::CDialog& p) { Click(p, ui::kIdCancel); }},
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(script.Finished());
    // The order heading with the customer's name, then the product's name line and the marker,
    // with CR LF line ends.
    EXPECT_TRUE(emailText.contains(QStringLiteral("Commande de produits :Ann Lee  \r\n"
                                                  "ZELVO Writer\r\n{#ZVQ#}\r\n")))
        << emailText.toStdString();
    // The counting app saved exactly once, at the end.
    EXPECT_EQ(app.saves, 1);
    const std::optional<FormData> saved = app_test::ReadPreferences();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->language, 1);
    EXPECT_EQ(PStrText(saved->forename), "Ann");
    EXPECT_EQ(PStrText(saved->email), "ann@shop.example");
    EXPECT_EQ(saved->productIndex[0], 1);
}

} // namespace
