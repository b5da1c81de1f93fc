#include "sitelist/eligibility.hpp"

namespace tavrisk {

bool Eligible(std::string_view kind, std::string_view system, const AppInfo& app) {
  bool systemOk = true;
  if (system == "32")
    systemOk = app.PLATFORM != "Windows 3.1";
  else if (system == "16")
    systemOk = app.PLATFORM == "Windows 3.1";
  bool kindOk = true;
  if (kind == "Free") kindOk = app.STATUS == "Freeware" || app.STATUS == "Public Domain";
  return systemOk && kindOk;
}

bool RowEligible(const SiteRow& row, const AppInfo& app) {
  const std::string_view type = row.Type;
  const auto blank = type.find(' ');
  const std::string_view kind = type.substr(0, blank);
  const std::string_view system =
      blank == std::string_view::npos ? std::string_view{} : type.substr(blank + 1);
  return Eligible(kind, system, app);
}

bool EngineEligible(const SiteEngine& engine, const AppInfo& app) {
  if (engine.name == "Simtel" && app.PLATFORM == "Windows NT") return false;
  return Eligible(SiteKind(engine.SITE_TYPE), SiteSystem(engine.SITE_SYSTEM), app);
}

const char* SiteKind(int siteType) {
  return siteType == 1 ? "Free" : "All";
}

const char* SiteSystem(int siteSystem) {
  switch (siteSystem) {
    case 1:
      return "32";
    case 2:
      return "16";
    default:
      return "16-32";
  }
}

}  // namespace tavrisk
