/*
 * Maps each script kind to its file suffix.
 */
#include "engines/site_engine.hpp"

namespace tavrisk {

const char* ScriptSuffix(ScriptKind kind) {
  // Same order as ScriptKind: FtpNew, value 2, gives "FTP_NEW".
  constexpr const char* kSuffixes[] = {"HTTP_NEW",  "HTTP_UPDATE",  "FTP_NEW",
                                       "EMAIL_NEW", "EMAIL_UPDATE", "HTTP_LOGIN"};
  return kSuffixes[static_cast<std::size_t>(kind)];
}

}  // namespace tavrisk
