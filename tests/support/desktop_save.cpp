// Edits an application profile the way the desktop's form does and saves it with the pages'
// "Save Application": each value as typed into its field, the eight-character name finished
// as on leaving its field. For the command-line tests, which compare the files app set writes
// with these.
//
// Usage: desktop_save HOME APP KEY=VALUE...   (LONGDESC=@FILE and NOTES=@FILE: the text of FILE)

#include <iostream>
#include <string>

#include "app/workspace.hpp"
#include "common/clock.hpp"
#include "common/cp1252.hpp"
#include "common/text_file.hpp"
#include "profiles/app_info.hpp"

namespace {

class StderrPrompter final : public tavrisk::Prompter {
 public:
  void Beep() override {}
  void Information(const std::string& text) override { std::cerr << text << "\n"; }
  void Error(const std::string& text) override {
    failed = true;
    std::cerr << "Error: " << text << "\n";
  }
  tavrisk::Answer Confirm(const std::string& /*text*/, bool /*withCancel*/) override {
    return tavrisk::Answer::No;
  }
  std::optional<std::string> AskName(const std::string& /*title*/) override { return {}; }
  void ErrorWindow(const std::string& title, const std::string& message,
                   const std::string& /*instruction*/) override {
    Error(title + ": " + message);
  }
  bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace tavrisk;
  if (argc < 4) {
    std::cerr << "usage: desktop_save HOME APP KEY=VALUE...\n";
    return 2;
  }
  StderrPrompter prompter;
  SystemClock clock;
  Workspace ws(argv[1], UserStore(UserStore::DefaultFolder()), prompter, clock);
  if (!ws.Open(Utf8ToCp1252(argv[2])) || ws.Profiles().App().NAME != Utf8ToCp1252(argv[2])) {
    std::cerr << "desktop_save: cannot open " << argv[2] << "\n";
    return 1;
  }
  ProfileService& profiles = ws.Profiles();
  for (int i = 3; i < argc; ++i) {
    const std::string word = argv[i];
    const std::string key = word.substr(0, word.find('='));
    std::string value = Utf8ToCp1252(word.substr(key.size() + 1));
    if (key == "LONGDESC" || key == "NOTES") {
      const std::string text = ReadFileBytes(value.substr(1)).value_or("");
      profiles.SetAppLines(
          key == "LONGDESC" ? &AppInfo::LONGDESC : &AppInfo::NOTES,
          SplitLines(Utf8ToCp1252(text.substr(0, text.find_last_not_of("\r\n") + 1))));
      continue;
    }
    bool found = false;
    for (const auto& [name, field] : kAppKeys) {
      if (key != name) continue;
      (void)profiles.SetAppField(field, value);
      if (field == &AppInfo::CHAR8) profiles.FinishChar8Name();
      found = true;
    }
    if (!found) {
      std::cerr << "desktop_save: no key " << key << "\n";
      return 2;
    }
  }
  profiles.SaveApplicationAndCompany();
  return prompter.failed || ws.Flags().AppChanged ? 1 : 0;
}
