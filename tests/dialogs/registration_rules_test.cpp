#include "dialogs/rules/registration_rules.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* name;
    // Cases that list fewer than five lines, or {}, leave the rest value-initialised, which the
    // table treats as empty lines.
    RegistrationLine lines[5];
    bool saveEnabled;
    // Zero-based index of the first line reported, or nullopt when none is.
    std::optional<std::size_t> missingSerial;
};

class RegistrationRulesTest : public testing::TestWithParam<LineCase> {};

TEST_P(RegistrationRulesTest, ButtonAndMissingSerial) {
    EXPECT_EQ(SaveButtonEnabled(GetParam().lines), GetParam().saveEnabled);
    EXPECT_EQ(FindMissingSerial(GetParam().lines), GetParam().missingSerial);
}

// The name lambda turns each case's name into its test name, so every name must be unique and a
// valid identifier.
INSTANTIATE_TEST_SUITE_P(
    LineStates, RegistrationRulesTest,
    testing::Values(
        LineCase{"Empty", {}, false, std::nullopt},
        LineCase{"ProductAndSerial", {{1, "AB-1"}, {}, {}, {}, {}}, true, std::nullopt},
        LineCase{"ProductWithoutSerial", {{1, ""}, {}, {}, {}, {}}, false, 0},
        LineCase{"SerialWithoutProduct", {{0, "AB-1"}, {}, {}, {}, {}}, false, std::nullopt},
        LineCase{"LineThreeMissing", {{1, "AB-1"}, {}, {2, ""}, {}, {}}, true, 2},
        LineCase{"FirstMissingWins", {{}, {3, ""}, {}, {2, ""}, {}}, false, 1},
        LineCase{"FifthLine", {{}, {}, {}, {}, {4, "Z"}}, true, std::nullopt},
        LineCase{"FifthLineMissing", {{}, {}, {}, {}, {4, ""}}, false, 4},
        LineCase{"NoSelectionWithSerial", {{-1, "AB-1"}, {}, {}, {}, {}}, false, std::nullopt},
        LineCase{"NoSelectionDemandsSerial", {{-1, ""}, {1, "X"}, {}, {}, {}}, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
