/*
 * Completes loosely written text into a URL and checks that result before opening it.
 */
#include "gui/web_address.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace tavrisk::gui {

bool OpenWebAddress(const QString& address) {
  const QUrl url = QUrl::fromUserInput(address.trimmed());
  // "/tmp/a" becomes a file URL with an empty host, so it stops here.
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme != "http" && scheme != "https" && scheme != "ftp") return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace tavrisk::gui
