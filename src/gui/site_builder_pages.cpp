// The Site Builder's four pages and its "Byte Format" bar.

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/key_filter.hpp"
#include "gui/site_builder_tab.hpp"
#include "gui/wheel_guard.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {

// Hands back the page and, through the reference, its layout, which the page owns. The page itself
// has no parent yet; the constructor gives it to the tab widget or to the scroll area.
QWidget* NewPage(const char* name, QVBoxLayout*& layout) {
  auto* page = new QWidget;
  page->setObjectName(name);
  layout = new QVBoxLayout(page);
  return page;
}

// A titled box whose buttons stand in a row.
QGroupBox* NewChoiceBox(const QString& title, QHBoxLayout*& row) {
  // The box has no parent until the caller adds it to a layout. The reference to row is
  // overwritten on each call, so one variable can serve several boxes in turn.
  auto* box = new QGroupBox(title);
  row = new QHBoxLayout(box);
  return box;
}

// The outer layout owns the new row from here on, and widgets put into the row later get the page
// as their parent.
QHBoxLayout* NewRow(QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  return row;
}

}  // namespace

// Builds the page empty: the Add helpers tie each control to a field of SiteEngine and note the
// pair in a list, and Refresh at the end of the constructor fills in the values. A new field
// therefore needs only its line here, as long as it goes through one of those helpers.
QWidget* SiteBuilderTab::BuildDetailsPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = NewPage("DetailsSheet", layout);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  EB_SiteNameCombo = new QComboBox;
  EB_SiteNameCombo->setObjectName("EB_SiteNameCombo");
  keys_->Watch(EB_SiteNameCombo, KeyFilter::NoKeys);
  // Switching the site drops unsaved edits, so scrolling past the box must not switch it.
  TurnOnlyWhenFocused(EB_SiteNameCombo);
  form->addRow(tr("Site Name:"), EB_SiteNameCombo);
  // The activated signal comes only from the user's choice, so the index that Refresh sets does
  // not select the site a second time.
  connect(EB_SiteNameCombo, &QComboBox::activated, this, &SiteBuilderTab::EB_SiteNameComboChange);
  // The last argument decides whether the field gets the "Variable List" context menu; here it is
  // false, so the edit keeps its usual menu.
  AddText(form, "EB_SiteWebPageEdit", tr("Site's Web Page:"), &SiteEngine::SITES_WEB_URL, false);
  // Where the program is listed once the site took it (both scripts).
  AddText(form, "EB_ListingURLEdit", tr("Listing page URL:"), &SiteEngine::LISTING_URL, true);
  AddText(form, "EB_ListingTextEdit", tr("A listing page shows:"), &SiteEngine::LISTING_TEXT, true);

  QHBoxLayout* row = nullptr;
  layout->addWidget(NewChoiceBox(tr("Site Accepts:"), row));
  // AddRadios numbers the buttons from 1 in the order given, and that number is stored in
  // SITE_TYPE: "Freeware Only" is 1, the other 2. Reordering the names would change the meaning of
  // sites already saved. The doubled ampersand shows as one, since a single one would mark a
  // shortcut key.
  siteType_ = AddRadios(row, {"EB_FreewareOnlyRadio", "EB_FreewareSharewareRadio"},
                        {QT_TR_NOOP("Freeware Only"), QT_TR_NOOP("Freeware && Shareware")});
  layout->addWidget(NewChoiceBox(tr("Site Accepts Operating Systems of:"), row));
  // Stored in SITE_SYSTEM by position: 32 bit is 1, 16 bit is 2, both is 3.
  siteSystem_ =
      AddRadios(row, {"EB_32BitOnlyRadio", "EB_16BitOnlyRadio", "EB_BothSystemsRadio"},
                {QT_TR_NOOP("32 Bit Only"), QT_TR_NOOP("16 Bit Only"), QT_TR_NOOP("Both")});

  QHBoxLayout* lists = NewRow(layout);
  auto* primary = new QVBoxLayout;
  auto* secondary = new QVBoxLayout;
  lists->addLayout(primary);
  lists->addLayout(secondary);
  AddCheck(primary, "EB_UseCat1Check", tr("Use Primary Category Selections"),
           &SiteEngine::USE_CAT1);
  // The memo is kept in a member because ShowStates enables and disables it by name; the check box
  // above it is reached through the checks_ list alone.
  EB_Cat1Memo = AddList(primary, "EB_Cat1Memo", &SiteEngine::cat1);
  // The memo has no label of its own, so a screen reader needs this name.
  EB_Cat1Memo->setAccessibleName(tr("Primary categories"));
  AddCheck(secondary, "EB_UseCat2Check", tr("Use Secondary Category Selections"),
           &SiteEngine::USE_CAT2);
  EB_Cat2Memo = AddList(secondary, "EB_Cat2Memo", &SiteEngine::cat2);
  EB_Cat2Memo->setAccessibleName(tr("Secondary categories"));
  return page;
}

// Builds the longest page: the method, the scripts for new and updated programs, the advanced keys
// with the log-in, and the publisher's account. All but the account and the buttons edits the
// current engine through the Add helpers. The constructor places the page in a scroll area, so its
// height does not set the window's.
QWidget* SiteBuilderTab::BuildHttpPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = NewPage("HTTPPostSheet", layout);
  QHBoxLayout* top = NewRow(layout);
  AddCheck(top, "EB_UseHTTPCheck", tr("Site Uses HTTP"), &SiteEngine::USE_HTTP_POST);
  QHBoxLayout* row = nullptr;
  top->addWidget(NewChoiceBox(tr("Method:"), row));
  // The numbers 1 to 3 in this order are what SetMethod receives and what ShowFields looks up from
  // HTTP_POST_TYPE, so "Post with files" is 3.
  method_ = AddRadios(row, {"EB_MethodPostRadio", "EB_MethodGetRadio", "EB_MethodMultipartRadio"},
                      {QT_TR_NOOP("Post"), QT_TR_NOOP("Get"), QT_TR_NOOP("Post with files")});
  top->addStretch();

  // One row for each script, so that both blocks are built by the same loop. The captions are only
  // marked for translation here; tr() translates them when the label is made. The pointers to
  // members name the engine field without needing an engine at this point.
  const struct {
    const char* url;
    std::string SiteEngine::*urlField;
    const char* caption;
    const char* memo;
    ScriptKind kind;
    const char* check;
  } scripts[] = {
      {"EB_HTTPNewURLEdit", &SiteEngine::HTTP_NEW_SCRIPT_URL, QT_TR_NOOP("New Script:"),
       "EB_HTTPNewScriptMemo", ScriptKind::HttpNew, "EB_HTTPNew_ScriptCheck"},
      {"EB_HTTPUpdateURLEdit", &SiteEngine::HTTP_UPDATE_SCRIPT_URL, QT_TR_NOOP("Update Script:"),
       "EB_HTTPUpdateScriptMemo", ScriptKind::HttpUpdate, "EB_HTTPUpdate_ScriptCheck"},
  };
  for (const auto& s : scripts) {
    auto* form = new QFormLayout;
    layout->addLayout(form);
    AddText(form, s.url, tr("Post URL:"), s.urlField, true);
    auto* caption = new QLabel(tr(s.caption));
    layout->addWidget(caption);
    // The memo must also land in its member below, chosen by the script's kind: eventFilter
    // compares against those members, and ShowStates enables through them.
    QPlainTextEdit* memo = AddScript(layout, s.memo, s.kind);
    // The buddy links the label to the memo, which sits outside the form layout and so gets no
    // such link by itself.
    caption->setBuddy(memo);
    memo->installEventFilter(this);  // Enter is ignored
    (s.kind == ScriptKind::HttpNew ? EB_HTTPNewScriptMemo : EB_HTTPUpdateScriptMemo) = memo;
    QHBoxLayout* buttons = NewRow(layout);
    buttons->addStretch();
    // The button sends the memo's text as it stands at the click, so a script can be tested before
    // the site is saved.
    OfferScriptCheck(AddButton(buttons, s.check, tr("Test Script")), memo);
  }
  // The forms of today's sites: a form page to fetch first (with a picture to read), the
  // redirect after the post, the words that say whether the site took it, and the log-in.
  auto* advanced = new QGroupBox(tr("Advanced"));
  advanced->setObjectName("EB_HTTPAdvancedGroup");
  layout->addWidget(advanced);
  auto* advancedLayout = new QVBoxLayout(advanced);
  auto* advancedForm = new QFormLayout;
  advancedLayout->addLayout(advancedForm);
  AddText(advancedForm, "EB_HTTPFormURLEdit", tr("Form page URL:"), &SiteEngine::HTTP_FORM_URL,
          true);
  AddText(advancedForm, "EB_HTTPOkTextEdit", tr("A reply that took it says:"),
          &SiteEngine::HTTP_OK_TEXT, true);
  AddText(advancedForm, "EB_HTTPFailTextEdit", tr("A reply that refused it says:"),
          &SiteEngine::HTTP_FAIL_TEXT, true);
  // Bound like the other fields but without the variable menu. The pointer is kept only long
  // enough to set the tooltip.
  QLineEdit* captcha =
      AddText(advancedForm, "EB_HTTPCaptchaImageEdit", tr("Picture to read (id, name or class):"),
              &SiteEngine::HTTP_CAPTCHA_IMAGE, false);
  captcha->setToolTip(
      tr("The form page's picture whose text a person types in: its text is %CAPTCHA%"));
  // The log-in: the page, and the script posted to its form with the account below.
  AddText(advancedForm, "EB_HTTPLoginURLEdit", tr("Log-in page URL:"), &SiteEngine::HTTP_LOGIN_URL,
          true);
  auto* loginCaption = new QLabel(tr("Log-in Script:"));
  advancedLayout->addWidget(loginCaption);
  // Kept in a member so that ShowStates can switch it together with the two scripts above.
  EB_HTTPLoginScriptMemo =
      AddScript(advancedLayout, "EB_HTTPLoginScriptMemo", ScriptKind::HttpLogin);
  EB_HTTPLoginScriptMemo->setToolTip(
      tr("The log-in form's fields, e.g. user=%SITEUSER%&password=%SITEPASSWORD%; its hidden "
         "fields are %FORM:name%"));
  loginCaption->setBuddy(EB_HTTPLoginScriptMemo);
  EB_HTTPLoginScriptMemo->installEventFilter(this);  // Enter is ignored
  QHBoxLayout* loginButtons = NewRow(advancedLayout);
  loginButtons->addStretch();
  OfferScriptCheck(AddButton(loginButtons, "EB_HTTPLogin_ScriptCheck", tr("Test Script")),
                   EB_HTTPLoginScriptMemo);
  // The publisher's own account: kept in the data home apart from the engine, never mailed.
  auto* account = new QGroupBox(tr("Your account at this site"));
  account->setObjectName("EB_AccountGroup");
  advancedLayout->addWidget(account);
  auto* accountRow = new QHBoxLayout(account);
  auto* userLabel = new QLabel(tr("User:"));
  // Made by hand rather than with AddText, which would bind it to a field of the engine. These two
  // edits are not in texts_, so ShowFields leaves them alone: ShowAccount fills them, and what is
  // typed goes nowhere until "Save Account" is clicked.
  EB_AccountUserEdit = new QLineEdit;
  EB_AccountUserEdit->setObjectName("EB_AccountUserEdit");
  userLabel->setBuddy(EB_AccountUserEdit);
  auto* passwordLabel = new QLabel(tr("Password:"));
  EB_AccountPasswordEdit = new QLineEdit;
  EB_AccountPasswordEdit->setObjectName("EB_AccountPasswordEdit");
  // The stored password is not loaded into this box; ShowAccount empties it and tells through the
  // placeholder whether one is set.
  EB_AccountPasswordEdit->setEchoMode(QLineEdit::Password);
  passwordLabel->setBuddy(EB_AccountPasswordEdit);
  // The list type is spelled out because labels and edits are different pointer types, from which
  // the compiler could not deduce a common one.
  for (QWidget* widget : std::initializer_list<QWidget*>{userLabel, EB_AccountUserEdit,
                                                         passwordLabel, EB_AccountPasswordEdit})
    accountRow->addWidget(widget);
  connect(AddButton(accountRow, "EB_AccountSaveBtn", tr("Save Account")), &QPushButton::clicked,
          this, &SiteBuilderTab::EB_AccountSaveBtnClick);
  connect(AddButton(accountRow, "EB_AccountRemoveBtn", tr("Remove Account")), &QPushButton::clicked,
          this, &SiteBuilderTab::EB_AccountRemoveBtnClick);
  QHBoxLayout* advancedChecks = NewRow(advancedLayout);
  // Both switches go through AddCheck, so a click changes the engine at once and the page is then
  // shown afresh from it.
  AddCheck(advancedChecks, "EB_HTTPFollowRedirectsCheck", tr("Follow the redirect after the post"),
           &SiteEngine::HTTP_FOLLOW_REDIRECTS);
  AddCheck(advancedChecks, "EB_HTTPAnyStatusCheck", tr("Any reply status is a success"),
           &SiteEngine::HTTP_ANY_STATUS_OK);
  advancedChecks->addStretch();

  QHBoxLayout* bottom = NewRow(layout);
  bottom->addStretch();
  // This button is tied to no field: it opens a dialog, whose words go to the engine when it
  // closes.
  connect(AddButton(bottom, "EB_MatchUpFields", tr("Field Translations")), &QPushButton::clicked,
          this, &SiteBuilderTab::EB_MatchUpFieldsClick);
  return page;
}

// Builds the FTP page and collects in ftpControls_ what ShowStates enables or disables as one
// group. A control added here must be pushed onto that list too, or it stays usable while the rest
// of the page is disabled.
QWidget* SiteBuilderTab::BuildFtpPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = NewPage("FTPUploadSheet", layout);
  QHBoxLayout* top = NewRow(layout);
  // Left out of ftpControls_ on purpose of use: this switch must stay clickable while the others
  // are disabled, or FTP could not be turned on again.
  AddCheck(top, "EB_UseFTPCheck", tr("Site Uses FTP Uploads"), &SiteEngine::USE_FTP_UPLOAD);
  ftpControls_.push_back(
      AddCheck(top, "EB_UseZipCheck", tr("Site requires ZIP file"), &SiteEngine::USE_ZIP_FILE));
  ftpControls_.push_back(AddCheck(top, "EB_Use8x3Check", tr("Site Requires 8 + 3 Filename"),
                                  &SiteEngine::USE_8X3_FILENAME));
  ftpControls_.push_back(
      AddCheck(top, "EB_FTPTLSCheck", tr("FTP over TLS (AUTH TLS)"), &SiteEngine::FTP_TLS));
  top->addStretch();

  auto* form = new QFormLayout;
  layout->addLayout(form);
  ftpControls_.push_back(
      AddText(form, "EB_FTPServerEdit", tr("FTP Server:"), &SiteEngine::FTP_SERVER, false));
  ftpControls_.push_back(
      AddText(form, "EB_RemotePathEdit", tr("Remote Path:"), &SiteEngine::REMOTE_PATH, true));
  ftpControls_.push_back(
      AddText(form, "EB_LoginNameEdit", tr("Login name:"), &SiteEngine::LOGIN_NAME, true));
  // The password is masked; "Show" lets the user check what was typed.
  auto* show = new QToolButton;
  show->setObjectName("EB_ShowPasswordBtn");
  show->setText(tr("Show"));
  show->setCheckable(true);
  // The "Show" button is passed as the widget beside the edit, so AddText puts both into one row
  // of the form and links the label to the edit.
  QLineEdit* password = AddText(form, "EB_LoginPasswordEdit", tr("Login Password:"),
                                &SiteEngine::LOGIN_PASSWORD, true, show);
  password->setEchoMode(QLineEdit::Password);
  // Only the way the text is drawn changes; the text stays the same, so nothing is written to the
  // engine. With the edit as the context object, the connection ends when the edit is destroyed.
  connect(show, &QToolButton::toggled, password, [password](bool on) {
    password->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
  });
  ftpControls_.push_back(password);
  // The button is disabled with its field, so it cannot be toggled while the password is out of
  // use.
  ftpControls_.push_back(show);
  // An "sftp://" server logs on with this private key when one is named, else the password
  // (which then unlocks the key, if it has a passphrase).
  QLineEdit* keyFile =
      AddText(form, "EB_SFTPKeyFileEdit", tr("SFTP Key File:"), &SiteEngine::SFTP_KEY_FILE, true);
  keyFile->setToolTip(
      tr("For a server given as sftp://host[:port]: the private key file to "
         "log on with; empty: the password"));
  ftpControls_.push_back(keyFile);

  QHBoxLayout* row = nullptr;
  layout->addWidget(NewChoiceBox(tr("Added Text File:"), row));
  // The numbers 1 to 3 are cast to AddedTextChoice in the constructor and back in ShowFields, so
  // the order here must match that enumeration.
  addedText_ =
      AddRadios(row, {"EB_AddToUploadRadio", "EB_IncludeInZipRadio", "EB_AddedTextBothRadio"},
                {QT_TR_NOOP("Add to Upload"), QT_TR_NOOP("Include in Zip"), QT_TR_NOOP("Both")});
  // A button group is no widget and cannot be disabled as a whole, so its buttons join the list
  // one by one.
  for (QAbstractButton* radio : addedText_->buttons()) ftpControls_.push_back(radio);
  // A second form is needed because the choice box stands between the two. The first one already
  // belongs to the page's layout, so the variable can be reused.
  form = new QFormLayout;
  layout->addLayout(form);
  ftpControls_.push_back(
      AddText(form, "EB_FTPFilenameEdit", tr("Filename:"), &SiteEngine::FTP_FILENAME, true));
  QPlainTextEdit* memo = AddScript(layout, "EB_FTPScriptMemo", ScriptKind::FtpNew);
  memo->setAccessibleName(tr("Added text file script"));
  ftpControls_.push_back(memo);
  QHBoxLayout* buttons = NewRow(layout);
  buttons->addStretch();
  // The button changes no text itself; it emits DefaultScriptWanted with the script it stands for.
  OfferDefaultScript(AddButton(buttons, "Eb_FTPScriptDefaultBtn", tr("Default Script")),
                     DefaultScript::Ftp);
  OfferScriptCheck(AddButton(buttons, "EB_FTPScriptCheck", tr("Test Script")), memo);
  return page;
}

// Builds the e-mail page from two tables, one for the switches and one for the two mails. Whatever
// ShowStates should disable with the page goes into emailControls_.
QWidget* SiteBuilderTab::BuildEmailPage() {
  QVBoxLayout* layout = nullptr;
  QWidget* page = NewPage("EmailSheet", layout);
  auto* boxes = new QGridLayout;
  layout->addLayout(boxes);
  const struct {
    const char* name;
    const char* caption;
    bool SiteEngine::*field;
  } checks[] = {
      {"EB_UseEmailCheck", QT_TR_NOOP("Use E-Mail Submission"), &SiteEngine::USE_EMAIL},
      {"EB_EmailSendCopyCheck", QT_TR_NOOP("Send Copy To Company Contact"),
       &SiteEngine::EMAIL_SEND_COPY},
      {"EB_AttachScriptCheck", QT_TR_NOOP("Send Script As Attachment"),
       &SiteEngine::EMAIL_ATTACH_SCRIPT},
      {"EB_AttachGifCheck", QT_TR_NOOP("Attach .Gif"), &SiteEngine::EMAIL_ATTACH_GIF},
      {"EB_AttachIcoCheck", QT_TR_NOOP("Attach .Ico"), &SiteEngine::EMAIL_ATTACH_ICO},
      {"EB_AttachScreenCheck", QT_TR_NOOP("Attach Screen Shot"), &SiteEngine::EMAIL_ATTACH_SCREEN},
      {"EB_AttachApplicationCheck", QT_TR_NOOP("Attach Application"),
       &SiteEngine::EMAIL_ATTACH_APPLICATION},
      {"EB_AttachOtherCheck", QT_TR_NOOP("Attach Other File"), &SiteEngine::EMAIL_ATTACH_OTHER},
  };
  // Four boxes to a row: index 5, the screen shot, gives 5 / 4 = 1 and 5 % 4 = 1, so it stands in
  // the second row and second column.
  for (std::size_t i = 0; i < std::size(checks); ++i) {
    auto* cell = new QVBoxLayout;
    boxes->addLayout(cell, static_cast<int>(i / 4), static_cast<int>(i % 4));
    QCheckBox* box = AddCheck(cell, checks[i].name, tr(checks[i].caption), checks[i].field);
    // The first entry, USE_EMAIL, is the page's own switch and stays out of the list so that it
    // can be clicked while the others are disabled. It must therefore remain first in the table.
    if (i > 0) emailControls_.push_back(box);
  }

  const struct {
    const char* to;
    const char* toCaption;
    std::string SiteEngine::*toField;
    const char* subject;
    std::string SiteEngine::*subjectField;
    const char* memo;
    ScriptKind kind;
    const char* scriptName;
    const char* defaultButton;
    DefaultScript defaultScript;
    const char* check;
  } mails[] = {
      {"EB_EmailNewToEdit", QT_TR_NOOP("E-Mail New Submissions to:"), &SiteEngine::EMAIL_TONAME,
       "EB_EmailNewSubjectEdit", &SiteEngine::EMAIL_SUBJECT, "EB_EmailNewScriptMemo",
       ScriptKind::EmailNew, QT_TR_NOOP("New submission mail"), "Eb_MailNewScriptDefaultBtn",
       DefaultScript::EmailNew, "EB_EMailNew_ScriptCheck"},
      {"EB_EmailUpdateToEdit", QT_TR_NOOP("E-Mail Updates to:"), &SiteEngine::EMAIL_TONAME_UPDATE,
       "EB_EmailUpdateSubjectEdit", &SiteEngine::EMAIL_SUBJECT_UPDATE, "EB_EmailUpdateScriptMemo",
       ScriptKind::EmailUpdate, QT_TR_NOOP("Update mail"), "Eb_MailUpdateScriptDefaultBtn",
       DefaultScript::EmailUpdate, "EB_EMailUpdate_ScriptCheck"},
  };
  // Both mails get the same block: recipient, subject, script and its two buttons. The subject
  // offers the variable menu, the recipient does not. The buttons are not put into emailControls_,
  // so ShowStates leaves them as they are.
  for (const auto& m : mails) {
    auto* form = new QFormLayout;
    layout->addLayout(form);
    emailControls_.push_back(AddText(form, m.to, tr(m.toCaption), m.toField, false));
    emailControls_.push_back(AddText(form, m.subject, tr("Subject:"), m.subjectField, true));
    QPlainTextEdit* memo = AddScript(layout, m.memo, m.kind);
    memo->setAccessibleName(tr(m.scriptName));
    emailControls_.push_back(memo);
    QHBoxLayout* buttons = NewRow(layout);
    buttons->addStretch();
    OfferDefaultScript(AddButton(buttons, m.defaultButton, tr("Default Script")), m.defaultScript);
    OfferScriptCheck(AddButton(buttons, m.check, tr("Test Script")), memo);
  }
  return page;
}

// Builds the strip below the tabs, which stays in view whichever page is open. It holds the byte
// format and the commands that act on the whole site.
QWidget* SiteBuilderTab::BuildBar() {
  auto* bar = new QWidget;
  bar->setObjectName("EB_ByteFormatBar");
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  QHBoxLayout* row = nullptr;
  layout->addWidget(NewChoiceBox(tr("Byte Format"), row));
  // Stored in BYTE_FORMAT by position, so "Kbytes" is 2.
  byteFormat_ = AddRadios(row, {"EB_BytesRadio", "EB_KbytesRadio", "EB_MbytesRadio"},
                          {QT_TR_NOOP("Bytes"), QT_TR_NOOP("Kbytes"), QT_TR_NOOP("Mbytes")});
  layout->addStretch();

  ContributeBtn = AddButton(layout, "ContributeBtn", tr("Contribute!"));
  ContributeBtn->setToolTip(tr("Click to contribute this site to Halvenor's Tavrisk sites."));
  // Hidden until Refresh asks the builder whether to show it. An explicit hide() lasts when the
  // parent is shown.
  ContributeBtn->hide();
  connect(ContributeBtn, &QPushButton::clicked, this, &SiteBuilderTab::ContributeBtnClick);
  connect(AddButton(layout, "EB_AddNewSiteBtn", tr("New Site")), &QPushButton::clicked, this,
          &SiteBuilderTab::EB_AddNewSiteBtnClick);
  connect(AddButton(layout, "EB_DeleteSiteBtn", tr("Delete Site")), &QPushButton::clicked, this,
          &SiteBuilderTab::EB_DeleteSiteBtnClick);
  EB_UpdateSiteBtn = AddButton(layout, "EB_UpdateSiteBtn", tr("Save Site"));
  connect(EB_UpdateSiteBtn, &QPushButton::clicked, this, &SiteBuilderTab::EB_UpdateSiteBtnClick);

  // The same command as the button, offered in the bar's context menu. Actions added to a widget
  // appear there only with the ActionsContextMenu policy set below.
  Mnu_Contribute = new QAction(tr("Contribute Site To Halvenor"), bar);
  Mnu_Contribute->setObjectName("Mnu_Contribute");
  bar->addAction(Mnu_Contribute);
  connect(Mnu_Contribute, &QAction::triggered, this, &SiteBuilderTab::ContributeBtnClick);
  bar->setContextMenuPolicy(Qt::ActionsContextMenu);
  return bar;
}

}  // namespace tavrisk::gui
