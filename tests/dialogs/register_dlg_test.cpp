/*
 * Tests the registration page, whose five lines each pair a product list with a serial edit. Save
 * is enabled once some line has both. A click while a chosen product lacks its serial keeps the
 * page open and focuses that serial; otherwise the lines and comments go into g_form and the run
 * ends with 1017. Each test builds a fresh page and drives it inside its modal loop through
 * RunPage, after the fixture resets g_form and installs a three-product catalogue. Further tests
 * cover edit length limits, the values the page opens with after the order page, Enter, the
 * languages and an empty catalogue.
 */
#include "dialogs/order_dlg.h"
#include "dialogs/register_dlg.h"
#include "support/page_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

using page_test::Click;
using page_test::RunPage;
using page_test::Type;

// Product list and serial edit ids per line, index for index. The fifth serial is 1054 because
// 1053 is the comments edit.
constexpr int kIdProduct[] = {1044, 1046, 1048, 1050, 1052};
constexpr int kIdSerial[] = {1045, 1047, 1049, 1051, 1054};
constexpr int kIdComments = 1053;
constexpr int kIdSave = 1017;

// Positional fields: id, price in hundredths, package flag, name, description. List items 1, 2 and
// 3 are these products in order, after item 0, the no-product item.
const std::vector<page_test::Product> kProducts = {
    {7, 1999, true, "Zelvo Draw", "Drawing for everyone"},
    {8, 4900, false, "Zelvo Studio", "The whole studio"},
    {9, 500, false, "Zelvo Fonts", "Fonts"},
};

class RegisterPage : public testing::Test {
protected:
    void SetUp() override { g_form = FormData{}; }
    // As a member, the catalogue is installed when the fixture is constructed, before SetUp, and
    // removed with it after the test.
    page_test::ScopedCatalog m_catalog{kProducts};
};

// Waits until the page is the active window, so focus can be asserted.
void WaitActive(QWidget& page) {
    page.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
}

struct ButtonCase {
    const char* name;
    // List index per line: 0 is the no-product item and -1 is no selection.
    int products[5];
    const char* serials[5];
    bool enabled;
};

class RegisterSaveButton : public RegisterPage, public testing::WithParamInterface<ButtonCase> {};

// Sets every line's list and serial, then reads Save's state without clicking.
TEST_P(RegisterSaveButton, NeedsAProductWithItsSerial) {
    const ButtonCase& c = GetParam();
    CRegisterDlg page;
    RunPage<CRegisterDlg>(page, [&c](CRegisterDlg& p) {
        for (int line = 0; line < 5; ++line) {
            p.GetComboBox(kIdProduct[line])->setCurrentIndex(c.products[line]);
            Type(p.GetDlgItem(kIdSerial[line]), QString::fromLatin1(c.serials[line]));
        }
        EXPECT_EQ(p.IsDlgItemEnabled(kIdSave), c.enabled);
    });
}

// ProductAndSerialApart shows that product and serial must share a line. CompleteBesideIncomplete
// shows that one complete line enables Save even beside a product without serial.
INSTANTIATE_TEST_SUITE_P(
    LineStates, RegisterSaveButton,
    testing::Values(
        ButtonCase{"Empty", {0, 0, 0, 0, 0}, {"", "", "", "", ""}, false},
        ButtonCase{"ProductWithoutSerial", {1, 0, 0, 0, 0}, {"", "", "", "", ""}, false},
        ButtonCase{"SerialWithoutProduct", {0, 0, 0, 0, 0}, {"", "A-1", "", "", ""}, false},
        ButtonCase{"ProductAndSerialApart", {1, 0, 0, 0, 0}, {"", "A-1", "", "", ""}, false},
        ButtonCase{"OneLineComplete", {0, 0, 2, 0, 0}, {"", "", "A-1", "", ""}, true},
        ButtonCase{"FifthLineComplete", {0, 0, 0, 0, 3}, {"", "", "", "", "Z"}, true},
        ButtonCase{"NoSelectionWithSerial", {-1, 0, 0, 0, 0}, {"A-1", "", "", "", ""}, false},
        ButtonCase{"CompleteBesideIncomplete", {1, 2, 0, 0, 0}, {"A-1", "", "", "", ""}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegisterPage, MissingSerialTakesTheFocusAndStoresNothing) {
    // Byte copy of the form, compared with memcmp after the refused click to show nothing was
    // stored.
    const FormData before = g_form;
    CRegisterDlg page;
    bool stayedOpen = false;
    FormData afterFirstClick{};
    const int code = RunPage<CRegisterDlg>(page, [&](CRegisterDlg& p) {
        WaitActive(p);
        p.GetComboBox(kIdProduct[0])->setCurrentIndex(1);
        Type(p.GetDlgItem(kIdSerial[0]), QStringLiteral("DRAW-1"));
        p.GetComboBox(kIdProduct[2])->setCurrentIndex(3);
        ASSERT_TRUE(p.IsDlgItemEnabled(kIdSave));
        Click(p, kIdSave);
        stayedOpen = p.isVisible();
        afterFirstClick = g_form;
        EXPECT_TRUE(QTest::qWaitFor([&p] { return p.focusWidget() == p.GetDlgItem(1049); }));
        EXPECT_EQ(gui_test::OpenMessageBox(), nullptr) << "no message";

        Type(p.GetDlgItem(kIdSerial[2]), QStringLiteral("FONT-3"));
        Click(p, kIdSave);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(std::memcmp(&before, &afterFirstClick, sizeof(FormData)), 0);
    EXPECT_EQ(code, 1017);
    EXPECT_EQ(g_form.productIndex[2], 3);
    EXPECT_EQ(PStrText(g_form.serial[2]), "FONT-3");
}

TEST_F(RegisterPage, SaveStoresThePageAndEndsWith1017) {
    g_form.productIndex[6] = 5;
    CRegisterDlg page;
    const int code = RunPage<CRegisterDlg>(page, [](CRegisterDlg& p) {
        p.GetComboBox(kIdProduct[0])->setCurrentIndex(2);
        Type(p.GetDlgItem(kIdSerial[0]), QStringLiteral("STU-0001"));
        Type(p.GetDlgItem(kIdSerial[1]), QStringLiteral("LOOSE-2")); // on the no-product item
        p.GetComboBox(kIdProduct[4])->setCurrentIndex(1);
        Type(p.GetDlgItem(kIdSerial[4]), QStringLiteral("DRAW-5"));
        QWidget* comments = p.GetDlgItem(kIdComments);
        QTest::keyClicks(comments, QStringLiteral("Shop Lyon"));
        // Return in the comments makes a line break, which the form keeps as "\r\n".
        QTest::keyClick(comments, Qt::Key_Return);
        QTest::keyClicks(comments, QStringLiteral("2026-03-01"));
        Click(p, kIdSave);
    });
    EXPECT_EQ(code, 1017);
    EXPECT_EQ(g_form.isRegistration, 1);
    const int products[] = {2, 0, 0, 0, 1};
    const char* serials[] = {"STU-0001", "LOOSE-2", "", "", "DRAW-5"};
    for (int line = 0; line < 5; ++line) {
        EXPECT_EQ(g_form.productIndex[line], products[line]) << "line " << line;
        EXPECT_EQ(PStrText(g_form.serial[line]), serials[line]) << "line " << line;
    }
    EXPECT_EQ(g_form.productIndex[6], 5) << "lines 6-8 are not the page's";
    EXPECT_EQ(PStrText(g_form.comments), "Shop Lyon\r\n2026-03-01");
}

TEST_F(RegisterPage, EditsStopAtWhatTheFormKeeps) {
    CRegisterDlg page;
    RunPage<CRegisterDlg>(page, [](CRegisterDlg& p) {
        // 40 characters are typed and 31 kept for a serial; 300 are typed and 255 kept for the
        // comments.
        Type(p.GetDlgItem(kIdSerial[4]), QString(40, QLatin1Char('s')));
        EXPECT_EQ(p.GetDlgItemText(kIdSerial[4]).size(), 31u);
        QTest::keyClicks(p.GetDlgItem(kIdComments), QString(300, QLatin1Char('c')));
        EXPECT_EQ(p.GetDlgItemText(kIdComments).size(), 255u);
    });
}

TEST_F(RegisterPage, OpensWithTheOrderedProductsAndTheLastSerials) {
    SetPStr(g_form.serial[0], "OLD-1", 31);
    SetPStr(g_form.serial[4], "OLD-5", 31);
    g_form.productIndex[4] = 3;
    SetPStr(g_form.comments, "Bought at the fair\r\nin May", 255);
    COrderDlg order;
    RunPage<COrderDlg>(order, [](COrderDlg& p) {
        const int products[] = {1044, 1046, 1048, 1050};
        const int quantities[] = {1055, 1056, 1057, 1058};
        for (int line = 0; line < 4; ++line) {
            // line % 3 + 1 gives items 1, 2, 3 and 1 on the order page's four lines.
            p.GetComboBox(products[line])->setCurrentIndex(line % 3 + 1);
            Type(p.GetDlgItem(quantities[line]), QStringLiteral("1"));
        }
        for (int id : {1079, 1080, 1081, 1082})
            Type(p.GetDlgItem(id), QStringLiteral("1111"));
        Click(p, 1016);
    });
    CRegisterDlg page;
    RunPage<CRegisterDlg>(page, [](CRegisterDlg& p) {
        const int shown[] = {1, 2, 3, 1, 3};
        for (int line = 0; line < 5; ++line)
            EXPECT_EQ(p.GetComboBox(kIdProduct[line])->currentIndex(), shown[line]);
        EXPECT_EQ(p.GetDlgItemText(kIdSerial[0]), "OLD-1");
        EXPECT_EQ(p.GetDlgItemText(kIdSerial[4]), "OLD-5");
        // The stored "\r\n" is shown as a single "\n".
        EXPECT_EQ(qobject_cast<QPlainTextEdit*>(p.GetDlgItem(kIdComments))->toPlainText(),
                  QStringLiteral("Bought at the fair\nin May"));
        EXPECT_TRUE(p.IsDlgItemEnabled(kIdSave));
    });
}

TEST_F(RegisterPage, StoredProductBeyondTheCatalogueDemandsItsSerial) {
    g_form.productIndex[0] = 2;
    SetPStr(g_form.serial[0], "STU-1", 31);
    g_form.productIndex[1] = 12;
    CRegisterDlg page;
    const int code = RunPage<CRegisterDlg>(page, [](CRegisterDlg& p) {
        WaitActive(p);
        EXPECT_EQ(p.GetComboBox(kIdProduct[1])->currentIndex(), -1);
        Click(p, kIdSave);
        EXPECT_TRUE(p.isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&p] { return p.focusWidget() == p.GetDlgItem(1047); }));
    });
    // Nothing is saved; the close made by RunPage ends the run with 2.
    EXPECT_EQ(code, 2);
}

TEST_F(RegisterPage, EnterMakesNewLinesAndNeverClosesThePage) {
    const FormData before = g_form;
    CRegisterDlg page;
    const int code = RunPage<CRegisterDlg>(page, [](CRegisterDlg& p) {
        p.GetComboBox(kIdProduct[0])->setCurrentIndex(1);
        Type(p.GetDlgItem(kIdSerial[0]), QStringLiteral("S"));
        // Return in every product list and serial edit must leave the page open.
        for (int id : {1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1054}) {
            p.FocusDlgItem(id);
            QTest::keyClick(p.GetDlgItem(id), Qt::Key_Return);
            EXPECT_TRUE(p.isVisible()) << "Enter in control " << id;
        }
        QWidget* comments = p.GetDlgItem(kIdComments);
        p.FocusDlgItem(kIdComments);
        QTest::keyClicks(comments, QStringLiteral("a"));
        QTest::keyClick(comments, Qt::Key_Return);
        QTest::keyClicks(comments, QStringLiteral("b"));
        EXPECT_TRUE(p.isVisible());
        // In the comments, Return adds a line break, read back as "\r\n".
        EXPECT_EQ(p.GetDlgItemText(kIdComments), "a\r\nb");
    });
    EXPECT_EQ(code, 2);
    // Save was never clicked, so the form is unchanged byte for byte.
    EXPECT_EQ(std::memcmp(&before, &g_form, sizeof(FormData)), 0);
}

struct LanguageCase {
    const char* name;
    int language;
    const char* caption;
    const char* serialHeading;
    const char* save;
    const char* noProduct;
};

class RegisterTexts : public RegisterPage, public testing::WithParamInterface<LanguageCase> {};

TEST_P(RegisterTexts, FollowTheLanguage) {
    const LanguageCase& c = GetParam();
    // The language is set before the page is built, so the page opens with that language's texts.
    g_form.language = c.language;
    CRegisterDlg page;
    RunPage<CRegisterDlg>(page, [&c](CRegisterDlg& p) {
        EXPECT_EQ(p.windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(p.GetDlgItemText(1102), c.serialHeading);
        EXPECT_EQ(p.GetDlgItemText(kIdSave), c.save);
        EXPECT_EQ(p.GetComboBox(kIdProduct[4])->itemText(0), QString::fromLatin1(c.noProduct));
    });
}

// Language 2's expected texts are compared exactly as given here.
INSTANTIATE_TEST_SUITE_P(
    Languages, RegisterTexts,
    testing::Values(LanguageCase{"English", 0, "ZELVO On-Line - Register", "Serial Number",
                                 "Save...", "None"},
                    LanguageCase{"French", 1, "ZELVO On-Line - Enregistrer",
                                 "Num\xE9ro de S\xE9rie", "Enregistrer...", "Aucun"},
                    LanguageCase{"Third", 2, "ZELVO On-Line - ???", "????", "???...", "???"}),
    [](const auto& info) { return std::string(info.param.name); });

class RegisterPageEmptyCatalogue : public testing::Test {
protected:
    void SetUp() override { g_form = FormData{}; }
    page_test::ScopedCatalog m_catalog{std::vector<page_test::Product>{}};
};

TEST_F(RegisterPageEmptyCatalogue, ListsAreEmptyAndSaveStaysDisabled) {
    // A stored index has no catalogue behind it. Each list has no items at all, not even the
    // no-product item, and serials alone never enable Save.
    g_form.productIndex[0] = 1;
    CRegisterDlg page;
    RunPage<CRegisterDlg>(page, [](CRegisterDlg& p) {
        for (int line = 0; line < 5; ++line) {
            EXPECT_EQ(p.GetComboBox(kIdProduct[line])->count(), 0);
            Type(p.GetDlgItem(kIdSerial[line]), QStringLiteral("SN"));
        }
        EXPECT_FALSE(p.IsDlgItemEnabled(kIdSave));
    });
}

} // namespace
