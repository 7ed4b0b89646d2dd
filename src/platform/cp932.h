// The Japanese code page of the project files, converted at the file boundary.
#pragma once

#include <string>
#include <string_view>

namespace mv {

// UTF-8 -> cp932. False (and `out` empty) when the text is not valid UTF-8 or a
// character cannot be written so that it reads back the same. The usual
// look-alikes that other systems type for cp932's characters are taken as those
// characters: U+301C -> "～", U+2212 -> "－", U+2014 -> "―", U+2016 -> "∥",
// U+00A2/U+00A3/U+00AC -> "￠"/"￡"/"￢". U+00A5 "¥" and U+203E "‾" are refused:
// cp932 would turn them into "\" and "~".
bool Utf8ToCp932(std::string_view utf8, std::string& out);

// cp932 -> UTF-8. False when the bytes hold something that is not cp932; every
// such byte becomes U+FFFD and the rest is converted all the same.
bool Cp932ToUtf8(std::string_view bytes, std::string& out);

bool Cp932CanHold(std::string_view utf8);

}  // namespace mv
