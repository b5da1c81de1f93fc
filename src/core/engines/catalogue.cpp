// The site catalogue: the maker's sites ("Sites.dat"), the user's own ("User_Sites.dat") and
// the two combined, each kept in alphabetical order ignoring case.

#include <algorithm>

#include "core/common/cp1252.hpp"
#include "core/common/file_names.hpp"
#include "core/common/text_file.hpp"
#include "core/common/text_utils.hpp"
#include "core/engines/eng_build.hpp"

namespace tavrisk {

namespace {

constexpr const char* kMakerFile = "Sites.dat";
constexpr const char* kUserFile = "User_Sites.dat";

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return CompareIgnoreCase(a, b) < 0;
}

// After the names equal to it, so names keep the order in which they came.
void InsertSorted(std::vector<std::string>& list, std::string name) {
  const auto at = std::upper_bound(list.begin(), list.end(), name, LessIgnoringCase);
  list.insert(at, std::move(name));
}

void EraseFirst(std::vector<std::string>& list, const std::string& name) {
  const auto it = std::find_if(list.begin(), list.end(), [&name](const std::string& entry) {
    return EqualsIgnoreCase(entry, name);
  });
  if (it != list.end()) list.erase(it);
}

}  // namespace

void TEngBuild::LoadCatalogue() {
  makerSites_.clear();
  userSites_.clear();
  combinedSites_.clear();
  if (auto lines = ReadLines(ResolveDataFile(paths_.sites, kMakerFile)))
    makerSites_ = std::move(*lines);
  if (auto lines = ReadLines(ResolveDataFile(paths_.sites, kUserFile)))
    userSites_ = std::move(*lines);
  // A stable sort places each name as inserting the file's lines one by one would.
  std::stable_sort(makerSites_.begin(), makerSites_.end(), LessIgnoringCase);
  std::stable_sort(userSites_.begin(), userSites_.end(), LessIgnoringCase);
  combinedSites_.reserve(makerSites_.size() + userSites_.size());
  std::merge(makerSites_.begin(), makerSites_.end(), userSites_.begin(), userSites_.end(),
             std::back_inserter(combinedSites_), LessIgnoringCase);
}

void TEngBuild::SaveCatalogue() const {
  WriteLines(ResolveDataFile(paths_.sites, kMakerFile), makerSites_);
  WriteLines(ResolveDataFile(paths_.sites, kUserFile), userSites_);
}

bool TEngBuild::AddSite(const std::string& proposed, Prompter& prompter) {
  std::string name = TrimSpaces(proposed);
  if (name.empty()) return false;
  const bool duplicate =
      std::any_of(combinedSites_.begin(), combinedSites_.end(),
                  [&name](const std::string& site) { return EqualsIgnoreCase(site, name); });
  if (duplicate) {
    ShowErrorForm(prompter, "SITE NAME DUPLICATE",
                  "The site name you entered is already on the list!");
    return false;
  }
  if (!IsValidFileStem(name)) {
    prompter.Error(InvalidNameMessage("site"));
    return false;
  }
  InsertSorted(combinedSites_, name);
  InsertSorted(userSites_, name);
  engine_.name = name;
  engine_.translations = DefaultTranslations();
  SaveCatalogue();
  return true;
}

std::string TEngBuild::DeleteSite(const std::string& site) {
  if (!site.empty()) {
    if (const auto files = SiteFileNames(site))
      for (const auto& path : files->All()) (void)DeleteFileIfPresent(path);
    EraseFirst(makerSites_, site);
    EraseFirst(userSites_, site);
    EraseFirst(combinedSites_, site);
    SaveCatalogue();
  }
  return combinedSites_.empty() ? std::string() : combinedSites_.front();
}

}  // namespace tavrisk
