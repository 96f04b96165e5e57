// A text taller than its room pushes the rows below it down and the page
// grows, no further than the screen allows.

#include "ui/dialog.h"
#include "ui/page_reflow.h"
#include "ui/static_text.h"

#include <QScreen>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

constexpr int kText = 0;
constexpr int kBeside = 1;
constexpr int kBelow = 2;
constexpr int kBelowAside = 3;
// The five indices follow the order of the rectangles SmallPage passes, so each names one control
// for Shift and Place.
constexpr int kButton = 4;

// The text occupies y 10 to 29 and the next row starts at 40, which leaves 10 pixels of free room
// below the text inside a 200-high page; the button sits at 170 to 183.
ui::PageReflow SmallPage() {
    return ui::PageReflow({QRect(10, 10, 100, 20),   // the text
                           QRect(120, 10, 60, 12),   // beside it, in its row
                           QRect(10, 40, 100, 12),   // below it
                           QRect(120, 40, 60, 12),   // in the next row, not under the text
                           QRect(120, 170, 60, 14)}, // a button at the bottom
                          QSize(200, 200), 4);
}

struct ReflowCase {
    const char* name;
    int neededHeight;
    int maximumHeight;
    int textHeight;
    int shiftBelow; // of every control below the text
    int pageHeight;
};

// Used as the maximum height when a case puts no screen limit on the page.
constexpr int kAnyHeight = std::numeric_limits<int>::max();

// Traced from the numbers: needing 30 only fills the room up to the next row, 10 + 30 = 40.
// Needing 50 pushes by 30, which keeps the 10-pixel gap, since 60 + 10 = 70 = 40 + 30. With a
// limit of 210, the push stops at 10 and the text takes 20 + 10 + 10 = 40. A limit at or below 200
// allows no push, so the text keeps only its 30.
const ReflowCase kReflowCases[] = {
    {"FitsItsRectangle", 20, kAnyHeight, 20, 0, 200},
    {"TakesTheFreeSpaceBelow", 30, kAnyHeight, 30, 0, 200},
    {"PushesTheRowsBelowDownKeepingTheGap", 50, kAnyHeight, 50, 30, 230},
    {"StopsWhereTheScreenEnds", 50, 210, 40, 10, 210},
    {"PageAsTallAsTheScreenDoesNotGrow", 50, 200, 30, 0, 200},
    {"PageTallerThanTheScreenDoesNotGrow", 50, 150, 30, 0, 200},
};

class Reflow : public testing::TestWithParam<ReflowCase> {};

TEST_P(Reflow, GrowsTheTextAndMovesWhatLiesBelow) {
    const ReflowCase& c = GetParam();
    ui::PageReflow page = SmallPage();
    page.SetMaximumHeight(c.maximumHeight);
    // Grow receives the text's own template rectangle and returns the rectangle it grants; the
    // expected rectangle keeps the text's top, left and width.
    const QRect grown = page.Grow(kText, page.Place(kText), c.neededHeight);
    EXPECT_EQ(grown, QRect(10, 10, 100, c.textHeight));
    EXPECT_EQ(page.Shift(kText), 0);
    EXPECT_EQ(page.Shift(kBeside), 0) << "a control in the text's row stays";
    EXPECT_EQ(page.Shift(kBelow), c.shiftBelow);
    EXPECT_EQ(page.Shift(kBelowAside), c.shiftBelow) << "the next row moves as a whole";
    EXPECT_EQ(page.Shift(kButton), c.shiftBelow);
    EXPECT_EQ(page.PageHeight(), c.pageHeight);
    // bottom() is the last pixel row, so the text's last row must lie above the first row of the
    // shifted control below.
    EXPECT_LE(grown.bottom(), page.Place(kBelow).top() + page.Shift(kBelow) - 1)
        << "the text never covers the control below it";
}

INSTANTIATE_TEST_SUITE_P(Cases, Reflow, testing::ValuesIn(kReflowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Growing to 80 pushes by 60, so the page is 260. Asking for 12 afterwards returns the template
// rectangle, which is never smaller than its height of 20, and removes the push entirely.
TEST(Reflow, AShorterTextGivesTheRoomBack) {
    ui::PageReflow page = SmallPage();
    page.Grow(kText, page.Place(kText), 80);
    ASSERT_EQ(page.PageHeight(), 260);
    EXPECT_EQ(page.Grow(kText, page.Place(kText), 12), page.Place(kText));
    EXPECT_EQ(page.Shift(kButton), 0);
    EXPECT_EQ(page.PageHeight(), 200);
    EXPECT_EQ(page.Push(kText), 0);
}

// Both texts share a row. The first grows to 50 and pushes by 30, taking the page from 100 to 130.
// That leaves the second text 10 pixels of push beyond its own 10 of free room: 20 + 10 + 10 = 40,
// with the page at the limit of 140.
TEST(Reflow, TextsThatPushTogetherShareTheScreensRoom) {
    ui::PageReflow page({QRect(10, 10, 80, 20), QRect(100, 10, 80, 20), QRect(10, 40, 100, 12)},
                        QSize(200, 100), 4);
    page.SetMaximumHeight(140);
    const QRect first = page.Grow(0, page.Place(0), 50);
    const QRect second = page.Grow(1, page.Place(1), 50);
    EXPECT_EQ(first.height(), 50);
    EXPECT_EQ(second.height(), 40) << "what the screen has left";
    EXPECT_EQ(page.PageHeight(), 140);
    // The control below must clear whichever of the two texts reaches lower.
    const int below = page.Place(2).top() + page.Shift(2);
    EXPECT_GE(below, first.top() + first.height());
    EXPECT_GE(below, second.top() + second.height());
}

// A template whose next control starts inside the text's lower half (the
// rectangles overlapping by a unit) still gets that control pushed clear.
TEST(Reflow, AControlStartingInTheTextsLowerHalfIsPushedClear) {
    ui::PageReflow page({QRect(10, 10, 100, 20), QRect(10, 28, 100, 12)}, QSize(200, 100), 4);
    const QRect grown = page.Grow(0, page.Place(0), 30);
    // The control starts 18 below the text's top, so a 30-high text needs it moved 12. The overlap
    // is not kept as a gap, and the two end up touching.
    EXPECT_EQ(page.Shift(1), 30 - 18);
    EXPECT_EQ(grown.top() + grown.height(), page.Place(1).top() + page.Shift(1));
}

} // namespace

// The same on a page of real widgets: a text growing on a shown page.
namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// These are in dialog units. Control 1001 starts hidden, the edit 1055 sits under the text, and
// the button stays at the page's bottom.
constexpr ControlTemplate kGrowingControls[] = {
    {1000, ControlKind::LeftText, "Short", 10, 10, 100, 8},
    {1001, ControlKind::LeftText, "Hidden", 120, 10, 50, 8, ui::kHidden},
    {1055, ControlKind::Edit, "", 10, 24, 60, 12},
    {1, ControlKind::PushButton, "OK", 120, 60, 50, 14, ui::kDefaultButton},
};

constexpr ui::DialogTemplate kGrowingTemplate{901, 180, 80, "Growing", kGrowingControls};

// Gives count words joined by single spaces, with no trailing blank.
QString Words(int count) {
    return QStringLiteral("word ").repeated(count).trimmed();
}

TEST(PageReflow, APageGrowsForALongTextAndShrinksBackForAShortOne) {
    ui::CDialog page(kGrowingTemplate);
    page.show();
    const QSize templateSize = page.size();
    const QRect edit = page.GetDlgItem(1055)->geometry();
    auto* text = qobject_cast<ui::CStaticText*>(page.GetDlgItem(1000));

    // Sixty words need more lines than the template's 8 units. The page grows only in height, and
    // the edit moves straight down below the text.
    page.SetDlgItemText(1000, Words(60).toStdString());
    EXPECT_FALSE(text->IsShortened());
    EXPECT_LE(text->WholeHeightForWidth(text->width()), text->height());
    EXPECT_GT(page.height(), templateSize.height());
    EXPECT_EQ(page.width(), templateSize.width());
    EXPECT_GE(page.GetDlgItem(1055)->y(), text->geometry().bottom());
    EXPECT_EQ(page.GetDlgItem(1055)->x(), edit.x());
    EXPECT_LE(page.GetDlgItem(1)->geometry().bottom(), page.height());

    // The short text returns the template size and the edit's exact rectangle, so the growth is
    // fully undone.
    page.SetDlgItemText(1000, "Short");
    EXPECT_EQ(page.size(), templateSize);
    EXPECT_EQ(page.GetDlgItem(1055)->geometry(), edit);
}

TEST(PageReflow, ATextTheScreenCannotHoldIsShortenedWithItsWholeTextAsToolTip) {
    ui::CDialog page(kGrowingTemplate);
    page.show();
    // Twenty thousand words are more than any available screen height can show, so the page stops
    // at the screen, and the text is shortened rather than running over the edit.
    const QString whole = Words(20000);
    page.SetDlgItemText(1000, whole.toStdString());
    auto* text = qobject_cast<ui::CStaticText*>(page.GetDlgItem(1000));
    EXPECT_LE(page.height(), page.screen()->availableGeometry().height());
    EXPECT_TRUE(text->IsShortened());
    EXPECT_EQ(text->toolTip(), whole);
    EXPECT_FALSE(text->geometry().intersects(page.GetDlgItem(1055)->geometry()));
}

TEST(PageReflow, APageGrowingPastTheScreensBottomMovesUp) {
    ui::CDialog page(kGrowingTemplate);
    page.show();
    const QRect area = page.screen()->availableGeometry();
    // QRect's bottom() is top + height − 1, so this places the frame's last row on the available
    // area's last row, leaving no room to grow downwards.
    page.move(area.left(), area.bottom() - page.frameGeometry().height() + 1);
    const int templateHeight = page.height();
    page.SetDlgItemText(1000, Words(200).toStdString());
    EXPECT_GT(page.height(), templateHeight);
    EXPECT_LE(page.frameGeometry().bottom(), area.bottom());
    EXPECT_GE(page.frameGeometry().top(), area.top());
}

// Text set on a hidden control changes nothing. Showing it grows the page to hold the whole text,
// and hiding it returns the template size.
TEST(PageReflow, AHiddenTextTakesRoomOnlyOnceItShows) {
    ui::CDialog page(kGrowingTemplate);
    page.show();
    const QSize templateSize = page.size();
    page.SetDlgItemText(1001, Words(40).toStdString());
    EXPECT_EQ(page.size(), templateSize);
    page.GetDlgItem(1001)->show();
    EXPECT_GT(page.height(), templateSize.height());
    EXPECT_FALSE(qobject_cast<ui::CStaticText*>(page.GetDlgItem(1001))->IsShortened());
    page.GetDlgItem(1001)->hide();
    EXPECT_EQ(page.size(), templateSize);
}

} // namespace
