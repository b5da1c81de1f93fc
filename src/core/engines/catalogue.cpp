// The site catalogue: the maker's sites ("Sites.dat"), the user's own ("User_Sites.dat") and
// the two combined, each kept in alphabetical order ignoring case.

#include <algorithm>
#include <stdexcept>

#include "common/cp1252.hpp"
#include "common/file_names.hpp"
#include "common/name_list.hpp"
#include "common/reserved_names.hpp"
#include "common/text_file.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"
#include "engines/eng_build.hpp"

namespace tavrisk {

namespace {

constexpr const char* kMakerFile = "Sites.dat";
constexpr const char* kUserFile = "User_Sites.dat";

void EraseFirst(std::vector<std::string>& list, const std::string& name) {
  if (const int at = FindIgnoringCase(list, name); at >= 0) list.erase(list.begin() + at);
}

}  // namespace

void TEngBuild::LoadCatalogue() {
  makerSites_.clear();
  userSites_.clear();
  combinedSites_.clear();
  catalogueProblem_.clear();
  try {
    if (auto lines = ReadLines(ResolveDataFile(paths_.sites, kMakerFile)))
      makerSites_ = std::move(*lines);
    if (auto lines = ReadLines(ResolveDataFile(paths_.sites, kUserFile)))
      userSites_ = std::move(*lines);
  } catch (const std::exception& error) {
    // Both lists are written together: neither is saved while one could not be read.
    makerSites_.clear();
    userSites_.clear();
    catalogueProblem_ = error.what();
    throw;
  }
  // A stable sort places each name as inserting the file's lines one by one would.
  SortIgnoringCase(makerSites_);
  SortIgnoringCase(userSites_);
  combinedSites_.reserve(makerSites_.size() + userSites_.size());
  std::merge(makerSites_.begin(), makerSites_.end(), userSites_.begin(), userSites_.end(),
             std::back_inserter(combinedSites_), LessIgnoringCase);
}

void TEngBuild::RefuseIfCatalogueUnread() const {
  if (!catalogueProblem_.empty())
    throw std::runtime_error(catalogueProblem_ +
                             "\nThe catalogue of sites is not changed until the file can be read.");
}

void TEngBuild::SaveCatalogue() const {
  RefuseIfCatalogueUnread();
  WriteLines(ResolveDataFile(paths_.sites, kMakerFile), makerSites_);
  WriteLines(ResolveDataFile(paths_.sites, kUserFile), userSites_);
}

bool TEngBuild::AddSite(const std::string& proposed, Prompter& prompter) {
  std::string name = TrimSpaces(proposed);
  if (name.empty()) return false;
  // Without the catalogue, a name already taken would look free and its files be written over.
  RefuseIfCatalogueUnread();
  if (FindIgnoringCase(combinedSites_, name) >= 0) {
    ShowErrorForm(prompter, UserText("SITE NAME DUPLICATE"),
                  UserText("The site name you entered is already on the list!"));
    return false;
  }
  if (const std::string problem = NameProblem(NameKind::Site, name, {}); !problem.empty()) {
    prompter.Error(problem);
    return false;
  }
  // The blank engine's files come first: a name on the list always has its files.
  ClearSiteEngine();
  engine_.name = name;
  engine_.translations = DefaultTranslations();
  SaveSiteEngine(name);
  InsertSorted(combinedSites_, name);
  InsertSorted(userSites_, name);
  try {
    SaveCatalogue();
  } catch (const std::exception&) {
    EraseFirst(combinedSites_, name);
    EraseFirst(userSites_, name);
    const ScopedFolderChanges changes(folders_);
    if (const auto files = SiteFilesForWriting(name))
      for (const auto& path : files->All()) (void)DeleteFileIfPresent(path);
    throw;
  }
  return true;
}

std::string TEngBuild::DeleteSite(const std::string& site) {
  if (!site.empty()) {
    RefuseIfCatalogueUnread();
    std::filesystem::path stayed;
    const ScopedFolderChanges changes(folders_);
    if (const auto files = SiteFilesForWriting(site))
      for (const auto& path : files->All())
        if (!DeleteFileIfPresent(path) && stayed.empty()) stayed = path;
    EraseFirst(makerSites_, site);
    EraseFirst(userSites_, site);
    EraseFirst(combinedSites_, site);
    SaveCatalogue();
    // The site is gone from the lists; a file left behind would come back with a new site
    // of the same name.
    if (!stayed.empty())
      throw std::runtime_error(
          FillText(UserText("Unable to delete the file %1"), {Utf8ToCp1252(stayed.string())}));
  }
  return combinedSites_.empty() ? std::string() : combinedSites_.front();
}

}  // namespace tavrisk
