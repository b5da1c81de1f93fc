// The Sites tab's commands on the rows in memory.

#include "core/app/workspace.hpp"
#include "core/common/file_names.hpp"
#include "core/common/ini_file.hpp"
#include "core/common/text_file.hpp"
#include "core/sitelist/eligibility.hpp"

namespace tavrisk {

namespace {
CategoryChoice ReadChoice(const std::filesystem::path& folder, const std::string& site,
                          const char* suffix, const std::string& current) {
  CategoryChoice choice;
  if (current == "N/A" || !IsValidFileStem(site)) return choice;
  const auto lines = ReadLines(ResolveDataFile(folder, site + suffix));
  if (!lines) return choice;
  for (const std::string& line : *lines) choice.items.push_back(TEngBuild::CategoryDisplay(line));
  choice.selected = choice.items.empty() ? -1 : 0;
  for (std::size_t i = 0; i < choice.items.size(); ++i)
    if (choice.items[i] == current) {
      choice.selected = static_cast<int>(i);
      break;
    }
  choice.enabled = true;
  return choice;
}
}  // namespace

SiteRowView Workspace::ShowSiteRow() const {
  SiteRowView view;
  if (selectedRow < 0 || selectedRow >= static_cast<int>(siteRows.size())) return view;
  const SiteRow& row = siteRows[static_cast<std::size_t>(selectedRow)];
  view.hasRow = true;
  view.submitNew = row.Submit == "New";
  view.cat1 = ReadChoice(Paths().cat, row.Site, " Cat1.cat", row.Category1);
  view.cat2 = ReadChoice(Paths().cat, row.Site, " Cat2.cat", row.Category2);
  view.post = row.P == "Y";
  return view;
}

void Workspace::SelectRow(int index) {
  if (buildingSiteList || index < 0 || index >= static_cast<int>(siteRows.size())) return;
  selectedRow = index;
}

void Workspace::DoPostCheckBoxClick(bool checked) {
  if (selectedRow < 0) return;
  SiteRow& row = siteRows[static_cast<std::size_t>(selectedRow)];
  if (checked) {
    if (!RowEligible(row, app)) {
      prompter_.Beep();
      prompter_.Error(kIneligibleMessage);
      CountSitesToPost();
      return;
    }
    row.P = "Y";
  } else {
    row.P = "N";
  }
  CountSitesToPost();
  flags.SiteListChanged = true;
}

void Workspace::SubmitNewRadioClick(bool newChecked) {
  if (selectedRow < 0) return;
  siteRows[static_cast<std::size_t>(selectedRow)].Submit = newChecked ? "New" : "Update";
  flags.SiteListChanged = true;
}

void Workspace::CatCombo1Change(const std::string& text) {
  if (selectedRow < 0 || text.empty()) return;
  siteRows[static_cast<std::size_t>(selectedRow)].Category1 = text;
}

void Workspace::CatCombo2Change(const std::string& text) {
  if (selectedRow < 0 || text.empty()) return;
  siteRows[static_cast<std::size_t>(selectedRow)].Category2 = text;
}

void Workspace::SiteGridDownBtnClick() {
  if (selectedRow < 0 || siteRows.empty()) return;
  selectedRow = selectedRow + 1 >= static_cast<int>(siteRows.size()) ? 0 : selectedRow + 1;
}

void Workspace::SiteGridUpBtnClick() {
  if (selectedRow < 0 || siteRows.empty()) return;
  selectedRow = selectedRow == 0 ? static_cast<int>(siteRows.size()) - 1 : selectedRow - 1;
}

void Workspace::GridAllBtnsClick(BulkButton button) {
  if (siteRows.empty()) return;
  prompter_.Beep();
  std::string question;
  switch (button) {
    case BulkButton::AllToNew:
      question = "Sure you want to change all to \"New\"?";
      break;
    case BulkButton::AllToUpdate:
      question = "Sure you want to change all to \"Update\"?";
      break;
    case BulkButton::AllToPost:
      question = "Sure you want to change all to \"Post\"?";
      break;
    case BulkButton::AllToNoPost:
      question = "Sure you want to change all to \"No Post\"?";
      break;
    case BulkButton::FtpOnly:
      question = "Are you sure you want to set all to No Post except FTP sites?";
      break;
  }
  if (prompter_.Confirm(question, false) != Answer::Yes) return;
  for (SiteRow& row : siteRows) {
    switch (button) {
      case BulkButton::AllToNew:
        row.Submit = "New";
        break;
      case BulkButton::AllToUpdate:
        row.Submit = "Update";
        break;
      case BulkButton::AllToPost:
        if (RowEligible(row, app)) row.P = "Y";
        break;
      case BulkButton::AllToNoPost:
        row.P = "N";
        break;
      case BulkButton::FtpOnly:
        if (row.F == "N")
          row.P = "N";
        else if (row.F == "Y" && RowEligible(row, app))
          row.P = "Y";
        break;
    }
  }
  CountSitesToPost();
  flags.SiteListChanged = true;
}

PopupCaptions Workspace::SiteGridPopupMenuPopup() const {
  PopupCaptions captions;
  if (selectedRow < 0) return captions;
  const SiteRow& row = siteRows[static_cast<std::size_t>(selectedRow)];
  captions.toPost = row.P != "Y" ? "Set Post To YES" : "Set Post To NO";
  captions.asPost = row.Submit != "New" ? "Set as Post NEW" : "Set as Post UPDATE";
  captions.changePostDate =
      row.LastPost != "Unknown" ? "Set Last Post Date To Unknown" : "Set Last Post Date To NOW";
  return captions;
}

void Workspace::SG_PopUp_ToPostClick() {
  if (selectedRow < 0) return;
  DoPostCheckBoxClick(siteRows[static_cast<std::size_t>(selectedRow)].P != "Y");
  flags.SiteListChanged = true;
  CountSitesToPost();
}

void Workspace::SG_PopUp_AsPostClick() {
  if (selectedRow < 0) return;
  SubmitNewRadioClick(siteRows[static_cast<std::size_t>(selectedRow)].Submit != "New");
  flags.SiteListChanged = true;
}

void Workspace::SG_PopUp_ChangePostDateClick() {
  if (selectedRow < 0) return;
  SiteRow& row = siteRows[static_cast<std::size_t>(selectedRow)];
  row.LastPost = row.LastPost != "Unknown" ? "Unknown" : clock_.ShortDate(clock_.Now());
  flags.SiteListChanged = true;
}

std::optional<std::string> Workspace::AppSiteGoUrlBtnClick() {
  if (selectedRow < 0) return std::nullopt;
  const auto files = EngBuild().SiteFileNames(siteRows[static_cast<std::size_t>(selectedRow)].Site);
  std::string url;
  if (files && std::filesystem::exists(files->settings))
    url = IniFile::Load(files->settings).ReadString("SETTINGS", "SITES_WEB_URL");
  if (url.empty()) {
    prompter_.Information(kNoUrlMessage);
    return std::nullopt;
  }
  return url;
}

}  // namespace tavrisk
