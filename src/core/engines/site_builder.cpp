#include "core/engines/site_builder.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/common/text_file.hpp"
#include "core/partners/simtel_password.hpp"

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

SiteBuilder::SiteBuilder(TEngBuild& engBuild, ChangeFlags& flags, std::string& simtelPassword,
                         Prompter& prompter, std::function<void()> rebuildSiteList)
    : engBuild_(engBuild),
      flags_(flags),
      simtelPassword_(simtelPassword),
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

void SiteBuilder::EB_SiteNameComboChange(int index) {
  selection_ = index >= 0 && index < static_cast<int>(Sites().size()) ? index : -1;
  contributeShown_ = false;
  const std::string site = SelectedSite();
  engBuild_.LoadSiteEngine(site);
  // Filling the fields from the files counts as editing them, so a Simtel site hands its
  // stored password over. A file without one must not wipe the password already known
  // (read from the other Simtel file), which the next write would otherwise lose for good.
  if (IsSimtelSite(site) && !Engine().LOGIN_PASSWORD.empty())
    simtelPassword_ = Engine().LOGIN_PASSWORD;
  flags_.EngineChanged = false;
}

void SiteBuilder::SelectFirstSiteIfNone() {
  if (selection_ < 0 && !Sites().empty()) EB_SiteNameComboChange(0);
}

void SiteBuilder::EngineInfoChanged() {
  flags_.EngineChanged = true;
  if (IsSimtelSite(SelectedSite())) simtelPassword_ = Engine().LOGIN_PASSWORD;
}

SiteBuilderStates SiteBuilder::EB_ReactFromCheckBox() {
  flags_.EngineChanged = true;
  return States();
}

SiteBuilderStates SiteBuilder::EB_CheckBoxClick(bool SiteEngine::*box, bool ticked) {
  Engine().*box = ticked;
  if (box == &SiteEngine::USE_ZIP_FILE && !ticked) ChooseAddToUploadWithoutZip();
  EngineInfoChanged();
  return EB_ReactFromCheckBox();
}

void SiteBuilder::EB_AddedTextClick(AddedTextChoice choice) {
  Engine().addedText = choice;
  ChooseAddToUploadWithoutZip();
  EngineInfoChanged();
}

void SiteBuilder::EB_MethodClick(int postType) {
  Engine().HTTP_POST_TYPE = postType;
  // "Get" shares the handler of the added-text choices and so applies their zip rule.
  if (postType == 2) ChooseAddToUploadWithoutZip();
  EngineInfoChanged();
}

// "Include in Zip" and "Both" need the zip archive; without it only "Add to Upload" is left.
void SiteBuilder::ChooseAddToUploadWithoutZip() {
  if (!Engine().USE_ZIP_FILE) Engine().addedText = AddedTextChoice::AddToUpload;
}

bool SiteBuilder::EB_AddNewSiteBtnClick() {
  for (;;) {
    const auto name = prompter_.AskName(kNewSiteTitle);
    if (!name || name->empty()) return false;
    try {
      if (engBuild_.AddSite(*name, prompter_)) break;
    } catch (const FileWriteError& error) {
      // The site is on the lists; only their files lag behind until the next catalogue save.
      prompter_.Error(error.what());
      break;
    }
  }
  const auto& sites = Sites();
  const auto it = std::find(sites.begin(), sites.end(), Engine().name);
  if (it == sites.end()) return false;
  selection_ = static_cast<int>(it - sites.begin());

  engBuild_.ClearSiteEngine();
  flags_.EngineChanged = true;
  try {
    engBuild_.SaveSiteEngine(Engine().name);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
  }
  contributeShown_ = true;
  return true;
}

bool SiteBuilder::EB_UpdateSiteBtnClick() {
  const std::string site = SelectedSite();
  if (site.empty()) return true;
  try {
    engBuild_.SaveSiteEngine(site);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
    return false;
  } catch (const std::invalid_argument& error) {
    // A name from the maker's list that cannot be a file name.
    prompter_.Error(error.what());
    return false;
  }
  if (rebuildSiteList_) rebuildSiteList_();
  flags_.EngineChanged = false;
  return true;
}

void SiteBuilder::EB_DeleteSiteBtnClick() {
  const std::string site = SelectedSite();
  if (site.empty()) return;
  prompter_.Beep();
  if (prompter_.Confirm(kDeleteSiteQuestion, false) != Answer::Yes) return;
  try {
    (void)engBuild_.DeleteSite(site);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
  }
  if (!Sites().empty())
    EB_SiteNameComboChange(0);
  else
    ShowBlankEngine();
}

// Nothing left to select: the blank engine of no site, as loading a site without files
// would show it.
void SiteBuilder::ShowBlankEngine() {
  selection_ = -1;
  contributeShown_ = false;
  engBuild_.ClearSiteEngine();
  Engine().name.clear();
  Engine().translations = DefaultTranslations();
  flags_.EngineChanged = false;
}

FieldTranslations SiteBuilder::MatchUpFieldsWords() const {
  return MatchUpDialogWords(Engine().translations);
}

void SiteBuilder::MatchUpFieldsClosed(const FieldTranslations& words) {
  Engine().translations = words;
}

void SiteBuilder::ReadSimtelPassword() {
  simtelPassword_ = tavrisk::ReadSimtelPassword(engBuild_);
}

bool SiteBuilder::WriteSimtelPassword() {
  try {
    tavrisk::WriteSimtelPassword(engBuild_, simtelPassword_);
  } catch (const FileWriteError& error) {
    prompter_.Error(error.what());
    return false;
  }
  return true;
}

}  // namespace tavrisk
