/*
 * Trims by narrowing views into the caller's text. Nothing is copied, so a result stays valid only
 * while that text does.
 */
#include "common/text_trim.h"

std::string_view TrimLeft(std::string_view text, CharTest isBlank) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view TrimRight(std::string_view text, CharTest isBlank) {
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Trim(std::string_view text, CharTest isBlank) {
    return TrimRight(TrimLeft(text, isBlank), isBlank);
}
