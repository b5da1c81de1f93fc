// What the desktop shell hears of a run, against a notification service of the test's own on
// the session bus (the test runs under dbus-run-session; without a session bus it is skipped).

#include <QAbstractButton>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "gui/desktop_notice.hpp"
#include "support/gui_fixture.hpp"

namespace tavrisk {

namespace {

using namespace Qt::StringLiterals;

// org.freedesktop.Notifications as a shell offers it: keeps what it was asked to show.
class NotificationService final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  QStringList shown;  // "SUMMARY | BODY"

 public slots:
  uint Notify(const QString& application, uint replaces, const QString& icon,
              const QString& summary, const QString& body, const QStringList& actions,
              const QVariantMap& hints, int timeout) {
    Q_UNUSED(application)
    Q_UNUSED(replaces)
    Q_UNUSED(icon)
    Q_UNUSED(actions)
    Q_UNUSED(hints)
    Q_UNUSED(timeout)
    shown << summary + u" | "_s + body;
    return static_cast<uint>(shown.size());
  }
};

// The task bar's side: the progress the program's entry was given.
class TaskBar final : public QObject {
  Q_OBJECT
 public:
  QList<QPair<double, bool>> updates;

 public slots:
  void Update(const QString& entry, const QVariantMap& properties) {
    if (entry != u"application://tavrisk.desktop"_s) return;
    updates.append({properties.value(u"progress"_s).toDouble(),
                    properties.value(u"progress-visible"_s).toBool()});
  }
};

QAbstractButton* ButtonCaptioned(QWidget* dialog, const QString& caption) {
  if (!dialog) return nullptr;
  for (auto* button : dialog->findChildren<QAbstractButton*>())
    if (button->text().remove(u'&') == caption) return button;
  return nullptr;
}

}  // namespace

class DesktopNoticeTest : public QObject {
  Q_OBJECT

 private:
  // The shell's own connection to the bus: the program's messages reach it as another
  // client's would.
  QDBusConnection shell_ = QDBusConnection(u"none"_s);
  NotificationService service_;
  TaskBar taskBar_;

 private slots:
  void initTestCase() {
    if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus");
    shell_ = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"shell"_s);
    QVERIFY(shell_.isConnected());
    QVERIFY(shell_.connect(QString(), QString(), u"com.canonical.Unity.LauncherEntry"_s,
                           u"Update"_s, &taskBar_, SLOT(Update(QString, QVariantMap))));
  }

  void withoutANotificationServiceNothingIsSent() {
    QVERIFY(!gui::NotifyDesktop(u"Submission run done"_s, u"-"_s));
  }

  void aRunThatEndsWhileTheWindowIsNotActiveIsNotifiedWithItsTotals() {
    QVERIFY(shell_.registerObject(u"/org/freedesktop/Notifications"_s, &service_,
                                  QDBusConnection::ExportAllSlots));
    QVERIFY(shell_.registerService(u"org.freedesktop.Notifications"_s));
    testing::TempDir dist;
    testing::WriteBytes(dist.path() / "tool.zip", "PK");
    testing::GuiFixture f({
        {"companies/companies.dat", "Acme\r\n"},
        {"companies/Acme.dat", "[COMPANY]\r\nCONAME=Acme\r\n"},
        {"data/Applications.dat", "My App\r\n"},
        {"data/My App.dat",
         "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\n8CHAR=myapp\r\nPLATFORM=Windows 95/98\r\n"
         "DSTATUS=Author\r\nSTATUS=Shareware\r\nPATH=" +
             (dist.path() / "tool.zip").string() + "\r\n"},
        {"settings.dat", "[SETTINGS]\r\nSMTP=mail.test\r\nEMAIL=me@test\r\nNAME=Me\r\n"},
        {"sites/Sites.dat", "Alpha\r\n"},
        {"sites/Alpha.ini",
         "[SETTINGS]\r\nUSE_HTTP_POST=1\r\nHTTP_NEW_SCRIPT_URL=http://127.0.0.1:9/a\r\n"},
        {"sites/Alpha HTTP_NEW.scp", "a=%APPNAME%\r\n"},
    });
    f.Find<QTabWidget>("PageControl1")->setCurrentIndex(2);
    QApplication::setActiveWindow(nullptr);  // the user went on elsewhere
    QVERIFY(!f.window->isActiveWindow());
    testing::WhenModal verify([](QWidget* dialog) {
      if (auto* start = ButtonCaptioned(dialog, u"Start Preview"_s)) start->click();
    });
    f.Find<QPushButton>("previewBtn")->click();
    QVERIFY(f.RunEnded());
    QTRY_COMPARE(service_.shown,
                 QStringList{u"Preview done | My App: Preview: 1 would be posted, 0 failed, "
                             u"0 skipped - nothing was sent"_s});
    // The task bar entry showed the run's progress and let it go at the end.
    QTRY_VERIFY(!taskBar_.updates.isEmpty() && !taskBar_.updates.last().second);
    QVERIFY(std::any_of(taskBar_.updates.begin(), taskBar_.updates.end(),
                        [](const auto& update) { return update.second; }));
    shell_.unregisterService(u"org.freedesktop.Notifications"_s);
  }
};

}  // namespace tavrisk

QTEST_MAIN(tavrisk::DesktopNoticeTest)
#include "desktop_notice_test.moc"
