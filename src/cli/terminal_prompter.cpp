#include "cli/terminal_prompter.hpp"

#include "common/cp1252.hpp"

namespace tavrisk::cli {

void TerminalPrompter::Information(const std::string& text) {
  *info_ << Cp1252ToUtf8(text) << "\n";
}

void TerminalPrompter::Error(const std::string& text) {
  errorShown_ = true;
  err_ << "Error: " << Cp1252ToUtf8(text) << "\n";
}

Answer TerminalPrompter::Confirm(const std::string& text, bool withCancel) {
  const Answer answer = answerYes_ ? Answer::Yes : (withCancel ? Answer::Cancel : Answer::No);
  *answers_ << Cp1252ToUtf8(text) << " " << (answer == Answer::Yes ? "Yes" : "No") << "\n"
            << std::flush;
  return answer;
}

std::optional<std::string> TerminalPrompter::AskName(const std::string& title) {
  if (name_) {
    named_ = true;
    std::optional<std::string> answer = std::move(name_);
    name_.reset();
    return answer;
  }
  if (named_) return std::nullopt;
  err_ << Cp1252ToUtf8(title) << " (refused: no display)\n";
  return std::nullopt;
}

void TerminalPrompter::ErrorWindow(const std::string& title, const std::string& message,
                                   const std::string& /*instruction*/) {
  errorShown_ = true;
  err_ << "Error: " << Cp1252ToUtf8(title) << ": " << Cp1252ToUtf8(message) << "\n";
}

}  // namespace tavrisk::cli
