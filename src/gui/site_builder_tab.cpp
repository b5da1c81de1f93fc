// The Site Builder tab: field bindings, the commands and showing the current engine. The
// pages themselves are laid out in site_builder_pages.cpp.

#include "gui/site_builder_tab.hpp"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include "app/workspace.hpp"
#include "common/secret_memory.hpp"
#include "common/text_file.hpp"
#include "engines/script_text.hpp"
#include "gui/TContributeFrm.hpp"
#include "gui/TMatchUpFrm.hpp"
#include "gui/busy_cursor.hpp"
#include "gui/held_text.hpp"
#include "gui/key_filter.hpp"
#include "gui/qt_text.hpp"
#include "net/curl_smtp_client.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {

// The way back is C() followed by ScriptFromEditorText, as in AddScript; a change to one direction
// needs the matching change in the other.
QString ScriptToEditor(const std::string& script) {
  return Q(ScriptToEditorText(script));
}

// Puts line breaks between the entries and none after the last: "A" and "B" become two lines, an
// empty list an empty text.
QString ListToEditor(const std::vector<std::string>& lines) {
  QStringList out;
  for (const auto& line : lines) out << Q(line);
  return out.join(QLatin1Char('\n'));
}

// Checks the button of the id; an id without a button leaves none checked.
void ShowChoice(QButtonGroup* group, int id) {
  // setChecked does not emit idClicked, so showing a value never writes it back to the builder.
  if (QAbstractButton* button = group->button(id)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group will not let its checked button be unchecked, so the rule is lifted for the
  // moment and then restored.
  group->setExclusive(false);
  for (QAbstractButton* button : group->buttons()) button->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

// The order matters. The key filter and the variable action must exist before the pages, whose
// builders use them; the pages and the bar create the button groups connected below; Refresh comes
// last, as it touches the controls of all of them.
SiteBuilderTab::SiteBuilderTab(Workspace& workspace, QWidget* parent)
    : QWidget(parent), ws_(workspace), keys_(new KeyFilterObject(this)) {
  setObjectName("SiteBuilderSheet");
  variableList_ = new QAction(tr("Variable List"), this);
  variableList_->setObjectName("EB_VariableList");

  SiteBuilderPages = new QTabWidget(this);
  SiteBuilderPages->setObjectName("SiteBuilderPages");
  SiteBuilderPages->addTab(BuildDetailsPage(), tr("Details"));
  // The HTTP page holds two scripts and the advanced keys: on a small screen it scrolls
  // rather than making the whole window taller.
  auto* httpScroll = new QScrollArea;
  httpScroll->setObjectName("HTTPPostScroll");
  httpScroll->setAccessibleName(tr("HTTP Post"));
  httpScroll->setFrameShape(QFrame::NoFrame);
  httpScroll->setWidgetResizable(true);
  httpScroll->setWidget(BuildHttpPage());
  SiteBuilderPages->addTab(httpScroll, tr("HTTP Post"));
  SiteBuilderPages->addTab(BuildFtpPage(), tr("FTP Upload"));
  SiteBuilderPages->addTab(BuildEmailPage(), tr("E-mail"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SiteBuilderPages);
  layout->addWidget(BuildBar());

  // These three groups store the clicked number as it is. The member pointer is copied by an
  // init-capture, since a structured binding could not be captured by name before C++20.
  for (auto [group, field] : {std::pair{siteType_, &SiteEngine::SITE_TYPE},
                              std::pair{siteSystem_, &SiteEngine::SITE_SYSTEM},
                              std::pair{byteFormat_, &SiteEngine::BYTE_FORMAT}})
    connect(group, &QButtonGroup::idClicked, this,
            [this, field = field](int id) { Builder().SetNumber(field, id); });
  // The method has a setter of its own, so the fields are shown again afterwards to match whatever
  // the engine then holds.
  connect(method_, &QButtonGroup::idClicked, this, [this](int id) {
    Builder().SetMethod(id);
    ShowFields();
  });
  connect(addedText_, &QButtonGroup::idClicked, this, [this](int id) {
    Builder().SetAddedText(static_cast<AddedTextChoice>(id));
    ShowFields();
  });
  Refresh();
}

SiteBuilder& SiteBuilderTab::Builder() {
  return ws_.Builder();
}

// Makes an edit and binds it both ways: typing writes to the engine's field, and the entry in
// texts_ lets ShowFields write the field back. A widget given as beside shares the row.
QLineEdit* SiteBuilderTab::AddText(QFormLayout* form, const char* name, const QString& label,
                                   std::string SiteEngine::*field, bool variables,
                                   QWidget* beside) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  if (beside) {
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(beside);
    form->addRow(label, row);
    // The label names the field for a screen reader, as it does for a field alone in its row.
    if (auto* caption = qobject_cast<QLabel*>(form->labelForField(row))) caption->setBuddy(edit);
  } else {
    form->addRow(label, edit);
  }
  if (variables) OfferVariables(edit);
  texts_.push_back({edit, field});
  // textEdited comes only from the user's typing, not from setText, so ShowFields does not set off
  // a write.
  connect(edit, &QLineEdit::textEdited, this, [this, edit, field](const QString& text) {
    Builder().SetText(field, C(text));
    // The code page cannot hold every character that can be typed, so the edit is compared with
    // what the engine really holds after the conversion.
    ShowHeldText(edit, Builder().Engine().*field);
  });
  return edit;
}

QPlainTextEdit* SiteBuilderTab::AddList(QBoxLayout* layout, const char* name,
                                        std::vector<std::string> SiteEngine::*field) {
  auto* memo = new QPlainTextEdit;
  memo->setObjectName(name);
  layout->addWidget(memo);
  lists_.push_back({memo, field});
  // textChanged also fires when the program sets the text, which is why ShowFields blocks the
  // memo's signals while filling it. The same holds for the scripts.
  connect(memo, &QPlainTextEdit::textChanged, this,
          [this, memo, field] { Builder().SetLines(field, SplitLines(C(memo->toPlainText()))); });
  return memo;
}

QPlainTextEdit* SiteBuilderTab::AddScript(QBoxLayout* layout, const char* name, ScriptKind kind) {
  auto* memo = new QPlainTextEdit;
  memo->setObjectName(name);
  layout->addWidget(memo);
  OfferVariables(memo);
  scripts_.push_back({memo, kind});
  connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, kind] {
    Builder().SetScript(kind, ScriptFromEditorText(C(memo->toPlainText())));
  });
  return memo;
}

QCheckBox* SiteBuilderTab::AddCheck(QBoxLayout* layout, const char* name, const QString& caption,
                                    bool SiteEngine::*field) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(name);
  layout->addWidget(box);
  checks_.push_back({box, field});
  // clicked, unlike toggled, is not emitted by setChecked, so ShowFields can tick boxes without
  // coming back here.
  connect(box, &QCheckBox::clicked, this, [this, field](bool checked) {
    // SetSwitch stores the value and returns which editors are now in use, so one click updates
    // both the engine and the enabled controls.
    ShowStates(Builder().SetSwitch(field, checked));
    ShowFields();  // unticking the zip box changes the added-text choice
  });
  return box;
}

// The two lists run in step: captions needs at least as many entries as names. The third button,
// for instance, gets id 3; id 0 belongs to no button, so ShowChoice then leaves the group
// unchecked.
QButtonGroup* SiteBuilderTab::AddRadios(QBoxLayout* layout, const std::vector<const char*>& names,
                                        const std::vector<const char*>& captions) {
  auto* group = new QButtonGroup(this);
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* radio = new QRadioButton(tr(captions[i]));
    radio->setObjectName(names[i]);
    layout->addWidget(radio);
    group->addButton(radio, static_cast<int>(i) + 1);  // ids are the stored values
  }
  return group;
}

QPushButton* SiteBuilderTab::AddButton(QBoxLayout* layout, const char* name,
                                       const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  layout->addWidget(button);
  return button;
}

void SiteBuilderTab::OfferScriptCheck(QPushButton* button, QPlainTextEdit* memo) {
  connect(button, &QPushButton::clicked, this,
          [this, memo] { emit ScriptCheckWanted(memo->toPlainText()); });
}

void SiteBuilderTab::OfferDefaultScript(QPushButton* button, DefaultScript which) {
  connect(button, &QPushButton::clicked, this, [this, which] { emit DefaultScriptWanted(which); });
}

// The single item "Variable List" replaces the field's usual context menu.
void SiteBuilderTab::OfferVariables(QWidget* field) {
  // A single action is shared by the fields, so its text and its handler need to be set only once.
  field->addAction(variableList_);
  field->setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool SiteBuilderTab::eventFilter(QObject* watched, QEvent* event) {
  // HTTP scripts are typed as one line.
  if (event->type() == QEvent::KeyPress &&
      (watched == EB_HTTPNewScriptMemo || watched == EB_HTTPUpdateScriptMemo)) {
    // Return is the main key and Enter the keypad's. Returning true ends the event here, so
    // neither puts a line break into these two memos.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Brings the whole tab in line with the builder. The commands call it after any change that may
// have put another engine in place.
void SiteBuilderTab::Refresh() {
  {
    const QSignalBlocker block(EB_SiteNameCombo);
    QStringList sites;
    for (const auto& site : Builder().Sites()) sites << Q(site);
    QStringList shown;
    for (int i = 0; i < EB_SiteNameCombo->count(); ++i) shown << EB_SiteNameCombo->itemText(i);
    // The list is refilled only when the names differ; the selection is set afterwards in either
    // case, because clearing and filling move the index.
    if (shown != sites) {
      EB_SiteNameCombo->clear();
      EB_SiteNameCombo->addItems(sites);
    }
    EB_SiteNameCombo->setCurrentIndex(Builder().Selection());
  }
  ShowFields();
  ShowStates(Builder().States());
  ShowAccount();
  ContributeBtn->setVisible(Builder().ContributeShown());
}

// Fills the account fields from the stored accounts, once for each site shown. accountShownFor_
// remembers that site; clearing it forces a new read, as saving and removing do.
void SiteBuilderTab::ShowAccount() {
  const std::string& site = Builder().Engine().name;
  // Typing in the fields is kept until another site is shown.
  if (site == accountShownFor_) return;
  accountShownFor_ = site;
  std::optional<SiteAccount> account;
  QString problem;
  try {
    // A store that cannot be read must not keep the tab from opening: the error goes into the
    // tooltip, the fields stay empty and the placeholder says so.
    account = ws_.Config().Accounts().Find(site);
  } catch (const std::exception& error) {
    problem = Q(error.what());
  }
  EB_AccountUserEdit->setText(account ? Q(account->user) : QString());
  EB_AccountPasswordEdit->clear();
  EB_AccountPasswordEdit->setPlaceholderText(!problem.isEmpty() ? tr("(cannot be read)")
                                             : account && account->hasPassword
                                                 ? tr("(set; type to change)")
                                                 : QString());
  // With no problem the text is empty, which also removes the tooltip left by an earlier error.
  EB_AccountUserEdit->setToolTip(problem);
}

void SiteBuilderTab::EB_AccountSaveBtnClick() {
  const std::string site = Builder().Engine().name;
  if (site.empty()) return;
  std::string password = C(EB_AccountPasswordEdit->text());
  const bool saved = TellFailure(ws_.Prompts(), [&] {
    // An empty password box is passed as nullopt rather than as an empty password, so "nothing
    // typed" can be told from a new one.
    ws_.Config().Accounts().Set(
        site, C(EB_AccountUserEdit->text()),
        password.empty() ? std::nullopt : std::optional<std::string>(password));
  });
  // Wiped before the result is looked at, so the local copy is cleared after a failure too.
  WipeSecret(password);
  // After a failure the fields keep what was typed, and no Saved signal goes out.
  if (!saved) return;
  accountShownFor_.clear();
  ShowAccount();
  emit Saved(tr("your account at %1").arg(Q(site)));
}

void SiteBuilderTab::EB_AccountRemoveBtnClick() {
  const std::string site = Builder().Engine().name;
  if (site.empty()) return;
  if (ws_.Prompts().ConfirmDelete(C(tr("Remove your account at %1?").arg(Q(site)))) != Answer::Yes)
    return;
  (void)TellFailure(ws_.Prompts(), [&] { (void)ws_.Config().Accounts().Remove(site); });
  // The account is read again even when the removal failed, so the fields show what is really
  // stored.
  accountShownFor_.clear();
  ShowAccount();
}

// Only what differs is set, so a field being typed in keeps its caret.
void SiteBuilderTab::ShowFields() {
  const SiteEngine& engine = Builder().Engine();
  for (const auto& b : texts_) {
    // Compared in the code page, the form in which the engine keeps its text.
    if (C(b.edit->text()) == engine.*b.field) continue;
    const QSignalBlocker block(b.edit);
    b.edit->setText(Q(engine.*b.field));
  }
  for (const auto& b : lists_) {
    if (SplitLines(C(b.memo->toPlainText())) == engine.*b.field) continue;
    // Without the blocker, setPlainText would fire textChanged and send the text just shown back
    // to the builder.
    const QSignalBlocker block(b.memo);
    b.memo->setPlainText(ListToEditor(engine.*b.field));
  }
  for (const auto& b : scripts_) {
    const std::string& script = engine.Script(b.kind);
    const QString text = b.memo->toPlainText();
    // The memo is left alone if it shows the script exactly, or if its text converts back to the
    // same script. The second test keeps the user's own layout and caret while typing.
    if (text == ScriptToEditor(script) || ScriptFromEditorText(C(text)) == script) continue;
    const QSignalBlocker block(b.memo);
    b.memo->setPlainText(ScriptToEditor(script));
  }
  for (const auto& b : checks_) b.box->setChecked(engine.*b.field);
  ShowChoice(siteType_, engine.SITE_TYPE);
  ShowChoice(siteSystem_, engine.SITE_SYSTEM);
  ShowChoice(method_, engine.HTTP_POST_TYPE);
  ShowChoice(addedText_, static_cast<int>(engine.addedText));
  ShowChoice(byteFormat_, engine.BYTE_FORMAT);
}

// Only enables and disables; the values of disabled controls stay in the engine and on the screen.
void SiteBuilderTab::ShowStates(const SiteBuilderStates& states) {
  EB_Cat1Memo->setEnabled(states.cat1Editor);
  EB_Cat2Memo->setEnabled(states.cat2Editor);
  EB_HTTPNewScriptMemo->setEnabled(states.httpScripts);
  EB_HTTPUpdateScriptMemo->setEnabled(states.httpScripts);
  EB_HTTPLoginScriptMemo->setEnabled(states.httpScripts);
  for (QWidget* control : ftpControls_) control->setEnabled(states.ftpDetails);
  for (QWidget* control : emailControls_) control->setEnabled(states.emailDetails);
}

void SiteBuilderTab::EB_SiteNameComboChange(int index) {
  {
    const BusyCursor wait;
    Builder().SelectSite(index);
  }
  // The box is set from the builder's own selection again, so it shows the site that is really
  // current even if that is not the one picked.
  Refresh();
}

void SiteBuilderTab::EB_AddNewSiteBtnClick() {
  Builder().AddNewSite();
  Refresh();
}

void SiteBuilderTab::ContributeBtnClick() {
  bool saved = false;
  {
    // The inner block ends the busy cursor before the dialog opens.
    const BusyCursor wait;
    saved = ws_.Contribution().Prepare();
  }
  if (saved) {
    // Declared before the dialog, which uses it, so it is destroyed after the dialog.
    CurlSmtpClient client;
    TContributeFrm dialog(ws_.Contribution(), client, this);
    dialog.exec();
  }
  Refresh();
}

void SiteBuilderTab::EB_UpdateSiteBtnClick() {
  bool saved = false;
  {
    const BusyCursor wait;
    saved = Builder().SaveSite();
  }
  Refresh();
  // Sent after Refresh and only on success, with the name the engine has once it is saved.
  if (saved) emit Saved(tr("the site %1").arg(Q(Builder().Engine().name)));
}

void SiteBuilderTab::EB_DeleteSiteBtnClick() {
  Builder().DeleteSite();
  Refresh();
}

void SiteBuilderTab::EB_MatchUpFieldsClick() {
  // The optional lets the dialog be built under the busy cursor and still live after that block,
  // for exec() and for reading its words.
  std::optional<TMatchUpFrm> dialog;
  {
    const BusyCursor wait;
    dialog.emplace(Builder().TranslationsForDialog(), this);
  }
  // No Cancel: the boxes are taken however the dialog was closed.
  dialog->exec();
  Builder().SetTranslations(dialog->Words());
}

}  // namespace tavrisk::gui
