// No card data at rest, without windows: after an order with a card number
// typed and the program quit, no file it leaves holds the card digits or the
// expiry, it prints nothing of them, and the e-mail text carries them only
// inside the scrambled payload, from which the vendor's decoder reads them.

#include "app/preferences_file.h"
#include "application/order_form_app.h"
#include "card_traces.h"
#include "decode/decode_run.h"
#include "decode/letter_block.h"
#include "decode/mail_lines.h"
#include "decode/payload_reader.h"
#include "payload/email_text.h"
#include "store/catalog_file.h"
#include "support/case_names.h"
#include "support/file_io.h"
#include "support/hosted_app.h"
#include "support/working_directory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A customer's order as the pages leave it in the form: an address, one
// product line, the card number and its expiry.
void TypeOrder(FormData& form) {
    form = SavedForm(0);
    form.isRegistration = 0;
    std::memset(form.productIndex, 0, sizeof(form.productIndex));
    std::memset(form.quantity, 0, sizeof(form.quantity));
    form.productIndex[0] = 2;
    form.quantity[0] = 1;
}

// The program without windows, in a working directory of its own with the
// sample catalogue: the order page fills the form, the e-mail page builds
// the text, and the customer quits.
class CardAtRest : public testing::Test, public CPageHost {
protected:
    void SetUp() override {
        WriteFileBytes(kCatalogFileName, ReadFileBytes(ZELVO_SAMPLE_CATALOG));
        std::memset(&g_form, 0, sizeof(g_form));
        std::memset(&g_catalogHeader, 0, sizeof(g_catalogHeader));
    }

    int ShowPage(PageKind kind) override {
        switch (kind) {
        case PageKind::Welcome:
            return kEndOk;
        case PageKind::Address:
            return kEndOrder;
        case PageKind::Order:
            TypeOrder(g_form);
            return kEndOrder;
        case PageKind::Email:
            m_mail = BuildEmailText(1702648800);
            return kEndCancel;
        default:
            return kEndCancel;
        }
    }

    using App = CHostedApp;

    ScopedWorkingDirectory m_dir;
    std::string m_mail;
};

TEST_F(CardAtRest, NoFileAndNoOutputHoldsTheCardAfterTheProgramQuits) {
    App app(*this);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exitCode = app.Run();
    const std::string printed =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_EQ(exitCode, 0) << printed;
    ASSERT_FALSE(m_mail.empty()) << "the run never reached the e-mail page";

    EXPECT_EQ(FindCardTrace(printed), "") << printed;
    const std::vector<std::filesystem::path> files = FilesUnder(m_dir.Path());
    EXPECT_EQ(files.size(), 2u) << "the program left files besides its preferences";
    for (const auto& file : files)
        EXPECT_EQ(FindCardTrace(ReadFileBytes(file)), "") << file;

    // Everything but the card data comes back at the next start.
    FormData saved{};
    ASSERT_EQ(LoadPreferencesFile(kPreferencesFileName, saved), sizeof(FormData));
    FormData typed{};
    TypeOrder(typed);
    WipeCardData(typed);
    EXPECT_EQ(std::memcmp(&saved, &typed, sizeof(FormData)), 0);
}

TEST(CardInTheMail, OnlyTheScrambledPayloadCarriesIt) {
    CatalogHeader header{};
    CRecordList list(Fixed, kProductRecordSize);
    std::string version;
    CMemoryStream catalog(ReadFileBytes(ZELVO_SAMPLE_CATALOG));
    ASSERT_TRUE(LoadCatalog(catalog, header, list, version));
    FormData form{};
    TypeOrder(form);
    // Every key: with key 0 the payload is not scrambled at all, and still
    // the letters hide the digits.
    for (std::uint32_t key = 0; key < 256; ++key) {
        const std::string mail = BuildEmailText(1702648800 + key, form, header, &list);
        ASSERT_EQ(FindCardTrace(mail), "") << "key " << key;
        const std::vector<LetterBlock> blocks = FindLetterBlocks(SplitLines(mail));
        ASSERT_EQ(blocks.size(), 1u);
        const PayloadReadResult read = ReadPayload(LettersToBytes(blocks[0].letters).bytes);
        ASSERT_EQ(read.fault, "");
        for (int group = 0; group < 4; ++group)
            ASSERT_EQ(read.payload.cardGroups[group], kCardGroups[group]);
        ASSERT_EQ(read.payload.expiryMonth, kExpiryMonth + 1);
        ASSERT_EQ(read.payload.expiryYear, 2000 + kExpiryYear);
    }
}

} // namespace
