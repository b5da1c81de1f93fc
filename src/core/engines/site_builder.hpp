#pragma once
// The Site Builder's commands over the current engine: the site box selection, the enabled
// states that follow the check boxes, the added-text choice rules, New, Save and Delete Site,
// the Field Translations dialog's words and the Simtel upload password, which follows the
// login password of the two Simtel sites.

#include <functional>
#include <string>

#include "common/change_flags.hpp"
#include "common/prompter.hpp"
#include "common/user_text.hpp"
#include "engines/eng_build.hpp"
#include "engines/site_engine.hpp"

namespace tavrisk {

inline constexpr const char* kNewSiteTitle = UserText("New Site Name:");
inline constexpr const char* kDeleteSiteQuestion = UserText("Delete This Site ?");

// Whether loading a site shows a file it cannot read as an error box or only keeps it.
enum class LoadTelling { Show, Keep };

// Which of the Site Builder's controls can be used; each follows one check box.
struct SiteBuilderStates {
  bool cat1Editor = false;    // "Use Primary Category Selections"
  bool cat2Editor = false;    // "Use Secondary Category Selections"
  bool httpScripts = false;   // "Site Uses HTTP": the two script editors (URLs, method stay)
  bool ftpDetails = false;    // "Site Uses FTP Uploads": zip, 8+3, server to added text
  bool emailDetails = false;  // "Use E-Mail Submission": addresses, subjects, bodies, boxes

  friend bool operator==(const SiteBuilderStates&, const SiteBuilderStates&) = default;
};

[[nodiscard]] SiteBuilderStates EnabledStates(const SiteEngine& engine);

// The words the Field Translations dialog opens with: the current ones only when the three
// Windows 95/NT words are all set, otherwise every default word.
[[nodiscard]] FieldTranslations MatchUpDialogWords(const FieldTranslations& current);

class SiteBuilder {
 public:
  // rebuildSiteList rebuilds the application's site list after a site was saved.
  SiteBuilder(TEngBuild& engBuild, ChangeFlags& flags, Prompter& prompter,
              std::function<void()> rebuildSiteList);
  SiteBuilder(const SiteBuilder&) = delete;
  SiteBuilder& operator=(const SiteBuilder&) = delete;

  // --- views ---
  [[nodiscard]] const SiteEngine& Engine() const { return engBuild_.Engine(); }
  [[nodiscard]] const std::vector<std::string>& Sites() const { return engBuild_.CombinedSites(); }
  // The site box: an index into Sites(), -1 for none.
  [[nodiscard]] int Selection() const { return selection_; }
  [[nodiscard]] std::string SelectedSite() const;
  [[nodiscard]] bool ContributeShown() const { return contributeShown_; }
  [[nodiscard]] SiteBuilderStates States() const { return EnabledStates(Engine()); }
  // The Simtel upload password as the program holds it.
  [[nodiscard]] const std::string& SimtelPassword() const { return simtelPassword_; }

  // The named catalogue site's settings, its lists and scripts left to read, the selection
  // and the shown engine unchanged; nullopt for a site not in the catalogue.
  [[nodiscard]] std::optional<SiteSettingsRead> ReadSiteSettingsOnly(const std::string& site) const;

  // Reads the catalogue; nothing is selected afterwards.
  void LoadCatalogue();
  // Selects and loads the site at index (-1 or out of range: none). Unsaved edits of the
  // previous site are dropped. A site file that is there but cannot be read is shown as an
  // error (kept quiet with LoadTelling::Keep, for a run that logs it instead) and stays in
  // LoadProblem() until the next load: "Save Site" refuses meanwhile, so the files are not
  // written over with what could not be read.
  void SelectSite(int index, LoadTelling telling = LoadTelling::Show);
  // Selects the first catalogue entry of exactly that name; false (nothing changed) when the
  // catalogue has none.
  bool SelectSiteNamed(const std::string& site, LoadTelling telling = LoadTelling::Show);
  [[nodiscard]] const std::string& LoadProblem() const { return loadProblem_; }
  // Showing the page: the first site, when there are sites and none is selected.
  void SelectFirstSiteIfNone();
  // The site files were changed from outside the Site Builder (engine checker, mass change):
  // the shown site is read again unless it holds unsaved edits, so that a later "Save Site"
  // does not write the old texts back. True when it was read again.
  bool ReloadShownSiteUnlessEdited();

  // --- edits of the current engine; each is an unsaved change ---
  void SetText(std::string SiteEngine::*field, std::string text);
  void SetLines(std::vector<std::string> SiteEngine::*field, std::vector<std::string> lines);
  void SetScript(ScriptKind kind, std::string text);
  // "Type of Site", "Site System", "Byte Format".
  void SetNumber(int SiteEngine::*field, int value);
  // A check box: sets its switch, applies its rules, returns the enabled states.
  SiteBuilderStates SetSwitch(bool SiteEngine::*box, bool ticked);
  // "Add to Upload", "Include in Zip" or "Both".
  void SetAddedText(AddedTextChoice choice);
  // "Method:": 1 POST, 2 GET.
  void SetMethod(int postType);

  // --- site commands ---
  // Asks for the name; false when no site was added (cancelled).
  bool AddNewSite();
  // False, after an error naming the file, when the site could not be written.
  bool SaveSite();
  void DeleteSite();
  // Saves the current site when it has unsaved changes; false when that save failed.
  bool SaveSiteIfChanged();
  // The site went to the maker: "Contribute!" hides until the next new site.
  void ContributionSent() { contributeShown_ = false; }

  [[nodiscard]] FieldTranslations TranslationsForDialog() const;
  // The translations dialog closed: its words become the current ones; words that differ
  // raise EngineChanged.
  void SetTranslations(const FieldTranslations& words);

  // The Simtel upload password: read at start-up, written at close, and set from the dialog
  // that asks for it.
  void ReadSimtelPassword();
  void SetSimtelPassword(std::string password) { simtelPassword_ = std::move(password); }
  // False, after an error naming the file, when a file could not be written.
  [[nodiscard]] bool WriteSimtelPassword();

 private:
  SiteEngine& Edit() { return engBuild_.Engine(); }
  void EngineInfoChanged();
  void ChooseAddToUploadWithoutZip();
  void ShowBlankEngine();

  TEngBuild& engBuild_;
  ChangeFlags& flags_;
  Prompter& prompter_;
  std::function<void()> rebuildSiteList_;
  std::string simtelPassword_;
  int selection_ = -1;
  std::string loadProblem_;
  bool contributeShown_ = false;
};

}  // namespace tavrisk
