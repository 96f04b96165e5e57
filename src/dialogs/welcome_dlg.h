#pragma once
// The welcome page: the four steps, the vendor's address, the data version
// and the language of the whole program. One object serves the whole run.

#include "ui/dialog.h"

#include <QPixmap>
#include <string>

class CWelcomeDlg : public ui::CDialog {
    Q_OBJECT
public:
    CWelcomeDlg();
    ~CWelcomeDlg() override;

protected:
    void DoDataExchange(ui::CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnLanguage();
    void SetColours();
    void LocaliseTexts();

    std::string m_vendorText;
    int m_language;
    std::string m_dataVersion;
    QPixmap m_banner;
};
