// Every page readable in a light and a dark palette, and whole with the
// longest texts the catalogue and the form allow, at the usual and at twice
// the usual size: the page grows where a text needs it, and keeps the
// template's places where the texts fit.

#include "app/form_data.h"
#include "dialogs/order_dlg.h"
#include "dialogs/welcome_dlg.h"
#include "payload/page/email_dlg.h"
#include "store/catalog_file.h"
#include "support/page_test_support.h"
#include "ui/contrast.h"
#include "ui/dialog_units.h"
#include "ui/drop_down_list.h"
#include "ui/shared_resources.h"
#include "ui/static_text.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Dark counterpart to the light case: near-white text (235) on dark window, base and button
// colours, so every banded text is also checked against a background far from the light case's.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(32, 32, 32));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::Button, QColor(48, 48, 48));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    return dark;
}

// The application's palette or font for one test, the former one after it.
class ScopedLook {
public:
    // Keeps the application's palette and font for the destructor. Only the point size changes, so
    // a 9-point font becomes 18 points at scale 2.0. Shared resources are made again after the
    // change so they follow the palette and font now in force.
    ScopedLook(const QPalette& palette, double scale)
        : m_palette(QApplication::palette()), m_font(QApplication::font()) {
        QApplication::setPalette(palette);
        QFont font = m_font;
        font.setPointSizeF(m_font.pointSizeF() * scale);
        QApplication::setFont(font);
        ui::CreateSharedResources();
    }
    // Restores both and makes the shared resources again, so the next test starts from the former
    // look rather than this test's scaled font or dark colours.
    ~ScopedLook() {
        QApplication::setPalette(m_palette);
        QApplication::setFont(m_font);
        ui::CreateSharedResources();
    }
    // Not copyable, so the saved look is restored by one destructor rather than once per copy.
    ScopedLook(const ScopedLook&) = delete;
    ScopedLook& operator=(const ScopedLook&) = delete;

private:
    QPalette m_palette;
    QFont m_font;
};

// Names a palette for the test's name and builds the palette only when the test calls the
// function.
struct PaletteCase {
    const char* name;
    std::function<QPalette()> palette;
};

// The light case derives all its colour roles from one light grey through the QPalette
// constructor; the dark case sets its roles one by one.
const PaletteCase kPalettes[] = {
    {"Light", [] { return QPalette(QColor(240, 240, 240)); }},
    {"Dark", DarkPalette},
};

class ColouredTexts : public testing::TestWithParam<PaletteCase> {};

// Every text the page paints on a band of its own reads against that band.
TEST_P(ColouredTexts, EveryBandedTextReachesTheGuidelinesContrast) {
    // The form is reset before and after, so the language chosen in the loop does not leak into
    // other tests.
    g_form = FormData{};
    ScopedLook look(GetParam().palette(), 1.0);
    // Both languages are checked, and a new page is built for each so it is made after the
    // language is set.
    for (int language : {0, 1}) {
        g_form.language = language;
        CWelcomeDlg page;
        page_test::RunPage<CWelcomeDlg>(page, [](CWelcomeDlg& shown) {
            int banded = 0;
            for (const auto* text : shown.findChildren<ui::CStaticText*>()) {
                // Texts without a band of their own are skipped and not counted.
                if (!text->TextBackground())
                    continue;
                ++banded;
                // The object name in the message tells which text fell below the minimum contrast.
                EXPECT_GE(ui::ContrastRatio(text->TextColour(), *text->TextBackground()),
                          ui::kMinimumTextContrast)
                    << text->objectName().toStdString();
            }
            EXPECT_EQ(banded, 8); // seven highlighted steps and the encryption note
        });
    }
    g_form = FormData{};
}

// Each palette case runs as its own test, named Light or Dark after the case's name.
INSTANTIATE_TEST_SUITE_P(Palettes, ColouredTexts, testing::ValuesIn(kPalettes),
                         [](const auto& info) { return std::string(info.param.name); });

// The longest texts: 63-character names, 255-character descriptions, the
// largest total and an 11-character currency.
const std::string kLongName(63, 'W');
const std::string kLongDescription = [] {
    std::string text;
    while (text.size() < 250)
        text += "Lorem ipsum dolor sit amet, ";
    return text.substr(0, 255);
}();
constexpr std::uint32_t kLargestPrice = 4294967295u; // 42,949,672.95
// With four lines at the largest price and this quantity, the lines alone come to 4 × 65535 ×
// 42,949,672.95 = 11,258,827,267,113.00.
constexpr std::uint32_t kLargestQuantity = 65535;

struct ScaleCase {
    const char* name;
    double scale;
};

// DialogUnits are built from the page's font, so at Double the template places grow with the
// texts.
const ScaleCase kScales[] = {{"Usual", 1.0}, {"Double", 2.0}};

// Each visible control's rectangle against every other's, but for the pairs
// whose template rectangles already touch (a step's text and its sequel);
// every control inside the page, and a control below another in the
// template still below it.
void ExpectNoOverlap(const ui::CDialog& page) {
    // Template rectangles are turned into pixels with the page's own font, giving the places the
    // page would have at this scale before any growth.
    const ui::DialogUnits units(page.font());
    std::vector<std::pair<const QWidget*, QRect>> controls;
    for (const ui::ControlTemplate& control : page.Template().controls) {
        // Template entries with id -1 have nothing to look up and are left out, as are controls
        // the page does not show.
        const QWidget* widget = control.id != -1 ? page.GetDlgItem(control.id) : nullptr;
        // A drop-down list's template height can exceed its closed height; only the closed part is
        // used, so the list's template rectangle does not seem to reach the controls beneath it.
        const int height = control.kind == ui::ControlKind::DropDownList
                               ? std::min(control.height, ui::kComboClosedHeight)
                               : control.height;
        if (widget && widget->isVisible())
            controls.emplace_back(widget,
                                  units.ToPixels(control.x, control.y, control.width, height));
    }
    for (const auto& [widget, place] : controls) {
        // Checked with the shown geometry, since the page may have moved or grown the control.
        EXPECT_TRUE(page.rect().contains(widget->geometry()))
            << widget->objectName().toStdString() << " leaves the page";
    }
    for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            const QRect& placeA = controls[a].second;
            const QRect& placeB = controls[b].second;
            const QRect shownA = controls[a].first->geometry();
            const QRect shownB = controls[b].first->geometry();
            const std::string names = controls[a].first->objectName().toStdString() + " and " +
                                      controls[b].first->objectName().toStdString();
            // Order follows template tops: if A starts above B in the template, A must not start
            // below B on the page. Equal tops set no order.
            if (placeA.top() < placeB.top()) {
                EXPECT_LE(shownA.top(), shownB.top()) << names << " change their order";
            }
            if (placeB.top() < placeA.top()) {
                EXPECT_LE(shownB.top(), shownA.top()) << names << " change their order";
            }
            // Pairs whose template places already intersect are exempt; only pairs apart in the
            // template must stay apart when shown.
            if (!placeA.intersects(placeB)) {
                EXPECT_FALSE(shownA.intersects(shownB)) << names << " overlap";
            }
        }
    }
}

// Every visible static text shows its whole text (line breaks aside), and
// its rectangle holds it; a drop-down list too narrow for its choice carries
// it whole as its tool tip.
void ExpectWhole(const QWidget& page) {
    for (const auto* text : page.findChildren<ui::CStaticText*>()) {
        if (!text->isVisible())
            continue;
        EXPECT_FALSE(text->IsShortened()) << text->objectName().toStdString();
        QString shown = text->text();
        // Spaces and line breaks are stripped from both sides before comparing, so wrapping that
        // turns a blank into a break passes while any lost character fails: "a b" shown as "a\nb"
        // compares as "ab" with "ab".
        EXPECT_EQ(shown.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
                  QString(text->PlainText()).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')))
            << text->objectName().toStdString();
        // Both the whole text's height and the label's height for its present width must fit, with
        // one pixel of slack.
        EXPECT_LE(text->WholeHeightForWidth(text->width()), text->height() + 1)
            << text->objectName().toStdString() << " " << text->text().toStdString();
        EXPECT_LE(text->heightForWidth(text->width()), text->height() + 1)
            << text->objectName().toStdString() << " " << text->text().toStdString();
    }
    for (const auto* list : page.findChildren<ui::CDropDownList*>()) {
        // Only lists that show less than their current choice are checked, and these must carry
        // the whole choice as their tool tip.
        if (list->ShownText() != list->currentText()) {
            EXPECT_EQ(list->toolTip(), list->currentText()) << list->objectName().toStdString();
        }
    }
}

class LongestTexts : public testing::TestWithParam<ScaleCase> {
protected:
    // The form is reset on both sides of every scaled test, since each fills lines, language or
    // serials.
    void SetUp() override { g_form = FormData{}; }
    void TearDown() override { g_form = FormData{}; }
};

TEST_P(LongestTexts, TheOrderPageShowsEveryTextWholeAndNoControlCoversAnother) {
    // Keeps the current palette and only scales the font.
    ScopedLook look(QApplication::palette(), GetParam().scale);
    // One package product with the largest price, longest name and longest description; the fees
    // also take the largest price, and the currency is 11 wide letters.
    page_test::ScopedCatalog catalog({{.productId = 1,
                                       .unitPrice = kLargestPrice,
                                       .isPackage = true,
                                       .name = kLongName,
                                       .description = kLongDescription}},
                                     kLargestPrice, "WWWWWWWWWWW");
    for (int line = 0; line < 4; ++line) {
        g_form.productIndex[line] = 1;
        g_form.quantity[line] = kLargestQuantity;
    }
    // Every other-product amount is stored big-endian as 2147483647 hundredths, 21,474,836.47.
    for (OtherProductLine& other : g_form.other)
        StoreBigEndian(other.otherAmount, 2147483647u);
    for (int language : {0, 1}) {
        g_form.language = language;
        COrderDlg page;
        page_test::RunPage<COrderDlg>(page, [](COrderDlg& shown) {
            // The expected figure exceeds the four lines' 11,258,827,267,113.00 by 85,899,345.89,
            // which equals the fees of 42,949,672.95 plus two amounts of 21,474,836.47.
            EXPECT_EQ(shown.GetDlgItemText(1077), "11258913166458.89 WWWWWWWWWWW");
            ExpectWhole(shown);
            ExpectNoOverlap(shown);
            // The first product list must carry the whole long name as its tool tip.
            const auto* product = qobject_cast<ui::CDropDownList*>(shown.GetDlgItem(1044));
            EXPECT_EQ(product->toolTip(), QString::fromStdString(kLongName));
        });
    }
}

// Where every text fits, every control keeps its template place.
void ExpectTemplatePlaces(const ui::CDialog& page) {
    const ui::DialogUnits units(page.font());
    // With short texts the page keeps exactly the template's size in pixels at this font.
    EXPECT_EQ(page.size(), QSize(units.ToPixelsX(page.Template().width),
                                 units.ToPixelsY(page.Template().height)));
    for (const ui::ControlTemplate& control : page.Template().controls) {
        const QWidget* widget = control.id != -1 ? page.GetDlgItem(control.id) : nullptr;
        // Static texts are left out, and only other controls' top-left corners are compared; the
        // 1×1 rectangle is converted just for its corner.
        if (widget && !qobject_cast<const ui::CStaticText*>(widget)) {
            EXPECT_EQ(widget->pos(), units.ToPixels(control.x, control.y, 1, 1).topLeft())
                << widget->objectName().toStdString();
        }
    }
}

TEST_P(LongestTexts, OrdinaryTextsLeaveThePagesAsTheTemplatesPlaceThem) {
    ScopedLook look(QApplication::palette(), GetParam().scale);
    // Short name, description and currency, fees of 15.00, and one line of three at 19.99: texts
    // that fit everywhere.
    page_test::ScopedCatalog catalog(
        {{.productId = 1, .unitPrice = 1999, .name = "Zelvo Desk", .description = "One seat."}},
        1500, "EUR");
    g_form.productIndex[0] = 1;
    g_form.quantity[0] = 3;
    for (int language : {0, 1}) {
        g_form.language = language;
        // The welcome page and the order page are both checked in each language, each built fresh.
        CWelcomeDlg welcome;
        page_test::RunPage<CWelcomeDlg>(welcome, [](CWelcomeDlg& shown) {
            ExpectTemplatePlaces(shown);
            ExpectWhole(shown);
        });
        COrderDlg order;
        page_test::RunPage<COrderDlg>(order, [](COrderDlg& shown) {
            ExpectTemplatePlaces(shown);
            ExpectWhole(shown);
        });
    }
}

TEST_P(LongestTexts, TheWelcomePageShowsVendorLinesWithoutBlanksWhole) {
    ScopedLook look(QApplication::palette(), GetParam().scale);
    // Empty catalogue; only the header's contact line and vendor address are set.
    page_test::ScopedCatalog catalog(std::vector<page_test::Product>{});
    // Neither the contact line nor the address holds a blank, so a break at a space cannot help
    // them fit.
    const std::string contact(63, 'C');
    const std::string email = std::string(243, 'e') + "@zelvo.example";
    SetPStr(g_catalogHeader.contactLine, contact.c_str(), 63);
    SetPStr(g_catalogHeader.vendorEmail, email.c_str(), 255);
    for (int language : {0, 1}) {
        g_form.language = language;
        CWelcomeDlg page;
        page_test::RunPage<CWelcomeDlg>(page, [](CWelcomeDlg& shown) {
            ExpectWhole(shown);
            ExpectNoOverlap(shown);
        });
    }
}

// Every button's text fits it whole, with the margins its style asks for.
void ExpectButtonsWhole(const QWidget& page) {
    for (const auto* button : page.findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        // The size hint includes the style's margins around the text, so a button narrower than
        // its hint loses text or margin. Height gets one pixel of slack.
        EXPECT_LE(button->sizeHint().width(), button->width())
            << button->objectName().toStdString() << " " << button->text().toStdString();
        EXPECT_LE(button->sizeHint().height(), button->height() + 1)
            << button->objectName().toStdString();
    }
}

TEST_P(LongestTexts, TheEmailPageShowsItsButtonsAndTextsWholeAndNoControlCoversAnother) {
    ScopedLook look(QApplication::palette(), GetParam().scale);
    // A product with only the longest name, on one line of quantity one, with an ordinary vendor
    // address.
    page_test::ScopedCatalog catalog({{.productId = 1, .name = kLongName}});
    SetPStr(g_catalogHeader.vendorEmail, "orders@zelvo.example", 255);
    g_form.productIndex[0] = 1;
    g_form.quantity[0] = 1;
    for (int language : {0, 1}) {
        g_form.language = language;
        CEmailDlg page;
        page_test::RunPage<CEmailDlg>(page, [](CEmailDlg& shown) {
            ExpectWhole(shown);
            ExpectButtonsWhole(shown);
            ExpectNoOverlap(shown);
        });
    }
}

// Each scaled test runs once at Usual and once at Double.
INSTANTIATE_TEST_SUITE_P(Scales, LongestTexts, testing::ValuesIn(kScales),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
