// The windows tested without a screen: the whole program on the headless platform, in a fresh project
// folder that goes with the test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/files.h"
#include "shared/app.h"

namespace mv::test {

// The program started as in every run, its data folder made; a message box nobody expected fails the test.
class HeadlessApp : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("mv_app_test_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "DataFile");
        platform_.onMessage = [](const std::string& text, int, const std::string&) -> int {
            ADD_FAILURE() << "message: " << text;
            return 1;
        };
        app_ = std::make_unique<App>(platform_, dir_);
        app_->start();
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }
    Control& c(const char* form, const char* name) { return *app_->formByName(form).find(name); }
    void click(const char* form, const char* name) { ASSERT_TRUE(app_->userClick(c(form, name))) << name; }

    HeadlessPlatform platform_;
    std::filesystem::path dir_;
    std::unique_ptr<App> app_;
};

// The program started on a folder that holds a project, every message it shows recorded and answered as a
// user would (Yes to the delete's question).
struct RecordingSession {
    HeadlessPlatform platform;
    std::vector<std::string> messages;
    std::unique_ptr<App> app;
    explicit RecordingSession(const std::filesystem::path& dir) {
        platform.onMessage = [this](const std::string& text, int, const std::string&) {
            messages.push_back(text);
            return text == "削除しますか？" ? kYes : kOk;
        };
        app = std::make_unique<App>(platform, dir);
        app->start();
    }
};

// A file's bytes as they stand ("" where it cannot be read).
inline std::string bytesOf(const std::filesystem::path& file) {
    std::string bytes;
    ReadFile(file, bytes);
    return bytes;
}

// The lines of a file written by the program, each without its CR LF (a lone CR or LF stays in its line).
inline std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? bytes.size() : end + 2;
    }
    return lines;
}

// Lines as the program writes them, each ended by CR LF.
inline std::string crlfFile(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// Where field `field` (1-based) of a row begins, in a row whose texts hold no comma.
inline size_t fieldStart(const std::string& line, int field) {
    size_t at = 0;
    for (int f = 1; f < field; ++f) at = line.find(',', at) + 1;
    return at;
}

}  // namespace mv::test
