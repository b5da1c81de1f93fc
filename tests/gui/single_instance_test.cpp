// One copy per data home: a start on a home that has a copy running reaches that copy, however
// the home's path is spelled; a start on another home does not, and runs beside it.

#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>

#include "gui/single_instance.hpp"
#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void aSecondStartReachesTheCopyOfItsOwnHomeOnly() {
    testing::TempDir one;
    testing::TempDir two;
    std::filesystem::create_directory(one.path() / "sub");
    gui::SingleInstance running(gui::SingleInstance::NameFor(one.path()));
    QVERIFY(running.Listen());
    QSignalSpy fronted(&running, &gui::SingleInstance::BringToFrontRequested);

    const struct {
      const char* what;
      std::filesystem::path home;
      bool reaches;
    } starts[] = {
        {"the same home", one.path(), true},
        {"with a trailing separator", one.path() / "", true},
        {"through a dot and a folder", one.path() / "sub" / ".." / ".", true},
        {"another home", two.path(), false},
    };
    for (const auto& start : starts) {
      gui::SingleInstance second(gui::SingleInstance::NameFor(start.home));
      const int before = static_cast<int>(fronted.count());
      QCOMPARE(second.SignalRunningCopy(), start.reaches);
      if (start.reaches) {
        QVERIFY2(QTest::qWaitFor([&] { return fronted.count() == before + 1; }, 5000), start.what);
      } else {
        QTest::qWait(100);
        QVERIFY2(fronted.count() == before, start.what);
        QVERIFY2(second.Listen(), start.what);  // a copy of its own beside the first
      }
    }
  }

  void theSecondStartSaysWhatItDid() {
    testing::TempDir home;
    QString text;
    testing::WhenModal box([&](QWidget* dialog) {
      if (auto* message = qobject_cast<QMessageBox*>(dialog)) text = message->text();
    });
    gui::SingleInstance::TellBroughtToFront(home.path());
    QVERIFY(box.Ran());
    QCOMPARE(text,
             u"Tavrisk is already running on the data home %1: its window was brought to "
             "the front."_s.arg(
                 QString::fromStdString(std::filesystem::canonical(home.path()).string())));
  }
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
