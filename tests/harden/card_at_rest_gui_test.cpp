// No card data at rest, with the real program: a customer types a card
// number on the order page, reaches the e-mail page and quits. No file the
// program leaves holds the card digits or the expiry, nothing it prints does,
// and the text on the clipboard carries them only inside the scrambled
// payload, from which the vendor's decoder reads them back.

#include "card_traces.h"
#include "decode/letter_block.h"
#include "decode/mail_lines.h"
#include "decode/payload_reader.h"
#include "main/gui_app.h"
#include "support/app_run_support.h"
#include "support/file_io.h"
#include "support/page_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using page_test::Click;
using page_test::Type;

void FillAddress(ui::CDialog& page) {
    const std::pair<int, const char*> fields[] = {
        {1031, "Anne"},  {1030, "Lefevre"}, {1033, "3 place Bellecour"},
        {1035, "69002"}, {1036, "Lyon"},    {1009, "anne@example.fr"},
    };
    for (const auto& [id, text] : fields)
        Type(page.GetDlgItem(id), QString::fromLatin1(text));
    Click(page, 1016);
}

void OrderWithCard(ui::CDialog& page) {
    page.GetComboBox(1044)->setCurrentIndex(2);
    Type(page.GetDlgItem(1055), QStringLiteral("1"));
    for (int group = 0; group < 4; ++group)
        Type(page.GetDlgItem(1079 + group), QString::fromLatin1(kCardGroups[group]));
    page.GetComboBox(1083)->setCurrentIndex(kExpiryMonth);
    QComboBox* years = page.GetComboBox(1084);
    years->setCurrentIndex(years->findText(QString::number(2000 + kExpiryYear)));
    Click(page, 1016);
}

TEST(CardAtRestInTheProgram, NothingLeftBehindAndOnlyThePayloadCarriesIt) {
    g_form = FormData{};
    ScopedWorkingDirectory directory;
    WriteFileBytes(kCatalogFileName, ReadFileBytes(ZELVO_SAMPLE_CATALOG));
    QString mail;
    app_test::PageScript script({
        {129, [](ui::CDialog& page) { Click(page, ui::kIdOk); }},
        {130, FillAddress},
        {136, OrderWithCard},
        {139,
         [&mail](ui::CDialog& page) {
             mail = QApplication::clipboard()->text();
             Click(page, ui::kIdCancel); // Quit
         }},
    });
    CGuiApp app;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exitCode = app.Run();
    const std::string printed =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_TRUE(script.Finished());
    ASSERT_EQ(exitCode, 0) << printed;
    g_catalogHeader = CatalogHeader{};

    EXPECT_EQ(FindCardTrace(printed), "") << printed;
    for (const auto& file : FilesUnder(directory.Path()))
        EXPECT_EQ(FindCardTrace(ReadFileBytes(file)), "") << file;
    const std::optional<FormData> saved = app_test::ReadPreferences();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(PStrText(saved->city), "Lyon");

    const std::string text = mail.toStdString();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(FindCardTrace(text), "");
    const std::vector<LetterBlock> blocks = FindLetterBlocks(SplitLines(text));
    ASSERT_EQ(blocks.size(), 1u);
    const PayloadReadResult read = ReadPayload(LettersToBytes(blocks[0].letters).bytes);
    ASSERT_EQ(read.fault, "");
    for (int group = 0; group < 4; ++group)
        EXPECT_EQ(read.payload.cardGroups[group], kCardGroups[group]);
    EXPECT_EQ(read.payload.expiryMonth, kExpiryMonth + 1);
    EXPECT_EQ(read.payload.expiryYear, 2000 + kExpiryYear);
}

} // namespace
