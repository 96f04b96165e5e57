#pragma once
// The address page: the customer's address, six fields of it required. Its
// order button (and the hidden registration button) store the address into
// the form and choose the next page; cancel leaves the form as it was.

#include "ui/page.h"

#include <string>

class CAddressDlg : public ui::CPage {
    Q_OBJECT
public:
    CAddressDlg();
    ~CAddressDlg() override;

protected:
    void DoDataExchange(ui::CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void OnChooseRegistration();
    void OnChooseOrder();
    void OnRequiredFieldChange();
    void ChooseForm(int endCode);
    // The edit of the first empty required field, after telling the user; 0
    // when all are filled.
    int FindMissingField();
    bool RequiredFieldsFilled() const;
    void UpdateButtons();
    void LoadAddress();
    void StoreAddress();

    struct RequiredField {
        std::string CAddressDlg::*member;
        int editId;
        int messageBase;
    };
    static const RequiredField kRequiredFields[];

    std::string m_city;
    std::string m_address2;
    std::string m_company;
    std::string m_country;
    std::string m_email;
    std::string m_fax;
    std::string m_forename;
    std::string m_name;
    std::string m_phone;
    std::string m_state;
    std::string m_zipCode;
    std::string m_address1;
};
