// One program on a program folder of its own, with the headless services: how the scenario runner and
// the fuzz targets start the program and look at what it shows, prints and writes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/services.h"
#include "platform/surface.h"
#include "shared/app.h"

namespace mv::test {

class HeadlessProgram {
public:
    // keepFolder: run in that folder and keep it afterwards. Otherwise a new temporary folder, made on
    // first use under tempBase (the system's temporary folder when empty) and removed at the end.
    explicit HeadlessProgram(std::filesystem::path keepFolder = {}, std::filesystem::path tempBase = {});
    ~HeadlessProgram();
    HeadlessProgram(const HeadlessProgram&) = delete;
    HeadlessProgram& operator=(const HeadlessProgram&) = delete;

    const std::filesystem::path& folder();
    std::filesystem::path file(const std::string& name) { return folder() / std::filesystem::u8path(name); }
    // A file of the program folder (a UTF-8 name, subfolders made) holding exactly these bytes.
    void write(const std::string& name, std::string_view bytes);

    // The services; set their handlers before start(). Print jobs are kept (lastJob) by the harness.
    HeadlessPlatform& platform() { return *platform_; }

    // The start of the program: its file in the folder, the DataFile subfolder when asked, App::start.
    void start(bool withDataFile = true);
    bool started() const { return app_ != nullptr; }
    App& app();  // throws when not started

    // FORM.CONTROL, or FORM.CONTROL.PROPERTY with the property returned; throws when there is none.
    Control& control(const std::string& ref, std::string* property = nullptr);
    Form& form(const std::string& name);  // throws for a window the program does not have

    // The preview window's page while the window is loaded, else null.
    const RecordingSurface* previewPage() const;
    // The last print job sent since forgetLastJob(), or null.
    const RecordingSurface* lastJob() const { return lastJob_.get(); }
    void forgetLastJob() { lastJob_.reset(); }
    // Told of each text a print job draws, as it is drawn (its items), while set: what the program holds
    // at that moment tells which element the text belongs to.
    std::function<void(const std::vector<std::string>& items)> onJobText;

private:
    std::filesystem::path folder_, tempBase_;
    bool keep_ = false;
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<App> app_;
    std::shared_ptr<RecordingSurface> lastJob_;
};

}  // namespace mv::test
