#pragma once
// What the desktop shell hears of a run: a notification when a run ends while the window is
// not active (org.freedesktop.Notifications), and the run's progress on the program's task
// bar entry where the shell shows one (com.canonical.Unity.LauncherEntry, read by KDE's task
// manager, Dash to Dock and others). Both go over the session bus without waiting for an
// answer; without a session bus, or without a notification service, nothing is sent.

#include <QString>

namespace tavrisk::gui {

// The notification; false when no notification service runs (nothing was sent).
bool NotifyDesktop(const QString& summary, const QString& body);

// The task bar entry's progress (0 to 1), or none when visible is false.
void ShowTaskBarProgress(double progress, bool visible);

}  // namespace tavrisk::gui
