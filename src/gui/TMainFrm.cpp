#include "gui/TMainFrm.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

#include "common/product.hpp"
#include "common/prompter.hpp"
#include "gui/hint_switch.hpp"
#include "gui/key_filter.hpp"
#include "gui/qt_run_dialogs.hpp"
#include "gui/qt_text.hpp"
#include "gui/site_builder_tab.hpp"
#include "gui/sites_tab.hpp"
#include "gui/submit_tab.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
constexpr int kAppInfoTab = 0;
constexpr int kCompanyPage = 3;

MainTab TabAt(int index) {
  switch (index) {
    case 1:
      return MainTab::Sites;
    case 2:
      return MainTab::Submit;
    case 3:
      return MainTab::SiteBuilder;
    default:
      return MainTab::AppInfo;
  }
}

int IndexOf(MainTab tab) {
  return static_cast<int>(tab);
}

QTabWidget* NewPages(QWidget* parent, const char* name) {
  auto* pages = new QTabWidget(parent);
  pages->setObjectName(name);
  return pages;
}

QWidget* NewPage(const char* name) {
  auto* page = new QWidget;
  page->setObjectName(name);
  return page;
}

// A tall page scrolls rather than making the window taller than a small screen.
QWidget* Scrolling(QWidget* page, const QString& caption) {
  auto* scroll = new QScrollArea;
  scroll->setObjectName(page->objectName() + QStringLiteral("Scroll"));
  scroll->setAccessibleName(caption);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(page);
  return scroll;
}

// The page a tab shows: the one inside when it scrolls.
QWidget* PageShown(QWidget* tab) {
  auto* scroll = qobject_cast<QScrollArea*>(tab);
  return scroll && scroll->widget() ? scroll->widget() : tab;
}
}  // namespace

TMainFrm::TMainFrm(Workspace& workspace, QWidget* parent)
    : QMainWindow(parent),
      ws_(workspace),
      keys_(new KeyFilterObject(this)),
      hints_(new HintSwitch(this)) {
  QApplication::instance()->installEventFilter(hints_);
  setObjectName("TMainFrm");
  setWindowTitle(QString::fromLatin1(kProductTitle) + u"[*]"_s);
  statusBar()->setObjectName("StatusBar");
  BuildMenus();
  BuildTabs();
  BuildToolMenus();
  BuildPadMenu();
  resize(900, 680);
  RestoreWindowState();
  // The changes come from every page and from the core's own steps: the mark follows them
  // within a fifth of a second.
  auto* unsaved = new QTimer(this);
  connect(unsaved, &QTimer::timeout, this, &TMainFrm::ShowUnsaved);
  unsaved->start(200);
}

void TMainFrm::ShowUnsaved() {
  setWindowModified(ws_.Flags().Any());
}

void TMainFrm::ShowApplicationSaved() {
  const ChangeFlags& flags = ws_.Flags();
  if (!flags.AppChanged && !flags.CompanyChanged) ShowSaved(Q(ws_.Profiles().App().NAME));
}

void TMainFrm::ShowSaved(const QString& what) {
  statusBar()->showMessage(tr("Saved %1").arg(what));
  ShowUnsaved();
}

namespace {
// The keys of the window's state in the per-user store.
constexpr const char* kGeometryKey = "MainWindow";
constexpr const char* kPageKey = "MainPage";
constexpr const char* kColumnsKey = "SiteGridColumns";

QByteArray Unpacked(const std::string& kept) {
  return QByteArray::fromBase64(QByteArray::fromStdString(kept));
}

std::string Packed(const QByteArray& state) {
  return state.toBase64().toStdString();
}

// A page index kept from an earlier start, when it still names a page; -1 when none.
int KeptPage(const QTabWidget* pages, const std::string& kept) {
  bool number = false;
  const int page = QString::fromStdString(kept).toInt(&number);
  return number && page >= 0 && page < pages->count() ? page : -1;
}
}  // namespace

void TMainFrm::RestoreWindowState() {
  if (const QByteArray geometry = Unpacked(ws_.WindowState(kGeometryKey)); !geometry.isEmpty())
    restoreGeometry(geometry);
  if (const QByteArray columns = Unpacked(ws_.WindowState(kColumnsKey)); !columns.isEmpty())
    sites_->RestoreColumnState(columns);
}

void TMainFrm::KeepWindowState() {
  const std::string problem = ws_.RememberWindowState({
      {kGeometryKey, Packed(saveGeometry())},
      {kColumnsKey, Packed(sites_->ColumnState())},
      {kPageKey, std::to_string(PageControl1->currentIndex())},
  });
  // Not worth a question at the close: the next start opens as a new window.
  if (!problem.empty()) qWarning("The window's state was not kept: %s", problem.c_str());
}

TMainFrm::~TMainFrm() = default;

void TMainFrm::BuildMenus() {
  QMenu* file = File1 = menuBar()->addMenu(tr("&File"));
  file->setObjectName("File1");
  QAction* save = file->addAction(tr("&Save"));
  save->setObjectName("Mnu_Save");
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(save, &QAction::triggered, this, &TMainFrm::Mnu_SaveClick);
  file->addSeparator();
  QAction* settings = file->addAction(tr("&Settings..."));
  settings->setObjectName("Mnu_Settings");
  connect(settings, &QAction::triggered, this, &TMainFrm::Mnu_SettingsClick);
  QAction* testMail = file->addAction(tr("Send &Test Mail..."));
  testMail->setObjectName("Mnu_TestMail");
  connect(testMail, &QAction::triggered, this, &TMainFrm::Mnu_TestMailClick);
  AddUpdateMenuItem(file);
  QAction* dataFolder = file->addAction(tr("Open &Data Folder"));
  dataFolder->setObjectName("Mnu_OpenDataFolder");
  connect(dataFolder, &QAction::triggered, this, [this] {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(ws_.Paths().program.c_str())));
  });
  file->addSeparator();
  QAction* exit = exitpd = file->addAction(tr("E&xit"));
  exit->setObjectName("exitpd");
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* help = Help2 = menuBar()->addMenu(tr("&Help"));
  help->setObjectName("Help2");
  // F1 is the window's context help, which opens these contents outside the pages with a
  // topic; the entry shows the key.
  QAction* helpItem = help->addAction(tr("&Help\tF1"));
  helpItem->setObjectName("Help1");
  connect(helpItem, &QAction::triggered, this, &TMainFrm::Help1Click);
  const struct {
    const char* name;
    QString caption;
    HelpTopic topic;
  } pages[] = {
      {"Mnu_GettingStarted", tr("&Getting Started"), HelpTopic::GettingStarted},
      {"Mnu_HelpPreview", tr("The &Preview"), HelpTopic::Preview},
      {"Mnu_HelpSecurity", tr("&Security Settings"), HelpTopic::Security},
      {"Mnu_HelpColumns", tr("The &Columns of the Site List"), HelpTopic::SiteListColumns},
  };
  for (const auto& page : pages) {
    QAction* item = help->addAction(page.caption);
    item->setObjectName(page.name);
    connect(item, &QAction::triggered, this, [this, topic = page.topic] { OpenHelpPage(topic); });
  }
}

void TMainFrm::BuildTabs() {
  PageControl1 = NewPages(this, "PageControl1");
  PageControl1->setAccessibleName(tr("Main pages"));
  setCentralWidget(PageControl1);

  auto* appInfo = NewPage("AppInfoSheet");
  AppInfoPages = NewPages(appInfo, "AppInfoPages");
  AppInfoPages->setAccessibleName(tr("Application pages"));
  (new QVBoxLayout(appInfo))->addWidget(AppInfoPages);
  AppInfoPages->addTab(Scrolling(BuildGeneralPage(), tr("General")), tr("General"));
  AppInfoPages->addTab(Scrolling(BuildLocationsPage(), tr("Locations")), tr("Locations"));
  AppInfoPages->addTab(BuildDescriptionPage(), tr("Description"));
  AppInfoPages->addTab(BuildCompanyPage(), tr("Company Information"));
  PageControl1->addTab(appInfo, tr("App Info"));

  sites_ = new SitesTab(ws_, keys_);
  sites_->setObjectName("SitesSheet");
  connect(sites_, &SitesTab::SG_PopUp_GoToSiteBuilderClick, this,
          &TMainFrm::SG_PopUp_GoToSiteBuilderClick);
  connect(sites_, &SitesTab::Saved, this, &TMainFrm::ShowSaved);
  PageControl1->addTab(sites_, tr("Sites"));
  submit_ = new SubmitTab(
      ws_, std::make_unique<QtRunDialogs>(
               this, [this] { return OpenSettings(); }, [this] { ShowSimtelPasswordDialog(); }));
  connect(submit_, &SubmitTab::RunningChanged, this, &TMainFrm::RunLocked);
  connect(submit_, &SubmitTab::RunFinished, this, &TMainFrm::RunFinished);
  connect(submit_, &SubmitTab::SitesTabWanted, this, &TMainFrm::ShowSitesPage);
  connect(submit_, &SubmitTab::exitbClick, this, &QWidget::close);
  PageControl1->addTab(submit_, tr("Submit"));

  SiteBuilderSheet = new SiteBuilderTab(ws_);
  SiteBuilderPages = SiteBuilderSheet->Pages();
  connect(SiteBuilderSheet, &SiteBuilderTab::Saved, this, &TMainFrm::ShowSaved);
  SiteBuilderPages->setAccessibleName(tr("Site Builder pages"));
  pageSaveButtons_[sites_] = sites_->SaveButton();
  pageSaveButtons_[SiteBuilderSheet] = SiteBuilderSheet->SaveButton();
  PageControl1->addTab(SiteBuilderSheet, tr("Site Builder"));

  connect(PageControl1, &QTabWidget::currentChanged, this, &TMainFrm::PageControl1Change);
}

void TMainFrm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  ws_.ShowFirstTime();
  hints_->SetEnabled(ws_.Config().Values().ShowHints);
  {
    const QSignalBlocker block(PageControl1);
    PageControl1->setCurrentIndex(kAppInfoTab);
    currentTab_ = kAppInfoTab;
  }
  AppInfoPages->setCurrentIndex(kCompanyPage);
  RefreshAll();
  // The page the user left last time, entered as a click on its tab would, unless entering it
  // would ask for what the home lacks: a home without a company opens where it is entered,
  // and the Sites tab needs an application too.
  const int kept = KeptPage(PageControl1, ws_.WindowState(kPageKey));
  const bool hasCompany = !ws_.Profiles().Company().CONAME.empty();
  const bool hasApp = !ws_.Profiles().App().NAME.empty();
  if (kept >= 0 && hasCompany && (TabAt(kept) != MainTab::Sites || hasApp))
    PageControl1->setCurrentIndex(kept);
  emit FirstShown();
}

void TMainFrm::closeEvent(QCloseEvent* event) {
  // The window goes only after the run has returned: a run on the stack still uses it.
  if (submit_->Submitting()) {
    event->ignore();
    if (!ws_.Running() || closeAfterRun_) return;
    closeAfterRun_ = ws_.Run().Cancel();
    return;
  }
  if (!ws_.ConfirmClose()) {
    event->ignore();
    return;
  }
  (void)ws_.Close();  // a Simtel password that could not be written was shown
  KeepWindowState();
  event->accept();
}

void TMainFrm::BringToFront() {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void TMainFrm::RefreshAll() {
  ShowUnsaved();
  RefreshLists();
  RefreshCompany();
  RefreshApp();
  sites_->Refresh();
  submit_->Refresh();
  SiteBuilderSheet->Refresh();
}

void TMainFrm::PageControl1Change(int index) {
  if (index == currentTab_) return;
  // The page the user clicked is not drawn until it may be shown: the tab goes back at once,
  // before any message, and comes to the front once the checks let it.
  {
    const QSignalBlocker block(PageControl1);
    PageControl1->setCurrentIndex(currentTab_);
  }
  if (!ws_.MayLeaveTab()) return;
  const TabChangeOutcome outcome =
      ws_.EnterTab(TabAt(index), [this, index](const TabChangeOutcome& arrived) {
        ShowTab(arrived.switchTo ? IndexOf(*arrived.switchTo) : index, arrived.showPage);
      });
  RefreshAll();
  if (outcome.focusSiteList) sites_->FocusGrid();
}

void TMainFrm::ShowTab(int index, std::optional<AppInfoPage> page) {
  const QSignalBlocker block(PageControl1);
  currentTab_ = index;
  PageControl1->setCurrentIndex(index);
  if (page) AppInfoPages->setCurrentIndex(static_cast<int>(*page));
}

void TMainFrm::Mnu_SaveClick() {
  QWidget* page = PageControl1->currentIndex() == kAppInfoTab
                      ? PageShown(AppInfoPages->currentWidget())
                      : PageControl1->currentWidget();
  // A button that is disabled (during a run, say) is not pressed by its key either.
  if (QPushButton* button = pageSaveButtons_.value(page); button && button->isEnabled())
    button->click();
}

void TMainFrm::Help1Click() {
  OpenHelpPage(std::nullopt);
}

void TMainFrm::OpenHelpPage(std::optional<HelpTopic> topic) {
  if (const auto file = ws_.HelpFile(topic))
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file->c_str())));
}

}  // namespace tavrisk::gui
