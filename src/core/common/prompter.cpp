#include "common/prompter.hpp"

#include <exception>

namespace tavrisk {

void ShowErrorForm(Prompter& prompter, const std::string& title, const std::string& message,
                   const std::string& instruction) {
  prompter.Beep();
  prompter.ErrorWindow(title, message, instruction);
}

bool TellFailure(Prompter& prompter, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    prompter.Error(error.what());
    return false;
  }
  return true;
}

}  // namespace tavrisk
