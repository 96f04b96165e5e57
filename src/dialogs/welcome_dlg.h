#pragma once
// The welcome page: the four steps, the vendor's address, the data version
// and the language of the whole program. One object serves the whole run.

#include "ui/page.h"

#include <QPixmap>
#include <string>

class CWelcomeDlg : public ui::CPage {
    Q_OBJECT
public:
    // `dataVersion`: the text under the version, as the application read it.
    explicit CWelcomeDlg(std::string dataVersion = {});
    ~CWelcomeDlg() override;

protected:
    void DoDataExchange(ui::CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnLanguage();
    void SetColours();
    void LocaliseTexts() override;

    std::string m_vendorText;
    int m_language;
    std::string m_dataVersion;
    QPixmap m_banner;
};
