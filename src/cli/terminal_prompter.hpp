#pragma once
// What the core asks, answered without a display: messages go to standard error, questions
// are answered Yes only when the command line said so (each with its answer, where the
// command's log goes), the name dialog is refused.

#include <istream>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>

#include "common/prompter.hpp"

namespace tavrisk::cli {

class TerminalPrompter final : public Prompter {
 public:
  explicit TerminalPrompter(std::ostream& err, bool answerYes = false)
      : err_(err), answerYes_(answerYes) {}

  // From now on questions are answered Yes, or as without --yes.
  void AnswerYes(bool yes) { answerYes_ = yes; }
  // From now on information goes to out (a command whose result is that information).
  void SendInformationTo(std::ostream& out) { info_ = &out; }
  // From now on a question and its answer go to log (a run's log lines: a reader of the log
  // sees what was answered for it).
  void SendAnswersTo(std::ostream& log) { answers_ = &log; }
  // The name dialog's next question is answered with name (a name the command line gave);
  // any further one, as after a refused name, is cancelled.
  void AnswerNameWith(std::string name) { name_ = std::move(name); }
  // An error was shown: the command found failures.
  [[nodiscard]] bool ErrorShown() const { return errorShown_; }

  void Beep() override {}
  void Information(const std::string& text) override;
  void Error(const std::string& text) override;
  [[nodiscard]] Answer Confirm(const std::string& text, bool withCancel) override;
  [[nodiscard]] std::optional<std::string> AskName(const std::string& title) override;
  void ErrorWindow(const std::string& title, const std::string& message,
                   const std::string& instruction) override;
  // Asked only where standard input is a terminal: the picture's path is shown and its text
  // read as one line (an empty line skips the site); one question at a time.
  [[nodiscard]] PictureAnswer ReadPicture(const PictureQuestion& question) override;

 private:
  std::mutex pictures_;  // the jobs ask from their threads
  std::ostream& err_;
  std::ostream* info_ = &err_;
  std::ostream* answers_ = &err_;
  bool answerYes_;
  bool errorShown_ = false;
  std::optional<std::string> name_;
  bool named_ = false;  // the command line's name was given
};

}  // namespace tavrisk::cli
