// UTF-8 text measured in characters (code points), as the windows count them:
// lengths, selections and Left/Mid never split a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mv {

inline constexpr size_t npos = static_cast<size_t>(-1);

// Bytes that are not well-formed UTF-8 count as one character each and decode as U+FFFD.
bool IsValidUtf8(std::string_view s);
std::u32string ToU32(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

size_t CharCount(std::string_view s);
// Byte offset of character index `chars` (0-based); s.size() when past the end.
size_t ByteOffset(std::string_view s, size_t chars);

std::string Left(std::string_view s, size_t n);
std::string Right(std::string_view s, size_t n);
// start1 is 1-based; a start past the end gives "".
std::string Mid(std::string_view s, size_t start1, size_t n = npos);
// Removes leading and trailing half-width blanks only.
std::string Trim(std::string_view s);

}  // namespace mv
