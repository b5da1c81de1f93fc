#pragma once
// The desktop's question for a site's picture (an image captcha): a small dialog with the
// picture, a line for its text, OK and Skip. Asked on the window's thread while only the job
// that met the picture waits; the others go on. A question the job takes back (the user's
// Skip, the run's Cancel), or left unanswered for ten minutes, is closed and answered Skip.

#include <QWidget>

#include "common/prompter.hpp"

namespace tavrisk::gui {

// From a job's thread, or the window's own.
[[nodiscard]] PictureAnswer AskForPictureText(QWidget* parent, const PictureQuestion& question);

}  // namespace tavrisk::gui
