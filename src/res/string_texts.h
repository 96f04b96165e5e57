#pragma once

struct StringEntry {
    int id;
    const char* text; // Windows-1252, terminated
};

constexpr int kIdsMaxChars = 61716;
constexpr int kIdsNotUnsigned = 61719;

// The text of an id, or null when the table has none. Sorted by id.
const char* FindStringText(int id);
