#include "core/common/prompter.hpp"

namespace tavrisk {

void ShowErrorForm(Prompter& prompter, const std::string& title, const std::string& message,
                   const std::string& instruction) {
  prompter.Beep();
  prompter.ErrorWindow(title, message, instruction);
}

}  // namespace tavrisk
