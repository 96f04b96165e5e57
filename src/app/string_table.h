#pragma once
// Loading texts from the string table.

#include <string>

// Text ids used by more than one part of the program.
enum StringId : int {
    kStrNone = 124, // the no-product list item
    kStrCancel = 178,
    kStrPayloadOpen = 276,   // "<<*******"
    kStrPayloadClose = 277,  // "*******>>"
    kStrPayloadMarker = 278, // "{#ZVQ#}"
    kStrDataVersionPrefix = 297,
};

// The framework's own field-check messages, kept in the same table.
constexpr int kIdsMaxChars = 61716;
constexpr int kIdsNotUnsigned = 61719;

// The text of an id, Windows-1252; empty when the table has no such id. The
// texts live in res, which the core links.
std::string LoadString(int id);

// The text of base `base` in the form's current language (read at the call).
std::string LocalisedText(int base);

// The same for an explicit language index.
std::string LocalisedText(int base, int language);
