/*
 * Walks UTF-8 text one code point at a time and cuts or converts it at those borders. Counting,
 * offsets, validation and decoding all step through decodeOne, so they agree on where characters
 * begin, even in malformed text. Left, Right and Mid turn character positions into byte offsets
 * before cutting; AppendUtf8 does the encoding for the way back.
 */
#include "platform/text.h"

namespace mv {

namespace {

// Length in bytes of the well-formed character at s[i], and its code point;
// a malformed sequence is one byte long and reads as U+FFFD.
size_t decodeOne(std::string_view s, size_t i, char32_t& cp) {
    // char may be signed, and the range checks below need values from 0 to 255.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = b(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    size_t len = 0;
    char32_t v = 0, min = 0;
    // The lead byte gives the length and the top bits: E3 81 82 starts with 3, then becomes 0xC1
    // and finally 0x3042. min is the smallest code point that needs this length.
    if (c >= 0xC2 && c <= 0xDF) { len = 2; v = c & 0x1F; min = 0x80; }
    else if (c >= 0xE0 && c <= 0xEF) { len = 3; v = c & 0x0F; min = 0x800; }
    else if (c >= 0xF0 && c <= 0xF4) { len = 4; v = c & 0x07; min = 0x10000; }
    if (len == 0 || i + len > s.size()) {
        cp = 0xFFFD;
        return 1;
    }
    for (size_t k = 1; k < len; ++k) {
        // Only the lead byte is consumed on failure, so a good character right after a broken
        // sequence is still read.
        if ((b(i + k) & 0xC0) != 0x80) {
            cp = 0xFFFD;
            return 1;
        }
        v = (v << 6) | (b(i + k) & 0x3F);
    }
    // Refuses overlong forms such as E0 80 80, values past U+10FFFF and surrogates.
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
        cp = 0xFFFD;
        return 1;
    }
    cp = v;
    return len;
}

}  // namespace

bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        const size_t len = decodeOne(s, i, cp);
        // The length tells a bad byte from a genuine U+FFFD, which takes three bytes.
        if (cp == 0xFFFD && len == 1) return false;
        i += len;
    }
    return true;
}

// Malformed bytes do not survive a round trip: each becomes U+FFFD and is encoded again as three
// bytes.
std::u32string ToU32(std::string_view utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp;
        i += decodeOne(utf8, i, cp);
        out.push_back(cp);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    // Values that UTF-8 cannot carry are replaced, so the appended bytes are well formed.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

size_t ByteOffset(std::string_view s, size_t chars) {
    size_t i = 0;
    for (; chars > 0 && i < s.size(); --chars) {
        char32_t cp;
        i += decodeOne(s, i, cp);
    }
    return i;
}

size_t CharCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) {
        char32_t cp;
        i += decodeOne(s, i, cp);
    }
    return n;
}

std::string Left(std::string_view s, size_t n) { return std::string(s.substr(0, ByteOffset(s, n))); }

std::string Right(std::string_view s, size_t n) {
    const size_t count = CharCount(s);
    // The comparison comes first because count - n is unsigned and would wrap for a larger n.
    return n >= count ? std::string(s) : std::string(s.substr(ByteOffset(s, count - n)));
}

std::string Mid(std::string_view s, size_t start1, size_t n) {
    // Start 0 counts as 1; otherwise start1 - 1 would wrap to the largest size. Mid("abcde", 2, 3)
    // skips one byte and takes "bcd".
    if (start1 == 0) start1 = 1;
    const size_t from = ByteOffset(s, start1 - 1);
    const std::string_view rest = s.substr(from);
    return std::string(rest.substr(0, ByteOffset(rest, n)));
}

// Searching by byte is enough, as a blank's byte does not occur inside a multi-byte character.
// Text of blanks alone gives "".
std::string Trim(std::string_view s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return "";
    const size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

}  // namespace mv
