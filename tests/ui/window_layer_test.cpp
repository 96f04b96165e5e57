/*
 * Tests the dialog layer against one template page: controls placed in dialog units scaled by the
 * font, the data exchange that copies members into controls and back, the field message that stops
 * a failed read, the Windows-1252 text boundary, and the codes that end a modal run. TestPage ties
 * these together. Its members are the exchange's targets, and the order of its DoDataExchange
 * calls is the order in which fields are read. Its text-changed handler counts notifications, so
 * tests can tell written values from typed ones. Message boxes are closed, captured or recorded
 * through the test support, so no run waits for input.
 */
#include "support/gui_test_support.h"
#include "ui/data_exchange.h"
#include "ui/dialog.h"
#include "ui/dialog_units.h"
#include "ui/ending.h"
#include "ui/message_box.h"
#include "ui/text_convert.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// The "Fran\xE7" "ais" literal is split because "a" is a hex digit and would otherwise extend the
// \xE7 escape. The label carrying kGroupStart ends the two-button radio group. The multi-line edit
// has kWantReturn so that Return types a line break instead of pressing OK.
constexpr ControlTemplate kControls[] = {
    {1010, ControlKind::RadioButton, "English", 10, 5, 40, 10, ui::kGroupStart},
    {1011, ControlKind::RadioButton,
     "Fran\xE7"
     "ais",
     10, 16, 40, 10},
    {1000, ControlKind::LeftText, "Label", 60, 5, 80, 8, ui::kGroupStart},
    {1055, ControlKind::Edit, "", 10, 30, 40, 12},
    {1079, ControlKind::Edit, "", 60, 30, 40, 12},
    {1044, ControlKind::DropDownList, "", 10, 50, 100, 60},
    {1053, ControlKind::Edit, "", 10, 70, 100, 30, ui::kMultiLine | ui::kWantReturn},
    {1, ControlKind::PushButton, "OK", 120, 110, 50, 14, ui::kDefaultButton},
    {2, ControlKind::PushButton, "Cancel", 60, 110, 50, 14},
};

constexpr ui::DialogTemplate kTemplate{900, 180, 130, "Test", kControls};

// A small page with members for each kind of exchange.
class TestPage : public ui::CDialog {
public:
    // Counts text changes on the quantity edit; the tests expect this to rise on typing but not on
    // UpdateData(false).
    TestPage() : CDialog(kTemplate) {
        OnTextChanged(1055, [this] { ++quantityChanges; });
    }
    std::uint32_t quantity = 7;
    std::string card = "12";
    std::string comments;
    // The radio value is a 0-based index from the group's first button, so 1 checks the second
    // button.
    int language = 1;
    int product = 1;
    int quantityChanges = 0;
    bool readOk = true;

    // Fields are read in this order, and a failed read stops the exchange, so the members listed
    // after a failing field keep their values.
    void DoDataExchange(ui::CDataExchange& dx) override {
        dx.Radio(1010, language);
        dx.Text(1055, quantity);
        dx.Text(1079, card);
        // When writing, this sets the line edit's maxLength to 4.
        dx.MaxChars(1079, card, 4);
        dx.ComboIndex(1044, product);
        dx.Text(1053, comments);
        dx.MaxChars(1053, comments, 10);
    }
    using CDialog::UpdateData;
};

// The page's pixel size is its template size of 180 × 130 converted by the DialogUnits of the
// page's own font; each control's rectangle is converted the same way.
TEST(WindowLayer, PlacesControlsInDialogUnitsOfItsFont) {
    TestPage page;
    const ui::DialogUnits units(page.font());
    EXPECT_EQ(page.size(), QSize(units.ToPixelsX(180), units.ToPixelsY(130)));
    const QRect edit = page.GetDlgItem(1055)->geometry();
    EXPECT_EQ(edit, units.ToPixels(10, 30, 40, 12));
    EXPECT_GT(units.BaseWidth(), 3.0);

    QFont larger = page.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    const ui::DialogUnits big(larger);
    // Doubling the point size must give well over 1.5 times the pixels for 100 units.
    EXPECT_GT(big.ToPixelsX(100), units.ToPixelsX(100) * 3 / 2)
        << "twice the font, about twice the page";
}

TEST(WindowLayer, ExchangeWritesWithoutNotifyingAndReadsBack) {
    TestPage page;
    // The combo box needs two items so that the product index 1 can be written.
    page.GetComboBox(1044)->addItems({"None", "Product"});
    ASSERT_TRUE(page.UpdateData(false));
    EXPECT_EQ(page.quantityChanges, 0) << "writing the members must not reach the handlers";
    EXPECT_EQ(page.GetDlgItemText(1055), "7");
    EXPECT_TRUE(qobject_cast<QRadioButton*>(page.GetDlgItem(1011))->isChecked());
    EXPECT_EQ(qobject_cast<QLineEdit*>(page.GetDlgItem(1079))->maxLength(), 4);

    // The key click lands after the written "7", so the read gives 75.
    QTest::keyClicks(page.GetDlgItem(1055), "5");
    EXPECT_EQ(page.quantityChanges, 1) << "typing reaches the handler";
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.quantity, 75u);
    EXPECT_EQ(page.product, 1);
}

// Value 2 names no button in a two-button group, so both are unchecked, and reading back with
// nothing checked gives −1.
TEST(WindowLayer, RadioValueOutsideTheGroupUnchecksAll) {
    TestPage page;
    page.language = 2;
    page.UpdateData(false);
    EXPECT_FALSE(qobject_cast<QRadioButton*>(page.GetDlgItem(1010))->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(page.GetDlgItem(1011))->isChecked());
    page.UpdateData(true);
    EXPECT_EQ(page.language, -1);
}

TEST(WindowLayer, FailedNumberStopsTheExchangeWithTheFieldMessage) {
    TestPage page;
    page.show();
    page.UpdateData(false);
    qobject_cast<QLineEdit*>(page.GetDlgItem(1055))->setText("abc");
    qobject_cast<QLineEdit*>(page.GetDlgItem(1079))->setText("99");
    QString message;
    // The failed read shows a modal box; this captures its text and closes it so that UpdateData
    // can return.
    gui_test::CloseNextMessageBox(&message);
    EXPECT_FALSE(page.UpdateData(true));
    EXPECT_EQ(message, QStringLiteral("Veuillez entrer un entier positif."));
    EXPECT_EQ(page.quantity, 7u);
    EXPECT_EQ(page.card, "12") << "members after the failing one keep their values";
    // The failing field is left with its text selected for correction.
    EXPECT_EQ(qobject_cast<QLineEdit*>(page.GetDlgItem(1055))->selectedText(), "abc");
}

TEST(WindowLayer, RecorderTakesTheMessagesInsteadOfBoxes) {
    TestPage page;
    page.show();
    page.UpdateData(false);
    qobject_cast<QLineEdit*>(page.GetDlgItem(1055))->setText("abc");
    // While the recorder exists, the field message and MessageBox are recorded instead of shown.
    // The field message carries the application name as caption, and the byte \xE7 arrives as ç.
    ui::MessageRecorder recorder;
    EXPECT_FALSE(page.UpdateData(true));
    page.MessageBox("Fran\xE7"
                    "ais",
                    "Caption");
    ASSERT_EQ(recorder.Messages().size(), 2u);
    EXPECT_EQ(recorder.Messages()[0].kind, ui::MessageKind::Warning);
    EXPECT_EQ(recorder.Messages()[0].text, QStringLiteral("Veuillez entrer un entier positif."));
    EXPECT_EQ(recorder.Messages()[0].caption, QApplication::applicationName());
    EXPECT_EQ(recorder.Messages()[1].kind, ui::MessageKind::Information);
    EXPECT_EQ(recorder.Messages()[1].text, QStringLiteral("Fran\u00e7ais"));
    EXPECT_EQ(recorder.Messages()[1].caption, QStringLiteral("Caption"));
    EXPECT_EQ(gui_test::OpenMessageBox(), nullptr);
}

struct UnsignedCase {
    const char* name;
    const char* text;
    bool ok;
    std::uint32_t value;
};

class UnsignedField : public testing::TestWithParam<UnsignedCase> {};

TEST_P(UnsignedField, ParsesAsTheFieldCheckDoes) {
    // Starting at 123 shows that a rejected text leaves the value untouched.
    std::uint32_t value = 123;
    EXPECT_EQ(ui::ParseUnsignedField(GetParam().text, value), GetParam().ok);
    EXPECT_EQ(value, GetParam().value);
}

// Blanks around the number, a plus sign and leading zeros are accepted. A number beyond 32 bits is
// clamped to 4294967295 and still counts as valid. Empty text, a minus sign, letters and inner
// blanks are rejected.
INSTANTIATE_TEST_SUITE_P(Table, UnsignedField,
                         testing::Values(UnsignedCase{"Plain", "42", true, 42},
                                         UnsignedCase{"LeadingZero", "02", true, 2},
                                         UnsignedCase{"Blanks", " \t3 ", true, 3},
                                         UnsignedCase{"Plus", "+8", true, 8},
                                         UnsignedCase{"Huge", "99999999999", true, 4294967295u},
                                         UnsignedCase{"Empty", "", false, 123},
                                         UnsignedCase{"Minus", "-1", false, 123},
                                         UnsignedCase{"Letters", "1a", false, 123},
                                         UnsignedCase{"InnerBlank", "1 2", false, 123}),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit is 10: "abcd" takes 4 and the line break takes 2, which leaves 4 for "efgh", so "ij"
// is refused.
TEST(WindowLayer, MultiLineLimitCountsLineBreaksAsTwo) {
    TestPage page;
    page.UpdateData(false);
    auto* edit = qobject_cast<QPlainTextEdit*>(page.GetDlgItem(1053));
    QTest::keyClicks(edit, "abcd");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "efghij");
    EXPECT_EQ(page.GetDlgItemText(1053), "abcd\r\nefgh");
}

// Bytes above 0x7F reach the control as Windows-1252 characters and come back as the same bytes. A
// character outside that code page reads back as "?".
TEST(WindowLayer, TextsCrossTheBoundaryInWindows1252) {
    TestPage page;
    page.SetDlgItemText(1000, "Pr\xE9nom \x80");
    EXPECT_EQ(page.GetDlgItemText(1000), "Pr\xE9nom \x80");
    qobject_cast<QLineEdit*>(page.GetDlgItem(1079))->setText(QStringLiteral("\u0416\u00e9"));
    EXPECT_EQ(page.GetDlgItemText(1079), "?\xE9");
}

struct EndCase {
    const char* name;
    std::function<void(TestPage&)> act;
    int code;
};

class ModalRun : public testing::TestWithParam<EndCase> {};

TEST_P(ModalRun, EndsWithTheRightCode) {
    TestPage page;
    // WhenShown runs the action once the page is shown, so it acts inside DoModal's loop.
    gui_test::WhenShown(&page, [&page] { GetParam().act(page); });
    EXPECT_EQ(page.DoModal(), GetParam().code);
}

TEST(WindowLayer, EndingFromOutsideClosesThePageUnderItsMessageBoxAndAsksNothing) {
    TestPage page;
    bool boxWasOpen = false;
    gui_test::WhenShown(&page, [&page, &boxWasOpen] {
        // Queued at zero delay, this runs inside the message box's own loop, after the box is
        // open.
        QTimer::singleShot(0, [&boxWasOpen] {
            boxWasOpen = gui_test::OpenMessageBox() != nullptr;
            ui::EndFromOutside();
        });
        page.MessageBox("Zip Code missing...", "Missing");
    });
    EXPECT_EQ(page.DoModal(), 2);
    EXPECT_TRUE(boxWasOpen);
    EXPECT_EQ(gui_test::OpenMessageBox(), nullptr);

    // While the ending is in effect, MessageBox returns without showing a box. ClearEnding resets
    // that state so later tests show boxes again.
    TestPage later;
    gui_test::WhenShown(&later, [&later] {
        later.MessageBox("not shown while the program ends", "Missing");
        later.close();
    });
    EXPECT_EQ(later.DoModal(), 2) << "no box held the page up";
    ui::ClearEnding();
}

// Escape, the close box and Cancel end the run with 2. Return in the single-line edit presses the
// default OK button, giving 1.
INSTANTIATE_TEST_SUITE_P(
    Endings, ModalRun,
    testing::Values(
        EndCase{"Escape", [](TestPage& p) { QTest::keyClick(&p, Qt::Key_Escape); }, 2},
        EndCase{"CloseBox", [](TestPage& p) { p.close(); }, 2},
        EndCase{"CancelButton",
                [](TestPage& p) { qobject_cast<QPushButton*>(p.GetDlgItem(2))->click(); }, 2},
        EndCase{"EnterPressesDefault",
                [](TestPage& p) { QTest::keyClick(p.GetDlgItem(1079), Qt::Key_Return); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
