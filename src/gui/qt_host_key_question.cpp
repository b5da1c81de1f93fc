#include "gui/qt_host_key_question.hpp"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "gui/qt_text.hpp"

namespace tavrisk::gui {

namespace {
// OpenSSH's server drops a connection that has not logged on within two minutes: a later Yes
// could not be used.
constexpr std::chrono::seconds kAnswerBound{120};

// One question, kept by the box and the waiting job alike: either may be done first.
struct Question {
  bool given = false;
  bool yes = false;
  QPointer<QMessageBox> box;  // while on screen
};
}  // namespace

struct QtHostKeyQuestion::Shared {
  std::mutex mutex;
  std::condition_variable answered;
  bool closed = false;
  std::vector<std::shared_ptr<Question>> open;  // with sites posted at once, more than one
};

namespace {

// On the window's thread: the question, No unless the user says Yes.
bool Ask(QWidget* parent, const HostKeyOffer& offer, QtHostKeyQuestion::Shared& shared,
         const std::shared_ptr<Question>& question) {
  QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("HostKey", "Unknown Host Key"),
                  QCoreApplication::translate(
                      "HostKey",
                      "The SFTP server %1 of the site %2 shows a host key this program has not "
                      "seen before:\n\n%3\n%4\n\nTrust it only if it is the server's own key "
                      "(compare the fingerprint the site publishes). Trust this key and keep it "
                      "in known_hosts?")
                      .arg(Q(offer.host), Q(offer.site), Q(offer.keyType), Q(offer.fingerprint)),
                  QMessageBox::Yes | QMessageBox::No, parent);
  // The names come from the site's file and the server: shown as they are, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  box.setObjectName("HostKeyQuestion");
  {
    const std::lock_guard lock(shared.mutex);
    if (shared.closed || question->given) return false;
    question->box = &box;
    shared.open.push_back(question);
  }
  const int chosen = box.exec();
  const std::lock_guard lock(shared.mutex);
  question->box = nullptr;
  std::erase(shared.open, question);
  return chosen == QMessageBox::Yes && !shared.closed;
}

}  // namespace

QtHostKeyQuestion::QtHostKeyQuestion(QWidget* parent)
    : shared_(std::make_shared<Shared>()), parent_(parent) {}

QtHostKeyQuestion::~QtHostKeyQuestion() {
  Close();
}

void QtHostKeyQuestion::Close() {
  std::vector<QPointer<QMessageBox>> boxes;
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->closed = true;
    for (const auto& question : shared_->open) boxes.push_back(question->box);
  }
  shared_->answered.notify_all();
  for (const QPointer<QMessageBox>& box : boxes)
    if (box) box->reject();
}

bool QtHostKeyQuestion::TrustNewKey(const HostKeyOffer& offer) {
  {
    const std::lock_guard lock(shared_->mutex);
    if (shared_->closed) return false;
  }
  auto question = std::make_shared<Question>();
  if (QThread::currentThread() == QCoreApplication::instance()->thread())
    return Ask(parent_, offer, *shared_, question);

  const std::shared_ptr<Shared> shared = shared_;
  QPointer<QWidget> parent = parent_;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [shared, parent, offer, question] {
        const bool yes = Ask(parent, offer, *shared, question);
        {
          const std::lock_guard lock(shared->mutex);
          if (question->given) return;  // the job stopped waiting
          question->yes = yes;
          question->given = true;
        }
        shared->answered.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(shared->mutex);
  shared->answered.wait_for(lock, kAnswerBound, [&] { return question->given || shared->closed; });
  if (question->given) return question->yes;
  // Unanswered in time, or the window going: No, and the question leaves the screen. The box
  // lives while the lock is held, since it leaves the list under it first.
  question->given = true;
  if (question->box)
    QMetaObject::invokeMethod(
        question->box.data(), [box = question->box] { box->reject(); }, Qt::QueuedConnection);
  return false;
}

}  // namespace tavrisk::gui
