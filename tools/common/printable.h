#pragma once
// Messages on a terminal hold text from the input (file names, product names,
// bytes of a damaged mail); a control character there could move the cursor,
// clear the screen or retitle the window. Such characters are written as
// "\xNN" instead.

#include <string>
#include <string_view>

// The text with every C0 control character, DEL and C1 control character
// (U+0080 to U+009F, as UTF-8) written as "\xNN"; a backslash is left alone.
std::string Printable(std::string_view text);
