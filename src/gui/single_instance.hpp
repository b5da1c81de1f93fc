#pragma once
// One copy per user: the first start listens on a local socket; a later start tells it to
// come to the front and ends without a window.

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace tavrisk::gui {

class SingleInstance final : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QString name, QObject* parent = nullptr);
  // True when another copy answered and was asked to come to the front.
  [[nodiscard]] bool SignalRunningCopy();
  // Starts listening; false when the socket cannot be made.
  bool Listen();
  [[nodiscard]] static QString DefaultName();

 signals:
  void BringToFrontRequested();

 private:
  QString name_;
  QLocalServer server_;
};

}  // namespace tavrisk::gui
