/*
 * Checks the e-mail page on its own: before it is first shown, its full text is already on the
 * clipboard, and its text box shows and selects all of it. Each way of ending gives its return
 * code, and the control texts follow the form's language while the caption stays fixed. The
 * fixture resets the global form and puts another text on the clipboard first, so a test can tell
 * the page replaced it.
 */
#include "app/form_data.h"
#include "payload/page/email_dlg.h"
#include "support/gui_test_support.h"
#include "support/page_test_support.h"
#include "ui/text_convert.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using page_test::Click;

// Id of the plain-text box that shows the page text.
constexpr int kText = 1090;

class EmailPage : public testing::Test {
protected:
    void SetUp() override {
        g_form = FormData{};
        SetPStr(g_form.forename, "Ann", 255);
        SetPStr(g_form.name, "Lee", 255);
        SetPStr(g_form.company, "Shop Ltd", 255);
        g_form.productIndex[0] = 2;
        g_form.quantity[0] = 3;
        // A known earlier text, so the clipboard check proves the page wrote its own text.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    page_test::ScopedCatalog m_catalog{
        {{101, 1999, false, "ZELVO Writer", ""}, {102, 4500, false, "ZELVO Caf\xE9", ""}}};
};

// Reads the clipboard at the moment the page is first shown.
class ClipboardAtShow : public QObject {
public:
    // Keeps the clipboard text from the first Show only (the optional is still empty then), and
    // passes the event on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !text)
            text = QGuiApplication::clipboard()->text();
        return QObject::eventFilter(watched, event);
    }
    std::optional<QString> text;
};

TEST_F(EmailPage, ClipboardHoldsExactlyTheShownTextBeforeThePageIsShown) {
    CEmailDlg page;
    ClipboardAtShow atShow;
    // Installed before RunPage, so the first Show is caught.
    page.installEventFilter(&atShow);
    page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) {
        const std::string& text = p.Text();
        // The second product's name line followed by the marker, with CR LF line ends.
        ASSERT_NE(text.find("\r\nZELVO Caf\xE9\r\n{#ZVQ#}\r\n"), std::string::npos);
        EXPECT_EQ(p.GetDlgItemText(kText), text) << "the box shows the whole text";
        EXPECT_EQ(QGuiApplication::clipboard()->text(), ui::ToQString(text));
        auto* edit = qobject_cast<QPlainTextEdit*>(p.GetDlgItem(kText));
        const QTextCursor cursor = edit->textCursor();
        // The selection runs from position 0 to the document's end, so the whole text is selected.
        EXPECT_EQ(cursor.selectionStart(), 0);
        QTextCursor end(edit->document());
        end.movePosition(QTextCursor::End);
        EXPECT_EQ(cursor.selectionEnd(), end.position()) << "the whole text is selected";
    });
    ASSERT_TRUE(atShow.text.has_value());
    // The clipboard already held the text at the moment of the first Show, not only once the page
    // was running.
    EXPECT_EQ(*atShow.text, ui::ToQString(page.Text()));
}

struct EndCase {
    const char* name;
    std::function<void(CEmailDlg&)> act;
    // Escape, the close box and Quit give 2; Continue gives 1.
    int code;
};

class EmailPageEnd : public EmailPage, public testing::WithParamInterface<EndCase> {};

TEST_P(EmailPageEnd, EndsWithItsCode) {
    CEmailDlg page;
    EXPECT_EQ(page_test::RunPage<CEmailDlg>(page, GetParam().act), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EmailPageEnd,
    testing::Values(EndCase{"Escape", [](CEmailDlg& p) { QTest::keyClick(&p, Qt::Key_Escape); }, 2},
                    EndCase{"CloseBox", [](CEmailDlg& p) { p.close(); }, 2},
                    EndCase{"Quit", [](CEmailDlg& p) { Click(p, ui::kIdCancel); }, 2},
                    EndCase{"Continue", [](CEmailDlg& p) { Click(p, ui::kIdOk); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase {
    const char* name;
    int language;
    const char* copied;
    const char* sendTo;
    const char* quit;
    const char* next;
};

class EmailPageLanguage : public EmailPage, public testing::WithParamInterface<LanguageCase> {};

TEST_P(EmailPageLanguage, TextsFollowTheLanguageButNotTheCaption) {
    g_form.language = GetParam().language;
    CEmailDlg page;
    page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) {
        EXPECT_EQ(p.GetDlgItemText(1021), GetParam().copied);
        EXPECT_EQ(p.GetDlgItemText(1009), GetParam().sendTo);
        EXPECT_EQ(p.GetDlgItemText(ui::kIdCancel), GetParam().quit);
        EXPECT_EQ(p.GetDlgItemText(ui::kIdOk), GetParam().next);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("ZELVO On-Line - E-Mail"));
    });
}

// The French strings break after each \xE9 escape because a hex escape would otherwise take the
// following "e" as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Languages, EmailPageLanguage,
    testing::Values(
        LanguageCase{"English", 0, "data was encrypted and copied to the Clipboard.",
                     "To order (or register), send an email to\n\"orders@zelvo.example\" and "
                     ":\n-> Paste the Clipboard content (Ctrl+V) into the E-mail.",
                     "Quit", "Continue..."},
        LanguageCase{
            "French", 1,
            "Les donn\xE9"
            "es ont \xE9t\xE9 crypt\xE9"
            "es et plac\xE9"
            "es dans le presse-papier.",
            "Pour commander (ou enregistrer), envoyer un email \xE0\n\"orders@zelvo.example\" "
            "et:\n-> Collez le contenu du presse papier (Ctrl+V) dans le corps du message.",
            "Quitter", "Continuer..."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
