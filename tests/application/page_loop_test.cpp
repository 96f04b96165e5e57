/*
 * Drives the application's page loop with scripted pages to check its state table. ScriptedPages
 * plays back a queue of (page, end code) pairs and fails the test when the loop shows a page out
 * of turn. CountingApp hands those pages to COrderFormApp and counts the SaveSettings calls. A
 * second suite ends the loop from outside through EndRequested and checks that the page on show is
 * the last one shown.
 */
#include "app/page_loop.h"
#include "application/order_form_app.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace {

// Stand-in pages answering with scripted end codes, recording what was shown.
class ScriptedPages : public CPageHost {
public:
    // The script is copied into a deque so that each shown page consumes its front entry.
    explicit ScriptedPages(std::vector<std::pair<PageKind, int>> script)
        : m_script(script.begin(), script.end()) {}

    int ShowPage(PageKind kind) override {
        shown.push_back(kind);
        // An unexpected or extra page is reported and cancelled without consuming the script, so
        // any leftover entries make Finished false.
        if (m_script.empty() || m_script.front().first != kind) {
            ADD_FAILURE() << "unexpected page " << static_cast<int>(kind);
            return kEndCancel;
        }
        const int code = m_script.front().second;
        m_script.pop_front();
        return code;
    }
    bool Finished() const { return m_script.empty(); }
    std::vector<PageKind> shown;

private:
    std::deque<std::pair<PageKind, int>> m_script;
};

using W = std::pair<PageKind, int>;
constexpr auto kWelcome = PageKind::Welcome;
constexpr auto kAddress = PageKind::Address;
constexpr auto kOrder = PageKind::Order;
constexpr auto kRegistration = PageKind::Registration;
constexpr auto kEmail = PageKind::Email;

struct LoopCase {
    const char* name;
    std::vector<W> script; // ends where the loop must end
};

class PageLoop : public testing::TestWithParam<LoopCase> {};

// An application whose pages are the script and which counts its saves.
class CountingApp : public COrderFormApp {
public:
    explicit CountingApp(ScriptedPages& pages) : m_pages(pages) {}
    // Records whether no page had been shown yet at the time of the save; the test expects false,
    // which means the save comes after the pages.
    bool SaveSettings() override {
        ++saves;
        savedWhilePagesShown = m_pages.shown.empty();
        return true;
    }
    int saves = 0;
    bool savedWhilePagesShown = false;

protected:
    // Overrides where COrderFormApp gets its pages, so Run shows the script instead of real
    // dialogs.
    CPageHost& Pages() override { return m_pages; }

private:
    ScriptedPages& m_pages;
};

// Each script ends where the loop must stop. A finished script with exactly one save therefore
// proves both the path taken and that saving happens once, after the pages.
TEST_P(PageLoop, FollowsTheStateTableAndSavesOnceAtTheEnd) {
    ScriptedPages pages(GetParam().script);
    CountingApp app(pages);
    app.Run();
    EXPECT_TRUE(pages.Finished()) << "the loop ended early";
    EXPECT_EQ(app.saves, 1);
    EXPECT_FALSE(app.savedWhilePagesShown);
}

// The rows trace the table. From Welcome, 1 goes to Address and any other code ends. From Address,
// 1016 goes to Order, 1017 goes to Registration, and 1 or 2 goes back to Welcome. Order and
// Registration go to Email on their own code or on 1, and back to Welcome on 2. From Email, 1
// returns to Welcome and other codes end.
INSTANTIATE_TEST_SUITE_P(
    StateTable, PageLoop,
    testing::Values(
        LoopCase{"WelcomeQuit", {W{kWelcome, 2}}}, LoopCase{"WelcomeOtherCode", {W{kWelcome, 7}}},
        LoopCase{"AddressCancelBackToWelcome", {W{kWelcome, 1}, W{kAddress, 2}, W{kWelcome, 2}}},
        LoopCase{"AddressUnknownCodeBackToWelcome",
                 {W{kWelcome, 1}, W{kAddress, 1}, W{kWelcome, 2}}},
        LoopCase{"OrderCancelBackToWelcome",
                 {W{kWelcome, 1}, W{kAddress, 1016}, W{kOrder, 2}, W{kWelcome, 2}}},
        LoopCase{
            "OrderConfirmedEmailContinue",
            {W{kWelcome, 1}, W{kAddress, 1016}, W{kOrder, 1016}, W{kEmail, 1}, W{kWelcome, 2}}},
        LoopCase{"OrderPlainOkStillEmail",
                 {W{kWelcome, 1}, W{kAddress, 1016}, W{kOrder, 1}, W{kEmail, 2}}},
        LoopCase{"EmailQuitEnds",
                 {W{kWelcome, 1}, W{kAddress, 1016}, W{kOrder, 1016}, W{kEmail, 2}}},
        LoopCase{"EmailOtherCodeEnds",
                 {W{kWelcome, 1}, W{kAddress, 1016}, W{kOrder, 1016}, W{kEmail, 5}}},
        LoopCase{"RegistrationCancelBackToWelcome",
                 {W{kWelcome, 1}, W{kAddress, 1017}, W{kRegistration, 2}, W{kWelcome, 2}}},
        LoopCase{"RegistrationConfirmedEmail",
                 {W{kWelcome, 1}, W{kAddress, 1017}, W{kRegistration, 1017}, W{kEmail, 1},
                  W{kWelcome, 1}, W{kAddress, 2}, W{kWelcome, 2}}},
        LoopCase{"RegistrationPlainOkStillEmail",
                 {W{kWelcome, 1}, W{kAddress, 1017}, W{kRegistration, 1}, W{kEmail, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pages that are ended from outside while `endingOn` is shown: that page
// ends as cancelled and the loop must show no other page.
class EndedPages : public CPageHost {
public:
    explicit EndedPages(PageKind endingOn) : m_endingOn(endingOn) {}
    // Every page other than the ending one answers as confirmed, with Address choosing the order
    // path. A loop that ignored EndRequested would therefore keep cycling.
    int ShowPage(PageKind kind) override {
        shown.push_back(kind);
        if (kind == m_endingOn) {
            m_ended = true;
            return kEndCancel;
        }
        if (kind == PageKind::Address)
            return kEndOrder;
        return kEndOk;
    }
    // Becomes true once the ending page has been shown; the loop is expected to check it after
    // each page.
    bool EndRequested() const override { return m_ended; }
    std::vector<PageKind> shown;

private:
    PageKind m_endingOn;
    bool m_ended = false;
};

class EndingFromOutside : public testing::TestWithParam<PageKind> {};

TEST_P(EndingFromOutside, LeavesTheLoopAfterThePageOnShow) {
    EndedPages pages(GetParam());
    RunPageLoop(pages);
    // The ASSERT stops the test before back() is called on an empty list.
    ASSERT_FALSE(pages.shown.empty());
    EXPECT_EQ(pages.shown.back(), GetParam());
}

// Names are looked up by the enum's value, so this list must follow PageKind's order.
std::string PageName(const testing::TestParamInfo<PageKind>& info) {
    constexpr const char* kNames[] = {"Welcome", "Address", "Order", "Registration", "Email"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Pages, EndingFromOutside,
                         testing::Values(kWelcome, kAddress, kOrder, kEmail), PageName);

} // namespace
