#include "engines/site_engine.hpp"

namespace tavrisk {

const char* ScriptSuffix(ScriptKind kind) {
  switch (kind) {
    case ScriptKind::HttpNew:
      return "HTTP_NEW";
    case ScriptKind::HttpUpdate:
      return "HTTP_UPDATE";
    case ScriptKind::FtpNew:
      return "FTP_NEW";
    case ScriptKind::EmailNew:
      return "EMAIL_NEW";
    case ScriptKind::EmailUpdate:
      return "EMAIL_UPDATE";
  }
  return "";
}

}  // namespace tavrisk
