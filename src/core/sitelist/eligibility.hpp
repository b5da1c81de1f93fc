#pragma once
// Whether an application may be posted to a site: by the row's Type column, or by the site
// engine as loaded in the Site Builder.

#include <string>
#include <string_view>

#include "engines/site_engine.hpp"
#include "engines/site_row.hpp"
#include "profiles/app_info.hpp"

namespace tavrisk {

// kind "Free"/"All", system "32"/"16"/"16-32"; exact comparisons.
[[nodiscard]] bool Eligible(std::string_view kind, std::string_view system, const AppInfo& app);
[[nodiscard]] bool RowEligible(const SiteRow& row, const AppInfo& app);
[[nodiscard]] bool EngineEligible(const SiteEngine& engine, const AppInfo& app);

// Why RowEligible refuses: what the site takes, against what the application is ("Alpha takes
// freeware only (...)."); empty when the row is eligible.
[[nodiscard]] std::string RowIneligibleReason(const SiteRow& row, const AppInfo& app);

// The Type column of a site: "Free" or "All", a blank, then "32", "16" or "16-32".
[[nodiscard]] const char* SiteKind(int siteType);
[[nodiscard]] const char* SiteSystem(int siteSystem);

}  // namespace tavrisk
