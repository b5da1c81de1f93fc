#include "gui/single_instance.hpp"

#include <unistd.h>

#include <QLocalSocket>

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// The signal a second copy sends; the value of the original private window message.
constexpr char kBringToFront[] = "0x1400\n";
}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->readAll().startsWith("0x1400")) emit BringToFrontRequested();
        socket->disconnectFromServer();
      });
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

QString SingleInstance::DefaultName() {
  return u"Tavrisk-%1"_s.arg(::getuid());
}

bool SingleInstance::SignalRunningCopy() {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(500)) return false;
  socket.write(kBringToFront);
  socket.waitForBytesWritten(500);
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::Listen() {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (server_.listen(name_)) return true;
  // A socket left behind by a copy that crashed.
  QLocalServer::removeServer(name_);
  return server_.listen(name_);
}

}  // namespace tavrisk::gui
