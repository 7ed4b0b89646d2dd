// A field that every check stores as a bare number, found holding a quoted text, in every check: a text
// that is no number as a whole does not read (the file is reported once, its box stays empty, the element
// is never judged); a text that is a number as a whole reads as that number.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "every_check_fixture.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "shared/app.h"
#include "shared/record_table.h"
#include "shared/slot_panel.h"
#include "shell/Form19.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

using test::Check;
using test::Checks;
using test::kFixture;

// Of each check, a number field of its first element and the box it goes back into.
struct NumberBox {
    const char* tag;
    int field;
    const char* form;
    const char* box;
    const char* shown;  // the box as the fixture's value fills it
};
const NumberBox kBoxes[] = {
    {"b1", 5, "Form3", "txt_FE", "120"},   // the allowable bearing capacity
    {"b2", 2, "Form4", "txt_W12", "1000"},  // the first load
    {"b3", 4, "Form5", "txt_B1", "30"},     // the beam's width
    {"n1", 2, "Form10", "txt_FE", "50"},    // the allowable bearing capacity
    {"n2", 3, "Form11", "txt_W12", "100"},  // the column loads
    {"d1", 5, "Form16", "txt_Lx", "250"},   // the side Lx
};

class NumberTexts : public ::testing::Test {
public:
    void SetUp() override {
        std::random_device rd;
        base_ = fs::temp_directory_path() / ("mv_number_texts_" + std::to_string(rd()) + std::to_string(rd()));
    }
    void TearDown() override { fs::remove_all(base_); }

    // The fixture with field `field` of the check's first row replaced by `item` as it stands in the line.
    fs::path Project(const Check& c, int field, const std::string& item) {
        std::vector<std::string> lines = test::crlfLines(test::bytesOf(kFixture / "DataFile" / c.file));
        std::string& row = lines.at(0);
        size_t start = 0;
        for (int f = 1; f < field; ++f) start = row.find(',', start) + 1;  // the fields before it hold no comma
        const size_t end = row.find(',', start);
        row = row.substr(0, start) + item + row.substr(end);
        std::string bytes;
        for (const std::string& l : lines) bytes += l + "\r\n";
        return test::CopyWithDataFile(base_ / std::to_string(++runs_), c, bytes);
    }

    using Opened = test::OpenedProject;
    // The project opened as a user opens it, the check chosen, then its first slot.
    static std::unique_ptr<Opened> Open(const fs::path& dir, const Check& c) {
        auto o = test::OpenProject(dir, c);
        EXPECT_TRUE(o->app->userClick(c.panel(*o->app).opt_h(1)));
        return o;
    }

    fs::path base_;
    int runs_ = 0;
};

const Check& CheckOf(const char* tag) {
    for (const Check& c : Checks())
        if (std::string(c.tag) == tag) return c;
    throw std::logic_error(tag);
}

TEST_F(NumberTexts, AQuotedTextThatIsNoNumberDoesNotReadInAnyCheck) {
    for (const NumberBox& b : kBoxes) {
        const Check& c = CheckOf(b.tag);
        for (const char* text : {"inf", "NaN", "abc", "12abc", "1,000", "４００", "1e400", "&H10"}) {
            SCOPED_TRACE(std::string(b.tag) + " \"" + text + "\"");
            auto o = Open(Project(c, b.field, std::string("\"") + text + "\""), c);
            App& app = *o->app;
            SlotPanel& p = c.panel(app);
            EXPECT_EQ(o->reports, (std::map<std::string, int>{{c.file, 1}}));
            EXPECT_EQ(p.chk_h(1).Value(), 1);
            EXPECT_EQ(static_cast<TextBox*>(app.formByName(b.form).find(b.box))->Text(), "");
            EXPECT_FALSE(p.Vouches(1));
            // The sound copy beside it is judged.
            EXPECT_TRUE(p.Vouches(2));
        }
    }
}

TEST_F(NumberTexts, AQuotedTextThatIsANumberReadsAsThatNumberInEveryCheck) {
    for (const NumberBox& b : kBoxes) {
        const Check& c = CheckOf(b.tag);
        for (const std::string& text : {std::string(b.shown), " " + std::string(b.shown) + " "}) {
            SCOPED_TRACE(std::string(b.tag) + " \"" + text + "\"");
            auto o = Open(Project(c, b.field, "\"" + text + "\""), c);
            App& app = *o->app;
            SlotPanel& p = c.panel(app);
            EXPECT_TRUE(o->reports.empty());
            EXPECT_EQ(p.chk_h(1).Value(), 1);
            const std::string shown = static_cast<TextBox*>(app.formByName(b.form).find(b.box))->Text();
            EXPECT_EQ(Val(shown), Val(b.shown)) << shown;
            EXPECT_TRUE(p.Vouches(1));
        }
    }
}

// The one predicate every check's reading, boxes and sheets go by.
TEST(NumberTextUnread, OnlyATextThatIsNoNumberAsAWholeDoesNotRead) {
    const struct {
        Value v;
        bool unread;
    } cases[] = {
        {Value::Text("400"), false},    {Value::Text(" -1.5E+3 "), false}, {Value::Text("2D3"), false},
        {Value::Text(""), false},       {Value::Text("  "), false},        {Value::Num(12), false},
        {Value::None(), false},         {Value::Text("inf"), true},        {Value::Text("NaN"), true},
        {Value::Text("abc"), true},     {Value::Text("12abc"), true},      {Value::Text("1,000"), true},
        {Value::Text("４００"), true},  {Value::Text("1e400"), true},      {Value::Text("."), true},
        {Value::Text("1e"), true},      {Value::Text("&H10"), true},       {Value::Text(std::string(400, '9')), true},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberTextUnread(c.v), c.unread) << c.v.text;
}

}  // namespace
}  // namespace mv
