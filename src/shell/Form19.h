// The project screen: a new project by its title, a stored project reopened from the list of index
// files, or a stored project deleted with its data; and the project index file itself.
#pragma once

#include <string>

#include "platform/controls.h"

namespace mv {

class Form19 : public Form {
public:
    explicit Form19(App& app);

    Label Label1{this, "Label1", 3060, 1380, 4815, 495, "Morvane"};
    Shape Shape1{this, "Shape1", 1560, 1200, 7800, 4560, 2};
    LineControl Line1{this, "Line1", 1560, 2040, 9360, 2040, 2};
    OptionButton opt1{this, "opt1", 2040, 2460, 3255, 435, "新規建物の計算"};
    OptionButton opt2{this, "opt2", 5640, 2460, 3255, 435, "既計算建物の再計算"};
    OptionButton opt3{this, "opt3", 5640, 4860, 3255, 435, "件名（計算データ）の削除"};
    Label Label3{this, "Label3", 2040, 3000, 1095, 195, "件名(ﾌｧｲﾙ名)"};
    Label lbl3{this, "lbl3", 3180, 3000, 2175, 195, "件名を入力してください。"};
    TextBox txt_Kenmei{this, "txt_Kenmei", 2040, 3240, 3255, 285};
    CommandButton cmd1{this, "cmd1", 2040, 3720, 3255, 435, "計　算"};
    CommandButton cmd2{this, "cmd2", 2040, 4860, 3255, 435, "終　了"};
    Label Label2{this, "Label2", 5700, 3000, 915, 195, "件名の選択"};
    Label lbl2{this, "lbl2", 6720, 3000, 2175, 195, "件名を選択してください。"};
    ListBox File1{this, "File1", 5640, 3240, 3255, 1530};
    Label lbl1{this, "lbl1", 5880, 5340, 2895, 195, "削除する件名を選択してください。"};
    // Folder and drive lists kept hidden: the list always shows the program's folder.
    ListBox Dir1{this, "Dir1", 0, 0, 0, 0};
    ListBox Drive1{this, "Drive1", 0, 0, 0, 0};

    void Form_Load() override;
    void Form_Activate() override;

    void opt1_Click();
    void opt2_Click();
    void opt3_Click();
    void cmd1_Click();
    void cmd2_Click();
    void File1_Click();

    // Rewrites the open project's index file from the column's marks and the marked windows' slot panels;
    // false (and the message shown) when it could not be written.
    bool FileSave();

    // Why a title cannot name a project (the message to show), or null when it can: it must be safe as a
    // file name, and neither the program's own file nor the data folder.
    const char* TitleFault(const std::string& title) const;

private:
    void discardProject();
    void readIndex(const std::string& name);
    void deleteProject(const std::string& title);

    // The title whose marks and slots the column and the design windows hold ("" when none).
    std::string windowsTitle_;
    // A stored project's index has been read and its windows not yet opened by 計　算.
    bool indexJustRead_ = false;
    // The title whose index the last pick found standing but could not read ("" when none).
    std::string unreadIndex_;
};

// The longest file name the file system takes, in bytes.
inline constexpr size_t kLongestFileName = 255;

// The eight check marks of the column, in the order of the index file.
inline constexpr const char* kCheckMarks[8] = {"chk_b1", "chk_b2", "chk_b3", "chk_n1", "chk_n2", "chk_n3", "chk_d1", "chk_d2"};
// The data-file suffixes of the six checks, b1 .. d1.
inline constexpr const char* kDataSuffixes[6] = {"_Beta_b1.text", "_Beta_b2.text", "_Beta_b3.text",
                                                 "_Nuno_n1.text", "_Nuno_n2.text", "_Dokuritu_d1.text"};

}  // namespace mv
