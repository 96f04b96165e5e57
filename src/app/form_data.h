#pragma once
// The form record: everything the customer chooses and types. The
// preferences file stores it byte for byte, so its layout is a file format.

#include "app/pstring.h"

#include <cstddef>
#include <cstdint>

struct OtherProductLine {
    Str63 otherText;
    std::uint32_t otherAmount; // hundredths, big-endian in memory and on disk
};

struct FormData {
    std::int32_t customerRef;
    std::int32_t language; // 0 English, 1 French, 2 third language
    std::int32_t isRegistration;
    Str255 forename;
    Str255 name;
    Str255 company;
    Str255 address1;
    Str255 address2;
    Str255 zipCode;
    Str255 city;
    Str255 state;
    std::uint8_t country[255]; // at most 254 characters
    Str255 email;
    Str255 phone;
    Str255 fax;
    std::uint8_t gap1[1];
    std::int32_t productIndex[8]; // 1-based catalogue record number, 0 = none
    std::uint32_t quantity[8];
    std::uint8_t gap2[32];
    Str31 serial[8];
    Str31 cardGroup[4];
    std::int16_t expiryMonth; // 0 = "01" ... 11 = "12"
    std::int16_t expiryYear;  // index = year - 2000
    Str255 comments;
    OtherProductLine other[2];
};

static_assert(sizeof(OtherProductLine) == 68);
static_assert(sizeof(FormData) == 3960);
static_assert(offsetof(FormData, customerRef) == 0);
static_assert(offsetof(FormData, language) == 4);
static_assert(offsetof(FormData, isRegistration) == 8);
static_assert(offsetof(FormData, forename) == 12);
static_assert(offsetof(FormData, name) == 268);
static_assert(offsetof(FormData, company) == 524);
static_assert(offsetof(FormData, address1) == 780);
static_assert(offsetof(FormData, address2) == 1036);
static_assert(offsetof(FormData, zipCode) == 1292);
static_assert(offsetof(FormData, city) == 1548);
static_assert(offsetof(FormData, state) == 1804);
static_assert(offsetof(FormData, country) == 2060);
static_assert(offsetof(FormData, email) == 2315);
static_assert(offsetof(FormData, phone) == 2571);
static_assert(offsetof(FormData, fax) == 2827);
static_assert(offsetof(FormData, gap1) == 3083);
static_assert(offsetof(FormData, productIndex) == 3084);
static_assert(offsetof(FormData, quantity) == 3116);
static_assert(offsetof(FormData, gap2) == 3148);
static_assert(offsetof(FormData, serial) == 3180);
static_assert(offsetof(FormData, cardGroup) == 3436);
static_assert(offsetof(FormData, expiryMonth) == 3564);
static_assert(offsetof(FormData, expiryYear) == 3566);
static_assert(offsetof(FormData, comments) == 3568);
static_assert(offsetof(FormData, other) + offsetof(OtherProductLine, otherText) == 3824);
static_assert(offsetof(FormData, other) + offsetof(OtherProductLine, otherAmount) == 3888);
static_assert(offsetof(FormData, other) + sizeof(OtherProductLine) == 3892);
static_assert(offsetof(FormData, other) + sizeof(OtherProductLine) +
                  offsetof(OtherProductLine, otherAmount) ==
              3956);

constexpr int kCountryMaximum = 254;
constexpr int kOrderLines = 4;
constexpr int kRegistrationLines = 5;

// The one form of the run, all zero at start.
extern FormData g_form;
