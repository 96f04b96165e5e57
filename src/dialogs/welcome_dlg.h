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
    // `catalogSearched`: when no catalogue could be read, the folders searched,
    // one a line (Windows-1252); the page then says so in place of the
    // vendor's address. Empty when a catalogue was read.
    explicit CWelcomeDlg(std::string dataVersion = {}, std::string catalogSearched = {});
    ~CWelcomeDlg() override;

protected:
    void DoDataExchange(ui::CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnLanguage();
    void SetColours();
    void LocaliseTexts() override;
    std::string VendorText() const;

    std::string m_vendorText;
    int m_language;
    std::string m_dataVersion;
    std::string m_catalogSearched;
    QPixmap m_banner;
};
