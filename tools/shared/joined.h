#pragma once
// Text made of items appended in turn to one string, for the tools' and the
// tests' messages, paths and command lines. The same text built with `+` on
// temporaries makes GCC 12 warn, once inlined, of copies out of bounds or
// overlapping inside std::string (-Warray-bounds, -Wrestrict) that never
// happen; appending to one string gives it nothing to warn about.
#include <concepts>
#include <string>
#include <string_view>

namespace joined_detail {

inline void Append(std::string* text, std::string_view item) { text->append(item); }
inline void Append(std::string* text, char item) { text->push_back(item); }
// Whole numbers in decimal, as std::to_string writes them.
template <std::integral Number>
void Append(std::string* text, Number item) {
    text->append(std::to_string(item));
}

}  // namespace joined_detail

// Joined("side ", 1, ": ") is "side 1: ". Items are texts (anything a
// std::string_view takes), single characters and whole numbers.
template <typename... Items>
std::string Joined(const Items&... items) {
    std::string text;
    (joined_detail::Append(&text, items), ...);
    return text;
}
