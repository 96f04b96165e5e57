#pragma once
// Table rows show as their name in test output, not as raw bytes.

#include <concepts>
#include <ostream>

namespace {

// In the unnamed namespace, as the rows are: the test's own rows find it.
template <typename Case>
requires requires(const Case& row) {
    { row.name } -> std::convertible_to<const char*>;
}
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

} // namespace
