#pragma once
// The e-mail page, last of every pass: builds the e-mail text with the
// packed form once on opening, shows it, and puts it on the clipboard before
// the page is first drawn. It hands the text to the mail program or to a
// file, and a person's Quit asks before the text would go with the clipboard.

#include "ui/page.h"

#include <string>

namespace ui {
enum class MessageKind;
}

class CEmailDlg : public ui::CPage {
    Q_OBJECT
public:
    CEmailDlg();
    ~CEmailDlg() override;

    // The whole e-mail text, Windows-1252, lines ended by CR LF.
    const std::string& Text() const { return m_strText; }

    // The name the save dialog proposes: in the documents folder, with today's
    // date, in the page's language.
    QString ProposedFileName() const;

protected:
    void DoDataExchange(ui::CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void BuildEmailText();
    void LocaliseTexts() override;
    void OpenInMailProgram();
    // False when nothing was saved (cancelled or failed, the failure shown).
    bool SaveToFile();
    void Tell(ui::MessageKind kind, const std::string& text);

    std::string m_strText;
    // The whole text reached the mail program or a file in this showing.
    bool m_handedOff = false;
};
