// Each template's control ids in tab order, written out as numbers: the
// named ids the templates and pages share must still be the design's (2001,
// the card-number warning, is the program's own).

#include "res/address_template.h"
#include "res/email_template.h"
#include "res/order_template.h"
#include "res/register_template.h"
#include "res/welcome_template.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row per dialog template: the template, its expected id, and every control id in stored
// order. The whole list is compared, so adding, dropping or moving a control fails the row, -1
// entries included.
struct TemplateIds {
    const char* name;
    const ui::DialogTemplate* dialogTemplate;
    int templateId;
    std::vector<int> ids;
};

// Ids come in the order the controls are stored in the template, which the test takes as tab
// order.
std::vector<int> IdsOf(const ui::DialogTemplate& dialogTemplate) {
    std::vector<int> ids;
    for (const ui::ControlTemplate& control : dialogTemplate.controls)
        ids.push_back(control.id);
    return ids;
}

class TemplateIdTable : public testing::TestWithParam<TemplateIds> {};

// Checks the template's own id, then the complete id list.
TEST_P(TemplateIdTable, HoldsTheDesignsIdsInTabOrder) {
    const TemplateIds& row = GetParam();
    EXPECT_EQ(row.dialogTemplate->id, row.templateId);
    EXPECT_EQ(IdsOf(*row.dialogTemplate), row.ids);
}

// Template ids 129, 130, 136, 137 and 139; 2001 appears only in the order template, between 1082
// and 1101.
const TemplateIds kTemplates[] = {
    {"Welcome", &kWelcomeTemplate, 129, {1010, 1011, 1091, 1021, 1000, -1,   1001, 1092, -1,
                                         1002, 1093, 1003, 1094, -1,   1004, 1005, 1043, -1,
                                         1006, 1007, 1008, 1009, 1012, 1013, 1,    2}},
    {"Address", &kAddressTemplate, 130, {-1,   1021, 1020, 1031, 1019, 1030, 1023, 1032, 1022, 1033,
                                         1024, 1034, 1025, 1035, 1026, 1036, 1027, 1037, 1028, 1038,
                                         1008, 1009, 1040, 1041, 1029, 1042, -1,   1017, 1016, 2}},
    {"Order", &kOrderTemplate, 136, {-1,   1021, 1095, 1096, 1097, 1098, 1055, 1044, 1060, 1059,
                                     1063, 1056, 1046, 1061, 1062, 1071, 1057, 1048, 1067, 1068,
                                     1072, 1058, 1050, 1069, 1070, 1073, 1099, 1065, 1066, 1074,
                                     1075, 1085, 1076, 1086, 1077, 1078, 1100, 1079, 1080, 1081,
                                     1082, 2001, 1101, 1083, 1084, 1016, 2,    1012, 1013}},
    {"Registration", &kRegisterTemplate, 137, {-1,   1021, 1096, 1102, 1044, 1045, 1046,
                                               1047, 1048, 1049, 1050, 1051, 1052, 1054,
                                               1103, 1053, 1017, 2,    1012, 1013}},
    {"Email", &kEmailTemplate, 139, {-1, 1021, 1090, 1009, 1, 2, 2101, 2102}},
};

// One test per row, named by the row's name so that a failure shows which template it was.
INSTANTIATE_TEST_SUITE_P(Pages, TemplateIdTable, testing::ValuesIn(kTemplates),
                         [](const testing::TestParamInfo<TemplateIds>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
