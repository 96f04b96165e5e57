#pragma once
// The card expiry year list: 2000 up to twenty years after the current one.
// A year's index in the list is year - 2000, the number the form and the
// payload keep.

constexpr int kFirstExpiryYear = 2000;
constexpr int kExpiryYearsAhead = 20;

inline int LastExpiryYear(int currentYear) {
    return (currentYear > kFirstExpiryYear ? currentYear : kFirstExpiryYear) + kExpiryYearsAhead;
}

// The index to preselect: the current year's, or the first for a clock set
// before the list begins.
inline int ExpiryYearIndex(int currentYear) {
    return currentYear > kFirstExpiryYear ? currentYear - kFirstExpiryYear : 0;
}
