#pragma once
// "Check Listings": each site's listing page (its engine's LISTING_URL, a script) fetched as a
// run fetches, bounded the same way and that many at once, and whether it holds the program
// (LISTING_TEXT, default %APPNAME%, compared ignoring case and markup). A page that answers
// 404 or 410 says the program is not listed there; no answer, another failing status or a page
// that cannot be had is "unreachable".

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.hpp"
#include "common/settings.hpp"
#include "common/user_text.hpp"
#include "engines/script_inputs.hpp"
#include "engines/site_builder.hpp"
#include "engines/site_engine.hpp"
#include "engines/site_row.hpp"
#include "history/history_records.hpp"
#include "transfer/client_factory.hpp"

namespace tavrisk {

inline constexpr const char* kListed = UserText("listed");
inline constexpr const char* kNotListed = UserText("not listed");
inline constexpr const char* kUnreachable = UserText("unreachable");

// One site to look at: its page and what it must hold, expanded for the application.
struct ListingTarget {
  std::string site;
  std::string url;
  std::string text;
};

// The target of a row whose engine names a listing page; false with the reason in problem
// when the engine has none or a script cannot be expanded.
[[nodiscard]] bool ListingTargetOf(const SiteEngine& engine, const SiteRow& row,
                                   const ScriptInputs& inputs, ListingTarget& target,
                                   std::string& problem);

// The sites of the list marked to post or posted to, each with its listing page; a site
// whose engine has none, or whose scripts cannot be expanded, is named in notChecked with why.
[[nodiscard]] std::vector<ListingTarget> ListingTargets(const std::vector<SiteRow>& rows,
                                                        const SiteBuilder& builder,
                                                        const ScriptInputs& inputs,
                                                        std::vector<std::string>& notChecked);

// The checks, kept in the home's run history; the reason when they could not be, else empty.
[[nodiscard]] std::string KeepListingChecks(const std::filesystem::path& historyFile,
                                            const std::vector<ListingCheck>& checks);

// One check as the user reads it: "SITE: listed (HTTP 200, URL)".
[[nodiscard]] std::string ListingCheckLine(const ListingCheck& check);

// The page's text as a reader sees it: tags, comments and scripts left out, the common
// entities read, runs of white space one space, lower case.
[[nodiscard]] std::string PageText(std::string_view html);

// Each target's page, at most `atOnce` at a time, in the targets' order; the checks as the
// history keeps them (checked: now by the clock).
[[nodiscard]] std::vector<ListingCheck> CheckListings(const std::vector<ListingTarget>& targets,
                                                      const std::string& application,
                                                      const Settings& settings,
                                                      ClientFactory& clients, int atOnce,
                                                      const Clock& clock);

}  // namespace tavrisk
