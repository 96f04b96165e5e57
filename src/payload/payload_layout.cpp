/*
 * Holds the two fixed orders of the texts block and picks one by the record's kind.
 */
#include "payload/payload_layout.h"

namespace {

using enum PayloadText;

// An order has 20 items, with the card groups at places 3, 6, 9 and 14.
constexpr PayloadTextItem kOrderItems[] = {
    {Forename, 0},  {Name, 0},      {CardGroup, 3},   {Company, 0},   {Address1, 0},
    {CardGroup, 1}, {Address2, 0},  {ZipCode, 0},     {CardGroup, 0}, {City, 0},
    {State, 0},     {Country, 0},   {Email, 0},       {CardGroup, 2}, {Phone, 0},
    {Fax, 0},       {OtherText, 0}, {OtherAmount, 0}, {OtherText, 1}, {OtherAmount, 1},
};

// A registration has 24 items, with serials 0 to 7 right after the name and no card group.
constexpr PayloadTextItem kRegistrationItems[] = {
    {Forename, 0}, {Name, 0},    {Serial, 0},    {Serial, 1},      {Serial, 2},    {Serial, 3},
    {Serial, 4},   {Serial, 5},  {Serial, 6},    {Serial, 7},      {Company, 0},   {Address1, 0},
    {Address2, 0}, {ZipCode, 0}, {City, 0},      {State, 0},       {Country, 0},   {Email, 0},
    {Phone, 0},    {Fax, 0},     {OtherText, 0}, {OtherAmount, 0}, {OtherText, 1}, {OtherAmount, 1},
};

} // namespace

std::span<const PayloadTextItem> PayloadTextItems(bool isRegistration) {
    if (isRegistration)
        return kRegistrationItems;
    return kOrderItems;
}
