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
#include <string_view>

#include "common/text_file.hpp"
#include "gui/TMainFrm.hpp"
#include "gui/busy_cursor.hpp"
#include "gui/held_text.hpp"
#include "gui/key_filter.hpp"
#include "gui/qt_text.hpp"
#include "profiles/input_rules.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
std::vector<const char*> Choices(const auto& array) {
  return std::vector<const char*>(array.begin(), array.end());
}

QString JoinForMemo(const std::vector<std::string>& lines) {
  QStringList out;
  for (const auto& line : lines) out << Q(line);
  return out.join(QLatin1Char('\n'));
}

// Sets a widget's text without raising its change notification.
void SetQuietly(QLineEdit* edit, const QString& text) {
  const QSignalBlocker block(edit);
  if (edit->text() != text) edit->setText(text);
}

// Marks an entry that is not one of the choices but a value an older version stored.
constexpr int kLegacyRole = Qt::UserRole + 1;

void SetQuietly(QComboBox* combo, const QString& text) {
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
  combo->setCurrentIndex(index);
}
}  // namespace

QLineEdit* TMainFrm::AddCompanyField(QFormLayout* form, const char* name, const QString& label,
                                     std::string CompanyInfo::*field) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  form->addRow(label, edit);
  companyFields_.push_back({edit, field});
  connect(edit, &QLineEdit::textEdited, this, [this, edit, field](const QString& text) {
    CompanyFieldEdited(field, text);
    ShowHeldText(edit, ws_.Profiles().Company().*field);
  });
  return edit;
}

QLineEdit* TMainFrm::AddAppField(QFormLayout* form, const char* name, const QString& label,
                                 std::string AppInfo::*field, int maxLength) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  if (maxLength > 0) edit->setMaxLength(maxLength);
  if (form) form->addRow(label, edit);
  appFields_.push_back({edit, field});
  connect(edit, &QLineEdit::textEdited, this, [this, edit, field](const QString& text) {
    AppFieldEdited(field, text);
    ShowHeldText(edit, ws_.Profiles().App().*field);
  });
  return edit;
}

QComboBox* TMainFrm::AddChoice(QFormLayout* form, const char* name, const QString& label,
                               std::string AppInfo::*field,
                               const std::vector<const char*>& choices) {
  auto* combo = new QComboBox;
  combo->setObjectName(name);
  for (const char* choice : choices) combo->addItem(Q(choice));
  combo->setCurrentIndex(-1);
  keys_->Watch(combo, KeyFilter::NoKeys);
  form->addRow(label, combo);
  choiceFields_.push_back({combo, field});
  connect(combo, &QComboBox::activated, this,
          [this, combo, field] { AppFieldEdited(field, combo->currentText()); });
  return combo;
}

QPushButton* TMainFrm::AddBrowse(QLineEdit* edit, const char* name, const QString& filter,
                                 const QString& suffix, const QString& title) {
  auto* button = new QPushButton(u"..."_s);
  button->setObjectName(name);
  connect(button, &QPushButton::clicked, this, [this, edit, filter, suffix, title] {
    QFileDialog dialog(this, title, QString(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    edit->setText(dialog.selectedFiles().first());
    emit edit->textEdited(edit->text());
  });
  return button;
}

void TMainFrm::AddAppButtons(QWidget* page, QBoxLayout* layout, const QString& suffix) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  const struct {
    const char* name;
    const char* caption;
    void (ProfileService::*command)();
    bool busy;  // the others ask first: no busy cursor over a question
  } buttons[] = {
      {"SaveAppBtn", "Save Application", &ProfileService::SaveApplicationAndCompany, true},
      {"NewAppBtn", "New Application", &ProfileService::NewApplication, false},
      {"DeleteAppBtn", "Delete Application", &ProfileService::DeleteApplication, false}};
  for (const auto& b : buttons) {
    auto* button = new QPushButton(QString::fromLatin1(b.caption), page);
    button->setObjectName(QString::fromLatin1(b.name) + suffix);
    if (b.command == &ProfileService::SaveApplicationAndCompany) pageSaveButtons_[page] = button;
    connect(button, &QPushButton::clicked, this, [this, command = b.command, busy = b.busy] {
      std::optional<BusyCursor> cursor;
      if (busy) cursor.emplace();
      (ws_.Profiles().*command)();
      cursor.reset();
      RefreshAll();
    });
    row->addWidget(button);
  }
  layout->addLayout(row);
}

QWidget* TMainFrm::BuildGeneralPage() {
  auto* page = new QWidget;
  page->setObjectName("GeneralSheet");
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  AppName = new QComboBox;
  AppName->setObjectName("AppName");
  keys_->Watch(AppName, KeyFilter::NoKeys);
  form->addRow(u"Application Name:"_s, AppName);
  connect(AppName, &QComboBox::activated, this, &TMainFrm::AppNameChange);

  AddAppField(form, "filename", u"Application Archive Filename:"_s, &AppInfo::FILENAME, 16);
  char8name = AddAppField(form, "char8name", u"8 Character Name:"_s, &AppInfo::CHAR8, 8);
  connect(char8name, &QLineEdit::editingFinished, this, &TMainFrm::char8nameExit);
  AddAppField(form, "version", u"Version"_s, &AppInfo::VERSION);

  auto* dateRow = new QHBoxLayout;
  day = AddAppField(nullptr, "day", {}, &AppInfo::DAY, 2);
  month = AddAppField(nullptr, "month", {}, &AppInfo::MONTH, 2);
  year = AddAppField(nullptr, "year", {}, &AppInfo::YEAR, 2);
  ldatel = new QLabel;
  ldatel->setObjectName("ldatel");
  for (QLineEdit* edit : {day, month, year}) {
    edit->setMaximumWidth(40);
    keys_->Watch(edit, KeyFilter::DigitsOnly);
    connect(edit, &QLineEdit::editingFinished, this, &TMainFrm::yearExit);
  }
  for (const auto& [caption, edit] :
       {std::pair{u"Day"_s, day}, std::pair{u"Release Month:"_s, month},
        std::pair{u"Year"_s, year}}) {
    auto* label = new QLabel(caption);
    label->setBuddy(edit);
    dateRow->addWidget(label);
    dateRow->addWidget(edit);
  }
  dateRow->addWidget(ldatel);
  dateRow->addStretch();
  form->addRow(u"Release Date:"_s, dateRow);

  platforms =
      AddChoice(form, "platforms", u"Platform(s)"_s, &AppInfo::PLATFORM, Choices(kPlatformChoices));
  AddChoice(form, "diststatus", u"Submitted By:"_s, &AppInfo::DSTATUS,
            Choices(kSubmittedByChoices));
  for (const auto& [name, label, field] :
       {std::tuple{"bytesize32", "32 Bit File Size", &AppInfo::SIZE32},
        std::tuple{"instsize32", "32 Bit Installed Size", &AppInfo::INSTSIZE32},
        std::tuple{"bytesize16", "16 Bit File Size", &AppInfo::SIZE16},
        std::tuple{"instsize16", "16 Bit Installed Size", &AppInfo::INSTSIZE16}})
    keys_->Watch(AddAppField(form, name, QString::fromLatin1(label), field), KeyFilter::DigitsOnly);
  keys_->Watch(AddAppField(form, "price", u"Price: $"_s, &AppInfo::PRICE), KeyFilter::Price);
  AddChoice(form, "status", u"Status"_s, &AppInfo::STATUS, Choices(kStatusChoices));
  AddAppField(form, "eval", u"Evaluation Period"_s, &AppInfo::EVAL);
  AddAppField(form, "expiredate", u"Expiration Date (day-month-year):"_s, &AppInfo::XDATE);
  AddAppField(form, "expireafter", u"Expires After: (Days)"_s, &AppInfo::XDAYS);
  AddChoice(form, "installer", u"Install/Uninstall"_s, &AppInfo::installer,
            Choices(kInstallerChoices));
  specreq = AddAppField(form, "specreq", u"Special Requirements:"_s, &AppInfo::SPECREQ);
  AddAppButtons(page, layout, u"General"_s);
  return page;
}

QWidget* TMainFrm::BuildLocationsPage() {
  auto* page = new QWidget;
  page->setObjectName("LocationsSheet");
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  const auto noSpace = [this](QLineEdit* edit) { keys_->Watch(edit, KeyFilter::NoSpace); };
  noSpace(AddAppField(form, "appurl", u"Application Info URL"_s, &AppInfo::APPURL));
  const std::tuple<const char*, const char*, std::string AppInfo::*> downloads[] = {
      {"dl1_32", "32 Bit Download URL 1", &AppInfo::DL1_32},
      {"dl2_32", "32 Bit Download URL 2", &AppInfo::DL2_32},
      {"dl3_32", "32 Bit Download URL 3", &AppInfo::DL3_32},
      {"dl4_32", "32 Bit Download URL 4", &AppInfo::DL4_32},
      {"dl1_16", "16 Bit Download URL 1", &AppInfo::DL1_16},
      {"dl2_16", "16 Bit Download URL 2", &AppInfo::DL2_16},
      {"dl3_16", "16 Bit Download URL 3", &AppInfo::DL3_16},
      {"dl4_16", "16 Bit Download URL 4", &AppInfo::DL4_16}};
  for (const auto& [name, label, field] : downloads)
    noSpace(AddAppField(form, name, QString::fromLatin1(label), field));
  noSpace(AddAppField(form, "screenshot", u"URL Location of ScreenShot"_s, &AppInfo::SHOT));
  noSpace(AddAppField(form, "URLGifEdit", u"URL Location of .GIF Icon"_s, &AppInfo::GIF));
  noSpace(AddAppField(form, "URLIcoEdit", u"URL Location of .ICO Icon"_s, &AppInfo::ICO));

  const std::tuple<const char*, const char*, std::string AppInfo::*, const char*, const char*,
                   const char*, const char*>
      files[] = {
          {"localpath", "Full Local Path to File Archive", &AppInfo::PATH, "LocalPathbrowsebtn",
           "Programs (*.ZIP *.EXE *.zip *.exe)", "EXE", "Select your program"},
          {"IcoFileEdit", ".Ico Icon:", &AppInfo::ICOPATH, "IciFileBrowse", "Icons (*.ICO *.ico)",
           "ICO", "Select Icon File"},
          {"GifFileEdit", "Gif Icon:", &AppInfo::GIFPATH, "GifFileBrowse", "Gifs (*.GIF *.gif)",
           "GIF", "Select Gif File"},
          {"ScreenShotEdit", "Screen Shot:", &AppInfo::SCREENPATH, "ScreenShotBrowse",
           "ScreenShots (*)", "", "Select File"},
          {"OtherFileEdit", "Other File:", &AppInfo::OTHERPATH, "OtherFileBrowse", "Files (*)", "",
           "Select File"}};
  for (const auto& [name, label, field, button, filter, suffix, title] : files) {
    auto* row = new QHBoxLayout;
    QLineEdit* edit = AddAppField(nullptr, name, {}, field);
    row->addWidget(edit);
    row->addWidget(AddBrowse(edit, button, QString::fromLatin1(filter), QString::fromLatin1(suffix),
                             QString::fromLatin1(title)));
    form->addRow(QString::fromLatin1(label), row);
    if (auto* caption = qobject_cast<QLabel*>(form->labelForField(row))) caption->setBuddy(edit);
  }
  AddAppButtons(page, layout, u"Locations"_s);
  return page;
}

QWidget* TMainFrm::BuildDescriptionPage() {
  auto* page = new QWidget;
  page->setObjectName("DescriptionSheet");
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  keys_->Watch(AddAppField(form, "shortdesc", u"Short Description:"_s, &AppInfo::SHORTDESC, 46),
               KeyFilter::NoDollar);
  longdesc = new QPlainTextEdit;
  longdesc->setObjectName("longdesc");
  NotesToReviewer = new QPlainTextEdit;
  NotesToReviewer->setObjectName("NotesToReviewer");
  for (auto [memo, label, field] :
       {std::tuple{longdesc, "Long Description", &AppInfo::LONGDESC},
        std::tuple{NotesToReviewer, "Notes to the Reviewer", &AppInfo::NOTES}}) {
    keys_->Watch(memo, KeyFilter::NoDollar);
    auto* caption = new QLabel(QString::fromLatin1(label));
    caption->setBuddy(memo);
    layout->addWidget(caption);
    layout->addWidget(memo);
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo = memo, field = field] {
      ws_.Profiles().SetAppLines(field, SplitLines(C(memo->toPlainText())));
      SetQuietly(platforms, Q(ws_.Profiles().App().PLATFORM));
    });
  }
  AddAppButtons(page, layout, u"Description"_s);
  return page;
}

QWidget* TMainFrm::BuildCompanyPage() {
  auto* page = new QWidget;
  page->setObjectName("CompanySheet");
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  compname = new QComboBox;
  compname->setObjectName("compname");
  keys_->Watch(compname, KeyFilter::NoKeys);
  form->addRow(u"Company Name:"_s, compname);
  connect(compname, &QComboBox::activated, this, &TMainFrm::compnameChange);
  AddCompanyField(form, "conname", u"Contact Name:"_s, &CompanyInfo::CONTACT);
  AddCompanyField(form, "contitle", u"Contact Title:"_s, &CompanyInfo::CTITLE);
  AddCompanyField(form, "conmail", u"Contact E-Mail:"_s, &CompanyInfo::CEMAIL);
  AddCompanyField(form, "conphone", u"Contact Phone:"_s, &CompanyInfo::CPHONE);
  AddCompanyField(form, "confax", u"Contact Fax:"_s, &CompanyInfo::CFAX);
  AddCompanyField(form, "conaddr", u"Contact Address:"_s, &CompanyInfo::CADDR);
  AddCompanyField(form, "concity", u"Contact City:"_s, &CompanyInfo::CCITY);
  AddCompanyField(form, "constate", u"Contact State/Province:"_s, &CompanyInfo::CSTATE);
  AddCompanyField(form, "conzip", u"Postal (Zip):"_s, &CompanyInfo::CZIP);
  AddCompanyField(form, "concountry", u"Contact Country:"_s, &CompanyInfo::CCOUNTRY);
  keys_->Watch(AddCompanyField(form, "pubpage", u"Company Home Page:"_s, &CompanyInfo::CURL),
               KeyFilter::NoSpace);
  keys_->Watch(AddCompanyField(form, "pubmail", u"Company E-Mail:"_s, &CompanyInfo::CCMAIL),
               KeyFilter::NoSpace);

  auto* row = new QHBoxLayout;
  row->addWidget(NewBHSIDBtn(page));
  row->addStretch();
  const struct {
    const char* name;
    const char* caption;
    std::function<void()> command;
  } buttons[] = {
      {"SaveAppBtnCompany", "Save Application",
       [this] { ws_.Profiles().SaveApplicationAndCompany(); }},
      {"SaveCompanyBtn", "Save Company", [this] { (void)ws_.Profiles().SaveCompany(); }},
      {"NewCompanyBtn", "New Company", [this] { ws_.Profiles().NewCompany(); }},
      {"DeleteCompanyBtn", "Delete Company", [this] { ws_.Profiles().DeleteCompany(); }}};
  for (const auto& b : buttons) {
    auto* button = new QPushButton(QString::fromLatin1(b.caption), page);
    button->setObjectName(b.name);
    // The page shows the company: Ctrl+S saves it.
    if (std::string_view(b.name) == "SaveCompanyBtn") pageSaveButtons_[page] = button;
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

void TMainFrm::RefreshLists() {
  const auto fill = [](QComboBox* combo, const std::vector<std::string>& list, int index,
                       const std::string& shown) {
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

void TMainFrm::RefreshApp() {
  const AppInfo& app = ws_.Profiles().App();
  for (const auto& b : appFields_) SetQuietly(b.edit, Q(app.*b.field));
  for (const auto& b : choiceFields_) SetQuietly(b.combo, Q(app.*b.field));
  for (auto [memo, field] :
       {std::pair{longdesc, &AppInfo::LONGDESC}, std::pair{NotesToReviewer, &AppInfo::NOTES}}) {
    const QString text = JoinForMemo(app.*field);
    if (memo->toPlainText() == text) continue;
    const QSignalBlocker block(memo);
    memo->setPlainText(text);
  }
  ShowDateLabel();
}

void TMainFrm::ShowDateLabel() {
  ldatel->setText(Q(ws_.Profiles().ReleaseDateLabel()));
}

void TMainFrm::compnameChange(int index) {
  ws_.Profiles().SelectCompany(index);
  RefreshAll();
}

void TMainFrm::AppNameChange(int index) {
  {
    const BusyCursor cursor;
    ws_.Profiles().SelectApplication(index);
  }
  RefreshAll();
}

void TMainFrm::CompanyFieldEdited(std::string CompanyInfo::*field, const QString& text) {
  ws_.Profiles().SetCompanyField(field, C(text));
}

void TMainFrm::AppFieldEdited(std::string AppInfo::*field, const QString& text) {
  ws_.Profiles().SetAppField(field, C(text));
  SetQuietly(platforms, Q(ws_.Profiles().App().PLATFORM));
}

void TMainFrm::char8nameExit() {
  const std::string before = ws_.Profiles().App().CHAR8;
  ws_.Profiles().FinishChar8Name();
  const std::string& after = ws_.Profiles().App().CHAR8;
  SetQuietly(char8name, Q(after));
  if (after.empty() && !before.empty()) char8name->setFocus();
}

void TMainFrm::yearExit() {
  ShowDateLabel();
}

}  // namespace tavrisk::gui
