#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "core/app/workspace.hpp"
#include "gui/TMainFrm.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_dir.hpp"

using namespace tavrisk;

class SettingsDialogTest : public QObject {
  Q_OBJECT

  // Runs `act` on the settings dialog once it is shown, then presses the named button.
  static void WhenShown(std::function<void(QDialog*)> act, const char* button) {
    QTimer::singleShot(0, [act, button] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("Settings"));
      act(dialog);
      dialog->findChild<QPushButton*>(button)->click();
    });
  }

 private slots:
  void okWritesWhatTheDialogShowsAndCancelWritesNothing() {
    testing::TempDir dir;
    testing::ScriptedPrompter prompter;
    FixedClock clock{DateTime{1999, 3, 7, 14, 5, 9, 7}};
    Workspace ws(dir.path(), UserStore(dir.path() / "store"), prompter, clock);
    QVERIFY(ws.LoadStartupData());
    gui::TMainFrm window(ws);
    window.show();

    WhenShown(
        [](QDialog* d) {
          QCOMPARE(d->findChild<QSpinBox*>("MaxRetrySpin")->text(), QString("03"));
          QCOMPARE(d->findChild<QSpinBox*>("HTTPTimeOutSpin")->value(), 60);
          QCOMPARE(d->findChild<QLineEdit*>("portedit")->text(), QString("80"));
          QCOMPARE(d->findChild<QLineEdit*>("HTTPproxyPasswordEdit")->echoMode(),
                   QLineEdit::Password);
          d->findChild<QSpinBox*>("HTTPTimeOutSpin")->setValue(25);
          d->findChild<QLineEdit*>("smtpedit")->setText("mail.example");
        },
        "OkBtn");
    window.Mnu_SettingsClick();
    QCOMPARE(ws.settings.HTTPTimeOut, 25);
    const std::string written = testing::ReadBytes(dir.path() / "settings.dat");
    QVERIFY(written.find("HTTPTimeOut=25\r\n") != std::string::npos);
    QVERIFY(written.find("SMTP=mail.example\r\n") != std::string::npos);

    WhenShown([](QDialog* d) { d->findChild<QLineEdit*>("smtpedit")->setText("changed"); },
              "CancelBtn");
    window.Mnu_SettingsClick();
    QCOMPARE(ws.settings.SMTP, std::string("mail.example"));
    QCOMPARE(testing::ReadBytes(dir.path() / "settings.dat"), written);
  }
};

QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
