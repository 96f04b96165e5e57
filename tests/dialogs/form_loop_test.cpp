// The whole program's loop with the real pages: a customer goes from the
// welcome page through the address page and the order or registration page
// to the e-mail page, and the vendor's decoder reads the text that landed on
// the clipboard back into what was typed.

#include "main/gui_app.h"
#include "support/page_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

namespace {

using page_test::Click;
using page_test::Type;

// Id, unit price in cents, a flag, name and description; the decoded order reports 7 and 1999 back
// as product id and unit price.
const std::vector<page_test::Product> kProducts = {
    {7, 1999, true, "Zelvo Draw", "Drawing for everyone"},
    {8, 4900, false, "Zelvo Studio", "The whole studio"},
    {10, 500, false, "Zelvo Fonts", "Fonts"},
};

// The program with its real pages, a test catalogue and no files.
class LoopApp : public CGuiApp {
public:
    // Loads the test catalogue with package fees of 1500 and the currency EUR instead of reading
    // files; SaveSettings writes nothing.
    void LoadSettings() override {
        page_test::LoadTestCatalog(kProducts, 1500, "EUR", m_strDataVersion);
    }
    bool SaveSettings() override { return true; }
};

struct Step {
    // Matched against the page's object name "dialog<id>".
    int page; // template id
    std::function<void(ui::CDialog&)> act;
};

// Acts on each page of the script as it comes up; anything unexpected is
// cancelled so the loop always ends.
class Customer {
public:
    explicit Customer(std::deque<Step> script) : m_script(std::move(script)) {
        // Polls every 10 ms for the page currently shown as modal.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start(10);
    }
    bool Finished() const { return m_script.empty(); }

private:
    void Tick() {
        auto* page = qobject_cast<ui::CDialog*>(QApplication::activeModalWidget());
        // Nothing modal and visible yet: wait for the next tick.
        if (!page || !page->isVisible())
            return;
        // Once the script is empty the expected name is empty, so any further page counts as a
        // failure and is closed.
        const QString expected =
            m_script.empty() ? QString() : QStringLiteral("dialog%1").arg(m_script.front().page);
        if (page->objectName() != expected) {
            ADD_FAILURE() << "unexpected page " << page->objectName().toStdString();
            page->close();
            return;
        }
        // Copied before popping, because pop_front destroys the front. Popping before acting means
        // a page the act brings up is already matched against the following step.
        const Step step = m_script.front();
        m_script.pop_front();
        step.act(*page);
    }

    std::deque<Step> m_script;
    QTimer m_timer;
};

void FillAddress(ui::CDialog& page) {
    const std::pair<int, const char*> fields[] = {
        {1031, "Ada"},   {1030, "Lovelace"}, {1033, "12 Analytical Way"},
        {1035, "75001"}, {1036, "Paris"},    {1009, "ada@example.org"},
    };
    for (const auto& [id, text] : fields)
        Type(page.GetDlgItem(id), QString::fromLatin1(text));
}

// Writes the mail as UTF-8 to a temporary file and runs the external decoder on it. The decoder
// must finish within 30 s, exit 0 and print exactly one JSON line, which is parsed into an object.
QJsonObject Decode(const QString& mail) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(mail.toUtf8());
    // Closing flushes the data; the file object lives until the end of the function, so the file
    // still exists while the decoder reads it.
    file.close();
    QProcess decoder;
    decoder.start(QStringLiteral(ZELVO_DECODE_PATH), {file.fileName()});
    EXPECT_TRUE(decoder.waitForFinished(30000));
    EXPECT_EQ(decoder.exitCode(), 0) << decoder.readAllStandardError().toStdString();
    const QList<QByteArray> lines = decoder.readAllStandardOutput().trimmed().split('\n');
    EXPECT_EQ(lines.size(), 1);
    return QJsonDocument::fromJson(lines.front()).object();
}

class FormLoop : public testing::Test {
protected:
    void SetUp() override { g_form = FormData{}; }
    // The app loads its catalogue into the shared header, so it is reset for the next test.
    void TearDown() override { g_catalogHeader = CatalogHeader{}; }

    // Runs the program; the text the e-mail page put on the clipboard.
    QString RunCustomer(std::function<void(ui::CDialog&)> address, int formPage,
                        std::function<void(ui::CDialog&)> form) {
        QString mail;
        // Welcome Continue, the address page, the given form page, then the e-mail page, where the
        // clipboard is read before Quit.
        Customer customer({
            {129, [](ui::CDialog& p) { Click(p, ui::kIdOk); }},
            {130, address},
            {formPage, form},
            {139,
             [&mail](ui::CDialog& p) {
                 mail = QApplication::clipboard()->text();
                 Click(p, ui::kIdCancel);
             }},
        });
        LoopApp app;
        app.Run();
        // Every scripted page was reached.
        EXPECT_TRUE(customer.Finished());
        return mail;
    }
};

TEST_F(FormLoop, OrderReachesTheVendorAsTyped) {
    const QString mail = RunCustomer(
        [](ui::CDialog& p) {
            FillAddress(p);
            Click(p, 1016);
        },
        136,
        [](ui::CDialog& p) {
            p.GetComboBox(1044)->setCurrentIndex(1);
            Type(p.GetDlgItem(1055), QStringLiteral("3"));
            p.GetComboBox(1048)->setCurrentIndex(3);
            Type(p.GetDlgItem(1057), QStringLiteral("65535"));
            Type(p.GetDlgItem(1065), QStringLiteral("Training"));
            Type(p.GetDlgItem(1066), QStringLiteral("12,50"));
            Type(p.GetDlgItem(1074), QStringLiteral("Credit"));
            Type(p.GetDlgItem(1075), QStringLiteral("-5"));
            const char* groups[] = {"4970", "1234", "5678", "9012"};
            for (int group = 0; group < 4; ++group)
                Type(p.GetDlgItem(1079 + group), QString::fromLatin1(groups[group]));
            p.GetComboBox(1083)->setCurrentIndex(4);
            // 3 × 1999 + 65535 × 500 + 1250 − 500 + fees 1500 = 5997 + 32767500 + 750 + 1500 =
            // 32775747 cents, shown as 327757.47.
            EXPECT_EQ(p.GetDlgItemText(1077), "327757.47 EUR");
            Click(p, 1016);
        });
    ASSERT_FALSE(mail.isEmpty());

    const QJsonObject order = Decode(mail);
    EXPECT_EQ(order["mode"].toString(), QStringLiteral("order"));
    EXPECT_EQ(order["address"]["forename"].toString(), QStringLiteral("Ada"));
    EXPECT_EQ(order["address"]["email"].toString(), QStringLiteral("ada@example.org"));
    const QJsonArray lines = order["lines"].toArray();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]["line"].toInt(), 1);
    EXPECT_EQ(lines[0]["productId"].toInt(), 7);
    EXPECT_EQ(lines[0]["unitPrice"].toInt(), 1999);
    EXPECT_EQ(lines[0]["quantity"].toInt(), 3);
    EXPECT_EQ(lines[1]["line"].toInt(), 3);
    EXPECT_EQ(lines[1]["productId"].toInt(), 10);
    EXPECT_EQ(lines[1]["quantity"].toInt(), 65535) << "the largest quantity arrives whole";
    EXPECT_EQ(order["packageFees"].toInt(), 1500);
    EXPECT_EQ(order["cardGroups"].toArray(),
              QJsonArray({QStringLiteral("4970"), QStringLiteral("1234"), QStringLiteral("5678"),
                          QStringLiteral("9012")}));
    EXPECT_EQ(order["expiryMonth"].toInt(), 5) << "the fifth month in the list";
    EXPECT_EQ(order["expiryYear"].toInt(), QDate::currentDate().year()) << "preselected";
    const QJsonArray others = order["otherLines"].toArray();
    ASSERT_EQ(others.size(), 2);
    EXPECT_EQ(others[0]["text"].toString(), QStringLiteral("Training"));
    // "12,50" typed with a comma arrives as 1250 cents, and "-5" as -500.
    EXPECT_EQ(others[0]["amount"].toInt(), 1250);
    EXPECT_EQ(others[1]["text"].toString(), QStringLiteral("Credit"));
    EXPECT_EQ(others[1]["amount"].toInt(), -500);
}

// Cancel on the order page returns to the welcome page, and the chosen product and quantity are
// not kept in the form.
TEST_F(FormLoop, CancelledOrderReturnsToTheWelcomePageWithNothingStored) {
    LoopApp app;
    Customer customer({
        {129, [](ui::CDialog& p) { Click(p, ui::kIdOk); }},
        {130,
         [](ui::CDialog& p) {
             FillAddress(p);
             Click(p, 1016);
         }},
        {136,
         [](ui::CDialog& p) {
             p.GetComboBox(1044)->setCurrentIndex(1);
             Type(p.GetDlgItem(1055), QStringLiteral("3"));
             Click(p, ui::kIdCancel);
         }},
        {129, [](ui::CDialog& p) { Click(p, ui::kIdCancel); }},
    });
    app.Run();
    EXPECT_TRUE(customer.Finished());
    EXPECT_EQ(g_form.productIndex[0], 0);
    EXPECT_EQ(g_form.quantity[0], 0u);
}

TEST_F(FormLoop, RegistrationReachesTheVendorWithItsSerials) {
    const QString mail = RunCustomer(
        [](ui::CDialog& p) {
            FillAddress(p);
            Click(p, 1017); // the button the resources hide
        },
        137,
        [](ui::CDialog& p) {
            p.GetComboBox(1044)->setCurrentIndex(2);
            Type(p.GetDlgItem(1045), QStringLiteral("STU-0001"));
            p.GetComboBox(1052)->setCurrentIndex(1);
            Type(p.GetDlgItem(1054), QStringLiteral("DRAW-5"));
            Click(p, 1017);
        });
    ASSERT_FALSE(mail.isEmpty());
    EXPECT_TRUE(mail.contains(QStringLiteral("Product register :")));

    const QJsonObject registration = Decode(mail);
    EXPECT_EQ(registration["mode"].toString(), QStringLiteral("registration"));
    // A registration carries no card data.
    EXPECT_FALSE(registration.contains(QStringLiteral("cardGroups")));
    const QJsonArray lines = registration["lines"].toArray();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]["line"].toInt(), 1);
    EXPECT_EQ(lines[0]["productId"].toInt(), 8);
    EXPECT_EQ(lines[0]["serial"].toString(), QStringLiteral("STU-0001"));
    EXPECT_EQ(lines[1]["line"].toInt(), 5);
    EXPECT_EQ(lines[1]["productId"].toInt(), 7);
    EXPECT_EQ(lines[1]["serial"].toString(), QStringLiteral("DRAW-5"));
}

} // namespace
