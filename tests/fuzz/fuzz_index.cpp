// The project index: a fuzzed index reopened through the project screen, saved, and reopened again;
// then opened once more beside data files that hold elements, and saved into.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz/line_mutator.h"
#include "fuzz/project_run.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/numbers.h"

using namespace mv;
using namespace mv::fuzz;

namespace {

std::string trimmed(const std::string& s) {
    std::string t;
    for (char c : s)
        if (c != ' ' && c != '\t') t += c;
    return t;
}

// The lines of an index as the reader sees them.
std::vector<std::string> decodedLines(const std::string& bytes) {
    std::vector<std::string> out;
    DecodeCp932Lines(bytes, out);
    return out;
}

// A saved index keeps every line that was read without a report: a caption as it stands, a flag as
// the same truth written " 1 " or " 0 ".
std::string lossBetween(const std::vector<std::string>& read, const std::vector<std::string>& saved) {
    if (read.size() != saved.size())
        return std::to_string(read.size()) + " lines read, " + std::to_string(saved.size()) + " saved";
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i] == saved[i]) continue;
        const std::string t = trimmed(read[i]);
        const bool flag = (saved[i] == " 1 " || saved[i] == " 0 ") && (t == "0" || t == "1" || t == "-1");
        if (flag && (Val(t) != 0) == (saved[i] == " 1 ")) continue;
        return "line " + std::to_string(i + 1) + " \"" + read[i] + "\" saved as \"" + saved[i] + "\"";
    }
    return "";
}

// Data files of every check under the marks that the seed every_check (corpus/index) gives its slots:
// b3, n2 and d1 full, the others with free slots (an empty row, a row without a mark).
const std::map<std::string, std::string>& ElementFiles() {
    static const std::map<std::string, std::string> files = [] {
        const std::map<std::string, std::vector<std::string>> rows = {
        {"b1",
         {
             R"("1","B1",#FALSE#,#TRUE#,100,#TRUE#,#FALSE#,0,0,"",1000,"",2000,"",800,"",0,"",80,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"","","3800.00","80.00","47.50","＜","100.0","∴O.K","","","","","","")",
             R"("1","B2",#FALSE#,#TRUE#,100,#TRUE#,#FALSE#,0,0,"",1000,"",2000,"",800,"",0,"",80,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"","","3800.00","80.00","47.50","＜","100.0","∴O.K","","","","","","")",
             R"("1","B3",#TRUE#,#FALSE#,100,#TRUE#,#FALSE#,0,0,"",1000,"",2000,"",800,"",500,"",80,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"","","3800.00","80.00","47.50","＜","100.0","∴O.K","","","","","","")",
             R"("1","B4",#FALSE#,#TRUE#,100,#TRUE#,#FALSE#,0,0,"",1000,"",2000,"",800,"",0,"",80,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"","","3800.00","80.00","47.50","＜","100.0","∴O.K","","","","","","")",
             R"("1","B5",#FALSE#,#TRUE#,100,#TRUE#,#FALSE#,0,0,"",1000,"",2000,"",800,"",0,"",80,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"","","3800.00","80.00","47.50","＜","100.0","∴O.K","","","","","","")",
             R"(,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,)",
         }},
        {"b2",
         {
             R"("A",1000,300,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,"",0,400,500,30,2,2,2,2,70,70,70,70,"102","153","144","217",100,150,140,200,"D13",1.267,4,76.5,"D13",1.267,4,76.5,"D13",1.267,4,76.5,"D13",1.267,4,76.5,21,0,19.5,29.5,19.5,29.5)",
             R"("B",1000,300,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,"",0,400,500,30,2,2,2,2,70,70,70,70,"102","153","144","217",100,150,140,200,"D13",1.267,4,76.5,"D13",1.267,4,76.5,"D13",1.267,4,76.5,"D13",1.267,4,76.5,21,2,21.5,39,19.5,29.5)",
             R"("C",1000,300,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,"",0,400,500,30,2,2,2,2,70,70,70,70,"102","153","144","217",100,150,140,200,"D13",1.267,4,76.5,"D13",1.267,4,76.5,"D13",1.267,4,76.5,"D13",1.267,4,76.5,21,0,19.5,29.5,19.5,29.5)",
             R"(,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,)",
             R"(,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,)",
             R"(,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,)",
         }},
        {"b3",
         {
             R"("G1",3,3,30,60,4,2,0,6,0,#FALSE#,#TRUE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,"","","","","",70,3,3,3,"0.39","0.24","0.39",2,2,2,"O.K","O.K","O.K","O.K",0,"118.33",100,"D19",2.87,6,79.5,"D19",2.87,6,79.5,"D19",2.87,6,79.5,"D10",0.71,19.5,29.5,19.5,29.5,21,0,#TRUE#,#FALSE#)",
             R"("G2",1,0,35,70,5,2.5,2.5,8,6,#TRUE#,#FALSE#,#TRUE#,#FALSE#,0,0,0,0,15,18,-20,6,7,"15.00","86.36","21.57","36.08","64.42",70,4,3,4,"0.21","1.24","1.52",3,2,3,"O.K","O.K","O.K","O.K",1,"362.86",200,"D22",3.87,7,81,"D19",2.87,6,79.5,"D22",3.87,7,81,"D13",1.27,21.5,34.5,19.5,34.5,24,1,#FALSE#,#TRUE#)",
             R"("G3",0,2,30,60,6,1.5,1.5,10,10,#FALSE#,#TRUE#,#FALSE#,#FALSE#,0,0,1,6,0,0,0,0,0,"","","","","",70,3,3,3,"2.65","3.97","2.65",6,6,6,"O.K","O.K","O.K","O.K",0,"118.33",100,"D19",2.87,6,79.5,"D19",2.87,6,79.5,"D19",2.87,6,79.5,"D10",0.71,19.5,29.5,19.5,29.5,21,0,#TRUE#,#FALSE#)",
             R"("G4",3,3,30,60,4,2,0,60,0,#FALSE#,#TRUE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,"","","","","",70,3,3,3,"3.92","2.35","3.92",4,3,4,"O.K","O.K","NG","NG",0,"118.33",100,"D19",2.87,6,79.5,"D19",2.87,6,79.5,"D19",2.87,6,79.5,"D10",0.71,19.5,29.5,19.5,29.5,21,0,#TRUE#,#FALSE#)",
             R"("G5",3,3,30,60,4,2,0,6,0,#FALSE#,#TRUE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,"","","","","",70,3,3,3,"0.39","0.24","0.39",2,2,2,"O.K","O.K","O.K","O.K",0,"118.33",100,"D19",2.87,6,79.5,"D19",2.87,6,79.5,"D19",2.87,6,79.5,"D10",0.71,19.5,29.5,19.5,29.5,21,0,#TRUE#,#FALSE#)",
             R"("G6",1,0,35,70,5,2.5,2.5,8,6,#TRUE#,#FALSE#,#TRUE#,#FALSE#,0,0,0,0,15,18,-20,6,7,"15.00","86.36","21.57","36.08","64.42",70,4,3,4,"0.21","1.24","1.52",3,2,3,"O.K","O.K","O.K","O.K",1,"362.86",200,"D22",3.87,7,81,"D19",2.87,6,79.5,"D22",3.87,7,81,"D13",1.27,21.5,34.5,19.5,34.5,24,1,#FALSE#,#TRUE#)",
         }},
        {"n1",
         {
             R"("1",50,0,0,0,"F1","",999,"",30,"",20,"",3,"1049.00","3.00","349.67","＞","50.0","∴NG")",
             R"(,,,,,,,,,,,,,,,,,,,)",
             R"("2",0.5,0,0,0,"F,3","",0,"",1.5,"",0,"",0.5,"1.50","0.50","3.00","＞","0.5","∴NG")",
             R"("",0,0,0,0,"","",0,"",0,"",0,"",0,"","","","","","")",
         }},
        {"n2",
         {
             R"("FS1","",50,"",30,"",2,0,60,30,2,50,"497",150,"D13",1.267,4,56.5,21,0,19.5,19.5)",
             R"("FS2","",50,"",30,"",2,0,60,30,2,50,"497",150,"D13",1.267,4,56.5,21,0,19.5,19.5)",
             R"("FS3","",50,"",30,"",2,0,60,30,2,50,"497",150,"D13",1.267,4,56.5,21,0,19.5,19.5)",
             R"("FS4","",50,"",30,"",2,0,60,30,2,50,"497",150,"D13",1.267,4,56.5,21,0,19.5,19.5)",
             R"("FS5","",50,"",30,"",2,0,60,30,2,50,"497",150,"D13",1.267,4,56.5,21,0,19.5,19.5)",
             R"("FS6","",50,"",30,"",2,0,60,30,2,50,"497",150,"D13",1.267,4,56.5,21,0,19.5,19.5)",
         }},
        {"d1",
         {
             R"("1","F1",#FALSE#,#TRUE#,200,200,50,50,75,75,50,"400",0,"",100,"",50,0,0,0,0,150,0,"","","","","","","","","","",21,0,2,2,70,70,"","",5,5,"","","D16","D16",1.99,1.99,5,5,78,78,19.5,29.5,19.5,29.5)",
             R"("2","F2",#TRUE#,#FALSE#,250,200,50,40,60,80,60,"300",400,"",60,"",40,30,300,0,-20,150,300,"","","","","","","","","","",24,0,3,2,70,75,"","",10,4,"","","D19","D16",2.87,1.99,6,5,79.5,83,19.5,29.5,19.5,29.5)",
             R"("3","F3",#FALSE#,#TRUE#,200,200,50,50,75,75,50,"400",0,"",100,"",50,50,0,0,0,150,0,"","","","","","","","","","",21,0,2,2,70,70,"","",7,5,"","","D16","D16",1.99,1.99,5,5,78,78,19.5,29.5,19.5,29.5)",
             R"("4","F4",#FALSE#,#TRUE#,200,200,50,50,75,75,50,"400",0,"",100,"",50,50,0,0,0,150,0,"","","","","","","","","","",21,0,2,2,70,70,"","",7,5,"","","D16","D16",1.99,1.99,5,5,78,78,19.5,29.5,19.5,29.5)",
             R"("5","F5",#FALSE#,#TRUE#,200,200,50,50,75,75,50,"400",0,"",100,"",50,50,0,0,0,150,0,"","","","","","","","","","",21,0,2,2,70,70,"","",7,5,"","","D16","D16",1.99,1.99,5,5,78,78,19.5,29.5,19.5,29.5)",
             R"("6","F6",#FALSE#,#TRUE#,200,200,50,50,75,75,50,"400",0,"",100,"",50,50,0,0,0,150,0,"","","","","","","","","","",21,0,2,2,70,70,"","",7,5,"","","D16","D16",1.99,1.99,5,5,78,78,19.5,29.5,19.5,29.5)",
         }},
        };
        std::map<std::string, std::string> out;
        for (const CheckWindow& c : Checks()) {
            std::string& bytes = out[c.dataName];
            for (const std::string& line : rows.at(c.tag)) {
                std::string encoded;
                Utf8ToCp932(line, encoded);
                bytes += encoded + "\r\n";
            }
        }
        return out;
    }();
    return files;
}

// The index beside data files that hold elements. In each check as the index opens it, 変更 and 保存 on
// the slot it opens on, then a copy of its first saved element saved, and deleted again: none of these
// writes over or drops an element row that the data files held whole. The project saved and opened
// again reports none of the files the program wrote.
void saveBesideElements(const std::string& index) {
    std::map<std::string, std::string> files = ElementFiles();
    files[kIndexName] = index;
    ProjectRun run(files);
    run.open();
    for (const CheckWindow& c : Checks()) {
        if (!run.choose(c)) continue;
        run.saveSelected(c);
        if (const int copy = run.saveCopy(c)) run.deleteSlot(c, copy);
    }
    if (!run.saveIndex()) return;
    run.open();
    run.requireOwnFilesUnreported();
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return MutateLines(data, size, maxSize, seed, FileLayout::OneFile);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    ProjectRun run({{kIndexName, input}});
    run.open();
    const int reports = run.formatReports(kTitle);
    Require(reports <= 1, Oracle::ReportOnce, "the index reported " + std::to_string(reports) + " times on opening");
    const ProjectState read = run.state();

    if (!run.saveIndex()) return 0;  // the write failure is a finding of its own
    std::string saved;
    ReadFile(run.program().file(kIndexName), saved);
    // A slot the index marks saved whose data file is missing is reported by that file's name, and its
    // caption goes with it.
    int missing = 0;
    for (const CheckWindow& c : Checks()) missing += run.formatReports(ShortName(c.dataName));
    if (reports == 0 && missing == 0) {
        const std::string loss = lossBetween(decodedLines(input), decodedLines(saved));
        Require(loss.empty(), Oracle::UnreportedLoss, "the index was read without a report, but " + loss);
    }
    Require(run.state() == read, Oracle::ReadBack, "saving the index changed the project: " + read.difference(run.state()));

    run.open();
    Require(run.formatReports(kTitle) == 0, Oracle::ReadBack, "the saved index is reported damaged");
    run.requireOwnFilesUnreported();
    const ProjectState back = run.state();
    Require(back == read, Oracle::ReadBack, "the saved index reads back otherwise: " + read.difference(back));
    run.inspectWindows("the saved index was reopened");

    run.saveIndex();
    std::string again;
    ReadFile(run.program().file(kIndexName), again);
    Require(again == saved, Oracle::ReadBack, "saving the reopened index writes other bytes");
    run.inspectFiles();

    // The same index behind a byte-order mark opens as the same project, unless the mark makes it
    // a UTF-8 file (it is one, and not all ASCII).
    const std::string bom = "\xEF\xBB\xBF";
    if (input.compare(0, bom.size(), bom) != 0 && (!IsValidUtf8(input) || ascii(input))) {
        ProjectRun marked({{kIndexName, bom + input}});
        marked.open();
        const ProjectState withMark = marked.state();
        Require(withMark == read, Oracle::ByteOrderMark, "a byte-order mark changes the project: " + read.difference(withMark));
    }

    saveBesideElements(input);
    return 0;
}
