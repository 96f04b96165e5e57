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

// The text of an id, Windows-1252; empty when the table has no such id.
std::string LoadString(int id);

// The text of base `base` in the form's current language (read at the call).
std::string LocalisedText(int base);

// The same for an explicit language index.
std::string LocalisedText(int base, int language);
