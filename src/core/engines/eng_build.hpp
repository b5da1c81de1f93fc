#pragma once
// The single site-engine object: holds the current engine (the one the Site Builder shows
// and a run loads each site into), reads and writes site files and the site catalogue, and
// expands scripts against the current engine.

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_paths.hpp"
#include "common/folder_index.hpp"
#include "common/prompter.hpp"
#include "engines/script_inputs.hpp"
#include "engines/site_engine.hpp"

namespace tavrisk {

enum class ExpandMode { Live, Check };

// What an expansion gives: the expanded text, or on a failure the text unchanged, with the
// failing variable's name ("%UNKNOWN%" for a category, empty for an unclosed sign).
struct ScriptExpansion {
  std::string text;
  bool scriptError = false;
  std::string scriptErrorText;
};

// The eight files of a site: "sites\<site>.ini", "sites\<site> <suffix>.scp" for the five
// scripts, "cat\<site> Cat1.cat" and "cat\<site> Cat2.cat".
struct SiteFiles {
  std::filesystem::path settings;
  std::array<std::filesystem::path, kScriptKinds.size()> scripts;  // in ScriptKind order
  std::filesystem::path cat1;
  std::filesystem::path cat2;
  // Which of All() the folder listings show to be missing, so reading them needs no look at
  // the disk; false where that is not known.
  std::array<bool, 9> missing{};
  static constexpr std::size_t kSettingsAt = 0;
  static constexpr std::size_t kCat1At = 7;
  static constexpr std::size_t kCat2At = 8;

  [[nodiscard]] const std::filesystem::path& Script(ScriptKind kind) const {
    return scripts[static_cast<std::size_t>(kind)];
  }
  [[nodiscard]] bool ScriptMissing(ScriptKind kind) const {
    return missing[1 + static_cast<std::size_t>(kind)];
  }
  // Settings, the six scripts, the two category lists.
  [[nodiscard]] std::array<std::filesystem::path, 9> All() const {
    return {settings,   scripts[0], scripts[1], scripts[2], scripts[3],
            scripts[4], scripts[5], cat1,       cat2};
  }
};

// Reads the site's category lists and scripts into the engine; a missing file leaves its
// part blank. Reads nothing else, so any thread may call it for an engine of its own.
void ReadSiteTexts(const SiteFiles& files, SiteEngine& engine);

// A site's settings read into an engine of its own, and the site's files for the rest.
struct SiteSettingsRead {
  SiteEngine engine;
  std::optional<SiteFiles> files;  // nullopt for a name that cannot be a file stem
};

class TEngBuild {
 public:
  TEngBuild(const DataPaths& paths, const ScriptInputs& inputs) : paths_(paths), inputs_(inputs) {}
  TEngBuild(const TEngBuild&) = delete;
  TEngBuild& operator=(const TEngBuild&) = delete;

  [[nodiscard]] SiteEngine& Engine() { return engine_; }
  [[nodiscard]] const SiteEngine& Engine() const { return engine_; }
  [[nodiscard]] const DataPaths& Paths() const { return paths_; }

  // --- Site files ---
  // The blank engine; the name and the translations stay.
  void ClearSiteEngine();
  // Makes the named site the current engine; missing files leave their parts blank, a missing
  // settings file also gives the default translations. An empty name does nothing.
  void LoadSiteEngine(const std::string& site);
  // The named site's settings as LoadSiteEngine reads them, into a new engine (the current
  // one stays); its lists and scripts are left for ReadSiteTexts with the files returned: a
  // run posting several sites at once reads those on the thread that posts the site.
  [[nodiscard]] SiteSettingsRead ReadSiteSettingsOnly(const std::string& site) const;
  // Writes the current engine to the named site's files; empty lists and scripts delete their
  // files. Throws FileWriteError naming the first file that cannot be written or removed (the
  // files after it stay as they were), std::invalid_argument for a name that cannot be a file
  // stem. An empty name does nothing.
  void SaveSiteEngine(const std::string& site) const;
  // The eight paths, each matched to an existing file regardless of case; nullopt for a name
  // that cannot be a file stem.
  [[nodiscard]] std::optional<SiteFiles> SiteFileNames(const std::string& site) const;
  // The settings file alone, matched the same way.
  [[nodiscard]] std::optional<std::filesystem::path> SiteSettingsFile(
      const std::string& site) const;
  // The settings file of every CombinedSites() entry, in that order, from one new listing of
  // the sites folder; nullopt for a name that cannot be a file stem.
  [[nodiscard]] std::vector<std::optional<std::filesystem::path>> CatalogueSettingsFiles() const;
  // The same by the exact names alone, without listing the folder: a file not found under its
  // name may still be there in other letters (CatalogueSettingsFiles finds it).
  [[nodiscard]] std::vector<std::optional<std::filesystem::path>> CatalogueSettingsNames() const;

  // --- Site catalogue ---
  // Reads "Sites.dat" (maker list) and "User_Sites.dat" (user list); missing files give empty
  // lists. A file that cannot be read throws FileReadError and leaves both lists empty; until
  // a load succeeds, saving the catalogue and adding or deleting a site throw.
  void LoadCatalogue();
  // Writes both name files, empty lists as empty files. Throws FileWriteError.
  void SaveCatalogue() const;
  // Each sorted ignoring case. The combined list holds both, a name in both files twice.
  [[nodiscard]] const std::vector<std::string>& MakerSites() const { return makerSites_; }
  [[nodiscard]] const std::vector<std::string>& UserSites() const { return userSites_; }
  [[nodiscard]] const std::vector<std::string>& CombinedSites() const { return combinedSites_; }
  // Adds a new user site under the trimmed name: writes the blank engine's files under it,
  // then puts it on the lists and saves them; the engine is the new site's, with the default
  // translations. False, after telling the user, for a duplicate (ignoring case) or an
  // unusable name; false silently for an empty one. Throws FileWriteError when a file cannot
  // be written (nothing is added then).
  [[nodiscard]] bool AddSite(const std::string& proposed, Prompter& prompter);
  // Deletes the site's files and its first entry in each list, saves the catalogue and
  // returns the site to select next: the first remaining one, or empty.
  [[nodiscard]] std::string DeleteSite(const std::string& site);

  // --- Script expansion ---

  // Replaces every %NAME% variable of the text, reading the bound inputs (or the given
  // ones) and the current engine. On failure the text comes back unchanged with the error.
  // A Live call without a current row throws NoCurrentRow.
  [[nodiscard]] ScriptExpansion ExpandScript(std::string_view text, ExpandMode mode) const;
  [[nodiscard]] ScriptExpansion ExpandScript(std::string_view text, ExpandMode mode,
                                             const ScriptInputs& inputs) const;
  // The same for the given engine and inputs, whatever site the Site Builder shows: a run
  // expands each row's scripts with that row's engine and categories.
  [[nodiscard]] static ScriptExpansion ExpandScript(std::string_view text, ExpandMode mode,
                                                    const ScriptInputs& inputs,
                                                    const SiteEngine& engine);

  // The two readings of a category line 'value">display'.
  [[nodiscard]] static std::string CategoryValue(std::string_view line);
  [[nodiscard]] static std::string CategoryDisplay(std::string_view line);

 private:
  // The settings file of every CombinedSites() entry, pathOf giving each one's path from its
  // file name; nullopt for a name that cannot be a file stem.
  [[nodiscard]] std::vector<std::optional<std::filesystem::path>> CatalogueSettingsPaths(
      const std::function<std::filesystem::path(const std::string&)>& pathOf) const;
  void RefuseIfCatalogueUnread() const;

  const DataPaths& paths_;
  const ScriptInputs& inputs_;
  SiteEngine engine_;
  // As SiteFileNames, from new listings of both folders: for a change to the site's files.
  [[nodiscard]] std::optional<SiteFiles> SiteFilesForWriting(const std::string& site) const;

  // The sites and category folders hold thousands of files; looking names up is not a change.
  mutable FolderIndex folders_;
  std::vector<std::string> makerSites_;
  std::vector<std::string> userSites_;
  std::vector<std::string> combinedSites_;
  std::string catalogueProblem_;  // a catalogue file that could not be read at the last load
};

}  // namespace tavrisk
