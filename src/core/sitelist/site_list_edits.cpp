// The Sites tab's commands on the rows in memory.

#include <algorithm>
#include <utility>

#include "common/file_names.hpp"
#include "common/ini_file.hpp"
#include "common/text_file.hpp"
#include "common/user_text.hpp"
#include "common/web_address.hpp"
#include "engines/site_settings.hpp"
#include "sitelist/category_list.hpp"
#include "sitelist/eligibility.hpp"
#include "sitelist/site_list_service.hpp"

namespace tavrisk {

namespace {
// Builds what one category picker shows: the row's list, with the entry equal to current
// preselected. When the list lacks current, the first entry is selected instead, while the row
// itself keeps its value.
CategoryChoice ReadChoice(const std::filesystem::path& folder, const std::string& site,
                          const char* suffix, const std::string& current) {
  CategoryChoice choice;
  auto items =
      RowCategoryList([&](const std::string& name) { return ResolveDataFile(folder, name); }, site,
                      suffix, current);
  // Without a list the choice stays disabled with selected at -1. An empty list also gives -1, but
  // enabled.
  if (!items) return choice;
  choice.items = std::move(*items);
  choice.selected = choice.items.empty() ? -1 : 0;
  for (std::size_t i = 0; i < choice.items.size(); ++i)
    if (choice.items[i] == current) {
      choice.selected = static_cast<int>(i);
      break;
    }
  choice.enabled = true;
  return choice;
}

// In the order of BulkButton.
constexpr const char* kBulkQuestions[] = {
    UserText("Sure you want to change all to \"New\"?"),
    UserText("Sure you want to change all to \"Update\"?"),
    UserText("Sure you want to change all to \"Post\"?"),
    UserText("Sure you want to change all to \"No Post\"?"),
    UserText("Are you sure you want to set all to No Post except FTP sites?")};
}  // namespace

// The pointer goes into rows_, so it holds only until rows_ is resized or rebuilt. selected_ is -1
// when nothing is selected, and the commands treat nullptr as nothing to do.
SiteRow* SiteListService::Selected() {
  if (selected_ < 0 || selected_ >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<std::size_t>(selected_)];
}

// Must follow an edit of rows_. Clearing rowLinesCurrent_ makes the next write format every line
// again; otherwise the kept lines would be taken as current and the edit could miss the file.
void SiteListService::Changed() {
  rowLinesCurrent_ = false;
  flags_.SiteListChanged = true;
  CountSitesToPost();
}

SiteRowView SiteListService::SelectedRowView() const {
  SiteRowView view;
  // Selected() is not const, so the bounds check is repeated here. The default view, with hasRow
  // false, stands for no selection.
  if (selected_ < 0 || selected_ >= static_cast<int>(rows_.size())) return view;
  const SiteRow& row = rows_[static_cast<std::size_t>(selected_)];
  view.hasRow = true;
  view.submitNew = row.Submit == SubmitKind::New;
  view.cat1 = ReadChoice(paths_.cat, row.Site, " Cat1.cat", row.Category1);
  view.cat2 = ReadChoice(paths_.cat, row.Site, " Cat2.cat", row.Category2);
  view.post = row.P;
  return view;
}

void SiteListService::SelectRow(int index) {
  // The selection stays put while building_ is set, and an index out of range is ignored rather
  // than clearing the selection.
  if (building_ || index < 0 || index >= static_cast<int>(rows_.size())) return;
  selected_ = index;
}

void SiteListService::SelectNextRow() {
  if (!Selected()) return;
  // With three rows, 0 goes to 1 and 2 wraps to 0; a single row stays selected.
  selected_ = selected_ + 1 >= static_cast<int>(rows_.size()) ? 0 : selected_ + 1;
}

void SiteListService::SelectPreviousRow() {
  if (!Selected()) return;
  selected_ = selected_ == 0 ? static_cast<int>(rows_.size()) - 1 : selected_ - 1;
}

// Only marking is checked against the application; taking the mark away always succeeds. A refused
// row keeps its mark, and the user gets the fixed message followed by the reason for this row.
void SiteListService::SetRowPost(bool post) {
  SiteRow* row = Selected();
  if (!row) return;
  if (post && !RowEligible(*row, profiles_.App())) {
    prompter_.Beep();
    prompter_.Error(std::string(kIneligibleMessage) + "\n" +
                    RowIneligibleReason(*row, profiles_.App()));
    CountSitesToPost();
    return;
  }
  row->P = post;
  Changed();
}

void SiteListService::SetRowSubmit(SubmitKind kind) {
  SiteRow* row = Selected();
  if (!row) return;
  row->Submit = kind;
  Changed();
}

// ParseSiteListLine splits on FieldSep without any escape. A separator inside Category1 would read
// back as an extra field and push Category2, the last post date and the post mark one place along,
// so such a text is refused before it reaches a row.
bool SiteListService::CategoryFitsTheList(const std::string& text) {
  const std::string problem = FieldSepProblem(UserText("The category"), text);
  if (!problem.empty()) prompter_.Error(problem);
  return problem.empty();
}

void SiteListService::SetRowCategory1(const std::string& text) {
  SiteRow* row = Selected();
  // Empty text is dropped before the separator check, so it neither changes the row nor shows an
  // error.
  if (!row || text.empty() || !CategoryFitsTheList(text)) return;
  row->Category1 = text;
  Changed();
}

void SiteListService::SetRowCategory2(const std::string& text) {
  SiteRow* row = Selected();
  if (!row || text.empty() || !CategoryFitsTheList(text)) return;
  row->Category2 = text;
  Changed();
}

// Puts one confirmed change through all the rows, whatever the selection.
void SiteListService::ApplyToAllRows(BulkButton button) {
  if (rows_.empty()) return;
  prompter_.Beep();
  // The button's value is the index into kBulkQuestions, so the enum and the array must keep the
  // same order and length. Any answer but Yes leaves the rows as they are.
  if (prompter_.Confirm(kBulkQuestions[static_cast<std::size_t>(button)], false) != Answer::Yes)
    return;
  const AppInfo& app = profiles_.App();
  for (SiteRow& row : rows_) {
    switch (button) {
      case BulkButton::AllToNew:
        row.Submit = SubmitKind::New;
        break;
      case BulkButton::AllToUpdate:
        row.Submit = SubmitKind::Update;
        break;
      case BulkButton::AllToPost:
        // An ineligible row keeps the mark it had; it is neither refused with a message nor
        // unmarked.
        if (RowEligible(row, app)) row.P = true;
        break;
      case BulkButton::AllToNoPost:
        row.P = false;
        break;
      case BulkButton::FtpOnly:
        // Rows without F lose their mark and eligible rows with F gain it. A row with F that is
        // not eligible keeps its present mark.
        if (!row.F)
          row.P = false;
        else if (RowEligible(row, app))
          row.P = true;
        break;
    }
  }
  // Called once after the loop, so the figures are recounted once rather than for each row.
  Changed();
}

// Each caption names the state the switch would lead to, so its condition must agree with the one
// in TogglePost, ToggleSubmit or TogglePostDate.
PopupCaptions SiteListService::MenuCaptions() const {
  PopupCaptions captions;
  if (selected_ < 0 || selected_ >= static_cast<int>(rows_.size())) return captions;
  const SiteRow& row = rows_[static_cast<std::size_t>(selected_)];
  captions.toPost = !row.P ? UserText("Set Post To YES") : UserText("Set Post To NO");
  captions.asPost =
      row.Submit != SubmitKind::New ? UserText("Set as Post NEW") : UserText("Set as Post UPDATE");
  captions.changePostDate = row.LastPost != "Unknown" ? UserText("Set Last Post Date To Unknown")
                                                      : UserText("Set Last Post Date To NOW");
  return captions;
}

void SiteListService::TogglePost() {
  SiteRow* row = Selected();
  if (!row) return;
  // Going through SetRowPost keeps the eligibility check and its message for the menu as well.
  SetRowPost(!row->P);
  Changed();
}

void SiteListService::ToggleSubmit() {
  SiteRow* row = Selected();
  if (!row) return;
  SetRowSubmit(row->Submit != SubmitKind::New ? SubmitKind::New : SubmitKind::Update);
}

// Changed() runs only when a mark was really taken away, so a call that matches no marked row does
// not flag the list as changed.
void SiteListService::StopPostingTo(const std::vector<std::string>& sites) {
  bool changed = false;
  for (SiteRow& row : rows_)
    if (row.P && std::find(sites.begin(), sites.end(), row.Site) != sites.end()) {
      row.P = false;
      changed = true;
    }
  if (changed) Changed();
}

void SiteListService::TogglePostDate() {
  SiteRow* row = Selected();
  if (!row) return;
  // The old date is not kept: switching a dated row twice gives Unknown and then today's date, not
  // the date it had.
  row->LastPost = row->LastPost != "Unknown" ? "Unknown" : clock_.ShortDate(clock_.Now());
  Changed();
}

// Reads the address afresh from the site's settings file on each call. A nullopt for a selected
// row always comes after a message; with no selection it is silent.
std::optional<std::string> SiteListService::SelectedSiteAddress() {
  const SiteRow* row = Selected();
  if (!row) return std::nullopt;
  std::string url;
  if (const auto files = engBuild_.SiteFileNames(row->Site)) {
    try {
      if (const auto bytes = ReadFileBytes(files->settings)) {
        SiteEngine engine;
        ReadSiteSettings(IniFile::Parse(*bytes), engine);
        url = engine.SITES_WEB_URL;
      }
    } catch (const std::exception& error) {
      // A failed read ends here, so the user is told the real error and not that the site has no
      // address.
      prompter_.Error(error.what());
      return std::nullopt;
    }
  }
  // url is also still empty when the site has no file names or its settings gave no bytes, so
  // those cases share this message.
  if (url.empty()) {
    prompter_.Information(kNoUrlMessage);
    return std::nullopt;
  }
  auto address = WebAddressToOpen(url);
  if (!address) prompter_.Error(CannotOpenMessage(url));
  return address;
}

}  // namespace tavrisk
