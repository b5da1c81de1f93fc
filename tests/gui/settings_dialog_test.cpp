/*
 * Opens the settings dialog from its menu action, works it through its widgets, and checks what
 * reaches the program's settings and settings.dat. A test sets up a callback for the modal dialog
 * first and then triggers the action; the callback reads and edits the fields, copies what it saw
 * into locals and clicks a button. The checks come after the trigger, when the dialog has been
 * answered. One test expects OK to store the edits in memory and on disk, one expects Cancel to
 * leave both as they were, and one covers the HTTPS, SMTP log-in and CA file settings.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

namespace {

// Every value the program holds, as text, so two moments compare in one check.
QStringList AllValues(const Settings& s) {
  const auto text = [](const std::string& value) { return QString::fromStdString(value); };
  // The position in the list identifies the field, so a failed comparison points at the setting
  // that changed. A further setting takes part only once it is added here.
  return {text(s.LastAppLoaded),
          text(s.SMTP),
          text(s.EMAIL),
          text(s.NAME),
          text(s.PROXY),
          text(s.PROXYUSERNAME),
          text(s.PROXYPASSWORD),
          text(s.PORT),
          QString::number(s.FTPRetries),
          QString::number(s.HTTPTimeOut),
          QString::number(s.UseGridLines),
          QString::number(s.ShowHints),
          QString::number(s.ResetToNoPost),
          QString::number(s.FTPPassiveMode)};
}

// Searches all descendants and gives null for a null dialog, an unknown object name or a widget of
// another type. The callbacks test the result for the controls they need first and dereference the
// others directly.
template <typename T>
T* In(QWidget* dialog, const char* name) {
  return dialog ? dialog->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace

class SettingsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void okWritesWhatTheDialogShows() {
    testing::GuiFixture f;
    // These live outside the callback so that they can be compared once the dialog is done.
    QString title, retries, port, nameShown, address;
    int timeOut = 0;
    // Starts as the opposite of what is expected, so the later check fails if the callback never
    // reads the field.
    QLineEdit::EchoMode passwordEcho = QLineEdit::Normal;
    testing::WhenModal answer([&](QWidget* dialog) {
      auto* timeOutSpin = In<QSpinBox>(dialog, "HTTPTimeOutSpin");
      auto* smtp = In<QLineEdit>(dialog, "smtpedit");
      auto* ok = In<QPushButton>(dialog, "OkBtn");
      // Leaving early keeps the title empty, so the title check below fails even though the
      // callback ran.
      if (!timeOutSpin || !smtp || !ok) return;
      title = dialog->windowTitle();
      retries = In<QSpinBox>(dialog, "MaxRetrySpin")->text();
      timeOut = timeOutSpin->value();
      port = In<QLineEdit>(dialog, "portedit")->text();
      auto* addressEdit = In<QLineEdit>(dialog, "UpdateArchiveUrlEdit");
      address = addressEdit->text();
      addressEdit->setText(u"http://mirror.example/engines/tvsites.zip"_s);
      passwordEcho = In<QLineEdit>(dialog, "HTTPproxyPasswordEdit")->echoMode();
      timeOutSpin->setValue(25);
      smtp->setText(u"mail.example"_s);
      // A pasted line break becomes a blank in the dialog's one-line fields too.
      auto* name = In<QLineEdit>(dialog, "nameedit");
      // Pasting with Ctrl+V takes the path a user's paste takes; setText would go round the key
      // handling.
      QApplication::clipboard()->setText(u"Jane\nDoe"_s);
      QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
      nameShown = name->text();
      // Must stay last: OK ends the dialog, so every read and edit has to come before it.
      ok->click();
    });
    f.Find<QAction>("Mnu_Settings")->trigger();

    QVERIFY(answer.Ran());
    QCOMPARE(title, u"Settings"_s);
    // text() gives the spin box as displayed, with its leading zero; value() would lose that and
    // give 3.
    QCOMPARE(retries, u"03"_s);
    QCOMPARE(timeOut, 60);
    QCOMPARE(port, u"80"_s);
    QCOMPARE(address, u"http://www.halvenor.example/engines/tvsites.zip"_s);
    QCOMPARE(f.ws->Config().Values().UpdateArchiveUrl,
             std::string("http://mirror.example/engines/tvsites.zip"));
    QCOMPARE(passwordEcho, QLineEdit::Password);
    QCOMPARE(f.ws->Config().Values().HTTPTimeOut, 25);
    QCOMPARE(f.ws->Config().Values().SMTP, std::string("mail.example"));
    QCOMPARE(nameShown, u"Jane Doe"_s);
    QCOMPARE(f.ws->Config().Values().NAME, std::string("Jane Doe"));
    const std::string written = testing::ReadBytes(f.dir.path() / "settings.dat");
    // Including the line end pins the whole value: HTTPTimeOut=250 would not match.
    QVERIFY(written.find("HTTPTimeOut=25\r\n") != std::string::npos);
    QVERIFY(written.find("SMTP=mail.example\r\n") != std::string::npos);
    QVERIFY(written.find("NAME=Jane Doe\r\n") != std::string::npos);
    QVERIFY(written.find("UpdateArchiveUrl=http://mirror.example/engines/tvsites.zip\r\n") !=
            std::string::npos);
  }

  void cancelChangesNothing() {
    // Time-out 30 and port 8080 differ from the 60 and 80 a home without this file shows, so they
    // can only come from here.
    const std::string stored =
        "[SETTINGS]\r\nLastAppLoaded=\r\nSMTP=mail.example\r\nPORT=8080\r\nFTPRetries=7\r\n"
        "HTTPTimeOut=30\r\nShowHints=0\r\nUseGridLines=1\r\n";
    testing::GuiFixture f({{"settings.dat", stored}});
    const QStringList before = AllValues(f.ws->Config().Values());
    // Taken after start-up, so the later comparison covers just what the dialog does.
    const std::string onDisk = testing::ReadBytes(f.dir.path() / "settings.dat");
    QCOMPARE(f.ws->Config().Values().SMTP, std::string("mail.example"));  // the file was read

    QString shownSmtp;
    testing::WhenModal answer([&](QWidget* dialog) {
      auto* smtp = In<QLineEdit>(dialog, "smtpedit");
      auto* cancel = In<QPushButton>(dialog, "CancelBtn");
      if (!smtp || !cancel) return;
      shownSmtp = smtp->text();
      smtp->setText(u"changed"_s);
      // Each new value differs from the stored one (30 to 45, hints 0 to 1, port 8080 to 81), so
      // an edit that slipped through Cancel would show.
      In<QSpinBox>(dialog, "HTTPTimeOutSpin")->setValue(45);
      In<QCheckBox>(dialog, "ShowHintsChk")->setChecked(true);
      In<QLineEdit>(dialog, "portedit")->setText(u"81"_s);
      cancel->click();
    });
    f.Find<QAction>("Mnu_Settings")->trigger();

    QVERIFY(answer.Ran());
    QCOMPARE(shownSmtp, u"mail.example"_s);
    QCOMPARE(AllValues(f.ws->Config().Values()), before);
    QCOMPARE(testing::ReadBytes(f.dir.path() / "settings.dat"), onDisk);
  }

  void securityKeysAreSetOnTheirOwnPage() {
    testing::GuiFixture f;
    QLineEdit::EchoMode passwordEcho = QLineEdit::Normal;
    testing::WhenModal answer([&](QWidget* dialog) {
      auto* https = In<QCheckBox>(dialog, "HTTPSPostsChk");
      auto* ok = In<QPushButton>(dialog, "OkBtn");
      if (!https || !ok) return;
      QVERIFY(!https->isChecked());
      https->setChecked(true);
      In<QCheckBox>(dialog, "SMTPStartTLSChk")->setChecked(true);
      In<QLineEdit>(dialog, "SMTPUserNameEdit")->setText(u"ann"_s);
      passwordEcho = In<QLineEdit>(dialog, "SMTPPasswordEdit")->echoMode();
      In<QLineEdit>(dialog, "CAFileEdit")->setText(u"/etc/private-ca.pem"_s);
      ok->click();
    });
    f.Find<QAction>("Mnu_Settings")->trigger();

    QVERIFY(answer.Ran());
    QCOMPARE(passwordEcho, QLineEdit::Password);
    const Settings& s = f.ws->Config().Values();
    QVERIFY(s.HTTPSPosts);
    QVERIFY(s.SMTPStartTLS);
    QCOMPARE(s.SMTPUserName, std::string("ann"));
    QCOMPARE(s.CAFile, std::string("/etc/private-ca.pem"));
    const std::string written = testing::ReadBytes(f.dir.path() / "settings.dat");
    // One search text spans four lines, which also fixes their order and that nothing stands
    // between them.
    QVERIFY(written.find("FTPPassiveMode=0\r\nHTTPSPosts=1\r\nSMTPStartTLS=1\r\n"
                         "SMTPUserName=ann\r\n") != std::string::npos);
    QVERIFY(written.find("CAFile=/etc/private-ca.pem\r\n") != std::string::npos);
  }
};

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
