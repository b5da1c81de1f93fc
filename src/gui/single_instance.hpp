#pragma once
// One copy per data home: the first start on a home listens on a local socket named for that
// home; a later start on the same home tells it to come to the front, says so and ends without
// a window. A start on another home is a copy of its own.

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <filesystem>

namespace tavrisk::gui {

class SingleInstance final : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstance(QString name, QObject* parent = nullptr);
  // True when another copy answered and was asked to come to the front.
  [[nodiscard]] bool SignalRunningCopy();
  // Starts listening; false when the socket cannot be made.
  bool Listen();
  // "Tavrisk-<uid>-<digest of the home>": the same for every spelling of the home's path.
  [[nodiscard]] static QString NameFor(const std::filesystem::path& home);
  // What a second start on the home says, on standard error and in a box.
  [[nodiscard]] static QString BroughtToFrontMessage(const std::filesystem::path& home);
  static void TellBroughtToFront(const std::filesystem::path& home);

 signals:
  void BringToFrontRequested();

 private:
  QString name_;
  QLocalServer server_;
};

}  // namespace tavrisk::gui
