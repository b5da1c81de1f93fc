// The "App Info" tab: the General, Locations, Description and Company Information pages.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>
#include <string>
#include <string_view>

#include "gui/TMainFrm.hpp"
#include "gui/busy_cursor.hpp"
#include "gui/held_text.hpp"
#include "gui/key_filter.hpp"
#include "gui/length_counter.hpp"
#include "gui/qt_text.hpp"
#include "profiles/description_text.hpp"
#include "profiles/field_rules.hpp"
#include "profiles/input_rules.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// Copies the pointers, not the characters. AddChoice turns them into combo entries before the
// temporary vector ends.
std::vector<const char*> Choices(const auto& array) {
  return std::vector<const char*>(array.begin(), array.end());
}

// Sets a widget's text without raising its change notification.
void SetQuietly(QLineEdit* edit, const QString& text) {
  const QSignalBlocker block(edit);
  // setText moves the cursor to the end and drops the undo history, so a box that already shows
  // the text is left alone. This matters because refreshes also run while the user is working in
  // the form.
  if (edit->text() != text) edit->setText(text);
}

// Marks an entry that is not one of the choices but a value an older version stored.
constexpr int kLegacyRole = Qt::UserRole + 1;

// Selects the entry equal to the text. A non-empty text with no such entry is appended and marked
// with kLegacyRole: with three choices, an unknown value becomes entry 3, and the next call takes
// it out again before searching.
void SetQuietly(QComboBox* combo, const QString& text) {
  // Covers the removals as well as the final selection, which would otherwise raise
  // currentIndexChanged. The loop below runs from the last entry down because removing one shifts
  // those after it.
  const QSignalBlocker block(combo);
  // A stored value of the previous application is no choice for this one.
  for (int i = combo->count() - 1; i >= 0; --i)
    if (combo->itemData(i, kLegacyRole).toBool()) combo->removeItem(i);
  int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0 && !text.isEmpty()) {
    // A value written by an older version: shown as stored, for this application only.
    combo->addItem(text);
    index = combo->count() - 1;
    combo->setItemData(index, true, kLegacyRole);
  }
  // An empty text that matches no entry arrives here as -1, which leaves the combo with nothing
  // selected.
  combo->setCurrentIndex(index);
}
}  // namespace

// Ties one line edit to one CompanyInfo member in both directions: the entry in companyFields_
// lets RefreshCompany fill the box, and the textEdited handler writes the user's typing back.
QLineEdit* TMainFrm::AddCompanyField(QFormLayout* form, const char* name, const QString& label,
                                     std::string CompanyInfo::*field) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  form->addRow(label, edit);
  companyFields_.push_back({edit, field});
  if (const KeyFilter filter = CompanyFieldFilter(field); filter != KeyFilter::None)
    keys_->Watch(edit, filter);
  // textEdited is raised by user edits and not by setText, so a refresh does not write back into
  // the company. The value is stored first, and ShowHeldText is then given what the profile really
  // holds.
  connect(edit, &QLineEdit::textEdited, this, [this, edit, field](const QString& text) {
    CompanyFieldEdited(field, text);
    ShowHeldText(edit, ws_.Profiles().Company().*field);
  });
  return edit;
}

// The App counterpart of AddCompanyField, with two separate limits: maxLength is enforced by the
// edit itself (0 keeps Qt's default), while the core's limit for the field brings a counter. With
// a null form the label is ignored and the caller must place the returned edit in a layout.
QLineEdit* TMainFrm::AddAppField(QFormLayout* form, const char* name, const QString& label,
                                 std::string AppInfo::*field, int maxLength) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  if (maxLength > 0) edit->setMaxLength(maxLength);
  // A field the core limits shows its limit and says when an edit was cut, instead of
  // dropping the rest of a paste unseen.
  LengthCounter* counter = nullptr;
  // A limit of 0 means the core sets none, and the field gets no counter.
  if (const auto limit = static_cast<int>(ProfileService::AppFieldLimit(field)); limit > 0) {
    counter = new LengthCounter(limit);
    counter->setObjectName(QString::fromStdString(std::string(name) + "Count"));
    counters_.push_back({edit, counter});
  }
  if (form && counter) {
    // The form makes the label a buddy by itself when the row holds a widget, but not when it
    // holds a layout. With the counter beside the edit, the buddy is therefore set by hand, so the
    // label's shortcut and accessible name still lead to the edit.
    auto* caption = new QLabel(label);
    caption->setBuddy(edit);
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(counter);
    form->addRow(caption, row);
  } else if (form) {
    form->addRow(label, edit);
  }
  appFields_.push_back({edit, field});
  // The field's rule is the core's, the one a value given whole is checked against.
  if (const KeyFilter filter = AppFieldFilter(field); filter != KeyFilter::None)
    keys_->Watch(edit, filter);
  // The order counts: the core stores the text and reports a cut, the box is brought in line with
  // the held value, and the counter then measures what the box shows rather than the raw input.
  connect(edit, &QLineEdit::textEdited, this, [this, edit, field, counter](const QString& text) {
    const bool cut = AppFieldEdited(field, text);
    ShowHeldText(edit, ws_.Profiles().App().*field);
    if (counter) counter->Show(edit->text().size(), cut);
  });
  return edit;
}

// Ties a combo of fixed choices to an AppInfo member. RefreshApp selects the stored value through
// choiceFields_, which may add a legacy entry beyond these choices.
QComboBox* TMainFrm::AddChoice(QFormLayout* form, const char* name, const QString& label,
                               std::string AppInfo::*field,
                               const std::vector<const char*>& choices) {
  auto* combo = new QComboBox;
  combo->setObjectName(name);
  // The choices are added untranslated because the entry's text is itself the value stored in the
  // field and searched for on a refresh.
  for (const char* choice : choices) combo->addItem(Q(choice));
  // Adding the first entry to an empty combo selects it. Without this reset the form would show a
  // choice that the application does not hold.
  combo->setCurrentIndex(-1);
  keys_->Watch(combo, KeyFilter::NoKeys);
  form->addRow(label, combo);
  choiceFields_.push_back({combo, field});
  // activated is raised by the user's choice and not by setCurrentIndex. The returned cut flag is
  // ignored, as this row has no counter to show it.
  connect(combo, &QComboBox::activated, this,
          [this, combo, field] { AppFieldEdited(field, combo->currentText()); });
  return combo;
}

// Makes the "..." button that fills the edit from a file dialog. The edit must already be
// connected to its storing handler, as AddAppField leaves it.
QPushButton* TMainFrm::AddBrowse(QLineEdit* edit, const char* name, const QString& filter,
                                 const QString& suffix, const QString& title) {
  auto* button = new QPushButton(u"..."_s);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, [this, edit, filter, suffix, title] {
    QFileDialog dialog(this, title, QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The suffix completes a file name typed without one; an empty suffix leaves typed names as
    // they are.
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    // A cancelled dialog leaves both the box and the stored path unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    edit->setText(dialog.selectedFiles().first());
    // setText does not raise textEdited, so it is raised by hand. Without it the path would appear
    // in the box but not reach the profile, and the next refresh would put the old one back.
    emit edit->textEdited(edit->text());
  });
  return button;
}

// Adds the same three command buttons to the General, Locations and Description pages. The suffix
// keeps their object names distinct, as in "SaveAppBtnGeneral" and "SaveAppBtnLocations".
void TMainFrm::AddAppButtons(QWidget* page, QBoxLayout* layout, const QString& suffix) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  const struct {
    const char* name;
    const char* caption;
    void (ProfileService::*command)();
    bool busy;  // the others ask first: no busy cursor over a question
  } buttons[] = {
      {"SaveAppBtn", QT_TR_NOOP("Save Application"), &ProfileService::SaveApplicationAndCompany,
       true},
      {"NewAppBtn", QT_TR_NOOP("New Application"), &ProfileService::NewApplication, false},
      {"DeleteAppBtn", QT_TR_NOOP("Delete Application"), &ProfileService::DeleteApplication,
       false}};
  for (const auto& b : buttons) {
    auto* button = new QPushButton(tr(b.caption), page);
    button->setObjectName(QString::fromLatin1(b.name) + suffix);
    // The key is the bare page, not the scroll area later put around it: Mnu_SaveClick looks
    // through the scroll area before it searches this map.
    if (b.command == &ProfileService::SaveApplicationAndCompany) pageSaveButtons_[page] = button;
    // The command and the busy flag are captured by value because the buttons array is gone once
    // this method returns.
    connect(button, &QPushButton::clicked, this, [this, command = b.command, busy = b.busy] {
      std::optional<BusyCursor> cursor;
      if (busy) cursor.emplace();
      (ws_.Profiles().*command)();
      // Ends the busy cursor right after the command; otherwise the optional would hold it through
      // the status message and the refresh.
      cursor.reset();
      // The command returns nothing, so ShowApplicationSaved judges success by the change flags
      // and stays silent if one is still set.
      if (command == &ProfileService::SaveApplicationAndCompany) ShowApplicationSaved();
      // Runs whatever the command did: a new or deleted application changes the lists as well as
      // the fields.
      RefreshAll();
    });
    row->addWidget(button);
  }
  layout->addLayout(row);
}

// Builds the page without a parent; BuildTabs wraps it in a scroll area, which takes ownership.
// The rows appear in the order of the calls below.
QWidget* TMainFrm::BuildGeneralPage() {
  auto* page = new QWidget;
  page->setObjectName("GeneralSheet");
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  // Starts empty. RefreshLists fills it, and the position of an entry is what AppNameChange passes
  // on to select an application.
  AppName = new QComboBox;
  AppName->setObjectName("AppName");
  keys_->Watch(AppName, KeyFilter::NoKeys);
  form->addRow(tr("Application Name:"), AppName);
  connect(AppName, &QComboBox::activated, this, &TMainFrm::AppNameChange);

  AddAppField(form, "filename", tr("Application Archive Filename:"), &AppInfo::FILENAME);
  char8name = AddAppField(form, "char8name", tr("8 Character Name:"), &AppInfo::CHAR8, 8);
  // editingFinished comes when the user presses Enter or leaves the box, so the name is finished
  // then and not at each keystroke.
  connect(char8name, &QLineEdit::editingFinished, this, &TMainFrm::char8nameExit);
  AddAppField(form, "version", tr("Version"), &AppInfo::VERSION);

  auto* dateRow = new QHBoxLayout;
  // The three date boxes share one row, so they are made without a form and given their labels in
  // the loop below.
  day = AddAppField(nullptr, "day", {}, &AppInfo::DAY, 2);
  month = AddAppField(nullptr, "month", {}, &AppInfo::MONTH, 2);
  // Room for a four-digit year, which the core keeps as its last two digits.
  year = AddAppField(nullptr, "year", {}, &AppInfo::YEAR, 4);
  ldatel = new QLabel;
  ldatel->setObjectName("ldatel");
  // All three boxes use yearExit, so the date label is brought up to date on leaving the day or
  // the month as well.
  for (QLineEdit* edit : {day, month, year}) {
    edit->setMaximumWidth(40);
    connect(edit, &QLineEdit::editingFinished, this, &TMainFrm::yearExit);
  }
  for (const auto& [caption, edit] :
       {std::pair{tr("Day"), day}, std::pair{tr("Release Month:"), month},
        std::pair{tr("Year"), year}}) {
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    dateRow->addWidget(label);
    dateRow->addWidget(edit);
  }
  dateRow->addWidget(ldatel);
  dateRow->addStretch();
  form->addRow(tr("Release Date:"), dateRow);

  // Kept as a member because edits to other fields and to the description also refresh this combo
  // from the profile.
  platforms = AddChoice(form, "platforms", tr("Platform(s)"), &AppInfo::PLATFORM,
                        Choices(kPlatformChoices));
  AddChoice(form, "diststatus", tr("Submitted By:"), &AppInfo::DSTATUS,
            Choices(kSubmittedByChoices));
  for (const auto& [name, label, field] :
       {std::tuple{"bytesize32", QT_TR_NOOP("32 Bit File Size"), &AppInfo::SIZE32},
        std::tuple{"instsize32", QT_TR_NOOP("32 Bit Installed Size"), &AppInfo::INSTSIZE32},
        std::tuple{"bytesize16", QT_TR_NOOP("16 Bit File Size"), &AppInfo::SIZE16},
        std::tuple{"instsize16", QT_TR_NOOP("16 Bit Installed Size"), &AppInfo::INSTSIZE16}})
    AddAppField(form, name, tr(label), field);
  AddAppField(form, "price", tr("Price: $"), &AppInfo::PRICE);
  AddChoice(form, "status", tr("Status"), &AppInfo::STATUS, Choices(kStatusChoices));
  AddAppField(form, "eval", tr("Evaluation Period"), &AppInfo::EVAL);
  AddAppField(form, "expiredate", tr("Expiration Date (day-month-year):"), &AppInfo::XDATE);
  AddAppField(form, "expireafter", tr("Expires After: (Days)"), &AppInfo::XDAYS);
  AddChoice(form, "installer", tr("Install/Uninstall"), &AppInfo::installer,
            Choices(kInstallerChoices));
  specreq = AddAppField(form, "specreq", tr("Special Requirements:"), &AppInfo::SPECREQ);
  AddAppButtons(page, layout, u"General"_s);
  return page;
}

// Adds the web addresses as plain rows, then the local files as rows with a browse button. The
// texts in the tables are marked with QT_TR_NOOP for extraction and translated by tr() in the
// loops.
QWidget* TMainFrm::BuildLocationsPage() {
  auto* page = new QWidget;
  page->setObjectName("LocationsSheet");
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  AddAppField(form, "appurl", tr("Application Info URL"), &AppInfo::APPURL);
  const std::tuple<const char*, const char*, std::string AppInfo::*> downloads[] = {
      {"dl1_32", QT_TR_NOOP("32 Bit Download URL 1"), &AppInfo::DL1_32},
      {"dl2_32", QT_TR_NOOP("32 Bit Download URL 2"), &AppInfo::DL2_32},
      {"dl3_32", QT_TR_NOOP("32 Bit Download URL 3"), &AppInfo::DL3_32},
      {"dl4_32", QT_TR_NOOP("32 Bit Download URL 4"), &AppInfo::DL4_32},
      {"dl1_16", QT_TR_NOOP("16 Bit Download URL 1"), &AppInfo::DL1_16},
      {"dl2_16", QT_TR_NOOP("16 Bit Download URL 2"), &AppInfo::DL2_16},
      {"dl3_16", QT_TR_NOOP("16 Bit Download URL 3"), &AppInfo::DL3_16},
      {"dl4_16", QT_TR_NOOP("16 Bit Download URL 4"), &AppInfo::DL4_16}};
  for (const auto& [name, label, field] : downloads) AddAppField(form, name, tr(label), field);
  AddAppField(form, "screenshot", tr("URL Location of ScreenShot"), &AppInfo::SHOT);
  AddAppField(form, "URLGifEdit", tr("URL Location of .GIF Icon"), &AppInfo::GIF);
  AddAppField(form, "URLIcoEdit", tr("URL Location of .ICO Icon"), &AppInfo::ICO);

  // The columns are the edit's object name, row label, field, button's object name, dialog filter,
  // default suffix and dialog title. The specific filters list both letter cases, which matters
  // where file names are matched case-sensitively.
  const std::tuple<const char*, const char*, std::string AppInfo::*, const char*, const char*,
                   const char*, const char*>
      files[] = {{"localpath", QT_TR_NOOP("Full Local Path to File Archive"), &AppInfo::PATH,
                  "LocalPathbrowsebtn", QT_TR_NOOP("Programs (*.ZIP *.EXE *.zip *.exe)"), "EXE",
                  QT_TR_NOOP("Select your program")},
                 {"IcoFileEdit", QT_TR_NOOP(".Ico Icon:"), &AppInfo::ICOPATH, "IciFileBrowse",
                  QT_TR_NOOP("Icons (*.ICO *.ico)"), "ICO", QT_TR_NOOP("Select Icon File")},
                 {"GifFileEdit", QT_TR_NOOP("Gif Icon:"), &AppInfo::GIFPATH, "GifFileBrowse",
                  QT_TR_NOOP("Gifs (*.GIF *.gif)"), "GIF", QT_TR_NOOP("Select Gif File")},
                 {"ScreenShotEdit", QT_TR_NOOP("Screen Shot:"), &AppInfo::SCREENPATH,
                  "ScreenShotBrowse", QT_TR_NOOP("ScreenShots (*)"), "", QT_TR_NOOP("Select File")},
                 {"OtherFileEdit", QT_TR_NOOP("Other File:"), &AppInfo::OTHERPATH,
                  "OtherFileBrowse", QT_TR_NOOP("Files (*)"), "", QT_TR_NOOP("Select File")}};
  for (const auto& [name, label, field, button, filter, suffix, title] : files) {
    auto* row = new QHBoxLayout;
    // Made without a form because the edit shares its row with the browse button.
    QLineEdit* edit = AddAppField(nullptr, name, {}, field);
    row->addWidget(edit);
    row->addWidget(AddBrowse(edit, button, tr(filter), QString::fromLatin1(suffix), tr(title)));
    form->addRow(tr(label), row);
    // A row holding a layout gets a label without a buddy, so the label is looked up by that
    // layout and pointed at the edit.
    if (auto* caption = qobject_cast<QLabel*>(form->labelForField(row))) caption->setBuddy(edit);
  }
  AddAppButtons(page, layout, u"Locations"_s);
  return page;
}

// The two multi-line memos are not line edits and so are not in appFields_. They have their own
// handler here and their own loop in RefreshApp, and a further memo would need an entry in both.
QWidget* TMainFrm::BuildDescriptionPage() {
  auto* page = new QWidget;
  page->setObjectName("DescriptionSheet");
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  AddAppField(form, "shortdesc", tr("Short Description:"), &AppInfo::SHORTDESC);
  longdesc = new QPlainTextEdit;
  longdesc->setObjectName("longdesc");
  NotesToReviewer = new QPlainTextEdit;
  NotesToReviewer->setObjectName("NotesToReviewer");
  for (auto [memo, label, field] :
       {std::tuple{longdesc, QT_TR_NOOP("Long Description"), &AppInfo::LONGDESC},
        std::tuple{NotesToReviewer, QT_TR_NOOP("Notes to the Reviewer"), &AppInfo::NOTES}}) {
    keys_->Watch(memo, AppLinesFilter(field));
    auto* caption = new QLabel(tr(label));
    caption->setBuddy(memo);
    layout->addWidget(caption);
    layout->addWidget(memo);
    // textChanged is also raised by setPlainText, unlike a line edit's textEdited, which is why
    // RefreshApp blocks signals while it fills a memo. The init captures copy the loop's
    // structured bindings into the handler.
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo = memo, field = field] {
      ws_.Profiles().SetAppLines(field, DescriptionFromEditor(C(memo->toPlainText())));
      // Read back after the write, so that the combo follows if the core changed PLATFORM along
      // with this field.
      SetQuietly(platforms, Q(ws_.Profiles().App().PLATFORM));
    });
  }
  AddAppButtons(page, layout, u"Description"_s);
  return page;
}

// Builds the company's own page. Its entry in the save map is the company's button, although the
// row also offers "Save Application".
QWidget* TMainFrm::BuildCompanyPage() {
  auto* page = new QWidget;
  page->setObjectName("CompanySheet");
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  compname = new QComboBox;
  compname->setObjectName("compname");
  keys_->Watch(compname, KeyFilter::NoKeys);
  form->addRow(tr("Company Name:"), compname);
  connect(compname, &QComboBox::activated, this, &TMainFrm::compnameChange);
  AddCompanyField(form, "conname", tr("Contact Name:"), &CompanyInfo::CONTACT);
  AddCompanyField(form, "contitle", tr("Contact Title:"), &CompanyInfo::CTITLE);
  AddCompanyField(form, "conmail", tr("Contact E-Mail:"), &CompanyInfo::CEMAIL);
  AddCompanyField(form, "conphone", tr("Contact Phone:"), &CompanyInfo::CPHONE);
  AddCompanyField(form, "confax", tr("Contact Fax:"), &CompanyInfo::CFAX);
  AddCompanyField(form, "conaddr", tr("Contact Address:"), &CompanyInfo::CADDR);
  AddCompanyField(form, "concity", tr("Contact City:"), &CompanyInfo::CCITY);
  AddCompanyField(form, "constate", tr("Contact State/Province:"), &CompanyInfo::CSTATE);
  AddCompanyField(form, "conzip", tr("Postal (Zip):"), &CompanyInfo::CZIP);
  AddCompanyField(form, "concountry", tr("Contact Country:"), &CompanyInfo::CCOUNTRY);
  AddCompanyField(form, "pubpage", tr("Company Home Page:"), &CompanyInfo::CURL);
  AddCompanyField(form, "pubmail", tr("Company E-Mail:"), &CompanyInfo::CCMAIL);

  auto* row = new QHBoxLayout;
  row->addWidget(NewBHSIDBtn(page));
  row->addStretch();
  const struct {
    const char* name;
    const char* caption;
    // The commands here differ in what they return and in what they show afterwards, so they are
    // wrapped as functions instead of the member pointers used in AddAppButtons.
    std::function<void()> command;
  } buttons[] = {
      {"SaveAppBtnCompany", QT_TR_NOOP("Save Application"),
       [this] {
         ws_.Profiles().SaveApplicationAndCompany();
         ShowApplicationSaved();
       }},
      {"SaveCompanyBtn", QT_TR_NOOP("Save Company"),
       [this] {
         // The message follows a save reported as successful; the name is read after the save,
         // from the company then held.
         if (ws_.Profiles().SaveCompany()) ShowSaved(Q(ws_.Profiles().Company().CONAME));
       }},
      {"NewCompanyBtn", QT_TR_NOOP("New Company"), [this] { ws_.Profiles().NewCompany(); }},
      {"DeleteCompanyBtn", QT_TR_NOOP("Delete Company"),
       [this] { ws_.Profiles().DeleteCompany(); }}};
  for (const auto& b : buttons) {
    auto* button = new QPushButton(tr(b.caption), page);
    button->setObjectName(b.name);
    // The page shows the company: Ctrl+S saves it.
    if (std::string_view(b.name) == "SaveCompanyBtn") pageSaveButtons_[page] = button;
    // Copies the function into the handler, since the array ends with this method. The refresh
    // follows whatever the command's result was.
    connect(button, &QPushButton::clicked, this, [this, command = b.command] {
      command();
      RefreshAll();
    });
    row->addWidget(button);
  }
  layout->addLayout(row);
  layout->addStretch();
  return page;
}

// Rebuilds both name combos from the profile lists. Entries must stay in list order, because the
// handlers pass the chosen position straight to SelectCompany and SelectApplication; sorting the
// combo would select the wrong record.
void TMainFrm::RefreshLists() {
  // Position and displayed name come separately: for the list "beta", "acme" with index 1 and
  // shown "Acme", entry 1 is selected and its text becomes "Acme". An index of -1 selects nothing
  // and skips the renaming.
  const auto fill = [](QComboBox* combo, const std::vector<std::string>& list, int index,
                       const std::string& shown) {
    // Emptying and refilling would otherwise raise currentIndexChanged for selections the user did
    // not make.
    const QSignalBlocker block(combo);
    combo->clear();
    for (const auto& name : list) combo->addItem(Q(name));
    combo->setCurrentIndex(index);
    // The stored name of a company may differ from its list entry in letter case.
    if (index >= 0 && combo->itemText(index) != Q(shown)) combo->setItemText(index, Q(shown));
  };
  const ProfileService& profiles = ws_.Profiles();
  fill(compname, profiles.CompanyList(), profiles.CompanyIndex(), profiles.Company().CONAME);
  fill(AppName, profiles.AppList(), profiles.AppIndex(), profiles.App().NAME);
}

void TMainFrm::RefreshCompany() {
  for (const auto& b : companyFields_) SetQuietly(b.edit, Q(ws_.Profiles().Company().*b.field));
}

// Copies the current application into the page widgets without raising their change handlers, so
// nothing is written back to the profile.
void TMainFrm::RefreshApp() {
  const AppInfo& app = ws_.Profiles().App();
  for (const auto& b : appFields_) SetQuietly(b.edit, Q(app.*b.field));
  // Must come after the edits are filled, since the length is taken from the box. Passing false
  // clears a cut notice left from an earlier edit.
  for (const auto& b : counters_) b.counter->Show(b.edit->text().size(), false);
  for (const auto& b : choiceFields_) SetQuietly(b.combo, Q(app.*b.field));
  for (auto [memo, field] :
       {std::pair{longdesc, &AppInfo::LONGDESC}, std::pair{NotesToReviewer, &AppInfo::NOTES}}) {
    const QString text = Q(DescriptionEditorText(app.*field));
    // Setting the text again would move the cursor to the start and clear the undo history, so an
    // unchanged memo is skipped.
    if (memo->toPlainText() == text) continue;
    // Without the blocker, textChanged would run the storing handler and send the text just loaded
    // through SetAppLines as if it had been typed.
    const QSignalBlocker block(memo);
    memo->setPlainText(text);
  }
  ShowDateLabel();
}

// The label is worked out by the profile from the stored date, so it is refreshed after a full
// refresh and on leaving a date box, not during typing.
void TMainFrm::ShowDateLabel() {
  ldatel->setText(Q(ws_.Profiles().ReleaseDateLabel()));
}

// Refreshes all pages, not just this one, as the other tabs also draw from the workspace.
void TMainFrm::compnameChange(int index) {
  ws_.Profiles().SelectCompany(index);
  RefreshAll();
}

void TMainFrm::AppNameChange(int index) {
  {
    // The inner block ends the busy cursor before the refresh starts.
    const BusyCursor cursor;
    ws_.Profiles().SelectApplication(index);
  }
  RefreshAll();
}

void TMainFrm::CompanyFieldEdited(std::string CompanyInfo::*field, const QString& text) {
  ws_.Profiles().SetCompanyField(field, C(text));
}

// Returns true just for a cut; other outcomes count as false. Line edits pass the result to their
// counter, and choice combos ignore it.
bool TMainFrm::AppFieldEdited(std::string AppInfo::*field, const QString& text) {
  const auto edit = ws_.Profiles().SetAppField(field, C(text));
  // Sets the combo with its signals blocked, so this is also harmless when the edit came from the
  // platform combo itself.
  SetQuietly(platforms, Q(ws_.Profiles().App().PLATFORM));
  return edit == ProfileService::FieldEdit::Cut;
}

void TMainFrm::char8nameExit() {
  // Has to be a copy: a reference would show the name after FinishChar8Name and hide that it was
  // emptied.
  const std::string before = ws_.Profiles().App().CHAR8;
  ws_.Profiles().FinishChar8Name();
  const std::string& after = ws_.Profiles().App().CHAR8;
  SetQuietly(char8name, Q(after));
  // Returns the user to the box when finishing turned an entered name into nothing. A box that was
  // already empty can be left, so the user is not held there.
  if (after.empty() && !before.empty()) char8name->setFocus();
}

void TMainFrm::yearExit() {
  ShowDateLabel();
}

}  // namespace tavrisk::gui
