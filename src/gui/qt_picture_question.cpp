/*
 * Asks the user to type the text seen in a picture, whichever thread needs it. On the window's
 * thread the dialog runs directly; a job's thread queues it there and waits on a shared Question
 * until an answer comes, the question is withdrawn or ten minutes pass. Whichever side sets given
 * first, under the mutex, decides the result, and the other side's outcome is dropped. Everything
 * but a text confirmed with OK ends as Skip.
 */
#include "gui/qt_picture_question.hpp"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "gui/busy_cursor.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

namespace {
// A site's form does not wait for ever either: its session ends.
constexpr std::chrono::minutes kAnswerBound{10};
// Withdrawal wakes nobody, so the waiting job wakes itself this often to look for it.
constexpr std::chrono::milliseconds kLookInterval{100};

// One question, kept by the dialog and the waiting job alike: either may be done first.
struct Question {
  std::mutex mutex;
  std::condition_variable answered;
  bool given = false;
  PictureAnswer answer{PictureAnswer::Kind::Skip};
  QPointer<QDialog> dialog;  // while on screen
};

// On the window's thread: the dialog, Skip unless the user gives a text with OK.
PictureAnswer Ask(QWidget* parent, const PictureQuestion& question, Question* shared) {
  QDialog dialog(parent);
  dialog.setObjectName("PictureQuestion");
  dialog.setWindowTitle(QCoreApplication::translate("PictureQuestion", "Picture to read"));
  auto* layout = new QVBoxLayout(&dialog);
  // The site's name comes from its file: shown as it is, never as markup.
  auto* heading = new QLabel(
      QCoreApplication::translate("PictureQuestion", "%1 asks for the text in this picture")
          .arg(Q(question.site)),
      &dialog);
  heading->setTextFormat(Qt::PlainText);
  layout->addWidget(heading);
  auto* picture = new QLabel(&dialog);
  picture->setObjectName("PictureImage");
  QPixmap pixmap;
  // Wide pictures shrink in proportion: 1200 by 300 becomes 600 by 150.
  if (pixmap.loadFromData(reinterpret_cast<const uchar*>(question.image.data()),
                          static_cast<uint>(question.image.size())))
    picture->setPixmap(pixmap.width() > 600 ? pixmap.scaledToWidth(600) : pixmap);
  else
    picture->setText(
        QCoreApplication::translate("PictureQuestion", "(the picture cannot be shown)"));
  picture->setAccessibleName(QCoreApplication::translate("PictureQuestion", "The picture"));
  layout->addWidget(picture);
  auto* label = new QLabel(QCoreApplication::translate("PictureQuestion", "&Text:"), &dialog);
  auto* text = new QLineEdit(&dialog);
  text->setObjectName("PictureTextEdit");
  text->setMaxLength(200);
  label->setBuddy(text);
  layout->addWidget(label);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  QPushButton* skip = buttons->addButton(QCoreApplication::translate("PictureQuestion", "Skip"),
                                         QDialogButtonBox::RejectRole);
  skip->setObjectName("PictureSkipBtn");
  buttons->button(QDialogButtonBox::Ok)->setObjectName("PictureOkBtn");
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (shared) {
    // The job may have given up while this call was still queued; then no dialog appears. The lock
    // is released before exec, or the job could not return from its wait.
    const std::lock_guard lock(shared->mutex);
    if (shared->given) return {PictureAnswer::Kind::Skip};
    shared->dialog = &dialog;
  }
  const CursorPause pause;
  const int chosen = dialog.exec();
  if (shared) {
    // Cleared under the lock before the dialog is destroyed, so a job that finds the pointer set
    // while holding the lock has a live dialog.
    const std::lock_guard lock(shared->mutex);
    shared->dialog = nullptr;
  }
  // OK on an empty field counts as Skip, not as an empty text.
  if (chosen != QDialog::Accepted || text->text().isEmpty()) return {PictureAnswer::Kind::Skip};
  return {PictureAnswer::Kind::Text, C(text->text())};
}

}  // namespace

PictureAnswer AskForPictureText(QWidget* parent, const PictureQuestion& question) {
  // Queueing and waiting here would block the very event loop that has to show the dialog.
  if (QThread::currentThread() == QCoreApplication::instance()->thread())
    return Ask(parent, question, nullptr);
  auto shared = std::make_shared<Question>();
  QPointer<QWidget> owner = parent;
  // The queued call holds its own copies, since the job may return before it runs.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [shared, owner, question] {
        PictureAnswer answer = Ask(owner, question, shared.get());
        {
          const std::lock_guard lock(shared->mutex);
          if (shared->given) return;  // the job stopped waiting
          shared->answer = std::move(answer);
          shared->given = true;
        }
        shared->answered.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(shared->mutex);
  const auto until = std::chrono::steady_clock::now() + kAnswerBound;
  while (!shared->given && std::chrono::steady_clock::now() < until) {
    // The mutex is released during the sleep, so the window's thread can store its answer.
    shared->answered.wait_for(lock, kLookInterval);
    if (!shared->given && question.withdrawn && question.withdrawn()) break;
  }
  if (shared->given) return std::move(shared->answer);
  // Taken back or unanswered in time: Skip, and the dialog leaves the screen.
  shared->given = true;
  // The dialog belongs to the window's thread, so reject is queued there rather than called from
  // here.
  if (shared->dialog)
    QMetaObject::invokeMethod(
        shared->dialog.data(), [dialog = shared->dialog] { dialog->reject(); },
        Qt::QueuedConnection);
  return {PictureAnswer::Kind::Skip};
}

}  // namespace tavrisk::gui
