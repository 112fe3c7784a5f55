#pragma once

#include <string>
#include <string_view>

namespace starwake {

/// The system's message box does not wrap its text: each line is as wide as it is written, and a long
/// sentence or path runs off a small screen. This breaks a text into lines of at most `columns`, where a
/// Chinese character takes two. A line breaks at a space, which it drops, before or after a Chinese
/// character (never before the punctuation that closes a phrase), or after a slash in a path; a word with
/// none of these is cut. Breaks already in the text are kept.
std::string fitMessageLines(std::string_view text, int columns = 64);

/// How many columns a line takes: two for each wide character, one for any other.
int messageColumns(std::u32string_view line);

}  // namespace starwake
