/*
 * Matches an application's Status and Platform against what a site takes. Rows bring that as text
 * in their Type column, engines as numeric codes turned into the same words, and both end in one
 * shared rule. The refusal text runs that rule once per half of the type.
 */
#include "sitelist/eligibility.hpp"

namespace tavrisk {

bool Eligible(std::string_view kind, std::string_view system, const AppInfo& app) {
  bool systemOk = true;
  // "16-32", an empty text or any other value matches neither branch and so sets no platform
  // limit.
  if (system == "32")
    systemOk = app.PLATFORM != "Windows 3.1";
  else if (system == "16")
    systemOk = app.PLATFORM == "Windows 3.1";
  bool kindOk = true;
  if (kind == "Free") kindOk = app.STATUS == "Freeware" || app.STATUS == "Public Domain";
  return systemOk && kindOk;
}

namespace {
struct RowType {
  std::string_view kind;
  std::string_view system;
};

RowType TypeOf(const SiteRow& row) {
  const std::string_view type = row.Type;
  const auto blank = type.find(' ');
  // "Free 32" has its blank at 4 and gives "Free" and "32"; without a blank the whole text is the
  // kind and the system stays empty. Both views point into row.Type, so the row must outlive them.
  return {type.substr(0, blank),
          blank == std::string_view::npos ? std::string_view{} : type.substr(blank + 1)};
}

std::string Quoted(const std::string& value) {
  return value.empty() ? std::string("none") : "\"" + value + "\"";
}
}  // namespace

bool RowEligible(const SiteRow& row, const AppInfo& app) {
  const RowType type = TypeOf(row);
  return Eligible(type.kind, type.system, app);
}

std::string RowIneligibleReason(const SiteRow& row, const AppInfo& app) {
  const RowType type = TypeOf(row);
  // Each part of the site's type on its own, so that the line names only what does not fit.
  std::string takes;
  const auto add = [&takes](const std::string& part) {
    takes += (takes.empty() ? "" : " and ") + part;
  };
  // An empty system always passes, so a refusal here can only come from the kind.
  if (!Eligible(type.kind, {}, app))
    add("freeware only (Status \"Freeware\" or \"Public Domain\"; this application's Status is " +
        Quoted(app.STATUS) + ")");
  if (!Eligible({}, type.system, app)) {
    const std::string platform = "this application's Platform is " + Quoted(app.PLATFORM);
    add(type.system == "16" ? "16-bit only (Platform \"Windows 3.1\"; " + platform + ")"
                            : "32-bit only (any Platform but \"Windows 3.1\"; " + platform + ")");
  }
  return takes.empty() ? std::string() : row.Site + " takes " + takes + ".";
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
