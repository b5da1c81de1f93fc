// The desktop's question about an SFTP server's new host key: asked on the window's thread
// while the job's thread waits, the fingerprint shown, No unless the user says Yes, and no job
// left waiting once the window goes.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>
#include <atomic>
#include <thread>

#include "gui/qt_host_key_question.hpp"
#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

namespace {

// The site's name in the code page of the program's files.
const HostKeyOffer kOffer{"Caf\xE9 <b>Sites</b>", "files.example.com:2222", "ssh-ed25519",
                          "SHA256:0wOcyMnrHfXfFLbuCfGg+tWJd1jBx4V5yUPZxw3kfFs"};

// Asks from a thread of its own, as a job does, while the test's event loop runs.
class AskingJob {
 public:
  explicit AskingJob(gui::QtHostKeyQuestion& question)
      : thread_([this, &question] {
          answer_ = question.TrustNewKey(kOffer);
          done_ = true;
        }) {}
  ~AskingJob() { thread_.join(); }
  AskingJob(const AskingJob&) = delete;
  AskingJob& operator=(const AskingJob&) = delete;
  [[nodiscard]] bool Done() const { return done_; }
  [[nodiscard]] bool Answer() const { return answer_; }

 private:
  std::atomic<bool> done_ = false;
  std::atomic<bool> answer_ = false;
  std::thread thread_;
};

}  // namespace

class HostKeyQuestionTest : public QObject {
  Q_OBJECT

 private slots:
  void theJobGetsTheAnswerPressed_data() {
    QTest::addColumn<QString>("press");  // a button, or "Escape"
    QTest::addColumn<bool>("trusted");
    QTest::newRow("Yes") << u"Yes"_s << true;
    QTest::newRow("No") << u"No"_s << false;
    QTest::newRow("Escape") << u"Escape"_s << false;
    QTest::newRow("Enter takes the default") << u"Enter"_s << false;
  }

  void theJobGetsTheAnswerPressed() {
    QFETCH(QString, press);
    QFETCH(bool, trusted);
    QWidget window;
    gui::QtHostKeyQuestion question(&window);
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    testing::WhenModal onBox([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return;
      text = box->text();
      format = box->textFormat();
      if (press == u"Escape"_s)
        QTest::keyClick(box, Qt::Key_Escape);
      else if (press == u"Enter"_s)
        QTest::keyClick(box, Qt::Key_Return);
      else if (QAbstractButton* button =
                   box->button(press == u"Yes"_s ? QMessageBox::Yes : QMessageBox::No))
        button->click();
    });
    {
      AskingJob job(question);
      QTRY_VERIFY_WITH_TIMEOUT(job.Done(), 15000);
      QCOMPARE(job.Answer(), trusted);
    }
    QVERIFY(onBox.Ran());
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(text.contains(u"SHA256:0wOcyMnrHfXfFLbuCfGg+tWJd1jBx4V5yUPZxw3kfFs"_s),
             qPrintable(text));
    QVERIFY2(text.contains(u"ssh-ed25519"_s), qPrintable(text));
    QVERIFY2(text.contains(u"files.example.com:2222"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Caf\u00e9 <b>Sites</b>"_s), qPrintable(text));
  }

  void closingTheWindowAnswersNoAndAsksNoMore() {
    QWidget window;
    gui::QtHostKeyQuestion question(&window);
    bool wasOpen = false;
    // The window goes while the question is on screen.
    testing::WhenModal onBox([&](QWidget* modal) {
      wasOpen = qobject_cast<QMessageBox*>(modal) != nullptr;
      question.Close();
    });
    {
      AskingJob job(question);
      QTRY_VERIFY_WITH_TIMEOUT(job.Done(), 15000);
      QVERIFY(!job.Answer());
    }
    QVERIFY(onBox.Ran());
    QVERIFY(wasOpen);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), nullptr, 5000);
    AskingJob later(question);
    QTRY_VERIFY_WITH_TIMEOUT(later.Done(), 5000);
    QVERIFY(!later.Answer());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void onTheWindowsThreadItAsksDirectly() {
    QWidget window;
    gui::QtHostKeyQuestion question(&window);
    testing::WhenModal onBox([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal))
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
    });
    QVERIFY(question.TrustNewKey(kOffer));
    QVERIFY(onBox.Ran());
  }
};

QTEST_MAIN(HostKeyQuestionTest)
#include "host_key_question_test.moc"
