#include "fuzz/line_mutator.h"

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace mv::fuzz {

namespace {

// The lines of a file, each with its end as it stands: CR LF, a lone LF or a lone CR; the last one may
// have none.
std::vector<std::string> linesWithEnds(std::string_view file) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
            ++i;
        else if (file[i] != '\r' && file[i] != '\n')
            continue;
        lines.emplace_back(file.substr(start, i + 1 - start));
        start = i + 1;
    }
    if (start < file.size()) lines.emplace_back(file.substr(start));
    return lines;
}

bool endsInCrLf(const std::string& line) { return line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0; }

// A place inside a line, before its line end: anywhere, or beside one of its quotes (half the time one
// of its first four, those of the fields where the marks stand), or beside one of its commas.
size_t placeInside(const std::string& line, std::minstd_rand& random) {
    size_t content = line.size();
    while (content > 0 && (line[content - 1] == '\r' || line[content - 1] == '\n')) --content;
    std::vector<size_t> quotes, commas;
    for (size_t i = 0; i < content; ++i) {
        if (line[i] == '"') quotes.push_back(i);
        if (line[i] == ',') commas.push_back(i);
    }
    const auto draw = [&](size_t n) { return static_cast<size_t>(random() % n); };
    const std::vector<size_t>* beside = nullptr;
    switch (draw(3)) {
    case 0: beside = &quotes; break;
    case 1: beside = &commas; break;
    default: break;
    }
    if (!beside || beside->empty()) return draw(content + 1);
    size_t n = beside->size();
    if (beside == &quotes && n > 4 && draw(2) == 0) n = 4;
    return (*beside)[draw(n)] + draw(2);  // before it or after it
}

}  // namespace

std::string MutateOneLine(const std::string& file, std::minstd_rand& random, bool nul) {
    std::vector<std::string> lines = linesWithEnds(file);
    if (lines.empty()) return file;
    auto draw = [&](size_t n) { return static_cast<size_t>(random() % n); };
    const size_t i = draw(lines.size());
    const auto at = [&](size_t k) { return lines.begin() + static_cast<std::ptrdiff_t>(k); };
    switch (draw(9)) {
    case 0:  // removed
        lines.erase(at(i));
        break;
    case 1:  // doubled
        lines.insert(at(i), lines[i]);
        break;
    case 2:  // the file cut after it
        lines.resize(i + 1);
        break;
    case 3:  // the file cut inside it (between its CR and LF too)
        lines[i].resize(lines[i].size() > 1 ? 1 + draw(lines[i].size() - 1) : 0);
        lines.resize(i + 1);
        break;
    case 4: {  // moved
        std::string moved = std::move(lines[i]);
        lines.erase(at(i));
        lines.insert(at(draw(lines.size() + 1)), std::move(moved));
        break;
    }
    case 5: {  // a lone CR or LF inside it
        std::string& line = lines[i];
        line.insert(placeInside(line, random), 1, draw(2) == 0 ? '\r' : '\n');
        break;
    }
    case 6: {  // a byte no cp932 text holds inside it
        static constexpr char kStray[] = {'\x80', '\xA0', '\xFD', '\xFE', '\xFF', '\0'};
        std::string& line = lines[i];
        line.insert(placeInside(line, random), 1, kStray[draw(nul ? 6 : 5)]);
        break;
    }
    default: {  // its CR LF turned into a lone LF or a lone CR
        std::vector<size_t> ended;
        for (size_t k = 0; k < lines.size(); ++k)
            if (endsInCrLf(lines[k])) ended.push_back(k);
        if (ended.empty()) return file;
        std::string& line = lines[ended[draw(ended.size())]];
        line.erase(line.size() - (draw(2) == 0 ? 2 : 1), 1);
        break;
    }
    }
    std::string out;
    for (const std::string& line : lines) out += line;
    return out;
}

size_t MutateLines(uint8_t* data, size_t size, size_t maxSize, unsigned seed, FileLayout layout) {
    std::minstd_rand random(seed);
    if (random() % 3 == 0) {
        const std::string input(reinterpret_cast<const char*>(data), size);
        std::vector<std::pair<size_t, size_t>> files;  // [begin, end) of each file that holds something
        for (size_t begin = layout == FileLayout::FileAfterByte ? 1 : 0; begin < size;) {
            const size_t nul = layout == FileLayout::FilesAfterNul ? input.find('\0', begin) : std::string::npos;
            const size_t end = nul == std::string::npos ? size : nul;
            if (end > begin) files.emplace_back(begin, end);
            if (nul == std::string::npos) break;
            begin = nul + 1;
        }
        if (!files.empty()) {
            const auto [begin, end] = files[random() % files.size()];
            const std::string file = input.substr(begin, end - begin);
            // A NUL put into one of several files would part it in two.
            const std::string mutated = MutateOneLine(file, random, layout != FileLayout::FilesAfterNul);
            if (mutated != file && size - file.size() + mutated.size() <= maxSize) {
                const std::string out = input.substr(0, begin) + mutated + input.substr(end);
                std::memcpy(data, out.data(), out.size());
                return out.size();
            }
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace mv::fuzz
