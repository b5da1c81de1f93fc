/*
 * Lets a second start find the copy already running and raise its window, over a local socket.
 * Call SignalRunningCopy first and Listen only when it returns false, because Listen removes an
 * existing socket of the same name when its first try fails. The listening copy reads the signal,
 * emits BringToFrontRequested and closes the connection.
 */
#include "gui/single_instance.hpp"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QMessageBox>
#include <iostream>

#include "common/home_key.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// The signal a second copy sends; the value of the original private window message.
constexpr char kBringToFront[] = "0x1400\n";
}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    // One newConnection signal may stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->readAll().startsWith("0x1400")) emit BringToFrontRequested();
        socket->disconnectFromServer();
      });
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

QString SingleInstance::NameFor(const std::filesystem::path& home) {
  // The user id keeps the names of two users apart even when they share a home.
  return u"Tavrisk-%1-%2"_s.arg(::getuid()).arg(QString::fromStdString(HomeDigest(home)));
}

QString SingleInstance::BroughtToFrontMessage(const std::filesystem::path& home) {
  return QCoreApplication::translate("tavrisk::gui::SingleInstance",
                                     "Tavrisk is already running on the data home %1: its "
                                     "window was brought to the front.")
      .arg(QFile::decodeName(HomePath(home).c_str()));
}

void SingleInstance::TellBroughtToFront(const std::filesystem::path& home) {
  const QString message = BroughtToFrontMessage(home);
  std::cerr << message.toStdString() << std::endl;
  QMessageBox::information(nullptr, QCoreApplication::applicationName(), message);
}

bool SingleInstance::SignalRunningCopy() {
  QLocalSocket socket;
  socket.connectToServer(name_);
  // No answer within half a second counts as no running copy.
  if (!socket.waitForConnected(500)) return false;
  socket.write(kBringToFront);
  socket.waitForBytesWritten(500);
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::Listen() {
  // Takes effect only if set before listen(); it limits connections to the same user's processes.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (server_.listen(name_)) return true;
  // A socket left behind by a copy that crashed.
  QLocalServer::removeServer(name_);
  return server_.listen(name_);
}

}  // namespace tavrisk::gui
