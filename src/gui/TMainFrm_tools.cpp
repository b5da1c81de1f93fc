// The main window's script tools, reports and help: the File menu's reports and default
// scripts, the Tools menu, the Help menu's pages and About box, F1 on every page, and the
// Site Builder's and Submit tab's buttons that reach them.

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>

#include "common/web_address.hpp"
#include "engines/tools/script_check.hpp"
#include "gui/TAboutBox.hpp"
#include "gui/TDefaultScriptFrm.hpp"
#include "gui/TEngineCheckFrm.hpp"
#include "gui/TMainFrm.hpp"
#include "gui/TReportsListFrm.hpp"
#include "gui/TScriptCheckFrm.hpp"
#include "gui/TVarsForm.hpp"
#include "gui/print_log.hpp"
#include "gui/qt_text.hpp"
#include "gui/run_lamp.hpp"
#include "gui/site_builder_tab.hpp"
#include "gui/sites_tab.hpp"
#include "gui/submit_tab.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// The key under which SetTopic and TopicOf meet; a widget without it counts as having no topic of
// its own.
constexpr const char* kHelpTopicProperty = "helpTopic";

// Stores the topic as an int, which TopicOf casts back, so the enum needs no registration with
// Qt's meta-type system.
void SetTopic(QWidget* page, HelpTopic topic) {
  page->setProperty(kHelpTopicProperty, static_cast<int>(topic));
}

// The topic of the page holding the widget; none outside the pages.
std::optional<HelpTopic> TopicOf(const QWidget* widget) {
  // Climbs from the widget to its parents and stops at the first one that carries a topic. With
  // the focus in a field on the second application page, the field has none, so the walk goes up
  // to that page and finds HelpTopic::Locations. A null widget skips the loop.
  for (; widget; widget = widget->parentWidget()) {
    const QVariant topic = widget->property(kHelpTopicProperty);
    if (topic.isValid()) return static_cast<HelpTopic>(topic.toInt());
  }
  return std::nullopt;
}
}  // namespace

// Needs File1, exitpd, Help2, the page widgets and the three tabs to exist already, since it
// inserts into them or marks them. It also sets Mnu_Reports, which BuildPadMenu uses as the item
// to insert before, so it has to run ahead of that method.
void TMainFrm::BuildToolMenus() {
  // File: the report browser and the default scripts, before "Exit".
  QAction* exit = exitpd;
  QAction* reports = Mnu_Reports = new QAction(tr("&View Reports"), File1);
  reports->setObjectName("Mnu_Reports");
  connect(reports, &QAction::triggered, this, &TMainFrm::Mnu_ReportsClick);
  // Each insertion goes directly before "Exit", so the items stand in the order of these calls:
  // reports, FTP script, e-mail scripts, separator, "Exit".
  File1->insertAction(exit, reports);
  QAction* ftpDefault = new QAction(tr("Default FTP Script"), File1);
  ftpDefault->setObjectName("Mnu_DefaultFTPScript");
  // triggered passes a checked flag, not a script kind, so a lambda supplies the kind for each of
  // the three default script items.
  connect(ftpDefault, &QAction::triggered, this,
          [this] { Mnu_DefaultScriptClick(DefaultScript::Ftp); });
  File1->insertAction(exit, ftpDefault);
  auto* mails = new QMenu(tr("Default Email Scripts"), File1);
  mails->setObjectName("Mnu_DefaultEMAILScript");
  QAction* mailNew = mails->addAction(tr("New"));
  mailNew->setObjectName("Mnu_DefaultEMAILScript_NEW");
  connect(mailNew, &QAction::triggered, this,
          [this] { Mnu_DefaultScriptClick(DefaultScript::EmailNew); });
  QAction* mailUpdate = mails->addAction(tr("Update"));
  mailUpdate->setObjectName("Mnu_DefaultEMAILScript_Update");
  connect(mailUpdate, &QAction::triggered, this,
          [this] { Mnu_DefaultScriptClick(DefaultScript::EmailUpdate); });
  File1->insertMenu(exit, mails);
  File1->insertSeparator(exit);

  // Tools: the engine checker, which otherwise hides behind the About box's tiny button.
  Tools1 = new QMenu(tr("&Tools"), this);
  Tools1->setObjectName("Tools1");
  QAction* checker = Tools1->addAction(tr("Engine Checker..."));
  checker->setObjectName("Mnu_EngineChecker");
  connect(checker, &QAction::triggered, this, &TMainFrm::GoMassChangeClick);
  QAction* listings = Tools1->addAction(tr("Check Listings..."));
  listings->setObjectName("Mnu_CheckListings");
  listings->setToolTip(
      tr("Look at each marked or posted site's listing page for this application"));
  connect(listings, &QAction::triggered, this, &TMainFrm::Mnu_CheckListingsClick);
  // Inserting before Help's own menu action keeps Help the last of the two. RunLocked disables the
  // items of Tools1 as well, so an item added to this menu is locked during a run.
  menuBar()->insertMenu(Help2->menuAction(), Tools1);

  // Help: the two home pages and the About box.
  QAction* product = Help2->addAction(tr("Tavrisk Home Page"));
  product->setObjectName("Mnu_TavriskHome");
  connect(product, &QAction::triggered, this,
          [this] { OpenWebPage(ws_.Config().Values().TavriskHomePage); });
  QAction* maker = Help2->addAction(tr("Halvenor Home Page"));
  maker->setObjectName("Mnu_HalvenorHome");
  connect(maker, &QAction::triggered, this,
          [this] { OpenWebPage(ws_.Config().Values().HalvenorHomePage); });
  Help2->addSeparator();
  QAction* about = Help2->addAction(tr("&About"));
  about->setObjectName("About1");
  connect(about, &QAction::triggered, this, &TMainFrm::About1Click);

  // F1 opens the topic of the page the focus is on.
  auto* contextHelp = new QAction(tr("Context Help"), this);
  contextHelp->setObjectName("ContextHelp");
  contextHelp->setShortcut(QKeySequence::HelpContents);
  contextHelp->setShortcutContext(Qt::WindowShortcut);
  // The action belongs to the window and to no menu, so RunLocked leaves it alone and F1 still
  // works during a run.
  addAction(contextHelp);
  connect(contextHelp, &QAction::triggered, this, &TMainFrm::ContextHelpClick);
  const HelpTopic appPages[] = {HelpTopic::General, HelpTopic::Locations, HelpTopic::Description,
                                HelpTopic::CompanyInformation};
  // The topics are matched to pages by position, so reordering the tabs means reordering the
  // array: index 2 gets HelpTopic::Description. The count check guards against fewer pages than
  // topics and the 4 against reading past the array. A fifth page would get no topic of its own.
  for (int i = 0; i < AppInfoPages->count() && i < 4; ++i)
    SetTopic(AppInfoPages->widget(i), appPages[i]);
  SetTopic(sites_, HelpTopic::SitesAndSettings);
  SetTopic(submit_, HelpTopic::Submit);
  const HelpTopic builderPages[] = {HelpTopic::SiteDetails, HelpTopic::SiteHttpPost,
                                    HelpTopic::SiteFtpUpload, HelpTopic::SiteEmail};
  // Matched by position and bounded twice, like the application pages above.
  for (int i = 0; i < SiteBuilderPages->count() && i < 4; ++i)
    SetTopic(SiteBuilderPages->widget(i), builderPages[i]);

  WireScriptTools();

  // Submit tab: "View Reports" is the File menu's item; "Print Log" prints the run log.
  QPushButton* view = submit_->ViewReportButton();
  view->setToolTip(tr("View Submission reports with your default web browser."));
  connect(view, &QPushButton::clicked, this, &TMainFrm::Mnu_ReportsClick);
  QPushButton* print = submit_->PrintButton();
  print->setToolTip(tr("Print the current log to your printer."));
  connect(print, &QPushButton::clicked, this, &TMainFrm::printClick);
  submit_->RunLog()->setAccessibleName(tr("Run log"));
  submit_->TransferList()->setAccessibleName(tr("Transfer log"));
  const auto lamps = submit_->Lamps();
  const QString steps[] = {tr("FTP upload"), tr("HTTP post"), tr("e-mail")};
  // steps has three texts, so Lamps() must give no more than three, in the order FTP, HTTP,
  // e-mail.
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    lamps[i]->setToolTip(
        tr("%1: blinks while the step runs for the site being posted, then stays lit")
            .arg(steps[i]));
  }
}

// The Site Builder's "Test Script" and "Default Script" buttons and the script fields'
// "Variable List" item.
void TMainFrm::WireScriptTools() {
  connect(SiteBuilderSheet, &SiteBuilderTab::ScriptCheckWanted, this, &TMainFrm::ScriptCheckClick);
  connect(SiteBuilderSheet, &SiteBuilderTab::DefaultScriptWanted, this,
          &TMainFrm::Eb_ScriptDefaultBtnClick);
  // The action is the tab's own; only what it triggers is decided here.
  connect(SiteBuilderSheet->VariableListAction(), &QAction::triggered, this,
          &TMainFrm::ShowVariables);
}

void TMainFrm::ScriptCheckClick(const QString& script) {
  // The check is finished before the dialog opens; the dialog only receives its text.
  TScriptCheckFrm dialog(ScriptCheckText(ws_.Engines(), C(script)), this);
  dialog.exec();
}

void TMainFrm::Eb_ScriptDefaultBtnClick(DefaultScript which) {
  // The tab is redrawn only when CopyDefaultScript reports success, so otherwise the fields stay
  // as they are.
  if (CopyDefaultScript(ws_.Builder(), ws_.Paths(), which, ws_.Prompts()))
    SiteBuilderSheet->Refresh();
}

void TMainFrm::Mnu_DefaultScriptClick(DefaultScript which) {
  TDefaultScriptFrm dialog(ws_.Paths(), which, ws_.Prompts(), this);
  dialog.exec();
}

TVarsForm* TMainFrm::Variables() {
  // Made at the first request and then reused, so there is one variable list per main window. The
  // main window is its parent and deletes it.
  if (!varsForm_) varsForm_ = new TVarsForm(this);
  return varsForm_;
}

void TMainFrm::ShowVariables() {
  Variables()->show();
  // show() does nothing for a list that is already open, so raise() brings it forward from behind
  // other windows.
  Variables()->raise();
}

void TMainFrm::Mnu_ReportsClick() {
  ShowSubmissionReports(ws_.Paths().reports, ws_.Paths().HistoryFile(), ws_.Prompts(), this);
}

void TMainFrm::printClick() {
  // The lines come from the run itself, not from the log widget, which only lends its font.
  PrintLog(ws_.Run().RunLogLines(), submit_->RunLog()->font(), ws_.Prompts(), this);
}

void TMainFrm::GoMassChangeClick() {
  {
    // The inner block destroys the checker before the shown site is loaded again.
    TEngineCheckFrm checker(ws_.Engines(), ws_.Prompts(), this);
    checker.exec();
  }
  // The checker may have rewritten the shown site's scripts.
  if (ws_.Builder().ReloadShownSiteUnlessEdited()) SiteBuilderSheet->Refresh();
}

void TMainFrm::About1Click() {
  // Carries the answer out of the block, because the About box is destroyed at its end. The engine
  // checker then opens with the box gone instead of on top of it.
  bool checkerWanted = false;
  {
    TAboutBox about([this] { OpenWebPage(ws_.Config().Values().HalvenorHomePage); },
                    QFile::decodeName(ws_.Paths().program.c_str()), this);
    about.exec();
    checkerWanted = about.EngineCheckerWanted();
  }
  if (checkerWanted) GoMassChangeClick();
}

void TMainFrm::OpenWebPage(const std::string& address) {
  const auto url = WebAddressToOpen(address);
  // The order of the test matters: without a usable address, openUrl is not reached and the empty
  // optional is not dereferenced. Both failures show the same message, naming the address as it
  // was given.
  if (!url || !QDesktopServices::openUrl(QUrl(Q(*url))))
    ws_.Prompts().Error(CannotOpenMessage(address));
}

void TMainFrm::ContextHelpClick() {
  // With no focused widget, TopicOf gets null and OpenHelp is called without a topic.
  OpenHelp(TopicOf(focusWidget()));
}

void TMainFrm::OpenHelp(std::optional<HelpTopic> topic) {
  // Without a help file nothing opens and no message is shown. The path is in the file system's
  // encoding, hence decodeName rather than a plain text conversion.
  if (const auto page = ws_.HelpFile(topic))
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(page->c_str())));
}

// Gives another window its own F1, since the main window's shortcut does not fire while a modal
// dialog is active; OpenSettings uses it. The action is a child of that window and goes with it,
// which also ends the connection. The topic is captured by value because the parameter is gone by
// the time F1 is pressed.
void TMainFrm::OfferHelp(QWidget* window, HelpTopic topic) {
  auto* help = new QAction(window);
  help->setObjectName("ContextHelp");
  help->setShortcut(QKeySequence::HelpContents);
  help->setShortcutContext(Qt::WindowShortcut);
  window->addAction(help);
  connect(help, &QAction::triggered, this, [this, topic] { OpenHelp(topic); });
}

}  // namespace tavrisk::gui
