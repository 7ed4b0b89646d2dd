// Mutations of whole lines beside libFuzzer's mutations of bytes: a file damaged line by line, as a
// copy cut short, an editor or another system leaves it. A line that goes missing, comes twice or
// moves shifts every line after it, which no change of a byte or two does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace mv::fuzz {

enum class FileLayout {
    OneFile,        // the input is one file
    FilesAfterNul,  // files one after another, a NUL byte between two (the program target's input)
    FileAfterByte,  // a byte that chooses, then one file (the data file target's input)
};

// For LLVMFuzzerCustomMutator: now and then one line mutation of one file of the input, the others and
// the NULs between them left as they are; otherwise, or where the file chosen has no line to change,
// libFuzzer's own mutation of the bytes. Gives the new size (at most maxSize).
size_t MutateLines(uint8_t* data, size_t size, size_t maxSize, unsigned seed, FileLayout layout);

// One line mutation of a file: a line removed or doubled, the file cut after a line or inside one, a
// line moved, a line's CR LF turned into a lone LF or a lone CR, or inside a line (anywhere, beside one
// of its quotes, most often those of its first fields where the mark stands, or beside a comma between
// two fields) a lone CR or LF, or a byte no cp932 text holds (0x80, 0xA0, 0xFD to 0xFF, and NUL where
// NUL may stand in the input) put in. The file as it was where the one drawn changes nothing.
std::string MutateOneLine(const std::string& file, std::minstd_rand& random, bool nul = true);

}  // namespace mv::fuzz
