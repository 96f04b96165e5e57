/*
 * Drives the order page through its widgets and checks what it shows and what it writes back to
 * the shared g_form record. Each test fills g_form first, because the page reads it when it opens,
 * then runs the page with RunPage and a check that types, clicks or selects by control id. The
 * OrderPage fixture clears g_form and installs a four-product catalogue with fees of 15.00, so
 * list index 0 is the no-product item and indexes 1 to 4 follow kProducts. Tests that save expect
 * the page to end with code 1016, then read g_form or open a second page to see what was kept.
 */
#include "dialogs/order_dlg.h"
#include "support/page_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using page_test::Click;
using page_test::Edit;
using page_test::RunPage;
using page_test::Type;

constexpr int kIdProduct[] = {1044, 1046, 1048, 1050};
constexpr int kIdQuantity[] = {1055, 1056, 1057, 1058};
constexpr int kIdUnitPrice[] = {1060, 1061, 1067, 1069};
constexpr int kIdSubtotal[] = {1059, 1062, 1068, 1070};
constexpr int kIdDescription[] = {1063, 1071, 1072, 1073};
constexpr int kIdCardGroup[] = {1079, 1080, 1081, 1082};
// Control ids for the two other-product lines, one array for the text and one for the amount.
constexpr int kIdOtherText[] = {1065, 1074};
constexpr int kIdOtherAmount[] = {1066, 1075};
constexpr int kIdMonth = 1083;
constexpr int kIdYear = 1084;
constexpr int kIdFees = 1076;
constexpr int kIdTotal = 1077;
constexpr int kIdSave = 1016;

// Fees in hundredths, shown as 15.00, charged once when any line orders a package.
constexpr std::uint32_t kFees = 1500;

// Record 1 and 3 are packages.
const std::vector<page_test::Product> kProducts = {
    {7, 1999, true, "Zelvo Draw", "Drawing for everyone"},
    {8, 123456789, false, "Zelvo Studio", "The whole studio"},
    {9, 4294967295u, true, "Zelvo Max", "Everything, boxed"},
    {10, 500, false, "Zelvo Fonts", "Fonts \xE0 la carte"},
};

// Reads the amount of other line `line` from g_form in big-endian order, as stored. Callers cast
// the result to int32 to see a negative amount.
std::uint32_t StoredAmount(int line) {
    return LoadBigEndian(g_form.other[line].otherAmount);
}

// Fills all four card groups, the last condition for enabling Save once a line is ordered.
void TypeCard(COrderDlg& page) {
    for (int id : kIdCardGroup)
        Type(page.GetDlgItem(id), QStringLiteral("1234"));
}

// g_form is reset before each test. m_catalog is built with the fixture, so the catalogue is in
// place before SetUp runs and before any page is made.
class OrderPage : public testing::Test {
protected:
    void SetUp() override { g_form = FormData{}; }
    page_test::ScopedCatalog m_catalog{kProducts, kFees};
};

// storedQuantity is written into g_form before the page opens; quantity, unitPrice and subtotal
// are the texts expected on that line.
struct PriceCase {
    const char* name;
    int line;
    int product;
    std::uint32_t storedQuantity;
    const char* quantity;
    const char* unitPrice;
    const char* subtotal;
};

class OrderPrices : public OrderPage, public testing::WithParamInterface<PriceCase> {};

TEST_P(OrderPrices, ShowExactUnitPriceAndSubtotal) {
    const PriceCase& c = GetParam();
    g_form.productIndex[c.line] = c.product;
    g_form.quantity[c.line] = c.storedQuantity;
    COrderDlg page;
    RunPage<COrderDlg>(page, [&c](COrderDlg& p) {
        EXPECT_EQ(p.GetDlgItemText(kIdQuantity[c.line]), c.quantity);
        EXPECT_EQ(p.GetDlgItemText(kIdUnitPrice[c.line]), c.unitPrice);
        EXPECT_EQ(p.GetDlgItemText(kIdSubtotal[c.line]), c.subtotal);
    });
}

// Product indexes follow the list: 1 is 19.99, 2 is 1234567.89, 3 is 42949672.95 and 4 is 5.00.
// Index 0 and index 9, past the four products, both show 0.00. A stored quantity of 70000 shows as
// 65535, the most a line keeps, so the subtotal is 5.00 × 65535 = 327675.00.
INSTANTIATE_TEST_SUITE_P(
    Lines, OrderPrices,
    testing::Values(
        PriceCase{"ThreeAtNineteenNinetyNine", 0, 1, 3, "3", "19.99", "59.97"},
        PriceCase{"LargePrice", 1, 2, 1, "1", "1234567.89", "1234567.89"},
        PriceCase{"HighestPriceMostUnits", 2, 3, 65535, "65535", "42949672.95", "2814706816778.25"},
        PriceCase{"QuantityZero", 3, 1, 0, "0", "19.99", "0.00"},
        PriceCase{"NoProductItem", 0, 0, 4, "4", "0.00", "0.00"},
        PriceCase{"ProductBeyondCatalogue", 1, 9, 2, "2", "0.00", "0.00"},
        PriceCase{"StoredQuantityBeyondPayload", 3, 4, 70000, "65535", "5.00", "327675.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fifth keystroke of 65536 is refused, leaving 6553. 65535 at 19.99 gives 1999 × 65535 =
// 131004465 hundredths. A pasted 70000 replaces the selection and ends as 65535 instead of being
// refused.
TEST_F(OrderPage, QuantityEditRefusesWhatThePayloadCannotCarry) {
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        p.GetComboBox(kIdProduct[0])->setCurrentIndex(1);
        Type(p.GetDlgItem(kIdQuantity[0]), QStringLiteral("65536"));
        EXPECT_EQ(p.GetDlgItemText(kIdQuantity[0]), "6553");
        Type(p.GetDlgItem(kIdQuantity[0]), QStringLiteral("65535"));
        EXPECT_EQ(p.GetDlgItemText(kIdSubtotal[0]), "1310044.65");

        QApplication::clipboard()->setText(QStringLiteral("70000"));
        Edit(p, kIdQuantity[0])->selectAll();
        Edit(p, kIdQuantity[0])->paste();
        EXPECT_EQ(p.GetDlgItemText(kIdQuantity[0]), "65535");
    });
}

// Products and quantities for all four lines; lines left out are 0 and order nothing.
struct FeesCase {
    const char* name;
    int products[4];
    std::uint32_t quantities[4];
    const char* fees;
    const char* total;
};

class OrderFees : public OrderPage, public testing::WithParamInterface<FeesCase> {};

TEST_P(OrderFees, AppearOnceForPackageLines) {
    const FeesCase& c = GetParam();
    for (int line = 0; line < 4; ++line) {
        g_form.productIndex[line] = c.products[line];
        g_form.quantity[line] = c.quantities[line];
    }
    COrderDlg page;
    RunPage<COrderDlg>(page, [&c](COrderDlg& p) {
        EXPECT_EQ(p.GetDlgItemText(kIdFees), c.fees);
        EXPECT_EQ(p.GetDlgItemText(kIdTotal), c.total);
    });
}

// TwoPackageLines orders 19.99 + 2 × 5.00 + 2 × 19.99 = 69.97 and adds the fees once, for 84.97. A
// package with quantity 0 brings no fees, so only the 5.00 line counts.
INSTANTIATE_TEST_SUITE_P(
    Orders, OrderFees,
    testing::Values(FeesCase{"NothingOrdered", {}, {}, "0.00", "0.00 EUR"},
                    FeesCase{"OnePackage", {1, 0, 0, 0}, {3, 0, 0, 0}, "15.00", "74.97 EUR"},
                    FeesCase{"TwoPackageLines", {1, 4, 1, 0}, {1, 2, 2, 0}, "15.00", "84.97 EUR"},
                    FeesCase{
                        "PackageWithoutQuantity", {1, 4, 0, 0}, {0, 1, 0, 0}, "0.00", "5.00 EUR"},
                    FeesCase{"NoPackage", {4, 0, 0, 0}, {2, 0, 0, 0}, "0.00", "10.00 EUR"}),
    [](const auto& info) { return std::string(info.param.name); });

// Fees follow the package line as it changes: quantity 0 removes them and 2 brings them back.
// Choosing the no-product item at index 0 clears the price, subtotal, fees and total, while the
// description of the earlier product stays.
TEST_F(OrderPage, FeesGoWithTheLastPackageLine) {
    g_form.productIndex[1] = 1;
    g_form.quantity[1] = 2;
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        EXPECT_EQ(p.GetDlgItemText(kIdFees), "15.00");
        Type(p.GetDlgItem(kIdQuantity[1]), QStringLiteral("0"));
        EXPECT_EQ(p.GetDlgItemText(kIdFees), "0.00");
        Type(p.GetDlgItem(kIdQuantity[1]), QStringLiteral("2"));
        EXPECT_EQ(p.GetDlgItemText(kIdFees), "15.00");

        p.GetComboBox(kIdProduct[1])->setCurrentIndex(0);
        EXPECT_EQ(p.GetDlgItemText(kIdFees), "0.00");
        EXPECT_EQ(p.GetDlgItemText(kIdUnitPrice[1]), "0.00");
        EXPECT_EQ(p.GetDlgItemText(kIdSubtotal[1]), "0.00");
        EXPECT_EQ(p.GetDlgItemText(kIdDescription[1]), "Drawing for everyone")
            << "the no-product item keeps the description";
        EXPECT_EQ(p.GetDlgItemText(kIdTotal), "0.00 EUR");
    });
}

// 59.97 + 15.00 + 10 = 84.97, and -4,97 typed with a comma takes it to 80.00. The other-amount
// edit is not rewritten while the user types.
TEST_F(OrderPage, TotalAddsSubtotalsFeesAndOtherAmounts) {
    g_form.productIndex[0] = 1;
    g_form.quantity[0] = 3;
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        Type(p.GetDlgItem(kIdOtherAmount[0]), QStringLiteral("10"));
        EXPECT_EQ(p.GetDlgItemText(kIdTotal), "84.97 EUR");
        EXPECT_EQ(p.GetDlgItemText(kIdOtherAmount[0]), "10") << "the typed text stays as typed";
        Type(p.GetDlgItem(kIdOtherAmount[1]), QStringLiteral("-4,97"));
        EXPECT_EQ(p.GetDlgItemText(kIdTotal), "80.00 EUR");
    });
}

// 16777216 + 1 has more digits than a 32-bit float keeps, yet the total must read 16777217.00.
TEST_F(OrderPage, LargeOtherAmountsAddUpExactly) {
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        Type(p.GetDlgItem(kIdOtherAmount[0]), QStringLiteral("16777216"));
        Type(p.GetDlgItem(kIdOtherAmount[1]), QStringLiteral("1"));
        EXPECT_EQ(p.GetDlgItemText(kIdTotal), "16777217.00 EUR");
    });
}

// One other amount as typed, as held in the edit, as stored in hundredths, and as shown when the
// page opens again.
struct AmountCase {
    const char* name;
    const char* typed;
    const char* kept; // what the edit holds after typing
    std::int32_t stored;
    const char* shownAgain;
};

class OrderOtherAmount : public OrderPage, public testing::WithParamInterface<AmountCase> {};

TEST_P(OrderOtherAmount, StoredInHundredthsAndShownAgain) {
    const AmountCase& c = GetParam();
    g_form.productIndex[0] = 2;
    g_form.quantity[0] = 1;
    COrderDlg page;
    const int code = RunPage<COrderDlg>(page, [&c](COrderDlg& p) {
        Type(p.GetDlgItem(kIdOtherText[0]), QStringLiteral("Support"));
        Type(p.GetDlgItem(kIdOtherAmount[0]), QString::fromLatin1(c.typed));
        EXPECT_EQ(p.GetDlgItemText(kIdOtherAmount[0]), c.kept);
        TypeCard(p);
        Click(p, kIdSave);
    });
    ASSERT_EQ(code, 1016);
    EXPECT_EQ(static_cast<std::int32_t>(StoredAmount(0)), c.stored);

    COrderDlg again;
    RunPage<COrderDlg>(again, [&c](COrderDlg& p) {
        EXPECT_EQ(p.GetDlgItemText(kIdOtherAmount[0]), c.shownAgain);
    });
}

// The edit refuses characters that would carry the amount past the field: 99999999999 stops at
// 9999999. The last 8 of 21474836.48 is refused because 2147483648 hundredths exceeds INT32_MAX.
// Text with no number is replaced by 0.00.
INSTANTIATE_TEST_SUITE_P(
    Typed, OrderOtherAmount,
    testing::Values(AmountCase{"RoundsToNearest", "19.99", "19.99", 1999, "19.99"},
                    AmountCase{"CommaAsPoint", "12,50", "12,50", 1250, "12.50"},
                    AmountCase{"NoNumber", "abc", "0.00", 0, "0.00"},
                    AmountCase{"Negative", "-5", "-5", -500, "-5.00"},
                    AmountCase{"BeyondTheField", "99999999999", "9999999", 999999900, "9999999.00"},
                    AmountCase{"LastHundredthBeyond", "21474836.48", "21474836.4", 2147483640,
                               "21474836.40"}),
    [](const auto& info) { return std::string(info.param.name); });

// Save stays disabled until every card group holds a character, and each group takes at most four
// characters. Emptying a group, or zeroing the only ordered quantity, disables Save again. A
// quantity on a line without a product does not count, and choosing product 3 on that line enables
// Save.
TEST_F(OrderPage, SaveNeedsALineAndTheWholeCard) {
    g_form.productIndex[2] = 2;
    g_form.quantity[2] = 1;
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        EXPECT_FALSE(p.IsDlgItemEnabled(kIdSave));
        for (int group = 0; group < 4; ++group) {
            EXPECT_FALSE(p.IsDlgItemEnabled(kIdSave)) << "groups typed: " << group;
            Type(p.GetDlgItem(kIdCardGroup[group]), QStringLiteral("98765"));
        }
        EXPECT_EQ(p.GetDlgItemText(kIdCardGroup[3]), "9876") << "a fifth character is refused";
        EXPECT_TRUE(p.IsDlgItemEnabled(kIdSave));

        Type(p.GetDlgItem(kIdCardGroup[1]), QString());
        EXPECT_FALSE(p.IsDlgItemEnabled(kIdSave));
        Type(p.GetDlgItem(kIdCardGroup[1]), QStringLiteral("1"));
        EXPECT_TRUE(p.IsDlgItemEnabled(kIdSave));

        Type(p.GetDlgItem(kIdQuantity[2]), QStringLiteral("0"));
        EXPECT_FALSE(p.IsDlgItemEnabled(kIdSave));
        Type(p.GetDlgItem(kIdQuantity[0]), QStringLiteral("1"));
        EXPECT_FALSE(p.IsDlgItemEnabled(kIdSave)) << "a quantity without product";
        p.GetComboBox(kIdProduct[0])->setCurrentIndex(3);
        EXPECT_TRUE(p.IsDlgItemEnabled(kIdSave));
    });
}

// An empty or non-numeric quantity raises a message box. CloseNextMessageBox is armed before each
// Type, so the box is closed and its text kept in `message`. The edit returns to the previous 3
// and the subtotal stays 59.97. Typing 2 after 0 gives 02, which the edit shows as 2, with a
// subtotal of 2 × 19.99 = 39.98.
TEST_F(OrderPage, WrongQuantityShowsTheMessageAndThePreviousValue) {
    g_form.productIndex[0] = 1;
    g_form.quantity[0] = 3;
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        for (const QString& typed : {QString(), QStringLiteral("x")}) {
            QString message;
            gui_test::CloseNextMessageBox(&message);
            Type(p.GetDlgItem(kIdQuantity[0]), typed);
            EXPECT_EQ(message, QStringLiteral("Veuillez entrer un entier positif."));
            EXPECT_EQ(p.GetDlgItemText(kIdQuantity[0]), "3");
            EXPECT_EQ(p.GetDlgItemText(kIdSubtotal[0]), "59.97");
        }
        Type(p.GetDlgItem(kIdQuantity[0]), QStringLiteral("0"));
        Edit(p, kIdQuantity[0])->end(false);
        QTest::keyClicks(p.GetDlgItem(kIdQuantity[0]), QStringLiteral("2"));
        EXPECT_EQ(p.GetDlgItemText(kIdQuantity[0]), "2") << "02 becomes 2 at once";
        EXPECT_EQ(p.GetDlgItemText(kIdSubtotal[0]), "39.98");
    });
}

TEST_F(OrderPage, RestoredProductOnLineFourShowsItsDescription) {
    g_form.productIndex[3] = 4;
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        EXPECT_EQ(p.GetComboBox(kIdProduct[3])->currentIndex(), 4);
        EXPECT_EQ(p.GetDlgItemText(kIdDescription[3]), "Fonts \xE0 la carte");
        EXPECT_EQ(p.GetDlgItemText(kIdDescription[0]), "");
    });
}

// Each list has five items: the no-product item and the four products. All four lists use one
// model but keep separate current indexes.
TEST_F(OrderPage, ListsShareTheCatalogueWithTheNoProductItemFirst) {
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        QComboBox* first = p.GetComboBox(kIdProduct[0]);
        ASSERT_EQ(first->count(), 5);
        EXPECT_EQ(first->itemText(0), QStringLiteral("None"));
        EXPECT_EQ(first->itemText(1), QStringLiteral("Zelvo Draw"));
        EXPECT_EQ(first->itemText(4), QStringLiteral("Zelvo Fonts"));
        for (int id : kIdProduct) {
            EXPECT_EQ(p.GetComboBox(id)->model(), first->model());
            EXPECT_EQ(p.GetComboBox(id)->currentIndex(), 0);
        }
        p.GetComboBox(kIdProduct[1])->setCurrentIndex(2);
        EXPECT_EQ(first->currentIndex(), 0) << "each list keeps its own selection";
    });
}

// After saving, a new page restores the products, quantities and other lines, shows the other
// amount 250 as 250.00 and the empty one as 0.00. It leaves the card empty, with month 01 and the
// current year, so Save is disabled again.
TEST_F(OrderPage, ReopensWithTheOrderButAnEmptyCard) {
    COrderDlg page;
    const int code = RunPage<COrderDlg>(page, [](COrderDlg& p) {
        p.GetComboBox(kIdProduct[0])->setCurrentIndex(2);
        Type(p.GetDlgItem(kIdQuantity[0]), QStringLiteral("2"));
        p.GetComboBox(kIdProduct[3])->setCurrentIndex(4);
        Type(p.GetDlgItem(kIdQuantity[3]), QStringLiteral("7"));
        Type(p.GetDlgItem(kIdOtherText[1]), QStringLiteral("Training day"));
        Type(p.GetDlgItem(kIdOtherAmount[1]), QStringLiteral("250"));
        TypeCard(p);
        p.GetComboBox(kIdMonth)->setCurrentIndex(5);
        p.GetComboBox(kIdYear)->setCurrentIndex(30);
        Click(p, kIdSave);
    });
    ASSERT_EQ(code, 1016);
    COrderDlg again;
    RunPage<COrderDlg>(again, [](COrderDlg& p) {
        EXPECT_EQ(p.GetComboBox(kIdProduct[0])->currentIndex(), 2);
        EXPECT_EQ(p.GetDlgItemText(kIdQuantity[0]), "2");
        EXPECT_EQ(p.GetComboBox(kIdProduct[3])->currentIndex(), 4);
        EXPECT_EQ(p.GetDlgItemText(kIdQuantity[3]), "7");
        EXPECT_EQ(p.GetDlgItemText(kIdOtherText[1]), "Training day");
        EXPECT_EQ(p.GetDlgItemText(kIdOtherAmount[1]), "250.00");
        EXPECT_EQ(p.GetDlgItemText(kIdOtherAmount[0]), "0.00");
        for (int id : kIdCardGroup)
            EXPECT_EQ(p.GetDlgItemText(id), "");
        EXPECT_EQ(p.GetComboBox(kIdMonth)->currentText(), QStringLiteral("01"));
        EXPECT_EQ(p.GetComboBox(kIdYear)->currentText(),
                  QString::number(QDate::currentDate().year()));
        EXPECT_FALSE(p.IsDlgItemEnabled(kIdSave));
    });
}

// Years run from 2000 to 20 years after the current one, so the count is current - 2000 + 21. The
// current year, at index current - 2000, is preselected.
TEST_F(OrderPage, ExpiryListsRunFromJanuaryAndTwoThousand) {
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        QComboBox* months = p.GetComboBox(kIdMonth);
        ASSERT_EQ(months->count(), 12);
        EXPECT_EQ(months->itemText(11), QStringLiteral("12"));
        QComboBox* years = p.GetComboBox(kIdYear);
        const int current = QDate::currentDate().year();
        ASSERT_EQ(years->count(), current - 2000 + 21);
        EXPECT_EQ(years->itemText(0), QStringLiteral("2000"));
        EXPECT_EQ(years->itemText(years->count() - 1), QString::number(current + 20));
        EXPECT_EQ(years->currentIndex(), current - 2000);
    });
}

TEST_F(OrderPage, SaveStoresTheOrderAndEndsWith1016) {
    g_form.isRegistration = 1;
    SetPStr(g_form.forename, "Ada", 255);
    g_form.productIndex[4] = 3;
    COrderDlg page;
    const int code = RunPage<COrderDlg>(page, [](COrderDlg& p) {
        p.GetComboBox(kIdProduct[0])->setCurrentIndex(1);
        Type(p.GetDlgItem(kIdQuantity[0]), QStringLiteral("3"));
        p.GetComboBox(kIdProduct[2])->setCurrentIndex(4);
        Type(p.GetDlgItem(kIdQuantity[2]), QStringLiteral("12"));
        Type(p.GetDlgItem(kIdOtherText[0]), QStringLiteral("Consulting \u00e9t\u00e9"));
        Type(p.GetDlgItem(kIdOtherAmount[0]), QStringLiteral("120,5"));
        const char* groups[] = {"4970", "1234", "56", "7"};
        for (int group = 0; group < 4; ++group)
            Type(p.GetDlgItem(kIdCardGroup[group]), QString::fromLatin1(groups[group]));
        p.GetComboBox(kIdMonth)->setCurrentIndex(11);
        p.GetComboBox(kIdYear)->setCurrentIndex(29);
        Click(p, kIdSave);
    });
    EXPECT_EQ(code, 1016);
    EXPECT_EQ(g_form.isRegistration, 0);
    EXPECT_EQ(g_form.productIndex[0], 1);
    EXPECT_EQ(g_form.productIndex[1], 0);
    EXPECT_EQ(g_form.productIndex[2], 4);
    EXPECT_EQ(g_form.productIndex[3], 0);
    EXPECT_EQ(g_form.productIndex[4], 3) << "line 5 belongs to the registration";
    EXPECT_EQ(g_form.quantity[0], 3u);
    EXPECT_EQ(g_form.quantity[2], 12u);
    EXPECT_EQ(PStrText(g_form.other[0].otherText), "Consulting \xE9t\xE9");
    EXPECT_EQ(StoredAmount(0), 12050u);
    EXPECT_EQ(PStrText(g_form.other[1].otherText), "");
    EXPECT_EQ(StoredAmount(1), 0u);
    EXPECT_EQ(PStrText(g_form.cardGroup[0]), "4970");
    EXPECT_EQ(PStrText(g_form.cardGroup[2]), "56");
    EXPECT_EQ(PStrText(g_form.cardGroup[3]), "7");
    EXPECT_EQ(g_form.expiryMonth, 11);
    EXPECT_EQ(g_form.expiryYear, 29);
    EXPECT_EQ(PStrText(g_form.forename), "Ada") << "the address is not the order's";
}

// An other-product text of 70 characters is cut to 63 by the edit.
TEST_F(OrderPage, OtherTextStopsAtWhatTheFormKeeps) {
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        Type(p.GetDlgItem(kIdOtherText[0]), QString(70, QLatin1Char('x')));
        EXPECT_EQ(p.GetDlgItemText(kIdOtherText[0]).size(), 63u);
    });
}

// Escape ends the page with code 2, and g_form stays byte for byte as it was, even though a
// quantity and the card were typed.
TEST_F(OrderPage, CancelStoresNothing) {
    g_form.productIndex[0] = 1;
    g_form.quantity[0] = 1;
    const FormData before = g_form;
    COrderDlg page;
    const int code = RunPage<COrderDlg>(page, [](COrderDlg& p) {
        Type(p.GetDlgItem(kIdQuantity[0]), QStringLiteral("5"));
        TypeCard(p);
        QTest::keyClick(&p, Qt::Key_Escape);
    });
    EXPECT_EQ(code, 2);
    EXPECT_EQ(std::memcmp(&before, &g_form, sizeof(FormData)), 0);
}

// Return and keypad Enter in each edit, list and card group must leave the page open. The test
// expects code 2 afterwards and an unchanged g_form, so no Enter triggered a save.
TEST_F(OrderPage, EnterInAnyControlLeavesThePageOpen) {
    g_form.productIndex[0] = 1;
    g_form.quantity[0] = 1;
    const FormData before = g_form;
    COrderDlg page;
    const int code = RunPage<COrderDlg>(page, [](COrderDlg& p) {
        TypeCard(p);
        std::vector<int> ids(std::begin(kIdQuantity), std::end(kIdQuantity));
        ids.insert(ids.end(), std::begin(kIdProduct), std::end(kIdProduct));
        ids.insert(ids.end(), std::begin(kIdCardGroup), std::end(kIdCardGroup));
        ids.insert(ids.end(), {kIdOtherText[0], kIdOtherAmount[0], kIdOtherText[1],
                               kIdOtherAmount[1], kIdMonth, kIdYear});
        for (int id : ids) {
            p.FocusDlgItem(id);
            QTest::keyClick(p.GetDlgItem(id), Qt::Key_Return);
            QTest::keyClick(p.GetDlgItem(id), Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_TRUE(p.isVisible()) << "Enter in control " << id;
        }
    });
    EXPECT_EQ(code, 2);
    EXPECT_EQ(std::memcmp(&before, &g_form, sizeof(FormData)), 0);
}

TEST_F(OrderPage, StoredProductBeyondTheCatalogueShowsNoProduct) {
    g_form.productIndex[0] = 9;
    g_form.quantity[0] = 2;
    g_form.productIndex[1] = 1;
    g_form.quantity[1] = 1;
    COrderDlg page;
    const int code = RunPage<COrderDlg>(page, [](COrderDlg& p) {
        EXPECT_EQ(p.GetComboBox(kIdProduct[0])->currentIndex(), -1);
        EXPECT_EQ(p.GetDlgItemText(kIdUnitPrice[0]), "0.00");
        EXPECT_EQ(p.GetDlgItemText(kIdDescription[0]), "");
        EXPECT_EQ(p.GetDlgItemText(kIdTotal), "34.99 EUR") << "19.99 and the fees";
        TypeCard(p);
        Click(p, kIdSave);
    });
    EXPECT_EQ(code, 1016);
    EXPECT_EQ(g_form.productIndex[0], -1) << "a list without selection";
    EXPECT_EQ(g_form.productIndex[1], 1);
}

// The expected texts for one language; 1098 and 1097 are heading ids used only in this test.
struct LanguageCase {
    const char* name;
    int language;
    const char* caption;
    const char* subtotalHeading;
    const char* unitPriceHeading;
    const char* save;
    const char* noProduct;
};

class OrderTexts : public OrderPage, public testing::WithParamInterface<LanguageCase> {};

// g_form.language picks the texts when the page opens; the version text in 1012 is the same in
// every language.
TEST_P(OrderTexts, FollowTheLanguage) {
    const LanguageCase& c = GetParam();
    g_form.language = c.language;
    COrderDlg page;
    RunPage<COrderDlg>(page, [&c](COrderDlg& p) {
        EXPECT_EQ(p.windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(p.GetDlgItemText(1098), c.subtotalHeading);
        EXPECT_EQ(p.GetDlgItemText(1097), c.unitPriceHeading);
        EXPECT_EQ(p.GetDlgItemText(kIdSave), c.save);
        EXPECT_EQ(p.GetComboBox(kIdProduct[0])->itemText(0), QString::fromLatin1(c.noProduct));
        EXPECT_EQ(p.GetDlgItemText(1012), "Version 1.0");
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, OrderTexts,
                         testing::Values(LanguageCase{"English", 0, "ZELVO On-Line - Order",
                                                      "Subtotal", "Unit Price", "Save...", "None"},
                                         LanguageCase{"French", 1, "ZELVO On-Line - Commander",
                                                      "Sous-Total", "Prix Unitaire",
                                                      "Enregistrer...", "Aucun"},
                                         LanguageCase{"Third", 2, "ZELVO On-Line - ???",
                                                      "Other\nProducts", "???", "???...", "???"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same reset as OrderPage but with no products, so the lists have no items at all, not even
// the no-product item.
class OrderPageEmptyCatalogue : public testing::Test {
protected:
    void SetUp() override { g_form = FormData{}; }
    page_test::ScopedCatalog m_catalog{std::vector<page_test::Product>{}};
};

TEST_F(OrderPageEmptyCatalogue, ListsAreEmptyAndSaveStaysDisabled) {
    g_form.productIndex[0] = 1;
    g_form.quantity[0] = 2;
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        for (int id : kIdProduct)
            EXPECT_EQ(p.GetComboBox(id)->count(), 0);
        EXPECT_EQ(p.GetDlgItemText(kIdUnitPrice[0]), "0.00");
        TypeCard(p);
        Type(p.GetDlgItem(kIdQuantity[1]), QStringLiteral("4"));
        EXPECT_FALSE(p.IsDlgItemEnabled(kIdSave));
        EXPECT_EQ(p.GetDlgItemText(kIdTotal), "0.00 EUR");
    });
}

} // namespace
