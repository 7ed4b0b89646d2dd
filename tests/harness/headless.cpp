/*
 * Runs the program on a folder of its own and gives tests a way to its windows and print jobs. The
 * folder is settled in the constructor or on first use, start() puts files in it and creates the
 * App on it, and the lookups of windows and controls go through app(), which throws until then.
 * Print jobs come from a factory set in the constructor, and each copies itself to lastJob_ when
 * it ends, so its pages outlive the job.
 */
#include "harness/headless.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace mv::test {

namespace fs = std::filesystem;

namespace {

// A print job that keeps a copy of itself when it is sent, and tells of each text as it is drawn.
class JobSurface : public RecordingSurface {
public:
    using TextHook = std::function<void(const std::vector<std::string>&)>;
    JobSurface(PageMetrics m, std::shared_ptr<RecordingSurface>& sink, const TextHook& onText)
        : RecordingSurface(m), sink_(sink), onText_(onText) {}
    bool EndDoc(std::string& e) override {
        RecordingSurface::EndDoc(e);
        // Copying only the RecordingSurface part leaves the two references behind, so the kept
        // copy does not depend on the harness.
        sink_ = std::make_shared<RecordingSurface>(*this);
        return true;
    }

protected:
    void drawText(double x, double y, const std::string& text, const std::vector<std::string>& items) override {
        RecordingSurface::drawText(x, y, text, items);
        if (onText_) onText_(items.empty() ? std::vector<std::string>{text} : items);
    }

private:
    std::shared_ptr<RecordingSurface>& sink_;
    // Held by reference, so a hook set or cleared while a job is open counts from the next text
    // on.
    const TextHook& onText_;
};

}  // namespace

HeadlessProgram::HeadlessProgram(fs::path keepFolder, fs::path tempBase)
    : tempBase_(std::move(tempBase)), platform_(std::make_unique<HeadlessPlatform>()) {
    // A folder set here keeps folder() from making a temporary one, and keep_ stops the destructor
    // from removing it.
    if (!keepFolder.empty()) {
        keep_ = true;
        folder_ = std::move(keepFolder);
        fs::create_directories(folder_);
    }
    platform_->makeJob = [this]() -> std::unique_ptr<Surface> {
        return std::make_unique<JobSurface>(platform_->metrics, lastJob_, onJobText);
    };
}

HeadlessProgram::~HeadlessProgram() {
    // The App works in the folder, so it goes before the folder does.
    app_.reset();
    if (!folder_.empty() && !keep_) {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
}

const fs::path& HeadlessProgram::folder() {
    if (folder_.empty()) {
        std::error_code ec;
        fs::path base = tempBase_.empty() ? fs::temp_directory_path(ec) : tempBase_;
        if (base.empty()) base = "/tmp";
        // mkdtemp overwrites the six X in place, so it needs a writable string of its own.
        std::string tmpl = (base / "morvane-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder in " + base.string());
        folder_ = tmpl;
    }
    return folder_;
}

void HeadlessProgram::write(const std::string& name, std::string_view bytes) {
    const fs::path p = file(name);
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

void HeadlessProgram::start(bool withDataFile) {
    if (app_) throw std::runtime_error("the program is already started");
    if (withDataFile) fs::create_directories(folder() / "DataFile");
    const fs::path exe = folder() / "morvane";
    write("morvane", "program");
    app_ = std::make_unique<App>(*platform_, folder(), exe);
    app_->start();
}

App& HeadlessProgram::app() {
    if (!app_) throw std::runtime_error("the program has not been started (start)");
    return *app_;
}

Form& HeadlessProgram::form(const std::string& name) {
    if (!app().knows(name)) throw std::runtime_error("no window " + name);
    return app().formByName(name);
}

// Form1.Text1.Caption splits at the first two dots into window, control and property. With two
// parts *property is left as it was, so a caller that passes an empty string can tell that none
// was named.
Control& HeadlessProgram::control(const std::string& ref, std::string* property) {
    const auto dot = ref.find('.');
    if (dot == std::string::npos) throw std::runtime_error("not FORM.CONTROL: " + ref);
    const std::string formName = ref.substr(0, dot);
    const std::string rest = ref.substr(dot + 1);
    std::string name = rest;
    const auto dot2 = rest.find('.');
    if (dot2 != std::string::npos) {
        name = rest.substr(0, dot2);
        if (property) *property = rest.substr(dot2 + 1);
    }
    Control* c = form(formName).find(name);
    if (!c) throw std::runtime_error("no control " + formName + "." + name);
    return *c;
}

const RecordingSurface* HeadlessProgram::previewPage() const {
    if (!app_) return nullptr;
    Form* f = app_->loaded("Form24");
    if (!f) return nullptr;
    Control* c = f->find("Picture2");
    if (!c || c->kind() != ControlKind::PictureBox) return nullptr;
    return &static_cast<PictureBox*>(c)->surface();
}

}  // namespace mv::test
