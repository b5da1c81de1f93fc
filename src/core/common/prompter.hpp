#pragma once
// What a command asks of the user. The desktop answers with dialogs, the command line with
// its flags, the tests with a script. Texts are in the data files' code page.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include "common/user_text.hpp"

namespace tavrisk {

enum class Answer { Ok, Yes, No, Cancel };

// A picture of a site's form that a person must read (an image captcha).
struct PictureQuestion {
  std::string site;
  std::string image;        // the picture's bytes, as the site sent them
  std::string contentType;  // as the site named it ("image/png"), or empty
  // The copy the run keeps beside its report; empty when it could not be written.
  std::filesystem::path savedAt = {};
  // True once the site's job no longer waits (the user's Skip, the run's Cancel): the
  // question is then taken back and answered Skip.
  std::function<bool()> withdrawn = {};
};

struct PictureAnswer {
  enum class Kind { Text, Skip, NobodyToAsk };
  Kind kind = Kind::NobodyToAsk;
  std::string text = {};  // for Text
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // The system's information sound.
  virtual void Beep() = 0;
  // Message boxes with an OK button.
  virtual void Information(const std::string& text) = 0;
  virtual void Error(const std::string& text) = 0;
  // A confirmation with Yes and No, or Yes, No and Cancel.
  [[nodiscard]] virtual Answer Confirm(const std::string& text, bool withCancel) = 0;
  // A Yes/No question before something is deleted: No is the default answer.
  [[nodiscard]] virtual Answer ConfirmDelete(const std::string& text) {
    return Confirm(text, false);
  }
  // The one-line name dialog; nullopt unless closed with Ok.
  [[nodiscard]] virtual std::optional<std::string> AskName(const std::string& title) = 0;
  // The error window: title line, message, instruction (empty: the standard instruction).
  virtual void ErrorWindow(const std::string& title, const std::string& message,
                           const std::string& instruction) = 0;
  // "SITE asks for the text in this picture": the text a person read in it. Called from a
  // site's job thread (several at once when sites are posted at once), while only that job
  // waits. Without a person to ask: NobodyToAsk.
  [[nodiscard]] virtual PictureAnswer ReadPicture(const PictureQuestion& /*question*/) {
    return {};
  }
};

// A delete question naming what goes: "Delete This Company ? \x97 Acme Ltd" (cp1252's dash).
[[nodiscard]] std::string DeleteQuestion(const std::string& question, const std::string& what);

// Beeps, then shows the error window; used for duplicate names.
void ShowErrorForm(Prompter& prompter, const std::string& title, const std::string& message,
                   const std::string& instruction = {});

// "Would you like to save <what>?" after a beep, with Cancel; Yes runs the save. False when
// the user cancelled or the save failed (it showed why): whatever was about to drop the
// unsaved edits stops, so they are not lost.
[[nodiscard]] bool AskToSave(Prompter& prompter, const std::string& what,
                             const std::function<bool()>& save);

// Runs a step that may fail; a failure is shown as an error box with its message (which
// names the file and the reason) and gives false.
bool TellFailure(Prompter& prompter, const std::function<void()>& step);

// The instruction the error window shows when none is given.
inline constexpr const char* kDefaultErrorInstruction = UserText("Please click OK to continue...");

}  // namespace tavrisk
