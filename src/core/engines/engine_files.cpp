// A site engine's files: the settings file "<site>.ini", the five scripts and the two
// category lists, loaded into and saved from the current engine.

#include <stdexcept>

#include "common/cp1252.hpp"
#include "common/field_sep.hpp"
#include "common/file_names.hpp"
#include "common/ini_file.hpp"
#include "common/text_file.hpp"
#include "common/user_text.hpp"
#include "engines/eng_build.hpp"
#include "engines/site_settings.hpp"

namespace tavrisk {

namespace {

constexpr std::string_view kSection = kSiteSettingsSection;

// One row of the settings file, in the order a save writes it. The translations row stands
// for the eighteen MUF_ keys; the three added-text rows together describe one choice.
struct SettingKey {
  // OptionalFlag: a flag written only when on or already in the file, so the files of sites
  // that never use it stay as they were.
  // OptionalText likewise: written only when set or already in the file.
  enum class Kind { Text, OptionalText, Flag, OptionalFlag, Number, Translations, AddedText };
  Kind kind;
  const char* key = nullptr;
  std::string SiteEngine::*text = nullptr;
  bool SiteEngine::*flag = nullptr;
  int SiteEngine::*number = nullptr;
  int highest = 0;   // numbers are valid from 1 to highest ...
  int fallback = 0;  // ... anything else reads as this
  AddedTextChoice choice = AddedTextChoice::None;
};

constexpr SettingKey Text(const char* key, std::string SiteEngine::*field) {
  return {SettingKey::Kind::Text, key, field};
}
constexpr SettingKey OptionalText(const char* key, std::string SiteEngine::*field) {
  return {SettingKey::Kind::OptionalText, key, field};
}
constexpr SettingKey Flag(const char* key, bool SiteEngine::*field) {
  return {SettingKey::Kind::Flag, key, nullptr, field};
}
constexpr SettingKey OptionalFlag(const char* key, bool SiteEngine::*field) {
  return {SettingKey::Kind::OptionalFlag, key, nullptr, field};
}
constexpr SettingKey Number(const char* key, int SiteEngine::*field, int highest, int fallback) {
  return {SettingKey::Kind::Number, key, nullptr, nullptr, field, highest, fallback};
}
constexpr SettingKey Translations() {
  return {SettingKey::Kind::Translations};
}
constexpr SettingKey AddedText(const char* key, AddedTextChoice choice) {
  return {SettingKey::Kind::AddedText, key, nullptr, nullptr, nullptr, 0, 0, choice};
}

constexpr std::array kSettingKeys = {
    Number("BYTE_FORMAT", &SiteEngine::BYTE_FORMAT, 3, 1),
    Text("SITES_WEB_URL", &SiteEngine::SITES_WEB_URL),
    Flag("USE_CAT1", &SiteEngine::USE_CAT1),
    Flag("USE_CAT2", &SiteEngine::USE_CAT2),
    Number("SITE_TYPE", &SiteEngine::SITE_TYPE, 2, 2),
    Number("SITE_SYSTEM", &SiteEngine::SITE_SYSTEM, 3, 3),
    Flag("USE_HTTP_POST", &SiteEngine::USE_HTTP_POST),
    Number("HTTP_POST_TYPE", &SiteEngine::HTTP_POST_TYPE, 3, 1),
    Text("HTTP_NEW_SCRIPT_URL", &SiteEngine::HTTP_NEW_SCRIPT_URL),
    Text("HTTP_UPDATE_SCRIPT_URL", &SiteEngine::HTTP_UPDATE_SCRIPT_URL),
    OptionalFlag("HTTP_ANY_STATUS_OK", &SiteEngine::HTTP_ANY_STATUS_OK),
    OptionalFlag("HTTP_FOLLOW_REDIRECTS", &SiteEngine::HTTP_FOLLOW_REDIRECTS),
    OptionalText("HTTP_FORM_URL", &SiteEngine::HTTP_FORM_URL),
    OptionalText("HTTP_LOGIN_URL", &SiteEngine::HTTP_LOGIN_URL),
    OptionalText("HTTP_CAPTCHA_IMAGE", &SiteEngine::HTTP_CAPTCHA_IMAGE),
    OptionalText("HTTP_OK_TEXT", &SiteEngine::HTTP_OK_TEXT),
    OptionalText("HTTP_FAIL_TEXT", &SiteEngine::HTTP_FAIL_TEXT),
    OptionalText("LISTING_URL", &SiteEngine::LISTING_URL),
    OptionalText("LISTING_TEXT", &SiteEngine::LISTING_TEXT),
    Translations(),
    Flag("USE_FTP_UPLOAD", &SiteEngine::USE_FTP_UPLOAD),
    Flag("USE_ZIP_FILE", &SiteEngine::USE_ZIP_FILE),
    Flag("USE_8X3_FILENAME", &SiteEngine::USE_8X3_FILENAME),
    Text("FTP_SERVER", &SiteEngine::FTP_SERVER),
    Text("LOGIN_NAME", &SiteEngine::LOGIN_NAME),
    Text("REMOTE_PATH", &SiteEngine::REMOTE_PATH),
    Text(kLoginPasswordKey, &SiteEngine::LOGIN_PASSWORD),
    AddedText("ADD_FILE_TO_ZIP", AddedTextChoice::AddToUpload),
    AddedText("INCLUDE_IN_ZIP", AddedTextChoice::IncludeInZip),
    AddedText("ADDED_TEXT_BOTH", AddedTextChoice::Both),
    Text("FTP_FILENAME", &SiteEngine::FTP_FILENAME),
    OptionalFlag("FTP_TLS", &SiteEngine::FTP_TLS),
    OptionalText("SFTP_KEY_FILE", &SiteEngine::SFTP_KEY_FILE),
    Flag("USE_EMAIL", &SiteEngine::USE_EMAIL),
    Flag("EMAIL_SEND_COPY", &SiteEngine::EMAIL_SEND_COPY),
    Flag("EMAIL_ATTACH_GIF", &SiteEngine::EMAIL_ATTACH_GIF),
    Flag("EMAIL_ATTACH_ICO", &SiteEngine::EMAIL_ATTACH_ICO),
    Flag("EMAIL_ATTACH_SCREEN", &SiteEngine::EMAIL_ATTACH_SCREEN),
    Flag("EMAIL_ATTACH_OTHER", &SiteEngine::EMAIL_ATTACH_OTHER),
    Flag("EMAIL_ATTACH_SCRIPT", &SiteEngine::EMAIL_ATTACH_SCRIPT),
    Flag("EMAIL_ATTACH_APPLICATION", &SiteEngine::EMAIL_ATTACH_APPLICATION),
    Text("EMAIL_TONAME", &SiteEngine::EMAIL_TONAME),
    Text("EMAIL_SUBJECT", &SiteEngine::EMAIL_SUBJECT),
    Text("EMAIL_TONAME_UPDATE", &SiteEngine::EMAIL_TONAME_UPDATE),
    Text("EMAIL_SUBJECT_UPDATE", &SiteEngine::EMAIL_SUBJECT_UPDATE),
};

// "Include in Zip" and "Both" need a zip archive; without one any of the three keys means
// "Add to Upload".
AddedTextChoice ReadAddedText(bool zip, bool addToUpload, bool includeInZip, bool both) {
  if (zip) {
    if (both) return AddedTextChoice::Both;
    if (includeInZip) return AddedTextChoice::IncludeInZip;
    if (addToUpload) return AddedTextChoice::AddToUpload;
    return AddedTextChoice::None;
  }
  return addToUpload || includeInZip || both ? AddedTextChoice::AddToUpload : AddedTextChoice::None;
}

}  // namespace

namespace {

void ReadSettings(const IniFile& ini, SiteEngine& engine, bool texts) {
  bool added[4] = {};  // indexed by AddedTextChoice
  for (const SettingKey& k : kSettingKeys) {
    const bool isText = k.kind == SettingKey::Kind::Text ||
                        k.kind == SettingKey::Kind::OptionalText ||
                        k.kind == SettingKey::Kind::Translations;
    if (isText && !texts) continue;
    switch (k.kind) {
      case SettingKey::Kind::Text:
      case SettingKey::Kind::OptionalText:
        engine.*k.text = ini.ReadString(kSection, k.key);
        break;
      case SettingKey::Kind::Flag:
      case SettingKey::Kind::OptionalFlag:
        engine.*k.flag = ini.ReadBool(kSection, k.key, false);
        break;
      case SettingKey::Kind::Number: {
        const int value = ini.ReadInteger(kSection, k.key, k.fallback);
        engine.*k.number = value >= 1 && value <= k.highest ? value : k.fallback;
        break;
      }
      case SettingKey::Kind::Translations:
        for (std::size_t i = 0; i < kTranslationCount; ++i)
          engine.translations[i] =
              ini.ReadString(kSection, kTranslationKeys[i].key, kTranslationKeys[i].defaultWord);
        break;
      case SettingKey::Kind::AddedText:
        added[static_cast<int>(k.choice)] = ini.ReadBool(kSection, k.key, false);
        break;
    }
  }
  engine.addedText =
      ReadAddedText(engine.USE_ZIP_FILE, added[static_cast<int>(AddedTextChoice::AddToUpload)],
                    added[static_cast<int>(AddedTextChoice::IncludeInZip)],
                    added[static_cast<int>(AddedTextChoice::Both)]);
}

}  // namespace

void ReadSiteSettings(const IniFile& ini, SiteEngine& engine) {
  ReadSettings(ini, engine, true);
}

void ReadSiteSwitches(const IniFile& ini, SiteEngine& engine) {
  ReadSettings(ini, engine, false);
}

void WriteSiteSettings(const SiteEngine& engine, IniFile& ini) {
  for (const SettingKey& k : kSettingKeys) {
    switch (k.kind) {
      case SettingKey::Kind::Text:
        ini.WriteString(kSection, k.key, engine.*k.text);
        break;
      case SettingKey::Kind::OptionalText:
        if (!(engine.*k.text).empty() || ini.HasKey(kSection, k.key))
          ini.WriteString(kSection, k.key, engine.*k.text);
        break;
      case SettingKey::Kind::Flag:
        ini.WriteBool(kSection, k.key, engine.*k.flag);
        break;
      case SettingKey::Kind::OptionalFlag:
        if (engine.*k.flag || ini.HasKey(kSection, k.key))
          ini.WriteBool(kSection, k.key, engine.*k.flag);
        break;
      case SettingKey::Kind::Number:
        ini.WriteInteger(kSection, k.key, engine.*k.number);
        break;
      case SettingKey::Kind::Translations:
        for (std::size_t i = 0; i < kTranslationCount; ++i)
          ini.WriteString(kSection, kTranslationKeys[i].key, engine.translations[i]);
        break;
      case SettingKey::Kind::AddedText:
        ini.WriteBool(kSection, k.key, engine.addedText == k.choice);
        break;
    }
  }
}

namespace {

// An empty list or script has no file; a file that stays behind would come back on the
// next load, so failing to remove it fails the save like failing to write it.
void RemoveFile(const std::filesystem::path& path) {
  if (!DeleteFileIfPresent(path)) throw FileWriteError(path);
}

}  // namespace

namespace {

std::string SettingsFileName(const std::string& site) {
  return site + ".ini";
}

SiteFiles FilesOf(const std::string& site, const FolderListing& sites, const FolderListing& cat) {
  SiteFiles files;
  std::size_t at = 0;  // in All() order
  const auto lookUp = [&files, &at](const FolderListing& folder, const std::string& name) {
    files.missing[at++] = folder.SurelyMissing(name);
    return folder.Resolve(name);
  };
  files.settings = lookUp(sites, SettingsFileName(site));
  for (const ScriptKind kind : kScriptKinds)
    files.scripts[static_cast<std::size_t>(kind)] =
        lookUp(sites, site + " " + ScriptSuffix(kind) + ".scp");
  files.cat1 = lookUp(cat, site + " Cat1.cat");
  files.cat2 = lookUp(cat, site + " Cat2.cat");
  return files;
}

}  // namespace

std::optional<SiteFiles> TEngBuild::SiteFileNames(const std::string& site) const {
  if (!IsValidFileStem(site)) return std::nullopt;
  return FilesOf(site, folders_.Current(paths_.sites), folders_.Current(paths_.cat));
}

std::optional<SiteFiles> TEngBuild::SiteFilesForWriting(const std::string& site) const {
  if (!IsValidFileStem(site)) return std::nullopt;
  // Whatever changes the files also makes the kept listings old; these are listed anew, so
  // a file made a moment ago under another spelling is found whatever the folder's time says.
  return FilesOf(site, folders_.Relist(paths_.sites), folders_.Relist(paths_.cat));
}

std::optional<std::filesystem::path> TEngBuild::SiteSettingsFile(const std::string& site) const {
  if (!IsValidFileStem(site)) return std::nullopt;
  // Under its own name the file needs no listing of a folder of thousands.
  std::filesystem::path exact = paths_.sites / Cp1252ToUtf8(SettingsFileName(site));
  std::error_code error;
  if (std::filesystem::exists(exact, error)) return exact;
  return folders_.Current(paths_.sites).Resolve(SettingsFileName(site));
}

std::vector<std::optional<std::filesystem::path>> TEngBuild::CatalogueSettingsPaths(
    const std::function<std::filesystem::path(const std::string&)>& pathOf) const {
  std::vector<std::optional<std::filesystem::path>> files;
  files.reserve(combinedSites_.size());
  for (const std::string& site : combinedSites_) {
    if (IsValidFileStem(site))
      files.emplace_back(pathOf(SettingsFileName(site)));
    else
      files.emplace_back(std::nullopt);
  }
  return files;
}

std::vector<std::optional<std::filesystem::path>> TEngBuild::CatalogueSettingsNames() const {
  return CatalogueSettingsPaths(
      [this](const std::string& name) { return paths_.sites / Cp1252ToUtf8(name); });
}

std::vector<std::optional<std::filesystem::path>> TEngBuild::CatalogueSettingsFiles() const {
  if (combinedSites_.empty()) return {};
  const FolderListing& sites = folders_.Relist(paths_.sites);
  return CatalogueSettingsPaths([&sites](const std::string& name) { return sites.Resolve(name); });
}

void TEngBuild::ClearSiteEngine() {
  SiteEngine blank;
  blank.name = std::move(engine_.name);
  blank.translations = std::move(engine_.translations);
  engine_ = std::move(blank);
}

namespace {

// The settings file into the engine; without one, the default translations.
void ReadSettingsFile(const std::optional<SiteFiles>& files, SiteEngine& engine) {
  const std::optional<std::string> settings = files && !files->missing[SiteFiles::kSettingsAt]
                                                  ? ReadFileBytes(files->settings)
                                                  : std::nullopt;
  if (settings)
    ReadSiteSettings(IniFile::Parse(*settings), engine);
  else
    engine.translations = DefaultTranslations();
}

}  // namespace

void ReadSiteTexts(const SiteFiles& files, SiteEngine& engine) {
  if (!files.missing[SiteFiles::kCat1At])
    if (auto lines = ReadLines(files.cat1)) engine.cat1 = std::move(*lines);
  if (!files.missing[SiteFiles::kCat2At])
    if (auto lines = ReadLines(files.cat2)) engine.cat2 = std::move(*lines);
  for (const ScriptKind kind : kScriptKinds)
    if (!files.ScriptMissing(kind))
      if (auto text = ReadFileBytes(files.Script(kind))) engine.Script(kind) = std::move(*text);
}

void TEngBuild::LoadSiteEngine(const std::string& site) {
  if (site.empty()) return;
  ClearSiteEngine();
  engine_.name = site;
  // A name that cannot be a file stem has no files: it loads as a site without any.
  const std::optional<SiteFiles> files = SiteFileNames(site);
  ReadSettingsFile(files, engine_);
  if (files) ReadSiteTexts(*files, engine_);
}

SiteSettingsRead TEngBuild::ReadSiteSettingsOnly(const std::string& site) const {
  SiteSettingsRead read;
  read.engine.name = site;
  read.files = SiteFileNames(site);
  ReadSettingsFile(read.files, read.engine);
  return read;
}

void TEngBuild::SaveSiteEngine(const std::string& site) const {
  if (site.empty()) return;
  const std::optional<SiteFiles> files = SiteFilesForWriting(site);
  if (!files) throw std::invalid_argument(InvalidNameMessage(UserText("site")));
  // A category picked from these lists becomes a field of the site list's line.
  for (const std::vector<std::string>* list : {&engine_.cat1, &engine_.cat2})
    for (const std::string& line : *list)
      if (std::string problem = FieldSepProblem(UserText("The category"), CategoryDisplay(line));
          !problem.empty())
        throw std::invalid_argument(problem + " Nothing of the site was saved.");
  // Files are made and removed below, however far the save gets.
  const ScopedFolderChanges changes(folders_);

  // Keys of the file that are not ours stay as they are.
  IniFile ini = IniFile::Load(files->settings);
  WriteSiteSettings(engine_, ini);
  ini.Save(files->settings, NewFileMode::Private);

  const auto saveList = [](const std::filesystem::path& path,
                           const std::vector<std::string>& lines) {
    if (lines.empty())
      RemoveFile(path);
    else
      WriteLines(path, lines);
  };
  saveList(files->cat1, engine_.cat1);
  saveList(files->cat2, engine_.cat2);

  for (const ScriptKind kind : kScriptKinds) {
    const std::string& text = engine_.Script(kind);
    if (text.empty())
      RemoveFile(files->Script(kind));
    else
      WriteFileWhole(files->Script(kind), text);
  }
}

}  // namespace tavrisk
