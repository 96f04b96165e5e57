#pragma once
// The registration page: five lines of product and serial number and a box
// for the reseller, the purchase date and comments. Save stores them into
// the form once every line with a product has its serial number.

#include "ui/page.h"

#include <string>

class CProductListModel;

class CRegisterDlg : public ui::CPage {
    Q_OBJECT
public:
    // `dataVersion`: the text under the version, as the application read it.
    explicit CRegisterDlg(std::string dataVersion = {});
    ~CRegisterDlg() override;

protected:
    void DoDataExchange(ui::CDataExchange& exchange) override;
    bool OnInitDialog() override;
    // Enter never ends the page (in the comments box it makes a new line):
    // it closes only through Save, Cancel, Escape and the close box.
    void OnOK() override {}

private:
    void ConnectHandlers();
    void FillLists();
    void LoadForm();

    void OnChangeLine();
    void OnSave();

    void UpdateSaveButton();
    // The serial edit to fill in first, 0 when none is missing.
    int FindMissingSerial();
    void StoreRegistration();
    const std::string& Serial(int line) const;

    std::string m_serial[4];
    std::string m_comments;
    int m_product[5] = {-1, -1, -1, -1, -1};
    std::string m_serial5;
    std::string m_dataVersion;

    CProductListModel* m_products = nullptr; // owned by the page
};
