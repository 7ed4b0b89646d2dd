// Runs scenario files: plain-text steps that drive the windows as a user would and check what they show.
// See DESIGN.md, "Scenarios". A file may hold several scenarios, each started by a line `scenario "name"`;
// each runs on its own temporary program folder.
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/surface.h"
#include "shared/app.h"
#include "harness/headless.h"

namespace fs = std::filesystem;
using namespace mv;

namespace {

// What a failed check throws. It is not a std::exception, so main() catches it separately; it
// carries no line number for a step, since main() adds that from currentLine().
struct Failure {
    std::string message;
};

struct Token {
    std::string text;
    // Tells a keyword from text that happens to read the same: page selects a page of a drawing,
    // while "page" looks for that word in it.
    bool quoted = false;
};

struct Step {
    int line = 0;
    std::vector<Token> args;  // args[0] is the verb
};

struct Scenario {
    std::string name;
    std::vector<Step> steps;
};

// Splits a line into bare words and quoted strings. For example, click Form1.Command1 # go gives
// two tokens. A # starts a comment only where a token could begin, so a#1 stays one word, and a
// quote mark inside a bare word is likewise an ordinary character. A blank or comment line gives
// an empty list.
std::vector<Token> tokenize(const std::string& line, int lineNo, const std::string& file) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i];
                if (d == '\\' && i + 1 < line.size()) {
                    char e = line[i + 1];
                    // Both hex digits must be there: \x41 gives the one byte A, while \xZZ falls
                    // through to the plain escapes below and gives xZZ.
                    if (e == 'x' && i + 3 < line.size() && std::isxdigit(static_cast<unsigned char>(line[i + 2])) &&
                        std::isxdigit(static_cast<unsigned char>(line[i + 3]))) {
                        // \xHH: one byte, for the bytes no text holds (a byte-order mark, a byte that is no cp932)
                        t.text += static_cast<char>(std::stoi(line.substr(i + 2, 2), nullptr, 16));
                        i += 4;
                        continue;
                    }
                    if (e == 'n') t.text += '\n';
                    else if (e == 't') t.text += '\t';
                    else if (e == 'r') t.text += '\r';
                    else t.text += e;
                    i += 2;
                    continue;
                }
                if (d == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                t.text += d;
                ++i;
            }
            if (!closed) throw Failure{file + ":" + std::to_string(lineNo) + ": unterminated string"};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
        }
        out.push_back(t);
    }
    return out;
}

// Groups the steps under their scenario lines. Lines are counted from 1 with blank and comment
// lines included, so that a reported number matches the file. A file without any steps or scenario
// lines gives an empty list and adds nothing to the totals.
std::vector<Scenario> parse(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw Failure{"cannot read " + path};
    std::vector<Scenario> out;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        auto toks = tokenize(line, n, path);
        if (toks.empty()) continue;
        if (toks[0].text == "scenario" && !toks[0].quoted) {
            out.push_back(Scenario{toks.size() > 1 ? toks[1].text : "", {}});
            continue;
        }
        // Steps ahead of the first scenario line form a scenario without a name, so a file with a
        // single scenario needs no header.
        if (out.empty()) out.push_back(Scenario{});
        out.back().steps.push_back(Step{n, toks});
    }
    return out;
}

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// The superuser reads and writes past every permission bit. Dropped from the effective set (they stay
// permitted, so they can be taken up again), the powers that let it do so leave the owner's bits to
// decide, as for any other user. False where the system refuses.
bool superuserPowers(bool on) {
    // Version 3 of the interface describes the capabilities in two 32-bit words each, hence
    // data[2]; pid 0 means the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    // The number of a capability picks the word and the bit: CAP_DAC_OVERRIDE is 1, so it is word
    // 0, mask 2, and CAP_DAC_READ_SEARCH is 2, so word 0, mask 4.
    for (unsigned cap : {unsigned(CAP_DAC_OVERRIDE), unsigned(CAP_DAC_READ_SEARCH)}) {
        __u32& effective = data[cap / 32].effective;
        const __u32 bit = __u32(1) << (cap % 32);
        // The kernel refuses an effective bit that is not permitted, so switching on takes up only
        // what the permitted set holds. For a process without these powers the call then changes
        // nothing and still succeeds.
        effective = on ? effective | (data[cap / 32].permitted & bit) : effective & ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Runs one scenario, with the program calling back for more steps. When a step makes the program
// open a message box, print dialog or modal window, the handler carries out the following steps
// from inside that call until one of them closes it. The loops share pc_, so the call stack
// mirrors what is open, and a step such as click may return only after many later steps have run.
// run() resets the position but not the dialog or permission state, so each scenario needs a new
// Runner.
class Runner {
public:
    Runner(const std::string& file, const std::string& keepFolder) : file_(file), program_(keepFolder) {}
    // The body runs before program_ is destroyed, so the powers are back when the temporary folder
    // is removed, even if a chmod closed part of it. They belong to the thread, not to this
    // object, and would otherwise stay dropped for the next scenario.
    ~Runner() { superuserPowers(true); }

    void run(const Scenario& sc) {
        // Only a pointer is kept, so the scenario must live until run() returns.
        steps_ = &sc.steps;
        pc_ = 0;
        while (pc_ < steps_->size()) execNext();
        if (messageOpen_) fail("a message box is still open: " + quote(message_.text));
    }

    int currentLine() const { return curLine_; }

private:
    struct Message {
        std::string text, title;
        int style = 0;
    };

    [[noreturn]] void fail(const std::string& why) { throw Failure{why}; }

    void execNext() {
        // The loop in run() checks the end itself, so this is met from the handler loops: a
        // scenario whose last step opens a message box fails here instead of waiting for an answer
        // that never comes.
        if (pc_ >= steps_->size()) fail("the scenario ended while something was still open");
        // The position moves on before the step runs. A handler called from within exec() thus
        // takes the next step, not the one that opened the dialog again.
        const Step& st = (*steps_)[pc_++];
        curLine_ = st.line;
        exec(st);
    }

    const std::string& arg(const Step& st, size_t i) {
        if (i >= st.args.size()) fail("missing argument " + std::to_string(i) + " of " + st.args[0].text);
        return st.args[i].text;
    }

    App& app() { return program_.app(); }

    // The handlers are set first because the program may show a message or a modal window while it
    // starts. The steps that deal with it then run before program_.start() has returned; they can
    // reach app() already, since the harness stores the App before calling its start().
    void start(bool withDataFile) {
        HeadlessPlatform& p = program_.platform();
        p.onMessage = [this](const std::string& t, int style, const std::string& title) { return onMessage(t, style, title); };
        p.onPrintDialog = [this](std::string& err) { return onPrintDialog(err); };
        p.onModal = [this](Form& f) { onModal(f); };
        program_.start(withDataFile);
    }

    // Holds the program inside its message box call while the scenario goes on. The loop ends when
    // an answer step clears messageOpen_, and the code that step stored is what the program gets
    // back. Until then steps that act on the program are refused by noMessageOpen(), while expect
    // and the file steps still work.
    int onMessage(const std::string& text, int style, const std::string& title) {
        if (messageOpen_) fail("a second message box opened over " + quote(message_.text) + ": " + quote(text));
        messageOpen_ = true;
        message_ = Message{text, title, style};
        ++messagesSinceAnswer_;
        lastMessage_ = message_;
        while (messageOpen_) execNext();
        return answer_;
    }

    PrintDialogResult onPrintDialog(std::string& err) {
        if (printOpen_) fail("a second print dialog opened");
        printOpen_ = true;
        // The former job is dropped as the dialog opens, so what expect printed sees afterwards
        // was printed since this dialog; after printer cancel, expect printed none can check that
        // no job followed.
        program_.forgetLastJob();
        ++printDialogs_;
        while (printOpen_) execNext();
        if (printAnswer_ == PrintDialogResult::Failed) err = "プリンタが見つかりません。";
        return printAnswer_;
    }

    void onModal(Form& f) {
        // The name is copied because the window may be unloaded by a step, and f must not be
        // touched after that. For the same reason the loop first asks for the window by name and
        // compares addresses, and calls f.Visible() only if it is still this one. Hiding the
        // window or ending the program also ends the loop.
        std::string name = f.name();
        while (app().loaded(name) == &f && f.Visible() && !app().ended()) execNext();
    }

    void noMessageOpen(const std::string& verb) {
        if (messageOpen_) fail("the message box " + quote(message_.text) + " is open (no answer before " + verb + ")");
        if (printOpen_) fail("the print dialog is open (no printer step before " + verb + ")");
    }

    Control& control(const std::string& ref, std::string* prop = nullptr) { return program_.control(ref, prop); }
    Form& formOf(const std::string& name) { return program_.form(name); }

    int answerCode(const std::string& a) {
        if (a == "OK") return kOk;
        if (a == "Cancel") return kCancel;
        if (a == "Yes") return kYes;
        if (a == "No") return kNo;
        fail("unknown answer " + a);
    }

    // Turns a refusal into a failure: ok is what the App's user call returned, and what names the
    // attempted action in the message.
    void userAction(bool ok, const std::string& what) {
        if (!ok) fail("a user cannot do that: " + what + " (hidden or disabled)");
    }

    std::string defaultProperty(const Control& c) {
        switch (c.kind()) {
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
        case ControlKind::ScrollBar: return "Value";
        default: return "Text";
        }
    }

    // Applied to both the value found and the value wanted, so True and true compare equal. Other
    // spellings, such as TRUE, are left alone.
    static std::string normaliseBool(const std::string& v) {
        if (v == "True") return "true";
        if (v == "False") return "false";
        return v;
    }

    std::vector<std::string> readLines(const std::string& name) {
        fs::path p = program_.file(name);
        std::string bytes;
        if (!ReadFile(p, bytes)) fail("no file " + name);
        std::vector<std::string> out;
        for (const std::string& raw : SplitCrLfLines(bytes)) {
            std::string u;
            Cp932ToUtf8(raw, u);
            out.push_back(u);
        }
        // A line ending that is not CR LF, or a line break inside a line, is a fault in the file format.
        for (size_t i = 0; i < bytes.size(); ++i) {
            // Looking at single bytes works because the second byte of a cp932 character is 0x40
            // or higher and cannot be mistaken for CR or LF. For "a\nb\r\n" the first LF follows
            // an a, so the file is refused.
            if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) fail(name + " has a line that does not end in CR LF");
            if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) fail(name + " has a lone CR");
        }
        if (!bytes.empty() && bytes.back() != '\n') fail(name + " does not end in CR LF");
        return out;
    }

    // Bytes as a scenario writes them: printable ASCII as it stands, every other byte as \xHH.
    static std::string showRaw(const std::string& bytes) {
        std::string out = "\"";
        // Taken as unsigned so that a byte such as 0x82 prints as \x82 and is not widened to a
        // negative number with more digits.
        for (unsigned char c : bytes) {
            if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
                out += static_cast<char>(c);
            } else if (c == '\\' || c == '"') {
                out += '\\';
                out += static_cast<char>(c);
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            }
        }
        return out + "\"";
    }

    static std::vector<std::string> splitFields(const std::string& line) {
        std::vector<std::string> out;
        std::string cur;
        bool inQuote = false;
        for (char c : line) {
            if (c == '"') inQuote = !inQuote;
            if (c == ',' && !inQuote) {
                out.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        out.push_back(cur);
        return out;
    }

    const RecordingSurface* previewPage() { return program_.previewPage(); }

    // The drawing of one page of a job, as a surface of its own: `expect printed page 2 ...`.
    static RecordingSurface onePage(const RecordingSurface& s, size_t page) {
        // page counts from 1; the caller has checked it against the number of pages, and 0 would
        // index far outside the vector.
        RecordingSurface one(s.metrics());
        one.pages = {s.pages[page - 1]};
        return one;
    }

    // Checks a drawing against the words of the step from index i on. what is the phrase used in
    // failure messages and grows with the page. In expect printed page 2 line "x" the word page
    // stands at 2, its number at 3, and the call for that single page goes on at 4 with line. A
    // null s means that there is no drawing, which fails every check here, not included.
    void expectDrawing(const RecordingSurface* s, const std::string& what, const Step& st, size_t i) {
        if (!s) fail("nothing was " + what);
        if (i >= st.args.size()) fail("expect " + what + ": what?");
        if (!st.args[i].quoted && st.args[i].text == "page") {
            const size_t page = static_cast<size_t>(std::stoi(arg(st, i + 1)));
            if (page < 1 || page > s->pages.size())
                fail(what + " has " + std::to_string(s->pages.size()) + " pages, no page " + std::to_string(page) + "\n" + s->dump());
            const RecordingSurface one = onePage(*s, page);
            expectDrawing(&one, what + " on page " + std::to_string(page), st, i + 2);
            return;
        }
        if (!st.args[i].quoted && st.args[i].text == "line") {
            const std::string& want = arg(st, i + 1);
            // Compares whole lines as textLines() puts them together, whereas the plain form below
            // looks at one drawn text at a time.
            for (const std::string& l : s->textLines())
                if (l == want) return;
            fail("no " + what + " line equals " + quote(want) + "\n" + s->dump());
        }
        if (!st.args[i].quoted && st.args[i].text == "pages") {
            int want = std::stoi(arg(st, i + 1));
            if (static_cast<int>(s->pages.size()) != want)
                fail(what + " pages: " + std::to_string(s->pages.size()) + " instead of " + std::to_string(want));
            return;
        }
        // expect preview not "text": no text drawn anywhere contains it
        if (!st.args[i].quoted && st.args[i].text == "not") {
            const std::string& unwanted = arg(st, i + 1);
            for (const auto& page : s->pages)
                for (const DrawOp& op : page)
                    if (op.kind == DrawOp::Text && op.text.find(unwanted) != std::string::npos)
                        fail(what + " after all: " + quote(unwanted) + "\n" + s->dump());
            return;
        }
        const std::string& want = arg(st, i);
        std::optional<double> x, y;
        std::optional<int> color;
        // The words at and color may come in either order; each takes its values along, so k skips
        // two or one further arguments.
        for (size_t k = i + 1; k < st.args.size(); ++k) {
            const std::string& w = st.args[k].text;
            if (w == "at") {
                x = std::stod(arg(st, k + 1));
                y = std::stod(arg(st, k + 2));
                k += 2;
            } else if (w == "color") {
                color = std::stoi(arg(st, k + 1));
                ++k;
            } else {
                fail("unknown word " + w);
            }
        }
        for (const auto& page : s->pages)
            for (const DrawOp& op : page) {
                if (op.kind != DrawOp::Text) continue;
                // With a place the text must be equal and both coordinates within 0.5: for at 100
                // 200 a text at 100.5 200 is accepted, one at 100.6 200 is not. Without a place it
                // is enough that the drawn text contains the wanted one.
                if (x) {
                    if (op.text != want || std::abs(op.x - *x) > 0.5 || std::abs(op.y - *y) > 0.5) continue;
                } else if (op.text.find(want) == std::string::npos) {
                    continue;
                }
                // Text, place and colour must hold for the same drawn text. A miss goes on to the
                // next one, so a text drawn twice passes if either fits.
                if (color && op.color != *color) continue;
                return;
            }
        fail("not " + what + ": " + quote(want) + (x ? " at the given place" : "") + (color ? " in that colour" : "") + "\n" + s->dump());
    }

    // Takes an unquoted first word as a kind of check if it is one of those below; anything else
    // is read as a reference to a control. Each branch returns after its check, and a new kind has
    // to do so too, or it would end up in the control lookup at the bottom.
    void expect(const Step& st) {
        const std::string& what = arg(st, 1);
        bool q = st.args[1].quoted;
        if (!q && what == "focus") {
            Control& c = control(arg(st, 2));
            Control* f = app().focused();
            if (f != &c) fail("focus is on " + (f ? f->form().name() + "." + f->name() : std::string("nothing")));
            return;
        }
        if (!q && (what == "shown" || what == "hidden" || what == "unloaded" || what == "loaded")) {
            const std::string& name = arg(st, 2);
            if (!app().knows(name)) fail("no window " + name);
            Form* f = app().loaded(name);
            std::string state = !f ? "unloaded" : f->Visible() ? "shown" : "hidden";
            // loaded accepts a window whether it is shown or hidden; the other three words must
            // match the state exactly, so hidden fails for an unloaded window.
            if (what == "loaded" ? state == "unloaded" : state != what) fail(name + " is " + state);
            return;
        }
        if (!q && what == "active") {  // expect active Form6: the child window in front, the one that took the keys
            Form* f = app().activeForm();
            if (!f || f->name() != arg(st, 2)) fail("the active window is " + (f ? f->name() : std::string("none")));
            return;
        }
        if (!q && what == "place") {  // expect place Form6 1815 0: a window's Left and Top in twips
            Form& f = app().formByName(arg(st, 2));
            const std::string at = std::to_string(f.Left) + " " + std::to_string(f.Top);
            // Compared as text, so the step must write the numbers plainly: 0815 does not match
            // 815.
            if (at != arg(st, 3) + " " + arg(st, 4)) fail(f.name() + " stands at " + at);
            return;
        }
        if (!q && what == "no-message") {
            // The count rises when a box opens and returns to 0 with its answer, so this fails
            // while a box is waiting and passes once it has been answered.
            if (messagesSinceAnswer_ > 0) fail("a message was shown: " + quote(lastMessage_.text));
            return;
        }
        if (!q && what == "ended") {
            if (!app().ended()) fail("the program is still running");
            return;
        }
        if (!q && what == "running") {
            if (app().ended()) fail("the program has ended");
            return;
        }
        if (!q && what == "beeps") {
            int want = std::stoi(arg(st, 2));
            // The runner does not reset this count, so the wanted number is the total so far and
            // not the beeps since the last check.
            if (program_.platform().beeps != want) fail("beeps: " + std::to_string(program_.platform().beeps));
            return;
        }
        if (!q && what == "title") {
            // The title of the last message box.
            if (lastMessage_.title != arg(st, 2)) fail("message title " + quote(lastMessage_.title));
            return;
        }
        if (!q && what == "style") {
            if (lastMessage_.style != std::stoi(arg(st, 2))) fail("message style " + std::to_string(lastMessage_.style));
            return;
        }
        if (!q && what == "file") {
            const std::string& name = arg(st, 2);
            const std::string& kind = arg(st, 3);
            fs::path p = program_.file(name);
            if (kind == "missing") {
                if (fs::exists(p)) fail(name + " exists");
                return;
            }
            if (kind == "exists") {
                if (!fs::is_regular_file(p)) fail(name + " is missing");
                return;
            }
            if (kind == "mode") {  // expect file "name" mode 0444: the permission bits, in octal
                struct stat sb {};
                if (::stat(p.c_str(), &sb) != 0) fail(name + " is missing");
                const unsigned want = static_cast<unsigned>(std::stoul(arg(st, 4), nullptr, 8));
                // The mask removes the file type from st_mode: a regular file with 0100444 gives
                // 0444.
                const unsigned have = sb.st_mode & 07777;
                if (have != want) {
                    char shown[8];
                    std::snprintf(shown, sizeof shown, "%04o", have);
                    fail(name + " has mode " + shown);
                }
                return;
            }
            // expect file "name" holds "bytes": the file's bytes as they stand hold these, given as write-raw
            // takes them (a line end inside a row, a NUL, a byte-order mark); no line end is added.
            if (kind == "holds") {
                std::string bytes;
                if (!ReadFile(p, bytes)) fail("no file " + name);
                if (bytes.find(arg(st, 4)) == std::string::npos) fail(name + " does not hold those bytes; it holds " + showRaw(bytes));
                return;
            }
            auto lines = readLines(name);
            if (kind == "lines") {
                int want = std::stoi(arg(st, 4));
                if (static_cast<int>(lines.size()) != want) fail(name + " has " + std::to_string(lines.size()) + " lines");
                return;
            }
            if (kind == "line") {
                int n = std::stoi(arg(st, 4));
                if (n < 1 || n > static_cast<int>(lines.size())) fail(name + " has no line " + std::to_string(n) + " (" + std::to_string(lines.size()) + " lines)");
                const std::string& l = lines[n - 1];
                const std::string& mode = arg(st, 5);
                if (st.args[5].quoted) {
                    if (l != mode) fail("line " + std::to_string(n) + " is " + quote(l));
                } else if (mode == "field") {
                    int k = std::stoi(arg(st, 6));
                    auto fields = splitFields(l);
                    if (k < 1 || k > static_cast<int>(fields.size())) fail("line has " + std::to_string(fields.size()) + " fields");
                    if (fields[k - 1] != arg(st, 7)) fail("field " + std::to_string(k) + " is " + quote(fields[k - 1]) + " in " + quote(l));
                } else if (mode == "fields") {
                    int want = std::stoi(arg(st, 6));
                    int have = static_cast<int>(splitFields(l).size());
                    if (have != want) fail("line has " + std::to_string(have) + " fields");
                } else if (mode == "contains") {
                    if (l.find(arg(st, 6)) == std::string::npos) fail("line " + std::to_string(n) + " is " + quote(l));
                } else {
                    fail("unknown file check " + mode);
                }
                return;
            }
            fail("unknown file check " + kind);
        }
        if (!q && what == "preview") {
            expectDrawing(previewPage(), "drawn on the preview", st, 2);
            return;
        }
        if (!q && what == "printed") {
            if (st.args.size() > 2 && st.args[2].text == "none" && !st.args[2].quoted) {
                if (program_.lastJob()) fail("a job was printed:\n" + program_.lastJob()->dump());
                return;
            }
            expectDrawing(program_.lastJob(), "printed", st, 2);
            return;
        }
        if (!q && what == "dump") {  // a debugging aid: print the preview or the last job
            const RecordingSurface* s = arg(st, 2) == "preview" ? previewPage() : program_.lastJob();
            std::cerr << (s ? s->dump() : std::string("(nothing)\n"));
            return;
        }
        // expect FORM.CONTROL[.PROPERTY] "value"
        std::string prop;
        Control& c = control(what, &prop);
        // control() leaves prop empty when the reference has only two parts, and the default for
        // the kind of control steps in.
        if (prop.empty()) prop = defaultProperty(c);
        std::string have = normaliseBool(c.property(prop));
        std::string want = normaliseBool(arg(st, 2));
        if (have != want) fail(what + (prop.empty() ? "" : "") + " is " + quote(have));
    }

    // A chmod that takes reading away from a file's or folder's owner keeps the program out, even where
    // it runs as the superuser: the program then runs without the superuser's powers over permission bits
    // until reading is given back (or the file is removed). The runner's own file steps keep them.
    void programPowers() {
        if (::geteuid() == 0) superuserPowers(unreadable_.empty());
    }
    // Gives the runner its powers for one file step. The destructor then decides anew from
    // unreadable_ as the step left it, so a chmod takes effect for the program as soon as the step
    // is over, also when the step fails.
    struct RunnerPowers {
        Runner& runner;
        explicit RunnerPowers(Runner& r) : runner(r) { superuserPowers(true); }
        ~RunnerPowers() { runner.programPowers(); }
    };

    void exec(const Step& st) {
        const std::string& verb = st.args[0].text;
        // Filled only for the steps that touch files themselves. None of these calls into the
        // program, so the program never runs under the powers taken up here; a step that does both
        // must not be added to the list.
        std::optional<RunnerPowers> powers;
        if (verb == "write" || verb == "write-raw" || verb == "chmod" || verb == "mkdir" || verb == "remove" ||
            (verb == "expect" && st.args.size() > 1 && !st.args[1].quoted && st.args[1].text == "file"))
            powers.emplace(*this);
        if (verb == "answer") {
            if (!messageOpen_) fail("no message box is open");
            const std::string& text = arg(st, 1);
            // A bare any accepts whatever the box says; a quoted "any" must be its actual text.
            if (!(text == "any" && !st.args[1].quoted) && text != message_.text) fail("the message box says " + quote(message_.text));
            answer_ = answerCode(arg(st, 2));
            // Clearing this flag is what ends the loop in onMessage(), so answer_ is set before
            // it; an unknown answer fails with the box still open.
            messageOpen_ = false;
            messagesSinceAnswer_ = 0;
            return;
        }
        if (verb == "printer") {
            if (!printOpen_) fail("no print dialog is open");
            const std::string& a = arg(st, 1);
            // fail() does not return. The value after the comma is there only to give the last
            // branch of the conditional the type it needs.
            printAnswer_ = a == "ok" ? PrintDialogResult::Ok : a == "cancel" ? PrintDialogResult::Cancelled : a == "fail" ? PrintDialogResult::Failed : (fail("printer ok|cancel|fail"), PrintDialogResult::Ok);
            printOpen_ = false;
            return;
        }
        if (verb == "expect") {
            expect(st);
            return;
        }
        if (verb == "write") {  // write "name" "line" ... : a file in cp932 with CR LF, made before or during a scenario
            std::string bytes;
            // Each argument becomes a line with its own CR LF: "x" "" gives five bytes, an x and
            // two line ends. With no arguments after the name the file is made empty.
            for (size_t i = 2; i < st.args.size(); ++i) {
                std::string enc;
                if (!Utf8ToCp932(st.args[i].text, enc)) fail("cannot write in cp932: " + st.args[i].text);
                bytes += enc + "\r\n";
            }
            program_.write(arg(st, 1), bytes);
            return;
        }
        if (verb == "write-raw") {  // write-raw "name" "text" : the bytes as given (no line endings added)
            program_.write(arg(st, 1), arg(st, 2));
            return;
        }
        if (verb == "chmod") {  // chmod "name" 0444: set a file's permission bits (octal)
            const fs::path p = program_.file(arg(st, 1));
            const unsigned mode = static_cast<unsigned>(std::stoul(arg(st, 2), nullptr, 8));
            std::error_code ec;
            fs::permissions(p, static_cast<fs::perms>(mode), ec);
            if (ec) fail("cannot chmod " + arg(st, 1) + ": " + ec.message());
            // Using a folder takes both the read and the search bit, a file only the read bit.
            // Mode 0600 therefore counts as unreadable for a folder, since 0600 & 0500 is 0400,
            // but as readable for a file.
            const bool ownerReads = fs::is_directory(p, ec) ? (mode & 0500) == 0500 : (mode & 0400) != 0;
            if (ownerReads)
                unreadable_.erase(p);
            else
                unreadable_.insert(p);
            // programPowers() ignores a refusal, so the drop is tried here and undone at once. On
            // a system that does not allow it the scenario stops at this step, instead of going on
            // with a program that can still read the file.
            if (!ownerReads && ::geteuid() == 0 && !(superuserPowers(false) && superuserPowers(true)))
                fail("the superuser's powers over permission bits cannot be given up here");
            return;
        }
        if (verb == "mkdir") {
            fs::create_directories(program_.file(arg(st, 1)));
            return;
        }
        if (verb == "remove") {
            std::error_code ec;
            const fs::path p = program_.file(arg(st, 1));
            fs::remove_all(p, ec);
            // Forgets the removed path and what lay below it, or the program would stay without
            // its powers for a file that is gone. After removing a, the entry a is relative to it
            // as ".", a/b as "b" and c as "../c", so only the last is kept.
            for (auto it = unreadable_.begin(); it != unreadable_.end();) {
                const auto rel = it->lexically_relative(p);
                it = !rel.empty() && *rel.begin() != ".." ? unreadable_.erase(it) : std::next(it);
            }
            return;
        }
        // The steps above may run while a dialog is open; those below act on the program and must
        // wait for its answer. The place of a new step in this order decides which of the two it
        // is.
        noMessageOpen(verb);
        if (verb == "start") {
            if (program_.started()) fail("the program is already started");
            start(!(st.args.size() > 1 && st.args[1].text == "nodatafile"));
            return;
        }
        // app() throws when there has been no start step, so this line also stops steps that come
        // too early.
        if (app().ended()) fail("the program has ended; " + verb + " cannot run");
        if (verb == "type") {
            Control& c = control(arg(st, 1));
            userAction(app().userType(c, arg(st, 2)), "type into " + arg(st, 1));
        } else if (verb == "set") {
            Control& c = control(arg(st, 1));
            const std::string& v = arg(st, 2);
            // Sets the value directly as an event of the program, without the check for hidden or
            // disabled controls that the user steps make. A combo box takes an index here, not the
            // text of an entry; an option button is switched on by the exact word true, and kinds
            // not listed get a new caption.
            app().event([&] {
                if (c.kind() == ControlKind::TextBox) static_cast<TextBox&>(c).setText(v);
                else if (c.kind() == ControlKind::CheckBox) static_cast<CheckBox&>(c).setValue(std::stoi(v));
                else if (c.kind() == ControlKind::OptionButton) static_cast<OptionButton&>(c).setValue(v == "true");
                else if (c.kind() == ControlKind::ComboBox) static_cast<ComboBox&>(c).setListIndex(std::stoi(v));
                else c.setCaption(v);
            });
        } else if (verb == "click") {
            Control& c = control(arg(st, 1));
            userAction(app().userClick(c), "click " + arg(st, 1));
        } else if (verb == "dblclick") {
            Control& c = control(arg(st, 1));
            userAction(app().userDblClick(c), "double-click " + arg(st, 1));
        } else if (verb == "focus") {
            Control& c = control(arg(st, 1));
            userAction(app().userFocus(c), "focus " + arg(st, 1));
        } else if (verb == "key") {
            Control& c = control(arg(st, 1));
            userAction(app().userKeyPress(c, std::stoi(arg(st, 2))), "key into " + arg(st, 1));
        } else if (verb == "choose" || verb == "pick") {
            Control& c = control(arg(st, 1));
            // The second value after the comma is never used, as fail() throws first; it gives the
            // conditional a Token to refer to.
            const Token& which = st.args.size() > 2 ? st.args[2] : (fail("which entry?"), st.args[0]);
            const std::vector<std::string>* items = nullptr;
            if (c.kind() == ControlKind::ComboBox) items = &static_cast<ComboBox&>(c).items();
            else if (c.kind() == ControlKind::ListBox) items = &static_cast<ListBox&>(c).items();
            else fail(arg(st, 1) + " is not a list");
            int index = -1;
            // A quoted entry is looked up by its text and the first equal one is taken; a bare
            // number is an index from 0. So 2 means the third entry, and "2" the entry that reads
            // 2.
            if (which.quoted) {
                auto it = std::find(items->begin(), items->end(), which.text);
                if (it == items->end()) {
                    std::string all;
                    for (auto& s : *items) all += quote(s) + " ";
                    fail("no entry " + quote(which.text) + " in " + arg(st, 1) + ": " + all);
                }
                index = static_cast<int>(it - items->begin());
            } else {
                index = std::stoi(which.text);
            }
            bool ok = c.kind() == ControlKind::ComboBox ? app().userChoose(static_cast<ComboBox&>(c), index)
                                                         : app().userPick(static_cast<ListBox&>(c), index);
            userAction(ok, verb + " " + arg(st, 1));
        } else if (verb == "menu") {
            Control& c = control(arg(st, 1));
            if (c.kind() != ControlKind::Menu) fail(arg(st, 1) + " is not a menu");
            userAction(app().userMenu(static_cast<MenuItem&>(c)), "menu " + arg(st, 1));
        } else if (verb == "call") {
            const std::string& ref = arg(st, 1);
            auto dot = ref.find('.');
            if (dot == std::string::npos) fail("call FORM.HANDLER");
            Form& f = formOf(ref.substr(0, dot));
            bool ok = false;
            // ok is set from inside the event, and steps that answer a message of the handler run
            // before event() comes back. False means that the window has no handler of this name.
            app().event([&] { ok = f.call(ref.substr(dot + 1)); });
            if (!ok) fail("no handler " + ref);
        } else if (verb == "close") {
            Form& f = formOf(arg(st, 1));
            app().userCloseWindow(f);
        } else if (verb == "scroll") {
            Control& c = control(arg(st, 1));
            if (c.kind() != ControlKind::ScrollBar) fail("not a scroll bar");
            app().event([&] { static_cast<ScrollBar&>(c).setValue(std::stoi(arg(st, 2))); });
        } else {
            fail("unknown step " + verb);
        }
    }

    std::string file_;
    test::HeadlessProgram program_;
    std::set<fs::path> unreadable_;  // files and folders whose owner may not read them
    const std::vector<Step>* steps_ = nullptr;
    // Index of the next step, shared by run() and the loops in the handlers; each step is
    // therefore carried out once, by whichever loop is innermost.
    size_t pc_ = 0;
    int curLine_ = 0;
    bool messageOpen_ = false;
    // message_ is the box that answer checks; lastMessage_ serves the title and style checks,
    // which also work after the box has been closed.
    Message message_, lastMessage_;
    int answer_ = 0;
    int messagesSinceAnswer_ = 0;
    bool printOpen_ = false;
    PrintDialogResult printAnswer_ = PrintDialogResult::Cancelled;
    int printDialogs_ = 0;
};

}  // namespace

// Runs the files in the order given and carries on after a failure. A file that cannot be parsed
// counts as one failure and none of its scenarios run. The exit code is 0 only if nothing failed.
int main(int argc, char** argv) {
    int passed = 0, failed = 0;
    // --folder DIR runs the scenarios in DIR and keeps it (the benchmark fills a project this way).
    std::string keepFolder;
    for (int i = 1; i < argc; ++i) {
        std::string file = argv[i];
        // Applies to the files after it, so options belong in front: in a.txt --folder d b.txt
        // only b.txt runs in d. Scenarios run there share the folder and find what earlier ones
        // left.
        if (file == "--folder" && i + 1 < argc) {
            keepFolder = argv[++i];
            continue;
        }
        std::vector<Scenario> scenarios;
        try {
            scenarios = parse(file);
        } catch (const Failure& f) {
            std::cout << "FAIL " << file << ": " << f.message << "\n";
            ++failed;
            continue;
        }
        for (const Scenario& sc : scenarios) {
            std::string label = file + (sc.name.empty() ? "" : " [" + sc.name + "]");
            // Made outside the try block so that the handlers below can still ask it for the line
            // it had reached.
            Runner r(file, keepFolder);
            try {
                r.run(sc);
                std::cout << "ok   " << label << "\n";
                ++passed;
            } catch (const Failure& f) {
                std::cout << "FAIL " << label << ":" << r.currentLine() << ": " << f.message << "\n";
                ++failed;
            } catch (const std::exception& e) {
                std::cout << "FAIL " << label << ":" << r.currentLine() << ": " << e.what() << "\n";
                ++failed;
            }
        }
    }
    std::cout << passed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
