#include "gui/desktop_notice.hpp"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QStringList>
#include <QVariantMap>

namespace tavrisk::gui {

namespace {
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
// The desktop entry the shell matches the window with.
const QString kDesktopEntry = QStringLiteral("application://tavrisk.desktop");
}  // namespace

bool NotifyDesktop(const QString& summary, const QString& body) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface() ||
      !bus.interface()->isServiceRegistered(kNotifications).value())
    return false;
  QDBusMessage notify = QDBusMessage::createMethodCall(
      kNotifications, QStringLiteral("/org/freedesktop/Notifications"), kNotifications,
      QStringLiteral("Notify"));
  // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the
  // server's default).
  notify << QStringLiteral("Tavrisk") << 0U << QStringLiteral("tavrisk") << summary << body
         << QStringList() << QVariantMap() << -1;
  // The answer (the notification's number) is of no use: the window never waits for it.
  notify.setAutoStartService(false);
  return bus.send(notify);
}

void ShowTaskBarProgress(double progress, bool visible) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage update = QDBusMessage::createSignal(
      QStringLiteral("/com/halvenor/tavrisk"), QStringLiteral("com.canonical.Unity.LauncherEntry"),
      QStringLiteral("Update"));
  QVariantMap properties;
  properties.insert(QStringLiteral("progress"), progress);
  properties.insert(QStringLiteral("progress-visible"), visible);
  update << kDesktopEntry << properties;
  (void)bus.send(update);
}

}  // namespace tavrisk::gui
