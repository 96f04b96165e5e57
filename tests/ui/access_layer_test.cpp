// The window layer's parts for readers of every kind: contrast, button
// letters, shortened static texts and drop-down lists.

#include "support/case_names.h"
#include "ui/button_letter.h"
#include "ui/contrast.h"
#include "ui/drop_down_list.h"
#include "ui/static_text.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct ContrastCase {
    const char* name;
    QColor a;
    QColor b;
    double ratio;
};

const ContrastCase kContrastCases[] = {
    {"BlackOnWhite", QColor(0, 0, 0), QColor(255, 255, 255), 21.0},
    {"SameColour", QColor(153, 204, 255), QColor(153, 204, 255), 1.0},
    {"PureRedOnLightBlue", QColor(255, 0, 0), QColor(153, 204, 255), 2.37},
    {"DarkRedOnLightBlue", QColor(170, 0, 0), QColor(153, 204, 255), 4.59},
    {"WhiteOnLightYellow", QColor(255, 255, 255), QColor(255, 255, 204), 1.03},
    {"BlackOnLightYellow", QColor(0, 0, 0), QColor(255, 255, 204), 20.43},
};

class Contrast : public testing::TestWithParam<ContrastCase> {};

TEST_P(Contrast, RatioAsTheGuidelinesMeasureIt) {
    const ContrastCase& c = GetParam();
    EXPECT_NEAR(ui::ContrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(ui::ContrastRatio(c.b, c.a), c.ratio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, Contrast, testing::ValuesIn(kContrastCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadableTextColour, DarkOnLightBandsAndLightOnDarkOnes) {
    EXPECT_EQ(ui::ReadableTextColour(QColor(255, 255, 204)), QColor(0, 0, 0));
    EXPECT_EQ(ui::ReadableTextColour(QColor(153, 204, 255)), QColor(0, 0, 0));
    EXPECT_EQ(ui::ReadableTextColour(QColor(0, 0, 128)), QColor(255, 255, 255));
}

TEST(StaticTextColours, ABandWithoutTextColourGetsTheReadableOneWhateverTheTheme) {
    QWidget page;
    QPalette dark = page.palette();
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    page.setPalette(dark);
    ui::CStaticText text(&page);
    text.SetColours(QColor(255, 255, 204), std::nullopt);
    EXPECT_EQ(text.TextColour(), QColor(0, 0, 0));
    text.SetColours(std::nullopt, std::nullopt);
    EXPECT_EQ(text.TextColour(), QColor(240, 240, 240)); // the page's again
}

struct LetterCase {
    const char* name;
    const char* text;
    char letter;
    const char* shown;
};

const LetterCase kLetterCases[] = {
    {"FirstLetter", "Quit", 'Q', "&Quit"},     {"EitherCase", "Annuler", 'a', "&Annuler"},
    {"LaterLetter", "Cancel", 'N', "Ca&ncel"}, {"TextAmpersandDoubled", "R&D", 'D', "R&&&D"},
    {"NoLetter", "Save...", 0, "Save..."},     {"LetterTheTextLacks", "???...", 'S', "???..."},
};

class ButtonLetters : public testing::TestWithParam<LetterCase> {};

TEST_P(ButtonLetters, MarkedAndReadBackWithoutTheMark) {
    const LetterCase& c = GetParam();
    const QString shown = ui::MarkLetter(QString::fromLatin1(c.text), c.letter);
    EXPECT_EQ(shown, QString::fromLatin1(c.shown));
    EXPECT_EQ(ui::UnmarkLetter(shown), QString::fromLatin1(c.text));
    const QChar expected = c.letter != 0 && std::string_view(c.shown) != c.text
                               ? QChar::fromLatin1(c.letter).toUpper()
                               : QChar();
    EXPECT_EQ(ui::MarkedLetter(shown), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonLetters, testing::ValuesIn(kLetterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShortenedStaticText, ATextTooLongForItsHeightEndsInAnEllipsisAndIsWholeInItsToolTip) {
    QWidget page;
    ui::CStaticText text(&page);
    const QString whole = QString(QStringLiteral("word ")).repeated(60).trimmed();
    text.SetPlainText(whole);
    const int line = text.fontMetrics().height();
    text.setGeometry(0, 0, 200, 2 * line + 2);
    text.FitToHeight(text.height());
    EXPECT_TRUE(text.IsShortened());
    EXPECT_TRUE(text.text().endsWith(QChar(0x2026)));
    EXPECT_LE(text.heightForWidth(text.width()), text.height() + 1);
    EXPECT_EQ(text.PlainText(), whole);
    EXPECT_EQ(text.toolTip(), whole);
    EXPECT_EQ(text.accessibleName(), whole);

    text.setGeometry(0, 0, 200, 40 * line);
    text.FitToHeight(text.height());
    EXPECT_FALSE(text.IsShortened());
    EXPECT_EQ(text.text(), whole);
    EXPECT_TRUE(text.toolTip().isEmpty());
}

TEST(DropDownList, AChoiceTooLongForTheClosedBoxIsShortenedWithAToolTip) {
    QWidget page;
    ui::CDropDownList list(&page);
    const QString longName = QString(QLatin1Char('W')).repeated(63);
    list.addItem(QStringLiteral("None"));
    list.addItem(longName);
    list.resize(120, list.sizeHint().height());
    EXPECT_EQ(list.ShownText(), QStringLiteral("None"));
    EXPECT_TRUE(list.toolTip().isEmpty());
    list.setCurrentIndex(1);
    EXPECT_NE(list.ShownText(), longName);
    EXPECT_TRUE(list.ShownText().endsWith(QChar(0x2026)));
    EXPECT_EQ(list.toolTip(), longName);
}

TEST(DropDownList, AReaderHearsItsNameWithTheChoiceAsItsValue) {
    QWidget page;
    ui::CDropDownList list(&page);
    list.addItem(QStringLiteral("01"));
    list.setAccessibleName(QStringLiteral("Expiry month"));
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->role(), QAccessible::ComboBox);
    EXPECT_EQ(described->text(QAccessible::Name), QStringLiteral("Expiry month"));
    EXPECT_EQ(described->text(QAccessible::Value), QStringLiteral("01"));
}

} // namespace
