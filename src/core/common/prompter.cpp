/*
 * Builds common questions and error reports from a Prompter's basic calls; the bool results tell
 * the caller whether to go on.
 */
#include "common/prompter.hpp"
#include "common/user_text.hpp"

#include <exception>

namespace tavrisk {

std::string DeleteQuestion(const std::string& question, const std::string& what) {
  return FillText(UserText("%1 \x97 %2"), {question, what});
}

void ShowErrorForm(Prompter& prompter, const std::string& title, const std::string& message,
                   const std::string& instruction) {
  prompter.Beep();
  prompter.ErrorWindow(title, message, instruction);
}

bool AskToSave(Prompter& prompter, const std::string& what, const std::function<bool()>& save) {
  prompter.Beep();
  const Answer answer =
      prompter.Confirm(FillText(UserText("Would you like to save %1?"), {what}), true);
  if (answer == Answer::Cancel) return false;
  // No goes on without saving; only Yes runs save, whose result then decides.
  return answer != Answer::Yes || save();
}

bool TellFailure(Prompter& prompter, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    // Only exceptions derived from std::exception end up here; others pass on to the caller.
    prompter.Error(error.what());
    return false;
  }
  return true;
}

}  // namespace tavrisk
