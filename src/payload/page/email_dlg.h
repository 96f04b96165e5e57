#pragma once
// The e-mail page, last of every pass: builds the e-mail text with the
// packed form once on opening, shows it, and puts it on the clipboard before
// the page is first drawn.

#include "ui/page.h"

#include <string>

class CEmailDlg : public ui::CPage {
    Q_OBJECT
public:
    CEmailDlg();
    ~CEmailDlg() override;

    // The whole e-mail text, Windows-1252, lines ended by CR LF.
    const std::string& Text() const { return m_strText; }

protected:
    void DoDataExchange(ui::CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void BuildEmailText();
    void LocaliseTexts() override;

    std::string m_strText;
};
