#include "engines/site_builder.hpp"

#include <algorithm>
#include <stdexcept>

#include "common/text_file.hpp"
#include "common/text_utils.hpp"
#include "common/user_text.hpp"
#include "engines/simtel_password.hpp"

namespace tavrisk {

namespace {
// The three words of the platform choices that the dialog insists on.
constexpr std::size_t kWindows95 = 1;
constexpr std::size_t kWindowsNT = 2;
constexpr std::size_t kWindows95NT = 3;
}  // namespace

SiteBuilderStates EnabledStates(const SiteEngine& engine) {
  return {engine.USE_CAT1, engine.USE_CAT2, engine.USE_HTTP_POST, engine.USE_FTP_UPLOAD,
          engine.USE_EMAIL};
}

FieldTranslations MatchUpDialogWords(const FieldTranslations& current) {
  const bool complete = !current[kWindows95].empty() && !current[kWindowsNT].empty() &&
                        !current[kWindows95NT].empty();
  return complete ? current : DefaultTranslations();
}

SiteBuilder::SiteBuilder(TEngBuild& engBuild, ChangeFlags& flags, Prompter& prompter,
                         std::function<void()> rebuildSiteList)
    : engBuild_(engBuild),
      flags_(flags),
      prompter_(prompter),
      rebuildSiteList_(std::move(rebuildSiteList)) {}

std::string SiteBuilder::SelectedSite() const {
  const auto& sites = Sites();
  if (selection_ < 0 || selection_ >= static_cast<int>(sites.size())) return {};
  return sites[static_cast<std::size_t>(selection_)];
}

void SiteBuilder::LoadCatalogue() {
  engBuild_.LoadCatalogue();
  selection_ = -1;
}

void SiteBuilder::SelectSite(int index, LoadTelling telling) {
  selection_ = index >= 0 && index < static_cast<int>(Sites().size()) ? index : -1;
  contributeShown_ = false;
  const std::string site = SelectedSite();
  loadProblem_.clear();
  try {
    engBuild_.LoadSiteEngine(site);
  } catch (const std::exception& error) {
    loadProblem_ = error.what();
    if (telling == LoadTelling::Show) prompter_.Error(loadProblem_);
  }
  // Filling the fields from the files counts as editing them, so a Simtel site hands its
  // stored password over. A file without one must not wipe the password already known
  // (read from the other Simtel file), which the next write would otherwise lose for good.
  if (IsSimtelSite(site) && !Engine().LOGIN_PASSWORD.empty())
    simtelPassword_ = Engine().LOGIN_PASSWORD;
  flags_.EngineChanged = false;
}

void SiteBuilder::SelectFirstSiteIfNone() {
  if (selection_ < 0 && !Sites().empty()) SelectSite(0);
}

void SiteBuilder::EngineInfoChanged() {
  flags_.EngineChanged = true;
  if (IsSimtelSite(SelectedSite())) simtelPassword_ = Engine().LOGIN_PASSWORD;
}

bool SiteBuilder::ReloadShownSiteUnlessEdited() {
  if (selection_ < 0 || flags_.EngineChanged) return false;
  SelectSite(selection_);
  return true;
}

std::optional<SiteSettingsRead> SiteBuilder::ReadSiteSettingsOnly(const std::string& site) const {
  const auto& sites = Sites();
  if (std::find(sites.begin(), sites.end(), site) == sites.end()) return std::nullopt;
  return engBuild_.ReadSiteSettingsOnly(site);
}

bool SiteBuilder::SelectSiteNamed(const std::string& site, LoadTelling telling) {
  const auto& sites = Sites();
  const auto it = std::find(sites.begin(), sites.end(), site);
  if (it == sites.end()) return false;
  SelectSite(static_cast<int>(it - sites.begin()), telling);
  return true;
}

void SiteBuilder::SetText(std::string SiteEngine::*field, std::string text) {
  Edit().*field = SingleLine(text);
  EngineInfoChanged();
}

void SiteBuilder::SetLines(std::vector<std::string> SiteEngine::*field,
                           std::vector<std::string> lines) {
  Edit().*field = std::move(lines);
  EngineInfoChanged();
}

void SiteBuilder::SetScript(ScriptKind kind, std::string text) {
  Edit().Script(kind) = std::move(text);
  EngineInfoChanged();
}

void SiteBuilder::SetNumber(int SiteEngine::*field, int value) {
  Edit().*field = value;
  EngineInfoChanged();
}

SiteBuilderStates SiteBuilder::SetSwitch(bool SiteEngine::*box, bool ticked) {
  Edit().*box = ticked;
  if (box == &SiteEngine::USE_ZIP_FILE && !ticked) ChooseAddToUploadWithoutZip();
  EngineInfoChanged();
  return States();
}

void SiteBuilder::SetAddedText(AddedTextChoice choice) {
  Edit().addedText = choice;
  ChooseAddToUploadWithoutZip();
  EngineInfoChanged();
}

void SiteBuilder::SetMethod(int postType) {
  Edit().HTTP_POST_TYPE = postType;
  // "Get" shares the handler of the added-text choices and so applies their zip rule.
  if (postType == 2) ChooseAddToUploadWithoutZip();
  EngineInfoChanged();
}

// "Include in Zip" and "Both" need the zip archive; without it only "Add to Upload" is left.
void SiteBuilder::ChooseAddToUploadWithoutZip() {
  if (!Engine().USE_ZIP_FILE) Edit().addedText = AddedTextChoice::AddToUpload;
}

bool SiteBuilder::AddNewSite() {
  for (;;) {
    const auto name = prompter_.AskName(kNewSiteTitle);
    if (!name || name->empty()) return false;
    try {
      if (engBuild_.AddSite(*name, prompter_)) break;
    } catch (const std::exception& error) {
      // Nothing was added; the site shown before comes back.
      prompter_.Error(error.what());
      SelectSite(selection_);
      return false;
    }
  }
  const auto& sites = Sites();
  const auto it = std::find(sites.begin(), sites.end(), Engine().name);
  selection_ = it == sites.end() ? -1 : static_cast<int>(it - sites.begin());
  loadProblem_.clear();  // the new site's engine is blank, with nothing on disk to lose
  flags_.EngineChanged = true;
  contributeShown_ = true;
  return true;
}

bool SiteBuilder::SaveSite() {
  const std::string site = SelectedSite();
  if (site.empty()) return true;
  // The engine holds only part of the site's files: saved, it would write blanks over the rest.
  if (!loadProblem_.empty()) {
    prompter_.Error(loadProblem_ + "\n" +
                    UserText("The site is not saved until its files can be read."));
    return false;
  }
  // A file that cannot be written, or a name from the maker's list that cannot be a file name.
  if (!TellFailure(prompter_, [&] { engBuild_.SaveSiteEngine(site); })) return false;
  if (rebuildSiteList_) rebuildSiteList_();
  flags_.EngineChanged = false;
  return true;
}

bool SiteBuilder::SaveSiteIfChanged() {
  return !flags_.EngineChanged || SaveSite();
}

void SiteBuilder::DeleteSite() {
  const std::string site = SelectedSite();
  if (site.empty()) return;
  prompter_.Beep();
  if (prompter_.ConfirmDelete(DeleteQuestion(kDeleteSiteQuestion, site)) != Answer::Yes) return;
  // The site to select next is always the first.
  (void)TellFailure(prompter_, [&] { (void)engBuild_.DeleteSite(site); });
  if (!Sites().empty())
    SelectSite(0);
  else
    ShowBlankEngine();
}

// Nothing left to select: the blank engine of no site, as loading a site without files
// would show it.
void SiteBuilder::ShowBlankEngine() {
  selection_ = -1;
  loadProblem_.clear();
  contributeShown_ = false;
  engBuild_.ClearSiteEngine();
  Edit().name.clear();
  Edit().translations = DefaultTranslations();
  flags_.EngineChanged = false;
}

FieldTranslations SiteBuilder::TranslationsForDialog() const {
  return MatchUpDialogWords(Engine().translations);
}

void SiteBuilder::SetTranslations(const FieldTranslations& words) {
  // Changed words are an edit like any other, so the close and the run ask before they are
  // lost; a dialog closed as it opened changes nothing.
  if (Engine().translations == words) return;
  Edit().translations = words;
  EngineInfoChanged();
}

void SiteBuilder::ReadSimtelPassword() {
  simtelPassword_ = tavrisk::ReadSimtelPassword(engBuild_);
}

bool SiteBuilder::WriteSimtelPassword() {
  if (!TellFailure(prompter_, [&] { tavrisk::WriteSimtelPassword(engBuild_, simtelPassword_); }))
    return false;
  return true;
}

}  // namespace tavrisk
