#include "platform/cp932.h"

#include <iconv.h>

#include <cerrno>

#include "platform/text.h"

namespace mv {

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `in`; on an invalid or unconvertible sequence calls
    // onBad(out) and skips one input byte. Returns false when that happened.
    template <class OnBad>
    bool run(std::string_view in, std::string& out, OnBad onBad) {
        out.clear();
        if (!ok()) return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        bool clean = true;
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        char buf[1024];
        while (left > 0) {
            char* dst = buf;
            size_t room = sizeof buf;
            const size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buf, static_cast<size_t>(dst - buf));
            if (r == static_cast<size_t>(-1) && errno != E2BIG) {
                clean = false;
                onBad(out);
                ++src;
                --left;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return clean;
    }

private:
    iconv_t cd_;
};

char32_t lookAlike(char32_t c) {
    switch (c) {
        case 0x301C: return 0xFF5E;  // wave dash -> full-width tilde
        case 0x2212: return 0xFF0D;  // minus sign -> full-width hyphen-minus
        case 0x2014: return 0x2015;  // em dash -> horizontal bar
        case 0x2016: return 0x2225;  // double vertical line -> parallel to
        case 0x00A2: return 0xFFE0;
        case 0x00A3: return 0xFFE1;
        case 0x00AC: return 0xFFE2;
        default: return c;
    }
}

}  // namespace

bool Utf8ToCp932(std::string_view utf8, std::string& out) {
    out.clear();
    if (!IsValidUtf8(utf8)) return false;
    std::u32string chars = ToU32(utf8);
    for (char32_t& c : chars) c = lookAlike(c);
    const std::string wanted = ToUtf8(chars);

    std::string bytes;
    Converter to("CP932", "UTF-8");
    if (!to.run(wanted, bytes, [](std::string&) {})) return false;
    // glibc maps a few characters one way only (¥ -> '\', tag characters -> nothing):
    // only a text that reads back as written may be stored.
    std::string back;
    if (!Cp932ToUtf8(bytes, back) || back != wanted) return false;
    out = std::move(bytes);
    return true;
}

bool Cp932ToUtf8(std::string_view bytes, std::string& out) {
    Converter from("UTF-8", "CP932");
    return from.run(bytes, out, [](std::string& o) { o += "\xEF\xBF\xBD"; });
}

bool Cp932CanHold(std::string_view utf8) {
    std::string ignored;
    return Utf8ToCp932(utf8, ignored);
}

}  // namespace mv
