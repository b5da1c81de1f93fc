// The desktop's question for a site's picture: asked on the window's thread while the job's
// thread waits, the picture shown, its text the answer; Skip, a question the job takes back,
// and one asked on the window's own thread.

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <atomic>
#include <thread>

#include "gui/qt_picture_question.hpp"
#include "gui/qt_text.hpp"
#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

namespace {

// Builds the question with a 40 by 20 grey PNG made in memory, so no picture file is needed. The
// site's name carries a code page byte and tags, which lets a test check both its decoding and
// that the tags show as plain text. With a null pointer the withdrawn callback stays unset;
// otherwise the lambda keeps the pointer, so the flag must outlive the question.
PictureQuestion Question(const std::atomic<bool>* withdrawn = nullptr) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  PictureQuestion question{"Caf\xE9 <b>Sites</b>", bytes.toStdString(), "image/png"};
  if (withdrawn) question.withdrawn = [withdrawn] { return withdrawn->load(); };
  return question;
}

// Asks from a thread of its own, as a job does, while the test's event loop runs.
class AskingJob {
 public:
  // The question moves into the thread's own lambda, while the window is only borrowed and must
  // outlive the job.
  AskingJob(QWidget* window, PictureQuestion question)
      : thread_([this, window, question = std::move(question)] {
          answer_ = gui::AskForPictureText(window, question);
          // Set after the answer is stored: a reader on the test's thread that sees true may then
          // read answer_ without a lock.
          done_ = true;
        }) {}
  // Destroying a thread that is still joinable ends the program. The join runs no event loop, so
  // tests wait for Done() first and let the dialog finish meanwhile.
  ~AskingJob() { thread_.join(); }
  AskingJob(const AskingJob&) = delete;
  AskingJob& operator=(const AskingJob&) = delete;
  [[nodiscard]] bool Done() const { return done_; }
  [[nodiscard]] const PictureAnswer& Answer() const { return answer_; }

 private:
  std::atomic<bool> done_ = false;
  PictureAnswer answer_;
  // Declared last because members are built in order of declaration: done_ and answer_ exist
  // before the thread starts writing to them.
  std::thread thread_;
};

}  // namespace

class PictureQuestionTest : public QObject {
  Q_OBJECT

 private slots:
  void theJobGetsTheTextOrSkip_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("press");  // "OK", "Skip" or "Escape"
    QTest::addColumn<int>("kind");
    QTest::newRow("text") << u"xk4 9q"_s << u"OK"_s << int(PictureAnswer::Kind::Text);
    QTest::newRow("Skip") << u"xk4"_s << u"Skip"_s << int(PictureAnswer::Kind::Skip);
    QTest::newRow("Escape") << u"xk4"_s << u"Escape"_s << int(PictureAnswer::Kind::Skip);
    // OK with an empty field counts as Skip, not as a Text answer holding an empty string.
    QTest::newRow("nothing typed") << QString() << u"OK"_s << int(PictureAnswer::Kind::Skip);
  }

  void theJobGetsTheTextOrSkip() {
    QFETCH(QString, typed);
    QFETCH(QString, press);
    QFETCH(int, kind);
    QWidget window;
    QString heading;
    bool pictureShown = false;
    testing::WhenModal onDialog([&](QWidget* modal) {
      auto* dialog = qobject_cast<QDialog*>(modal);
      if (!dialog || dialog->objectName() != u"PictureQuestion"_s) return;
      for (auto* label : dialog->findChildren<QLabel*>())
        if (label->text().contains(u"asks for"_s)) heading = label->text();
      // A null pixmap here would mean that the PNG bytes never became a picture.
      pictureShown = !dialog->findChild<QLabel*>(u"PictureImage"_s)->pixmap().isNull();
      QTest::keyClicks(dialog->findChild<QLineEdit*>(u"PictureTextEdit"_s), typed);
      if (press == u"Escape"_s)
        QTest::keyClick(dialog, Qt::Key_Escape);
      else
        dialog->findChild<QPushButton*>(press == u"OK"_s ? u"PictureOkBtn"_s : u"PictureSkipBtn"_s)
            ->click();
    });
    {
      AskingJob job(&window, Question());
      // The waiting macro keeps the event loop turning, which the dialog needs: it lives on this
      // thread while the job's thread is blocked.
      QTRY_VERIFY_WITH_TIMEOUT(job.Done(), 15000);
      QCOMPARE(int(job.Answer().kind), kind);
      // The job gets the text in the data code page, hence gui::C on the typed text.
      if (kind == int(PictureAnswer::Kind::Text)) QCOMPARE(job.Answer().text, gui::C(typed));
    }
    QVERIFY(onDialog.Ran());
    QVERIFY(pictureShown);
    // The site's name as it stands, never as markup.
    QCOMPARE(heading, u"Caf\u00e9 <b>Sites</b> asks for the text in this picture"_s);
  }

  void aQuestionTheJobTakesBackLeavesTheScreen() {
    QWidget window;
    std::atomic<bool> withdrawn = false;
    bool wasOpen = false;
    testing::WhenModal onDialog([&](QWidget* modal) {
      wasOpen = modal->objectName() == u"PictureQuestion"_s;
      // No key or button is pressed here; the handler just raises the flag that the question's
      // callback reads.
      withdrawn = true;  // the user's Skip of the site, or the run's Cancel
    });
    {
      AskingJob job(&window, Question(&withdrawn));
      QTRY_VERIFY_WITH_TIMEOUT(job.Done(), 15000);
      QCOMPARE(int(job.Answer().kind), int(PictureAnswer::Kind::Skip));
    }
    QVERIFY(onDialog.Ran());
    QVERIFY(wasOpen);
    // Polled, so that a dialog still closing when the job has its answer gets up to five seconds
    // to go.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), nullptr, 5000);
  }

  void onTheWindowsThreadItAsksDirectly() {
    QWidget window;
    testing::WhenModal onDialog([&](QWidget* modal) {
      QTest::keyClicks(modal->findChild<QLineEdit*>(u"PictureTextEdit"_s), u"abc"_s);
      QTest::keyClick(modal, Qt::Key_Return);
    });
    // This is the window's own thread, so handing the question to that thread and blocking for the
    // answer would hang. The handler above runs while this call waits, and Return accepts the
    // text.
    const PictureAnswer answer = gui::AskForPictureText(&window, Question());
    QVERIFY(onDialog.Ran());
    QCOMPARE(answer.text, std::string("abc"));
  }
};

QTEST_MAIN(PictureQuestionTest)
#include "picture_question_test.moc"
