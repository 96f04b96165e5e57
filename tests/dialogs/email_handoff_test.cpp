// The e-mail page hands its text on: to the mail program through a mailto:
// link (a stand-in URL handler takes the mail program's place), to a file
// the customer chooses, and a person's Quit asks before the text would go
// with the clipboard.

#include "app/cp1252.h"
#include "app/form_data.h"
#include "app/own_texts.h"
#include "decode/decode_run.h"
#include "payload/page/email_dlg.h"
#include "support/file_io.h"
#include "support/page_test_support.h"
#include "support/percent_decode.h"
#include "support/scratch_dir.h"
#include "ui/clipboard.h"
#include "ui/ending.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/text_convert.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

// Takes the mail program's place: keeps every link it is handed.
class MailProgramStandIn : public QObject {
    Q_OBJECT
public:
    // Registers this object for the mailto scheme, so a mailto link opened through
    // QDesktopServices calls the slot named Open here instead of starting a mail program; the name
    // string must match the slot declared below.
    MailProgramStandIn() {
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open");
    }
    // Removes the mailto handler, so later tests do not send links to an object that no longer
    // exists.
    ~MailProgramStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }

    // Every link received, in order; the tests check for exactly one entry to prove the page
    // opened a single link.
    std::vector<QUrl> links;

public slots:
    // Reached by name from the handler registration, which needs Q_OBJECT and the moc output
    // included at the end of the file.
    void Open(const QUrl& url) { links.push_back(url); }
};

namespace {

using page_test::Click;

// Control ids on the e-mail page: the open-in-mail button, the save-to-file button and the label
// showing the vendor address (checked as a QLabel further down).
constexpr int kOpenInMail = 2101;
constexpr int kSaveToFile = 2102;
constexpr int kSendTo = 1009;

// Button positions in the quit question, given to ui::QuestionAnswerer as the answer it picks; the
// question carries three buttons.
enum Answer { kSave = 0, kGoBack = 1, kQuitAnyway = 2 };

// Runs the decoder in-process over a UTF-8 text and throws its output away; the tests expect a
// tally with one decoded record, and print the collected error text when that fails.
DecodeTally Decode(const std::string& utf8, std::string* errorText = nullptr) {
    std::ostringstream out;
    std::ostringstream errors;
    const DecodeTally tally = DecodeInput("mail", utf8, {}, out, errors);
    // The error text is optional: with a null pointer the errors are dropped.
    if (errorText)
        *errorText = errors.str();
    return tally;
}

class EmailHandOff : public testing::Test {
protected:
    void SetUp() override {
        // Resets the shared form, so values from an earlier test cannot reach this one's text.
        g_form = FormData{};
        SetPStr(g_form.forename, "Ann", 255);
        SetPStr(g_form.name, "L\xE9vy", 255);
        // The ampersand matters for the mailto link, where & separates query fields: the body only
        // decodes back to the exact text if it was percent-encoded.
        SetPStr(g_form.company, "Caf\xE9 & Co", 255);
        // Index 2 picks the second catalogue entry, whose name holds a byte above 127, so the
        // CP1252-to-UTF-8 conversion is exercised; the e-mail page test finds that name in the
        // text.
        g_form.productIndex[0] = 2;
        g_form.quantity[0] = 3;
        SetPStr(g_form.serial[0], "SN-1", 31);
        // Clears any pending outside ending, such as the one EndFromOutside sets, so it cannot end
        // the next test's page.
        ui::ClearEnding();
    }
    void TearDown() override { ui::ClearEnding(); }

    // Two products installed for the lifetime of each test.
    page_test::ScopedCatalog m_catalog{
        {{101, 1999, false, "ZELVO Writer", ""}, {102, 4500, false, "ZELVO Caf\xE9", ""}}};
};

struct LinkCase {
    const char* name;
    int language;
    bool registration;
    // Expected after percent-decoding the link's subject field.
    const char* subject; // UTF-8
};

class MailLinkOnPage : public EmailHandOff, public testing::WithParamInterface<LinkCase> {};

TEST_P(MailLinkOnPage, CarriesAddressSubjectAndExactlyTheText) {
    g_form.language = GetParam().language;
    g_form.isRegistration = GetParam().registration ? 1 : 0;
    MailProgramStandIn mailProgram;
    ui::MessageRecorder messages;
    CEmailDlg page;
    // RunPage shows the page and runs the lambda while it is up; the click sends the text to the
    // mailto handler.
    page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) { Click(p, kOpenInMail); });

    ASSERT_EQ(mailProgram.links.size(), 1u);
    // toEncoded keeps the percent escapes, so Field and PercentDecode see the raw query as the
    // mail program would.
    const std::string url = mailProgram.links[0].toEncoded().toStdString();
    EXPECT_EQ(mail_link::Address(url), "orders@zelvo.example");
    EXPECT_EQ(mail_link::PercentDecode(mail_link::Field(url, "subject")), GetParam().subject);
    // Empty when the field is missing or cannot be decoded; the assertion prints the whole link.
    const std::optional<std::string> body = mail_link::PercentDecode(mail_link::Field(url, "body"));
    ASSERT_TRUE(body.has_value()) << url;
    // The page holds its text as CP1252 bytes while the link carries UTF-8, so the decoded body
    // must equal the converted text.
    EXPECT_EQ(*body, Cp1252ToUtf8(page.Text()));
    std::string errors;
    EXPECT_EQ(Decode(*body, &errors).decoded, 1) << errors;
    // With the whole text in the link, the page must not show a message asking to paste.
    EXPECT_TRUE(messages.Messages().empty()) << "the whole text went: nothing to paste";
}

// The name generator turns each case's name into the test name, so names must stay valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Forms, MailLinkOnPage,
    testing::Values(LinkCase{"EnglishOrder", 0, false, "On Line Order"},
                    LinkCase{"FrenchOrder", 1, false, "Commande On Line"},
                    LinkCase{"FrenchRegistration", 1, true, "Commande On Line"},
                    LinkCase{"ThirdLanguageReadsEnglish", 2, false, "On Line Order"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoAddressCase {
    const char* name;
    int language;
};

class MailWithoutAddress : public EmailHandOff,
                           public testing::WithParamInterface<NoAddressCase> {};

TEST_P(MailWithoutAddress, ButtonIsDisabledAndSaysWhy) {
    g_form.language = GetParam().language;
    // Clearing the first byte empties the vendor address in the catalogue header.
    g_catalogHeader.vendorEmail[0] = 0;
    MailProgramStandIn mailProgram;
    CEmailDlg page;
    page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) {
        EXPECT_FALSE(p.IsDlgItemEnabled(kOpenInMail));
        EXPECT_EQ(p.GetDlgItem(kOpenInMail)->toolTip(),
                  ui::ToQString(OwnText(OwnTextId::kNoVendorAddress, GetParam().language)));
        // Rules out both tips being empty, which the comparison above would also accept.
        EXPECT_FALSE(p.GetDlgItem(kOpenInMail)->toolTip().isEmpty());
        // Saving to a file stays open as the other way out for the text.
        EXPECT_TRUE(p.IsDlgItemEnabled(kSaveToFile));
    });
    // Even with a mailto handler present, nothing was opened.
    EXPECT_TRUE(mailProgram.links.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, MailWithoutAddress,
                         testing::Values(NoAddressCase{"English", 0}, NoAddressCase{"French", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture's catalogue has a vendor address, so the button is enabled and carries no tip.
TEST_F(EmailHandOff, WithAnAddressTheMailButtonHasNoTip) {
    CEmailDlg page;
    page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) {
        EXPECT_TRUE(p.IsDlgItemEnabled(kOpenInMail));
        EXPECT_TRUE(p.GetDlgItem(kOpenInMail)->toolTip().isEmpty());
    });
}

TEST_F(EmailHandOff, SaveProposesADatedNameInTheDocumentsFolder) {
    QString proposed;
    // Records the path the page offers and answers with an empty string, the way a cancelled
    // chooser does.
    ui::SaveFileChooserStandIn chooser([&proposed](const QString& offered) {
        proposed = offered;
        return QString();
    });
    ui::MessageRecorder messages;
    CEmailDlg page;
    page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) { Click(p, kSaveToFile); });
    // The expected name is the Documents folder joined with a file name holding today's date in
    // ISO form (year-month-day).
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(
        proposed,
        QDir(documents).filePath(
            QStringLiteral("ZELVO order %1.txt").arg(QDate::currentDate().toString(Qt::ISODate))));
    EXPECT_TRUE(messages.Messages().empty()) << "a cancelled save says nothing";
}

struct SaveCase {
    const char* name;
    int language;
    bool registration;
};

class SavedFile : public EmailHandOff, public testing::WithParamInterface<SaveCase> {};

TEST_P(SavedFile, IsTheTextAsUtf8WithCrLfAndDecodes) {
    g_form.language = GetParam().language;
    g_form.isRegistration = GetParam().registration ? 1 : 0;
    ScratchDir scratch;
    const std::filesystem::path target = scratch / "order.txt";
    ui::SaveFileChooserStandIn chooser(
        [&target](const QString&) { return QString::fromStdU16String(target.u16string()); });
    ui::MessageRecorder messages;
    CEmailDlg page;
    page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) { Click(p, kSaveToFile); });

    // The saved bytes must be the page text converted to UTF-8.
    const std::string saved = ReadFileText(target);
    EXPECT_EQ(saved, Cp1252ToUtf8(page.Text()));
    // The marker line must sit between CR LF pairs, so the file keeps Windows line ends.
    EXPECT_NE(saved.find("\r\n{#ZVQ#}\r\n"), std::string::npos);
    std::string errors;
    EXPECT_EQ(Decode(saved, &errors).decoded, 1) << errors;
    EXPECT_TRUE(messages.Messages().empty());
    // Only the chosen file exists, with no side file left from writing.
    EXPECT_EQ(scratch.Files(), std::vector<std::string>{"order.txt"});
}

INSTANTIATE_TEST_SUITE_P(Forms, SavedFile,
                         testing::Values(SaveCase{"EnglishOrder", 0, false},
                                         SaveCase{"FrenchOrder", 1, false},
                                         SaveCase{"FrenchRegistration", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EmailHandOff, FailingSaveIsReportedAndLeavesNoFile) {
    ScratchDir scratch;
    // A folder of that name stands where the file would go: the rename fails
    // after the new file was written in full.
    const std::filesystem::path target = scratch / "taken";
    // The file inside keeps the folder from being empty, so it cannot be removed or replaced the
    // way an empty directory could.
    std::filesystem::create_directory(target);
    std::ofstream(target / "inside") << "x";
    ui::SaveFileChooserStandIn chooser(
        [&target](const QString&) { return QString::fromStdU16String(target.u16string()); });
    ui::MessageRecorder messages;
    CEmailDlg page;
    page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) { Click(p, kSaveToFile); });

    // A failed save gives exactly one critical message.
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].kind, ui::MessageKind::Critical);
    EXPECT_TRUE(
        messages.Messages()[0].text.startsWith(ui::ToQString(OwnText(OwnTextId::kSaveFailed, 0))));
    // The fully written file must have been removed after the failed rename.
    EXPECT_EQ(scratch.Files(), std::vector<std::string>{"taken"}) << "no partial file left";
}

// How the page ends.
enum class Ending { Quit, Escape, CloseBox, Signal };
// What reached the mail program or a file before.
enum class HandedTo { Nothing, MailProgram, File };

struct QuitCase {
    std::string name;
    HandedTo handedTo;
    bool keeper; // a clipboard manager will keep the text
    Ending ending;
    // Whether the quit question is expected for this case.
    bool asked;
};

// Ends the page the way the case names: the Quit button, the Escape key, the window's close box or
// an ending from outside the page.
void End(CEmailDlg& page, Ending ending) {
    switch (ending) {
    case Ending::Quit:
        Click(page, ui::kIdCancel);
        break;
    case Ending::Escape:
        QTest::keyClick(&page, Qt::Key_Escape);
        break;
    case Ending::CloseBox:
        page.close();
        break;
    case Ending::Signal:
        ui::EndFromOutside();
        break;
    }
}

class QuitQuestion : public EmailHandOff, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitQuestion, IsAskedOnlyWhenTheTextWouldVanish) {
    const QuitCase& c = GetParam();
    ScratchDir scratch;
    const std::filesystem::path target = scratch / "order.txt";
    ui::SaveFileChooserStandIn chooser(
        [&target](const QString&) { return QString::fromStdU16String(target.u16string()); });
    MailProgramStandIn mailProgram;
    // The first argument is whether this program owns the clipboard (compare the test where
    // another program owns it); the second is whether a clipboard manager will keep the text.
    ui::ClipboardFateStandIn clipboard(true, c.keeper);
    // Always answers Quit anyway, so every case ends even when the question is asked.
    ui::QuestionAnswerer answerer(kQuitAnyway);
    ui::MessageRecorder messages;
    CEmailDlg page;
    const int code = page_test::RunPage<CEmailDlg>(page, [&c](CEmailDlg& p) {
        // Hands the text on first where the case says so, then ends the page.
        if (c.handedTo == HandedTo::MailProgram)
            Click(p, kOpenInMail);
        else if (c.handedTo == HandedTo::File)
            Click(p, kSaveToFile);
        End(p, c.ending);
        EXPECT_FALSE(p.isVisible());
    });
    // 2 is the code for every quitting ending; Continue gives 1.
    EXPECT_EQ(code, 2);
    ASSERT_EQ(answerer.Questions().size(), c.asked ? 1u : 0u);
    if (c.asked) {
        const ui::RecordedQuestion& question = answerer.Questions()[0];
        EXPECT_EQ(question.text, ui::ToQString(OwnText(OwnTextId::kQuitLosesText, 0)));
        // Save, Go back and Quit anyway.
        EXPECT_EQ(question.buttons.size(), 3u);
    }
}

// 3 handed × 2 keeper × 4 endings = 24 cases. The question is expected only when nothing was
// handed on, no manager keeps the clipboard and the ending is not Signal, e.g.
// "NothingNoKeeperQuit" is asked but "NothingNoKeeperSignal" is not; 3 of the 24 are asked.
std::vector<QuitCase> QuitCases() {
    std::vector<QuitCase> cases;
    static const char* const kHanded[] = {"Nothing", "Mailed", "Saved"};
    static const char* const kEndings[] = {"Quit", "Escape", "CloseBox", "Signal"};
    for (int h = 0; h < 3; ++h)
        for (int k = 0; k < 2; ++k)
            for (int e = 0; e < 4; ++e) {
                // The casts rely on the enum order matching the name arrays above.
                const auto handed = static_cast<HandedTo>(h);
                const auto ending = static_cast<Ending>(e);
                cases.push_back(
                    {std::string(kHanded[h]) + (k ? "KeeperPresent" : "NoKeeper") + kEndings[e],
                     handed, k == 1, ending,
                     handed == HandedTo::Nothing && k == 0 && ending != Ending::Signal});
            }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, QuitQuestion, testing::ValuesIn(QuitCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(EmailHandOff, QuitQuestionNotAskedWhenAnotherProgramOwnsTheClipboard) {
    // The program does not own the clipboard, so the text cannot vanish with it. An answerer set
    // to Go back would keep the page open, so code 2 proves nothing was asked.
    ui::ClipboardFateStandIn clipboard(false, false);
    ui::QuestionAnswerer answerer(kGoBack);
    CEmailDlg page;
    EXPECT_EQ(page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) { Click(p, ui::kIdCancel); }),
              2);
    EXPECT_TRUE(answerer.Questions().empty());
}

TEST_F(EmailHandOff, GoBackKeepsThePageOpenAndAsksAgainNextTime) {
    ui::ClipboardFateStandIn clipboard(true, false);
    ui::QuestionAnswerer answerer(kGoBack);
    CEmailDlg page;
    // Each quit attempt asks again, and Go back keeps the page up; Continue then ends it with 1
    // after two questions.
    const int code = page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) {
        Click(p, ui::kIdCancel);
        EXPECT_TRUE(p.isVisible());
        QTest::keyClick(&p, Qt::Key_Escape);
        EXPECT_TRUE(p.isVisible());
        Click(p, ui::kIdOk);
    });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(answerer.Questions().size(), 2u);
}

TEST_F(EmailHandOff, SaveFromTheQuestionSavesThenQuits) {
    ScratchDir scratch;
    const std::filesystem::path target = scratch / "order.txt";
    ui::SaveFileChooserStandIn chooser(
        [&target](const QString&) { return QString::fromStdU16String(target.u16string()); });
    ui::ClipboardFateStandIn clipboard(true, false);
    // Answering Save runs the chooser, writes the text and then quits with 2.
    ui::QuestionAnswerer answerer(kSave);
    CEmailDlg page;
    EXPECT_EQ(page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) { Click(p, ui::kIdCancel); }),
              2);
    EXPECT_EQ(ReadFileText(target), Cp1252ToUtf8(page.Text()));
}

TEST_F(EmailHandOff, SaveFromTheQuestionCancelledStaysOnThePage) {
    // The chooser is cancelled from inside the question, so the page stays open until Continue
    // ends it with 1.
    ui::SaveFileChooserStandIn chooser([](const QString&) { return QString(); });
    ui::ClipboardFateStandIn clipboard(true, false);
    ui::QuestionAnswerer answerer(kSave);
    CEmailDlg page;
    const int code = page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) {
        Click(p, ui::kIdCancel);
        EXPECT_TRUE(p.isVisible());
        Click(p, ui::kIdOk);
    });
    EXPECT_EQ(code, 1);
}

TEST_F(EmailHandOff, VendorAddressIsSelectableWithoutJoiningTheTabOrder) {
    CEmailDlg page;
    page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& p) {
        auto* label = qobject_cast<QLabel*>(p.GetDlgItem(kSendTo));
        ASSERT_NE(label, nullptr);
        // Mouse selection lets the customer copy the address, while NoFocus keeps Tab from
        // stopping on the label.
        EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        label->setSelection(0, static_cast<int>(label->text().size()));
        EXPECT_TRUE(label->selectedText().contains(QStringLiteral("orders@zelvo.example")));
    });
}

} // namespace

#include "email_handoff_test.moc"
