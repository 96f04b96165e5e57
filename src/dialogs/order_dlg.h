#pragma once
// The order page: four catalogue lines with quantity, unit price, subtotal
// and description, two free lines with an amount, the fees, the total and
// the card number with its expiry. Save stores the order into the form.

#include "dialogs/rules/money.h"
#include "ui/page.h"

#include <cstdint>
#include <string>

class CProductListModel;
class QAction;

class COrderDlg : public ui::CPage {
    Q_OBJECT
public:
    // `dataVersion`: the text under the version, as the application read it.
    explicit COrderDlg(std::string dataVersion = {});
    ~COrderDlg() override;

protected:
    void DoDataExchange(ui::CDataExchange& exchange) override;
    bool OnInitDialog() override;
    // Enter never ends the page: it closes only through Save, Cancel,
    // Escape and the close box, so no e-mail is built from an unsaved form.
    void OnOK() override {}

private:
    void ConnectHandlers();
    void LimitTyping();
    void FillLists();
    void LoadForm();

    void OnSelchangeProduct(int line);
    void OnChangeQuantity(int line);
    void OnChangeOtherAmount();
    void MarkAmount(int j);
    void OnChangeCardGroup();
    void OnOrder();

    void UpdateLine(int line);
    Hundredths ComputeTotal() const;
    std::string TotalText() const;
    bool AmountsReadable() const;
    QString SaveHeldUpBecause() const;
    void ShowDescription(int recordNumber, int line);
    void UpdateOrderButton();
    void StoreOrder();

    std::string m_description[4];
    int m_product[4] = {0, 0, 0, 0};
    std::uint32_t m_quantity[4] = {0, 0, 0, 0};
    std::string m_cardGroup[4];
    int m_expiryMonth = 0;
    int m_expiryYear = 0;
    std::string m_unitPrice[4];
    std::string m_subtotal[4] = {"0.00", "0.00", "0.00", "0.00"};
    std::string m_total = "0.00";
    std::string m_fees = "0.00";
    std::string m_otherText[2];
    std::string m_otherAmount[2];
    std::string m_dataVersion;

    // The exact values behind the subtotal and fees texts.
    Hundredths m_subtotalValue[4] = {0, 0, 0, 0};
    Hundredths m_feesValue = 0;
    CProductListModel* m_products = nullptr;       // owned by the page
    QAction* m_amountMark[2] = {nullptr, nullptr}; // on an amount that cannot be read
};
