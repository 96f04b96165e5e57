#include "res/order_template.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// The labels carry their French defaults; the page replaces them with the
// texts of the current language, and the exchange fills prices, totals and
// descriptions, when it opens.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::Icon, "", 7, 7, 20, 20, ui::kNone, 133},
    {1021, ControlKind::LeftText, "Choisissez les produits d\xE9sir\xE9s et les quantit\xE9s", 33,
     12, 210, 8},
    {1095, ControlKind::LeftText, "Qt\xE9", 15, 29, 12, 8},
    {1096, ControlKind::LeftText, "Produits", 103, 29, 26, 8},
    {1097, ControlKind::CentredText, "Prix Unitaire", 259, 29, 61, 8},
    {1098, ControlKind::CentredText, "Sous-Total", 328, 29, 61, 8},
    {1055, ControlKind::Edit, "", 7, 41, 28, 12},
    {1044, ControlKind::DropDownList, "", 42, 41, 210, 92},
    {1060, ControlKind::CentredText, "Prix Unitaire 1", 259, 43, 61, 8},
    {1059, ControlKind::CentredText, "Sous-Total 1", 328, 43, 61, 8},
    {1063, ControlKind::LeftText, "Comments 1", 7, 57, 244, 16},
    {1056, ControlKind::Edit, "", 7, 76, 28, 12},
    {1046, ControlKind::DropDownList, "", 42, 76, 210, 92},
    {1061, ControlKind::CentredText, "Prix Unitaire 2", 259, 78, 61, 8},
    {1062, ControlKind::CentredText, "Sous-Total 2", 328, 78, 61, 8},
    {1071, ControlKind::LeftText, "Comments 2", 7, 92, 244, 16},
    {1057, ControlKind::Edit, "", 7, 111, 28, 12},
    {1048, ControlKind::DropDownList, "", 42, 111, 210, 92},
    {1067, ControlKind::CentredText, "Prix Unitaire 3", 259, 113, 61, 8},
    {1068, ControlKind::CentredText, "Sous-Total 3", 328, 113, 61, 8},
    {1072, ControlKind::LeftText, "Comments 3", 7, 126, 244, 16},
    {1058, ControlKind::Edit, "", 7, 146, 28, 12},
    {1050, ControlKind::DropDownList, "", 42, 145, 210, 92},
    {1069, ControlKind::CentredText, "Prix Unitaire 4", 259, 147, 61, 8},
    {1070, ControlKind::CentredText, "Sous-Total 4", 328, 147, 61, 8},
    {1073, ControlKind::LeftText, "Comments 4", 7, 162, 244, 16},
    {1099, ControlKind::CentredText, "Autres\nProduits", 9, 189, 42, 17},
    {1065, ControlKind::Edit, "", 55, 183, 256, 12},
    {1066, ControlKind::Edit, "", 319, 183, 72, 12, ui::kCentred},
    {1074, ControlKind::Edit, "", 55, 200, 256, 12},
    {1075, ControlKind::Edit, "", 319, 200, 72, 12, ui::kCentred},
    {1085, ControlKind::RightText, "Frais de port et d'emballage", 124, 218, 187, 8},
    {1076, ControlKind::CentredText, "Fees", 319, 218, 72, 8},
    {1086, ControlKind::RightText, "Total (si packages, des frais de port sont ajout\xE9s)", 110,
     230, 201, 8},
    {1077, ControlKind::CentredText, "Total", 319, 230, 72, 8},
    {1078, ControlKind::LeftText,
     "Entrez vos coordonn\xE9"
     "es de carte VISA/EuroCard (ces donn\xE9"
     "es seront crypt\xE9"
     "es) :",
     7, 243, 384, 8},
    {1100, ControlKind::LeftText, "N\xB0 de carte ", 7, 257, 39, 8},
    {1079, ControlKind::Edit, "", 53, 254, 40, 14},
    {1080, ControlKind::Edit, "", 102, 254, 40, 14},
    {1081, ControlKind::Edit, "", 147, 254, 40, 14},
    {1082, ControlKind::Edit, "", 193, 254, 40, 14},
    {1101, ControlKind::LeftText, "Expire", 240, 257, 20, 8},
    {1083, ControlKind::DropDownList, "", 266, 255, 48, 124, ui::kSorted},
    {1084, ControlKind::DropDownList, "", 319, 255, 72, 125, ui::kSorted},
    {1016, ControlKind::PushButton, "Commander", 323, 277, 68, 14},
    {ui::kIdCancel, ControlKind::PushButton, "Annuler", 249, 277, 68, 14},
    {1012, ControlKind::CentredText, "Version 1.0", 6, 276, 76, 8},
    {1013, ControlKind::CentredText, "data version", 6, 286, 76, 8},
};

} // namespace

const ui::DialogTemplate kOrderTemplate{136, 398, 298, "ZELVO On-Line - Commander", kControls};
