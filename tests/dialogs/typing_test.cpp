// What the customer types or pastes reaches the form as shown: characters
// the files cannot keep are refused where they are typed, a pasted card
// number fills the groups, and an amount is read whole or not at all.

#include "app/form_data.h"
#include "app/preferences_file.h"
#include "dialogs/address_dlg.h"
#include "dialogs/order_dlg.h"
#include "support/page_test_support.h"
#include "support/scratch_dir.h"
#include "ui/text_convert.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

using page_test::Click;
using page_test::Edit;
using page_test::RunPage;
using page_test::Type;

// Control ids on the address and order pages that these tests drive.
constexpr int kForename = 1031;
constexpr int kComments = 1053;
// The four card-number groups, left to right; card cases index into this array.
constexpr int kIdCardGroup[] = {1079, 1080, 1081, 1082};
constexpr int kIdOtherAmount[] = {1066, 1075};
constexpr int kIdTotal = 1077;
constexpr int kIdSave = 1016;
constexpr int kIdCardWarning = 2001;

// The one product the order fixture installs through ScopedCatalog.
const std::vector<page_test::Product> kProducts = {{7, 1999, false, "Zelvo Draw", "Drawing"}};

// Pasting goes through the clipboard, as Ctrl+V does.
void Paste(QLineEdit* edit, const QString& text) {
    // Selecting all first makes the paste replace the edit's whole text rather than insert at the
    // cursor. Processing events afterwards delivers queued work before the caller asserts.
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    edit->paste();
    QCoreApplication::processEvents();
}

struct TypedCase {
    const char* name;
    const char* utf8; // typed or pasted
    bool paste;
    // Compared byte for byte with GetDlgItemText, so these are single-byte codes, not UTF-8.
    const char* kept;    // Windows-1252, what the edit holds afterwards
    const char* refused; // UTF-8, the character its tool tip names; "" for none
    // Page language written into g_form before the page is built; only FrenchNote sets 1.
    int language = 0;
};

class TypedText : public testing::TestWithParam<TypedCase> {
protected:
    // Resets the global form so one case's language or fields cannot carry into the next.
    void SetUp() override { g_form = FormData{}; }
};

TEST_P(TypedText, HoldsWhatTheFilesKeepAndNamesWhatItRefused) {
    const TypedCase& row = GetParam();
    g_form.language = row.language;
    CAddressDlg page;
    RunPage<CAddressDlg>(page, [&row](CAddressDlg& p) {
        QLineEdit* edit = Edit(p, kForename);
        const QString text = QString::fromUtf8(row.utf8);
        if (row.paste) {
            Paste(edit, text);
        } else {
            // When every code point is one UTF-16 unit, the text is split into single characters
            // and inserted one at a time, as typing would. Otherwise the whole string goes in at
            // once, so a surrogate pair is never cut into halves.
            for (const QString& c : text.toUcs4().size() == text.size()
                                        ? text.split(QString(), Qt::SkipEmptyParts)
                                        : QStringList{text})
                edit->insert(c);
        }
        EXPECT_EQ(p.GetDlgItemText(kForename), row.kept);
        const QString refused = QString::fromUtf8(row.refused);
        // With nothing refused the tool tip must stay empty. Otherwise it has to name the refused
        // character, and the accessible description must carry the same note.
        if (refused.isEmpty()) {
            EXPECT_TRUE(edit->toolTip().isEmpty()) << edit->toolTip().toStdString();
        } else {
            EXPECT_TRUE(edit->toolTip().contains(refused)) << edit->toolTip().toStdString();
            EXPECT_EQ(edit->accessibleDescription(), edit->toolTip());
        }
    });
}

// Typed and pasted input differ: typing "Ann" plus a refused letter keeps "Ann", while a paste
// with one refused character leaves the field empty. A base letter plus a combining mark is kept
// as one precomposed letter. A tab is named by its code point.
INSTANTIATE_TEST_SUITE_P(
    Edits, TypedText,
    testing::Values(
        TypedCase{"LatinOne", "Zo\xC3\xAB", false, "Zo\xEB", ""},
        TypedCase{
            "WindowsExtras",
            "\xE2\x82\xAC \xC5\x93 \xC5\xA0 \xE2\x80\x9C\xE2\x80\x9D \xE2\x80\x93 \xE2\x80\x94",
            true, "\x80 \x9C \x8A \x93\x94 \x96 \x97", ""},
        TypedCase{"CombiningMarkBecomesOneLetter", "Zoe\xCC\x88", true, "Zo\xEB", ""},
        TypedCase{"PolishPasteRefusedWhole", "\xC5\x81ukasz", true, "", "\xC5\x81"},
        TypedCase{"PolishTypedLetterRefused", "Ann\xC5\x81", false, "Ann", "\xC5\x81"},
        TypedCase{"Greek", "\xCE\x96\xCF\x89\xCE\xAE", true, "", "\xCE\x96"},
        TypedCase{"Japanese", "\xE6\xA0\xAA\xE5\xBC\x8F\xE4\xBC\x9A\xE7\xA4\xBE", true, "",
                  "\xE6\xA0\xAA"},
        TypedCase{"Emoji", "Ann \xF0\x9F\x98\x80", true, "", "\xF0\x9F\x98\x80"},
        TypedCase{"PastedTab", "Ann\tLee", true, "", "U+0009"},
        TypedCase{"FrenchNote", "\xC5\x81ukasz", true, "", "\xC5\x81", 1}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

TEST(TypedText, TheNoteSpeaksThePagesLanguage) {
    g_form = FormData{};
    // Language 0 and then 1 are set before each page is built. The note must contain the French
    // fragment only for language 1.
    for (int language : {0, 1}) {
        g_form.language = language;
        CAddressDlg page;
        QString note;
        RunPage<CAddressDlg>(page, [&note](CAddressDlg& p) {
            Paste(Edit(p, kForename), QStringLiteral("\u0141"));
            note = Edit(p, kForename)->toolTip();
        });
        EXPECT_EQ(note.contains(QStringLiteral("caract")), language == 1) << note.toStdString();
    }
}

// Accepted characters survive the save click and a write and read of the preferences file
// unchanged, and a refused paste leaves its field empty. The other fields are typed in before the
// save click.
TEST(TypedText, KeptTextRoundTripsThroughThePreferencesFile) {
    ScratchDir scratch;
    g_form = FormData{};
    CAddressDlg page;
    RunPage<CAddressDlg>(page, [](CAddressDlg& p) {
        Paste(Edit(p, kForename), QString::fromUtf8("Zo\xC3\xAB \xE2\x80\x9C\xC5\x93\xE2\x80\x9D"));
        Paste(Edit(p, kForename + 1), QString::fromUtf8("\xC5\x81ukasz")); // refused: nothing lands
        Type(p.GetDlgItem(1030), QStringLiteral("Lee"));
        Type(p.GetDlgItem(1033), QStringLiteral("1 High Street"));
        Type(p.GetDlgItem(1035), QStringLiteral("75001"));
        Type(p.GetDlgItem(1036), QStringLiteral("Paris"));
        Type(p.GetDlgItem(1009), QStringLiteral("ann@example.com"));
        Click(p, 1016);
    });
    const auto path = scratch.Path() / "typed.prefs";
    ASSERT_TRUE(SavePreferencesFile(path, g_form).ok);
    FormData loaded{};
    // LoadPreferencesFile returns a byte count, so zero marks a failed read.
    ASSERT_GT(LoadPreferencesFile(path, loaded), 0u);
    EXPECT_EQ(PStrText(loaded.forename), "Zo\xEB \x93\x9C\x94");
    EXPECT_EQ(PStrText(loaded.name), "Lee");
}

class OrderTyping : public testing::Test {
protected:
    void SetUp() override {
        g_form = FormData{};
        g_form.productIndex[0] = 1;
        g_form.quantity[0] = 1;
    }
    // A member, so the catalogue stays installed for the whole test.
    page_test::ScopedCatalog m_catalog{kProducts, 0};
};

struct CardCase {
    const char* name;
    // Index into kIdCardGroup of the group that receives the paste; focused indexes the same
    // array.
    int group;
    const char* pasted;
    const char* groups[4]; // afterwards
    int focused;           // the group holding the focus afterwards
};

class CardPasteOnPage : public OrderTyping, public testing::WithParamInterface<CardCase> {};

TEST_P(CardPasteOnPage, FillsTheGroupsAndMovesOn) {
    const CardCase& row = GetParam();
    COrderDlg page;
    RunPage<COrderDlg>(page, [&row](COrderDlg& p) {
        p.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p)) << "focus needs an active window";
        // A "9" typed into the first group shows refused pastes leaving the earlier text alone. A
        // paste into group 0 replaces it, since Paste selects all first.
        Type(p.GetDlgItem(kIdCardGroup[0]), QStringLiteral("9"));
        Paste(Edit(p, kIdCardGroup[row.group]), QString::fromLatin1(row.pasted));
        QCoreApplication::processEvents();
        for (int group = 0; group < 4; ++group)
            EXPECT_EQ(p.GetDlgItemText(kIdCardGroup[group]), row.groups[group]) << group;
        EXPECT_EQ(QApplication::focusWidget(), Edit(p, kIdCardGroup[row.focused]));
    });
}

// A paste fills the groups from the one it lands in onward and moves focus past them.
// EightIntoThird fills groups 2 and 3 and leaves focus on 3. SixteenIntoThird is refused because
// two groups hold only eight digits, nineteen digits are too many for all four, and letters are
// refused. Blanks and dashes are dropped.
INSTANTIATE_TEST_SUITE_P(
    Pastes, CardPasteOnPage,
    testing::Values(
        CardCase{"BlanksIntoFirst", 0, "4111 1111 1111 1111", {"4111", "1111", "1111", "1111"}, 3},
        CardCase{"DashesIntoFirst", 0, "4111-1111-1111-1111", {"4111", "1111", "1111", "1111"}, 3},
        CardCase{"EightIntoThird", 2, "4111 1111", {"9", "", "4111", "1111"}, 3},
        CardCase{"SixteenIntoThirdRefused", 2, "4111 1111 1111 1111", {"9", "", "", ""}, 2},
        CardCase{"NineteenRefused", 0, "4111111111111111111", {"9", "", "", ""}, 0},
        CardCase{"LettersRefused", 1, "41a1", {"9", "", "", ""}, 1},
        CardCase{"GroupOnly", 1, "12 34", {"9", "1234", "", ""}, 2}),
    [](const testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

// Four typed digits move focus on. Save stays disabled, and its tool tip names group 2, the first
// empty one counted from 1. Pasting twelve digits into group 1 fills the rest and enables Save
// even though the card warning shows. Replacing group 3 with 1111 hides the warning, and the typed
// groups reach g_form on save.
TEST_F(OrderTyping, TypingTheFourthDigitMovesOnAndSaveSaysWhichGroupIsMissing) {
    COrderDlg page;
    RunPage<COrderDlg>(page, [](COrderDlg& p) {
        p.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p)) << "focus needs an active window";
        Edit(p, kIdCardGroup[0])->setFocus();
        QTest::keyClicks(Edit(p, kIdCardGroup[0]), "4111");
        EXPECT_EQ(QApplication::focusWidget(), Edit(p, kIdCardGroup[1]));
        EXPECT_FALSE(p.IsDlgItemEnabled(kIdSave));
        EXPECT_TRUE(p.GetDlgItem(kIdSave)->toolTip().contains(QStringLiteral("2")));
        Paste(Edit(p, kIdCardGroup[1]), QStringLiteral("1111 1111 1112"));
        EXPECT_TRUE(p.IsDlgItemEnabled(kIdSave)) << "a doubtful number is never refused";
        EXPECT_TRUE(p.GetDlgItem(kIdCardWarning)->isVisibleTo(&p));
        Paste(Edit(p, kIdCardGroup[3]), QStringLiteral("1111"));
        EXPECT_FALSE(p.GetDlgItem(kIdCardWarning)->isVisibleTo(&p));
        Click(p, kIdSave);
    });
    EXPECT_EQ(PStrText(g_form.cardGroup[0]), "4111");
    EXPECT_EQ(PStrText(g_form.cardGroup[3]), "1111");
}

struct AmountCase {
    const char* name;
    const char* text;
    bool paste;
    const char* shown; // what the edit holds
    bool readable;
    // Stored in hundredths: "12,50" gives 1250 and "-5" gives -500.
    std::int32_t stored; // when readable
};

class AmountOnPage : public OrderTyping, public testing::WithParamInterface<AmountCase> {};

TEST_P(AmountOnPage, IsReadAsShownOrHoldsUpSave) {
    const AmountCase& row = GetParam();
    COrderDlg page;
    RunPage<COrderDlg>(page, [&row](COrderDlg& p) {
        // All four card groups are filled first, so Save's state depends only on the amount.
        for (int id : kIdCardGroup)
            Type(p.GetDlgItem(id), QStringLiteral("4111"));
        if (row.paste)
            Paste(Edit(p, kIdOtherAmount[0]), QString::fromLatin1(row.text));
        else
            Type(p.GetDlgItem(kIdOtherAmount[0]), QString::fromLatin1(row.text));
        EXPECT_EQ(p.GetDlgItemText(kIdOtherAmount[0]), row.shown);
        EXPECT_EQ(p.IsDlgItemEnabled(kIdSave), row.readable);
        EXPECT_EQ(Edit(p, kIdOtherAmount[0])->toolTip().isEmpty(), row.readable);
        EXPECT_EQ(p.GetDlgItem(kIdSave)->toolTip().isEmpty(), row.readable);
        // An unreadable amount shows no figure as the total: its text must begin with the 0x97
        // byte.
        if (!row.readable) {
            EXPECT_EQ(p.GetDlgItemText(kIdTotal).rfind("\x97", 0), 0u) << "no total is shown";
        }
        Click(p, kIdSave);
    });
    if (row.readable) {
        // The field is stored big-endian, and the cast back to signed lets negative amounts
        // compare.
        EXPECT_EQ(static_cast<std::int32_t>(LoadBigEndian(g_form.other[0].otherAmount)),
                  row.stored);
    }
}

// "1,234" and "1.234" could be thousands or decimals, so both are unreadable, as are three
// decimals. A pasted exponent or hex form is refused whole and leaves "0.00", while typing "1e3"
// keeps only its digits, "13", stored as 1300.
INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountOnPage,
    testing::Values(AmountCase{"CommaThousands", "1,234.56", true, "1,234.56", true, 123456},
                    AmountCase{"PointThousands", "1.234,56", false, "1.234,56", true, 123456},
                    AmountCase{"BlankThousands", "1 234,56", true, "1 234,56", true, 123456},
                    AmountCase{"ApostropheThousands", "1'234.56", false, "1'234.56", true, 123456},
                    AmountCase{"CommaDecimals", "12,50", false, "12,50", true, 1250},
                    AmountCase{"Negative", "-5", false, "-5", true, -500},
                    AmountCase{"AmbiguousComma", "1,234", false, "1,234", false, 0},
                    AmountCase{"AmbiguousPoint", "1.234", true, "1.234", false, 0},
                    AmountCase{"ThreeDecimals", "1234.567", false, "1234.567", false, 0},
                    AmountCase{"ExponentPasteRefused", "1e3", true, "0.00", true, 0},
                    AmountCase{"ExponentTypedKeepsDigits", "1e3", false, "13", true, 1300},
                    AmountCase{"HexPasteRefused", "0x10", true, "0.00", true, 0}),
    [](const testing::TestParamInfo<AmountCase>& info) { return std::string(info.param.name); });

} // namespace
