#include "payload/page/email_dlg.h"

#include "app/atomic_file.h"
#include "app/cp1252.h"
#include "app/string_table.h"
#include "payload/email_text.h"
#include "payload/mailto.h"
#include "res/email_ids.h"
#include "res/email_template.h"
#include "store/catalog_file.h"
#include "ui/clipboard.h"
#include "ui/data_exchange.h"
#include "ui/ending.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/text_convert.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>
#include <filesystem>

namespace {

using namespace email_ids;

constexpr int kSendToBase = 270;
constexpr int kPasteBase = 273;
// The sentence that quotes the mail's subject.
constexpr int kSubjectSentenceBase = 291;

constexpr int kBoldControls[] = {kCopied, kSendTo, ui::kIdOk};

// The address line is built from two texts around the vendor's address.
constexpr ui::LocalisedControl kLocalisedControls[] = {
    {kCopied, 267},
    {ui::kIdCancel, 166},
    {ui::kIdOk, 169},
};

constexpr ui::ControlName kControlNames[] = {{kText, OwnTextId::kNameEmailText}};

constexpr ui::ButtonLetter kButtonLetters[] = {
    {ui::kIdCancel, OwnTextId::kLetterQuit},
    {ui::kIdOk, OwnTextId::kLetterContinue},
    {kOpenInMail, OwnTextId::kLetterOpenInMail},
    {kSaveToFile, OwnTextId::kLetterSaveToFile},
};

constexpr ui::PageLook kLook{0, kBoldControls, kLocalisedControls, kControlNames, kButtonLetters,
                             {}};

// The Quit question's answers, as its buttons stand.
enum QuitAnswer { kAnswerSave, kAnswerGoBack, kAnswerQuit };

bool HasVendorAddress() {
    return !PStrText(g_catalogHeader.vendorEmail).empty();
}

} // namespace

CEmailDlg::CEmailDlg() : CPage(kEmailTemplate, kLook) {}

CEmailDlg::~CEmailDlg() = default;

void CEmailDlg::DoDataExchange(ui::CDataExchange& exchange) {
    exchange.Text(kText, m_strText);
}

bool CEmailDlg::OnInitDialog() {
    CPage::OnInitDialog();
    BuildEmailText();
    LocaliseTexts();
    MakeTextSelectable(kSendTo);
    EnableDlgItem(kOpenInMail, HasVendorAddress());
    OnClicked(kOpenInMail, [this] { OpenInMailProgram(); });
    OnClicked(kSaveToFile, [this] { SaveToFile(); });
    return true;
}

// One clock reading per opening: every opening packs a new payload.
void CEmailDlg::BuildEmailText() {
    m_strText = ::BuildEmailText(ReadPayloadClock());
    m_handedOff = false;
    UpdateData(false);
    SelectAllText(kText);
    ScrollCaretIntoView(kText);
    ui::SetClipboardText(m_strText);
}

void CEmailDlg::LocaliseTexts() {
    CPage::LocaliseTexts();
    SetDlgItemText(kSendTo, LocalisedText(kSendToBase) + PStrText(g_catalogHeader.vendorEmail) +
                                LocalisedText(kPasteBase));
    SetDlgItemText(kOpenInMail, OwnText(OwnTextId::kOpenInMail));
    SetDlgItemText(kSaveToFile, OwnText(OwnTextId::kSaveToFile));
    SetDlgItemToolTip(kOpenInMail,
                      HasVendorAddress() ? std::string() : OwnText(OwnTextId::kNoVendorAddress));
}

void CEmailDlg::Tell(ui::MessageKind kind, const std::string& text) {
    ui::ShowMessage(this, kind, ui::ToQString(text), windowTitle());
}

void CEmailDlg::OpenInMailProgram() {
    // The third language has no subject of its own: the vendor reads English.
    const int language = g_form.language == 1 ? 1 : 0;
    const std::string subject = QuotedSubject(LocalisedText(kSubjectSentenceBase, language));
    const std::string address = PStrText(g_catalogHeader.vendorEmail);
    const MailLink link = BuildMailLink(address, subject, m_strText);
    // Whatever was copied since the page opened, the text is there to paste.
    ui::SetClipboardText(m_strText);
    if (!QDesktopServices::openUrl(
            QUrl::fromEncoded(QByteArray::fromStdString(link.url), QUrl::StrictMode))) {
        Tell(ui::MessageKind::Warning, OwnText(OwnTextId::kMailNotOpened));
        return;
    }
    if (link.carriesBody)
        m_handedOff = true;
    else
        Tell(ui::MessageKind::Information, OwnText(OwnTextId::kPasteIntoMail));
}

QString CEmailDlg::ProposedFileName() const {
    const QString name = ui::ToQString(OwnText(OwnTextId::kSaveFileName))
                             .arg(QDate::currentDate().toString(Qt::ISODate));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(name);
}

bool CEmailDlg::SaveToFile() {
    const QString chosen = ui::ChooseSaveFile(
        this, ui::ToQString(OwnText(OwnTextId::kSaveCaption)), ProposedFileName(),
        ui::ToQString(OwnText(OwnTextId::kSaveFilter)), QStringLiteral("txt"));
    if (chosen.isEmpty())
        return false;
    // As zelvo-mail writes it: UTF-8, the text's own CR LF.
    const std::string content = Cp1252ToUtf8(m_strText);
    // The text carries the card number, scrambled: the file is the user's alone.
    AtomicWriteOptions options;
    options.ownerOnly = true;
    const FileResult result = WriteFileAtomically(
        std::filesystem::path(chosen.toStdU16String()), "the e-mail text file",
        [&content](CStream& file) { return file.Write(content.data(), content.size()); }, options);
    if (!result) {
        Tell(ui::MessageKind::Critical, OwnText(OwnTextId::kSaveFailed) + '\n' + result.message);
        return false;
    }
    m_handedOff = true;
    return true;
}

// A person's Quit (the button, Escape, the close box) asks first when the
// text would go with the clipboard; an ending from outside never asks.
void CEmailDlg::OnCancel() {
    if (!ui::EndingFromOutside() && !m_handedOff && ui::ClipboardTextGoesWithProgram()) {
        const int answer = ui::AskQuestion(
            this, OwnText(OwnTextId::kQuitLosesText), ui::FromQString(windowTitle()),
            {OwnText(OwnTextId::kSaveToFile), OwnText(OwnTextId::kQuitGoBack),
             OwnText(OwnTextId::kQuitAnyway)},
            kAnswerSave, kAnswerGoBack);
        // An ending that came while the box was open has closed the page.
        if (ui::EndingFromOutside() || answer == kAnswerGoBack)
            return;
        if (answer == kAnswerSave && !SaveToFile())
            return;
    }
    CPage::OnCancel();
}
