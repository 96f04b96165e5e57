/*
 * Describes the order page as data for kOrderTemplate. Four product lines, 35 units apart from y
 * 41, each hold a quantity edit, a product drop-down, unit-price and subtotal texts and a
 * description. Two other-product rows pair a text edit with a centred amount edit. Below them come
 * the fees and total, then the four card-number groups with the warning text created hidden
 * beneath them, the sorted expiry month and year lists, the order and cancel buttons and the two
 * version texts. Every control takes its id from order_ids, so the page reaches each line through
 * the same arrays.
 */
#include "res/order_template.h"

#include "res/order_ids.h"

namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// The labels carry their French defaults; the page replaces them with the
// texts of the current language, and the exchange fills prices, totals and
// descriptions, when it opens.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::Icon, "", 7, 7, 20, 20, ui::kNone, 133},
    {order_ids::kInstruction, ControlKind::LeftText,
     "Choisissez les produits d\xE9sir\xE9s et les quantit\xE9s", 33, 12, 210, 8},
    {order_ids::kQuantityHeading, ControlKind::LeftText, "Qt\xE9", 15, 29, 12, 8},
    {order_ids::kProductHeading, ControlKind::LeftText, "Produits", 103, 29, 26, 8},
    {order_ids::kUnitPriceHeading, ControlKind::CentredText, "Prix Unitaire", 259, 29, 61, 8},
    {order_ids::kSubtotalHeading, ControlKind::CentredText, "Sous-Total", 328, 29, 61, 8},
    {order_ids::kQuantity[0], ControlKind::Edit, "", 7, 41, 28, 12},
    {order_ids::kProduct[0], ControlKind::DropDownList, "", 42, 41, 210, 92},
    {order_ids::kUnitPrice[0], ControlKind::CentredText, "Prix Unitaire 1", 259, 43, 61, 8},
    {order_ids::kSubtotal[0], ControlKind::CentredText, "Sous-Total 1", 328, 43, 61, 8},
    {order_ids::kDescription[0], ControlKind::LeftText, "Comments 1", 7, 57, 244, 16},
    {order_ids::kQuantity[1], ControlKind::Edit, "", 7, 76, 28, 12},
    {order_ids::kProduct[1], ControlKind::DropDownList, "", 42, 76, 210, 92},
    {order_ids::kUnitPrice[1], ControlKind::CentredText, "Prix Unitaire 2", 259, 78, 61, 8},
    {order_ids::kSubtotal[1], ControlKind::CentredText, "Sous-Total 2", 328, 78, 61, 8},
    {order_ids::kDescription[1], ControlKind::LeftText, "Comments 2", 7, 92, 244, 16},
    {order_ids::kQuantity[2], ControlKind::Edit, "", 7, 111, 28, 12},
    {order_ids::kProduct[2], ControlKind::DropDownList, "", 42, 111, 210, 92},
    {order_ids::kUnitPrice[2], ControlKind::CentredText, "Prix Unitaire 3", 259, 113, 61, 8},
    {order_ids::kSubtotal[2], ControlKind::CentredText, "Sous-Total 3", 328, 113, 61, 8},
    {order_ids::kDescription[2], ControlKind::LeftText, "Comments 3", 7, 126, 244, 16},
    {order_ids::kQuantity[3], ControlKind::Edit, "", 7, 146, 28, 12},
    {order_ids::kProduct[3], ControlKind::DropDownList, "", 42, 145, 210, 92},
    {order_ids::kUnitPrice[3], ControlKind::CentredText, "Prix Unitaire 4", 259, 147, 61, 8},
    {order_ids::kSubtotal[3], ControlKind::CentredText, "Sous-Total 4", 328, 147, 61, 8},
    {order_ids::kDescription[3], ControlKind::LeftText, "Comments 4", 7, 162, 244, 16},
    {order_ids::kOtherHeading, ControlKind::CentredText, "Autres\nProduits", 9, 189, 42, 17},
    {order_ids::kOtherText[0], ControlKind::Edit, "", 55, 183, 256, 12},
    {order_ids::kOtherAmount[0], ControlKind::Edit, "", 319, 183, 72, 12, ui::kCentred},
    {order_ids::kOtherText[1], ControlKind::Edit, "", 55, 200, 256, 12},
    {order_ids::kOtherAmount[1], ControlKind::Edit, "", 319, 200, 72, 12, ui::kCentred},
    {order_ids::kFeesLabel, ControlKind::RightText, "Frais de port et d'emballage", 124, 218, 187,
     8},
    {order_ids::kFees, ControlKind::CentredText, "Fees", 319, 218, 72, 8},
    {order_ids::kTotalLabel, ControlKind::RightText,
     "Total (si packages, des frais de port sont ajout\xE9s)", 110, 230, 201, 8},
    {order_ids::kTotal, ControlKind::CentredText, "Total", 319, 230, 72, 8},
    {order_ids::kCardHeading, ControlKind::LeftText,
     "Entrez vos coordonn\xE9"
     "es de carte VISA/EuroCard (ces donn\xE9"
     "es seront crypt\xE9"
     "es) :",
     7, 243, 384, 8},
    {order_ids::kCardNumberLabel, ControlKind::LeftText, "N\xB0 de carte ", 7, 257, 39, 8},
    {order_ids::kCardGroup[0], ControlKind::Edit, "", 53, 254, 40, 14},
    {order_ids::kCardGroup[1], ControlKind::Edit, "", 102, 254, 40, 14},
    {order_ids::kCardGroup[2], ControlKind::Edit, "", 147, 254, 40, 14},
    {order_ids::kCardGroup[3], ControlKind::Edit, "", 193, 254, 40, 14},
    {order_ids::kCardWarning, ControlKind::LeftText, "", 53, 269, 260, 8, ui::kHidden},
    {order_ids::kExpiryLabel, ControlKind::LeftText, "Expire", 240, 257, 20, 8},
    {order_ids::kExpiryMonth, ControlKind::DropDownList, "", 266, 255, 48, 124, ui::kSorted},
    {order_ids::kExpiryYear, ControlKind::DropDownList, "", 319, 255, 72, 125, ui::kSorted},
    {order_ids::kOrder, ControlKind::PushButton, "Commander", 323, 277, 68, 14},
    {ui::kIdCancel, ControlKind::PushButton, "Annuler", 249, 277, 68, 14},
    {order_ids::kVersion, ControlKind::CentredText, "Version 1.0", 6, 276, 76, 8},
    {order_ids::kDataVersion, ControlKind::CentredText, "data version", 6, 286, 76, 8},
};

} // namespace

// Width and height keep a margin of 7. The amount, fees, total and year controls end at 319 + 72 =
// 391, giving 398. The buttons end at 277 + 14 = 291, giving 298, and the data-version text ends
// at 286 + 8 = 294, which still lies inside.
const ui::DialogTemplate kOrderTemplate{136, 398, 298, "ZELVO On-Line - Commander", kControls};
