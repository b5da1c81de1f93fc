/*
 * Builds the site list page and keeps three things in step: the core's selected row, the grid's
 * current row and the editing controls below the grid. A user's edit goes to the core's SiteList
 * first, then the model is told, and the controls are read back where the change can alter them.
 * Row numbers come in two kinds, the grid's (filtered and sorted) and the list's, and filter_
 * translates between them before the core is called. The flag selecting_ and signal blockers keep
 * updates made by the code from being taken for the user's. Refresh is the full redraw.
 */
#include "gui/sites_tab.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "app/workspace.hpp"
#include "common/web_address.hpp"
#include "gui/busy_cursor.hpp"
#include "gui/core_texts.hpp"
#include "gui/key_filter.hpp"
#include "gui/qt_text.hpp"
#include "gui/site_grid_filter.hpp"
#include "gui/site_grid_model.hpp"
#include "history/run_history.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// Column widths of Site, Type, Submit, Category1, Category2, H, F, Z, E, Last Post, P. Fixed
// widths keep a long list quick: sizing to the contents would read every row.
constexpr int kColumnWidths[] = {160, 90, 60, 140, 140, 26, 26, 26, 26, 80, 26};

// The category pick lists: the window's colour while there is nothing to pick, the colour of
// a text field when there is. Both come from the palette, so a dark theme stays readable.
void ShowChoice(QComboBox* combo, QLabel* label, const CategoryChoice& choice) {
  // Clearing and refilling pass through an empty box and then the first item as current; the
  // blocker keeps those passing states from being reported.
  const QSignalBlocker block(combo);
  combo->clear();
  for (const std::string& item : choice.items) combo->addItem(Q(item));
  combo->setCurrentIndex(choice.selected);
  combo->setEnabled(choice.enabled);
  label->setEnabled(choice.enabled);
  // The colours are taken from the application's palette, not from the box's own: after a disabled
  // choice the box's Base holds the window colour, and the colour of a text field could not be
  // found there again.
  const QPalette standard = QApplication::palette(combo);
  QPalette palette = standard;
  const QPalette::ColorRole field = choice.enabled ? QPalette::Base : QPalette::Window;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, standard.color(group, field));
    palette.setColor(group, QPalette::Button, standard.color(group, field));
    palette.setColor(group, QPalette::ButtonText, standard.color(group, QPalette::Text));
  }
  combo->setPalette(palette);
}

QPushButton* NewButton(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}
}  // namespace

// filter_ is built on model_, so model_ must be declared before it: members are initialised in the
// order of their declaration. keys may be null; then the category boxes are not watched.
SitesTab::SitesTab(Workspace& workspace, KeyFilterObject* keys, QWidget* parent)
    : QWidget(parent),
      ws_(workspace),
      model_(new SiteGridModel(workspace.SiteList().Rows(), workspace.Time(), this)),
      filter_(new SiteGridFilter(model_, this)),
      keys_(keys) {
  SiteGrid = new QTableView(this);
  SiteGrid->setObjectName("SiteGrid");
  SiteGrid->setAccessibleName(tr("Site list"));
  SiteGrid->setModel(filter_);
  SiteGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SiteGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Shift and Ctrl pick several rows for one change of them all; the editing group shows
  // the current row.
  SiteGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Tab leaves the grid instead of walking its cells, which the tab order set below relies on.
  SiteGrid->setTabKeyNavigation(false);
  SiteGrid->setWordWrap(false);
  SiteGrid->verticalHeader()->hide();
  SiteGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // One height for every row, taken from the font: a text height of 16 gives rows of 22 pixels.
  SiteGrid->verticalHeader()->setDefaultSectionSize(SiteGrid->fontMetrics().height() + 6);
  SiteGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  SiteGrid->horizontalHeader()->setHighlightSections(false);
  // A larger font widens a column to its heading (the Site column takes what is left).
  for (int column = 0; column < static_cast<int>(std::size(kColumnWidths)); ++column)
    SiteGrid->setColumnWidth(
        column,
        std::max(kColumnWidths[column], SiteGrid->horizontalHeader()->sectionSizeHint(column)));
  // Comes after the Interactive mode above, which is set for all columns and would undo the
  // stretch.
  StretchSiteColumn();
  // A click on a heading sorts by that column, again the other way, a third time back to
  // the list's order.
  SiteGrid->horizontalHeader()->setSortIndicatorClearable(true);
  // Turning sorting on sorts at once by the indicator's column, so the indicator is set to none
  // first and the grid opens in the list's order.
  SiteGrid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  SiteGrid->setSortingEnabled(true);
  SiteGrid->setShowGrid(false);
  SiteGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  SiteGrid->installEventFilter(this);
  // setModel gave the grid a new selection model, so this connection must be made after it.
  connect(SiteGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &SitesTab::SiteGridChange);
  connect(SiteGrid, &QAbstractItemView::doubleClicked, this, &SitesTab::AppSiteGoUrlBtnClick);

  BuildMenu();
  connect(SiteGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (!SelectedRowShown()) return;  // the filter shows no row to act on
    SiteGridPopupMenu->popup(SiteGrid->viewport()->mapToGlobal(at));
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildFilterBar());
  layout->addWidget(SiteGrid, 1);
  // Tab goes from the filter to the grid it narrows (type, Tab, then the arrows walk what it
  // found); the filter's two switches come after the grid.
  QWidget* afterGrid = SiteGrid->nextInFocusChain();
  // Each call puts its second widget right behind its first, so the pairs run from front to back.
  setTabOrder(SiteFilterEdit, SiteGrid);
  setTabOrder(SiteGrid, OnlyMarkedChk);
  setTabOrder(OnlyMarkedChk, CategoryNotSetChk);
  // The widget found behind the grid before the chain was changed now follows the switches. It is
  // left alone when it is one of those just placed, whose order the call would break.
  if (afterGrid && afterGrid != OnlyMarkedChk && afterGrid != CategoryNotSetChk &&
      afterGrid != SiteFilterEdit)
    setTabOrder(CategoryNotSetChk, afterGrid);
  auto* below = new QHBoxLayout;
  below->addWidget(BuildGroup(), 1);
  below->addWidget(BuildButtons());
  layout->addLayout(below);
}

QWidget* SitesTab::BuildGroup() {
  GroupBox4 = new QGroupBox(this);
  GroupBox4->setObjectName("GroupBox4");
  auto* grid = new QGridLayout(GroupBox4);

  DoPostCheckBox = new QCheckBox(tr("Submit to this software site as"), GroupBox4);
  DoPostCheckBox->setObjectName("DoPostCheckBox");
  // clicked comes only from the user, unlike toggled, so ShowSiteRow can set the box without
  // changing the row.
  connect(DoPostCheckBox, &QCheckBox::clicked, this, &SitesTab::DoPostCheckBoxClick);
  SubmitNewRadio = new QRadioButton(tr("a NEW first time submission"), GroupBox4);
  SubmitNewRadio->setObjectName("SubmitNewRadio");
  SubmitUpdateRadio = new QRadioButton(tr("an UPDATE to an Existing Listing"), GroupBox4);
  SubmitUpdateRadio->setObjectName("SubmitUpdateRadio");
  // Set before toggled is connected, so the starting state is not written to a row.
  SubmitNewRadio->setChecked(true);
  SubmitNewRadio->installEventFilter(this);
  SubmitUpdateRadio->installEventFilter(this);
  // Both buttons change together; the one turned on reports the user's choice.
  for (QRadioButton* radio : {SubmitNewRadio, SubmitUpdateRadio})
    connect(radio, &QRadioButton::toggled, this, [this](bool on) {
      // A switch fires toggled twice, off for one button and on for the other; acting on the
      // second kind alone writes the row once.
      if (on) SubmitNewRadioClick();
    });
  grid->addWidget(DoPostCheckBox, 0, 0, 1, 3);
  grid->addWidget(SubmitNewRadio, 1, 0, 1, 3);
  grid->addWidget(SubmitUpdateRadio, 2, 0, 1, 3);

  // Makes one pair of label and box and returns both for the members. The width follows 24
  // characters and not the items, so a row with long categories does not shift the layout.
  const auto addCombo = [this, grid](int row, const char* labelName, const QString& caption,
                                     const char* comboName) {
    auto* combo = new QComboBox(GroupBox4);
    combo->setObjectName(comboName);
    combo->setEditable(false);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(24);
    if (keys_) keys_->Watch(combo, KeyFilter::NoKeys);
    auto* label = new QLabel(caption, GroupBox4);
    label->setObjectName(labelName);
    label->setBuddy(combo);
    // Named by its label: without a name a screen reader calls the box by its value.
    combo->setAccessibleName(QString(caption).remove(u':'));
    grid->addWidget(label, row, 0);
    grid->addWidget(combo, row, 1);
    return std::pair{label, combo};
  };
  std::tie(Cat1Label, CatCombo1) = addCombo(3, "Cat1Label", tr("Primary Category:"), "CatCombo1");
  std::tie(Cat2Label, CatCombo2) = addCombo(4, "Cat2Label", tr("Secondary Category:"), "CatCombo2");
  // activated reports only a pick by the user, not the refilling in ShowChoice.
  connect(CatCombo1, &QComboBox::activated, this, &SitesTab::CatCombo1Change);
  connect(CatCombo2, &QComboBox::activated, this, &SitesTab::CatCombo2Change);
  ShowChoice(CatCombo1, Cat1Label, {});
  ShowChoice(CatCombo2, Cat2Label, {});

  auto* up = new QPushButton(style()->standardIcon(QStyle::SP_ArrowUp), QString(), GroupBox4);
  up->setObjectName("SiteGridUpBtn");
  up->setToolTip(tr("Select the previous site (the last after the first)"));
  up->setAccessibleName(tr("Previous site"));
  connect(up, &QPushButton::clicked, this, &SitesTab::SiteGridUpBtnClick);
  auto* down = new QPushButton(style()->standardIcon(QStyle::SP_ArrowDown), QString(), GroupBox4);
  down->setObjectName("SiteGridDownBtn");
  down->setToolTip(tr("Select the next site (the first after the last)"));
  down->setAccessibleName(tr("Next site"));
  connect(down, &QPushButton::clicked, this, &SitesTab::SiteGridDownBtnClick);
  auto* arrows = new QVBoxLayout;
  arrows->addWidget(up);
  arrows->addWidget(down);
  grid->addLayout(arrows, 3, 2, 2, 1);
  grid->setColumnStretch(1, 1);
  return GroupBox4;
}

QWidget* SitesTab::BuildButtons() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  // The captions are only marked for translation in the table; tr in the loop looks them up.
  const struct {
    const char* name;
    const char* caption;
    BulkButton button;
  } bulk[] = {{"AllToNewBtn", QT_TR_NOOP("All \"New\""), BulkButton::AllToNew},
              {"AllToUpdateBtn", QT_TR_NOOP("All \"Update\""), BulkButton::AllToUpdate},
              {"AllToPostBtn", QT_TR_NOOP("All \"Post\""), BulkButton::AllToPost},
              {"AllToNoPostBtn", QT_TR_NOOP("All \"No Post\""), BulkButton::AllToNoPost},
              {"ftponly", QT_TR_NOOP("FTP Only"), BulkButton::FtpOnly}};
  auto* buttons = new QGridLayout;
  int at = 0;
  for (const auto& b : bulk) {
    QPushButton* button = NewButton(b.name, tr(b.caption), panel);
    // The kind of button is copied into the handler, as the loop's b is gone when the click comes.
    connect(button, &QPushButton::clicked, this,
            [this, which = b.button] { GridAllBtnsClick(which); });
    // Two to a row: at from 0 to 4 gives the cells (0,0), (0,1), (1,0), (1,1) and (2,0), and
    // "Selected Rows" takes (2,1) with at 5.
    buttons->addWidget(button, at / 2, at % 2);
    ++at;
  }
  // This call also creates SelectedRowsResultLbl, so it must come before that label is added to
  // the column below.
  buttons->addWidget(BuildSelectedRows(panel), at / 2, at % 2);
  column->addLayout(buttons);

  auto* counts = new QGridLayout;
  SiteGridCountLbl = new QLabel(u"0"_s, panel);
  SiteGridCountLbl->setObjectName("SiteGridCountLbl");
  TotalToPostLbl = new QLabel(u"0"_s, panel);
  TotalToPostLbl->setObjectName("TotalToPostLbl");
  counts->addWidget(new QLabel(tr("Current Available Sites:"), panel), 0, 0);
  counts->addWidget(SiteGridCountLbl, 0, 1);
  counts->addWidget(new QLabel(tr("Total To Post::"), panel), 1, 0);
  counts->addWidget(TotalToPostLbl, 1, 1);
  counts->setColumnStretch(1, 1);
  column->addLayout(counts);

  auto* commands = new QHBoxLayout;
  QPushButton* save = AppSiteChangeBtn = NewButton("AppSiteChangeBtn", tr("Save"), panel);
  connect(save, &QPushButton::clicked, this, &SitesTab::AppSiteChangeBtnClick);
  QPushButton* web = NewButton("AppSiteGoUrlBtn", tr("Web"), panel);
  connect(web, &QPushButton::clicked, this, &SitesTab::AppSiteGoUrlBtnClick);
  UseGridLinesChk = new QCheckBox(tr("Use Grid Lines"), panel);
  UseGridLinesChk->setObjectName("UseGridLinesChk");
  connect(UseGridLinesChk, &QCheckBox::clicked, this, &SitesTab::UseGridLinesChkClick);
  commands->addWidget(save);
  commands->addWidget(web);
  commands->addWidget(UseGridLinesChk);
  column->addLayout(commands);
  column->addWidget(SelectedRowsResultLbl);
  column->addStretch();
  return panel;
}

QWidget* SitesTab::BuildFilterBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);

  SiteFilterEdit = new QLineEdit(bar);
  SiteFilterEdit->setObjectName("SiteFilterEdit");
  SiteFilterEdit->setPlaceholderText(tr("Site name contains"));
  // A clear button of our own (the box's built-in one has no name for a screen reader): its
  // action's text names it; shown only while there is something to clear.
  auto* clear = SiteFilterEdit->addAction(style()->standardIcon(QStyle::SP_LineEditClearButton),
                                          QLineEdit::TrailingPosition);
  clear->setText(tr("Clear the filter"));
  clear->setToolTip(tr("Clear the filter"));
  clear->setVisible(false);
  // Clearing the box fires textChanged, which hides this button again and filters the grid anew.
  connect(clear, &QAction::triggered, SiteFilterEdit, &QLineEdit::clear);
  connect(SiteFilterEdit, &QLineEdit::textChanged, clear,
          [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
  SiteFilterEdit->setAccessibleName(tr("Filter sites by name"));
  SiteFilterEdit->setToolTip(
      tr("Shows only the sites whose name contains this text, letter case aside (Ctrl+F)"));
  auto* caption = new QLabel(tr("Fi&lter:"), bar);
  caption->setObjectName("SiteFilterLabel");
  caption->setBuddy(SiteFilterEdit);
  connect(SiteFilterEdit, &QLineEdit::textChanged, this, &SitesTab::SiteFilterChange);
  // Enter goes on to the rows found.
  connect(SiteFilterEdit, &QLineEdit::returnPressed, this, &SitesTab::FocusGrid);

  OnlyMarkedChk = new QCheckBox(tr("only marked"), bar);
  OnlyMarkedChk->setObjectName("OnlyMarkedChk");
  OnlyMarkedChk->setAccessibleName(tr("Show only the sites marked to post"));
  OnlyMarkedChk->setToolTip(tr("Shows only the sites marked to post (P is Y)"));
  // toggled also fires when the code sets a switch, so RevealSelectedRow has to block it.
  connect(OnlyMarkedChk, &QCheckBox::toggled, this, &SitesTab::SiteFilterChange);
  CategoryNotSetChk = new QCheckBox(tr("category not set"), bar);
  CategoryNotSetChk->setObjectName("CategoryNotSetChk");
  CategoryNotSetChk->setAccessibleName(tr("Show only the sites with a category not set"));
  CategoryNotSetChk->setToolTip(
      tr("Shows only the sites with a category still to choose (\"NOT SET!\")"));
  connect(CategoryNotSetChk, &QCheckBox::toggled, this, &SitesTab::SiteFilterChange);
  FailingChk = new QCheckBox(tr("failing"), bar);
  FailingChk->setObjectName("FailingChk");
  FailingChk->setAccessibleName(tr("Show only the sites that keep failing"));
  FailingChk->setToolTip(
      tr("Shows only the sites whose last three runs (any application, previews left out) "
         "failed"));
  connect(FailingChk, &QCheckBox::toggled, this, &SitesTab::SiteFilterChange);

  FilterCountLbl = new QLabel(bar);
  FilterCountLbl->setObjectName("FilterCountLbl");
  FilterCountLbl->setAccessibleName(tr("Sites shown"));

  row->addWidget(caption);
  row->addWidget(SiteFilterEdit, 1);
  row->addWidget(OnlyMarkedChk);
  row->addWidget(CategoryNotSetChk);
  row->addWidget(FailingChk);
  row->addWidget(FilterCountLbl);

  auto* find = new QShortcut(QKeySequence::Find, this);
  find->setObjectName("SiteFilterShortcut");
  connect(find, &QShortcut::activated, this, &SitesTab::FocusFilter);
  return bar;
}

// "Selected Rows": one change for every selected row, and what it did.
QPushButton* SitesTab::BuildSelectedRows(QWidget* panel) {
  SelectedRowsResultLbl = new QLabel(panel);
  SelectedRowsResultLbl->setObjectName("SelectedRowsResultLbl");
  SelectedRowsResultLbl->setAccessibleName(tr("Result of the last change of the selected rows"));

  SelectedRowsMenu = new QMenu(this);
  SelectedRowsMenu->setObjectName("SelectedRowsMenu");
  const struct {
    const char* name;
    QString caption;
    RowsChange change;
  } changes[] = {{"SelRows_Post", tr("Mark to &Post"), RowsChange::Post},
                 {"SelRows_NoPost", tr("Mark &Not to Post"), RowsChange::NoPost},
                 {"SelRows_New", tr("Submit as &New"), RowsChange::New},
                 {"SelRows_Update", tr("Submit as &Update"), RowsChange::Update},
                 {"SelRows_Category1", tr("Set Primary Category..."), RowsChange::Category1},
                 {"SelRows_Category2", tr("Set Secondary Category..."), RowsChange::Category2}};
  for (const auto& c : changes) {
    if (c.change == RowsChange::New || c.change == RowsChange::Category1)
      SelectedRowsMenu->addSeparator();
    QAction* action = SelectedRowsMenu->addAction(c.caption);
    action->setObjectName(c.name);
    connect(action, &QAction::triggered, this,
            [this, change = c.change] { SelectedRowsClick(change); });
  }
  SelectedRowsBtn = NewButton("SelectedRowsBtn", tr("Selected Rows"), panel);
  SelectedRowsBtn->setMenu(SelectedRowsMenu);
  SelectedRowsBtn->setAccessibleName(tr("Change the selected rows"));
  SelectedRowsBtn->setToolTip(
      tr("One change for every selected row: post or not, new or update, a category. Select "
         "rows with Shift or Ctrl and a click, or all shown with Ctrl+A."));

  // Two lines at most, in the width of the buttons above it.
  SelectedRowsResultLbl->setWordWrap(true);
  return SelectedRowsBtn;
}

void SitesTab::BuildMenu() {
  SiteGridPopupMenu = new QMenu(this);
  SiteGridPopupMenu->setObjectName("SiteGridPopupMenu");
  const auto add = [this](const char* name, const QString& caption, void (SitesTab::*click)()) {
    QAction* action = SiteGridPopupMenu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, click);
    return action;
  };
  SG_PopUp_ToPost = add("SG_PopUp_ToPost", tr("Set Post To YES"), &SitesTab::SG_PopUp_ToPostClick);
  SG_PopUp_AsPost = add("SG_PopUp_AsPost", tr("Set as Post NEW"), &SitesTab::SG_PopUp_AsPostClick);
  SG_PopUp_ChangePostDate = add("SG_PopUp_ChangePostDate", tr("Set Last Post Date To NOW"),
                                &SitesTab::SG_PopUp_ChangePostDateClick);
  SiteGridPopupMenu->addSeparator();
  QAction* builder = SiteGridPopupMenu->addAction(tr("View in Site Builder"));
  builder->setObjectName("SG_PopUp_GoToSiteBuilder");
  // The request is only passed on as a signal; the tab itself does not switch pages.
  connect(builder, &QAction::triggered, this, [this] {
    if (SelectedRowShown()) emit SG_PopUp_GoToSiteBuilderClick();
  });
  add("SG_PopUp_GoToURL", tr("Go To Sites URL"), &SitesTab::AppSiteGoUrlBtnClick);
  // aboutToShow comes before the menu is drawn, in time for the captions to fit the row.
  connect(SiteGridPopupMenu, &QMenu::aboutToShow, this, &SitesTab::SiteGridPopupMenuPopup);
}

bool SitesTab::eventFilter(QObject* watched, QEvent* event) {
  // An arrow key on the row's New/Update choice only moves between the two: it never changes
  // the row the user did not aim at (Space chooses).
  if ((watched == SubmitNewRadio || watched == SubmitUpdateRadio) &&
      event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
        (watched == SubmitNewRadio ? SubmitUpdateRadio : SubmitNewRadio)->setFocus();
        // Taking the key here keeps it from the button, which would otherwise turn on its
        // neighbour in the group and so change the row.
        return true;
      default:
        break;
    }
  }
  if (watched == SiteGrid && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (SelectedRowShown()) emit SG_PopUp_GoToSiteBuilderClick();
      // The key is used up even with no row shown, so the grid does not treat Enter in its own
      // way.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// --- views ---

void SitesTab::Refresh() {
  // The order matters. Reload drops the grid's current row, ShowStandings settles which rows pass
  // the filter, ShowSelection may then move the core's selection to a row that is shown, and only
  // after that can ShowSiteRow fill the controls from the right row.
  model_->Reload();
  ShowStandings();
  ShowSelection();
  ShowSiteRow();
  ShowLabels();
  {
    const QSignalBlocker block(UseGridLinesChk);
    UseGridLinesChk->setChecked(ws_.Config().Values().UseGridLines);
  }
  SiteGrid->setShowGrid(ws_.Config().Values().UseGridLines);
}

void SitesTab::ShowStandings() {
  // Read again only when the history changed: a refresh after every save would otherwise read
  // the last results of every site of a long history.
  StandingsSource source{RunHistory::StampOf(ws_.Paths().HistoryFile()), ws_.Profiles().App().NAME,
                         ws_.Builder().Sites().size()};
  // Three things decide whether to read: the file's stamp, the application, whose sightings fill
  // the Listed column, and the number of sites. Switching the application therefore reads again
  // although the file is the same.
  if (source != standingsRead_) {
    // Noted before the reading, so a history that fails to read is not tried again until one of
    // the three changes.
    standingsRead_ = std::move(source);
    ReadStandings();
  }
  // New standings can change which sites are failing, so the filter is applied afresh with the
  // same terms.
  if (filter_->FailingOnly()) filter_->SetFilter(filter_->Filter(), true);
}

void SitesTab::ReadStandings() {
  // A history that cannot be read leaves the column empty and says why on its heading.
  try {
    model_->SetStandings(SiteStandings(ws_.Paths().HistoryFile(), ws_.Builder().Sites()));
    // A null history gives an empty map: the Listed column stays blank and no problem is reported.
    const auto history = RunHistory::OpenForReading(ws_.Paths().HistoryFile());
    model_->SetListed(history ? history->LastSeenListed(ws_.Profiles().App().NAME)
                              : std::map<std::string, std::string>{});
  } catch (const std::exception& error) {
    // Standings set before a later step failed are dropped too, so the two columns do not show
    // half a reading.
    model_->SetStandings({}, error.what());
    model_->SetListed({});
  }
}

void SitesTab::FocusGrid() {
  SiteGrid->setFocus();
}

void SitesTab::FocusFilter() {
  SiteFilterEdit->setFocus(Qt::ShortcutFocusReason);
  SiteFilterEdit->selectAll();
}

void SitesTab::RevealSelectedRow() {
  const int selected = ws_.SiteList().SelectedRow();
  // Nothing to do without a selected row, with one beyond the rows the model has announced, or
  // with one already in the grid.
  if (selected < 0 || selected >= model_->rowCount() || filter_->GridRow(selected) >= 0) return;
  {
    // Each reset would otherwise run SiteFilterChange. With the name cleared but "only marked"
    // still hiding the row, that could move the selection to the first row shown and lose the very
    // row to be revealed.
    const QSignalBlocker blockName(SiteFilterEdit);
    const QSignalBlocker blockMarked(OnlyMarkedChk);
    const QSignalBlocker blockCategory(CategoryNotSetChk);
    SiteFilterEdit->clear();
    OnlyMarkedChk->setChecked(false);
    CategoryNotSetChk->setChecked(false);
  }
  filter_->SetFilter({});
  ShowFilterCount();
}

void SitesTab::ShowSelection() {
  // While this is set, SiteGridChange ignores the changes of the current row made here. It must be
  // lowered again at the end, or the user's own moves in the grid would be ignored too.
  selecting_ = true;
  const int selected = ws_.SiteList().SelectedRow();
  int gridRow = filter_->GridRow(selected);
  // A row the filter hides is not the one to edit: the first row shown is.
  if (gridRow < 0 && selected >= 0 && filter_->rowCount() > 0) {
    gridRow = 0;
    // The first row shown need not be list row 0: with list row 7 hidden and list row 3 on top of
    // the grid, the core's selection moves from 7 to 3.
    ws_.SiteList().SelectRow(filter_->ListRow(0));
  }
  if (gridRow >= 0) {
    const QModelIndex index = filter_->index(gridRow, 0);
    SiteGrid->setCurrentIndex(index);
    SiteGrid->scrollTo(index);
  } else {
    SiteGrid->setCurrentIndex({});
  }
  // With every row filtered out there is no row to edit.
  GroupBox4->setEnabled(gridRow >= 0 || !filter_->Filter().Active());
  selecting_ = false;
}

void SitesTab::ShowSiteRow() {
  const SiteRowView view = ws_.SiteList().SelectedRowView();
  if (!view.hasRow) return;
  {
    // Without the blockers, showing a row would fire toggled, and SubmitNewRadioClick would write
    // to the core and take the focus.
    const QSignalBlocker blockNew(SubmitNewRadio);
    const QSignalBlocker blockUpdate(SubmitUpdateRadio);
    (view.submitNew ? SubmitNewRadio : SubmitUpdateRadio)->setChecked(true);
  }
  ShowChoice(CatCombo1, Cat1Label, view.cat1);
  ShowChoice(CatCombo2, Cat2Label, view.cat2);
  DoPostCheckBox->setChecked(view.post);
}

void SitesTab::ShowLabels() {
  SiteGridCountLbl->setText(QString::number(ws_.SiteList().Rows().size()));
  TotalToPostLbl->setText(QString::number(ws_.SiteList().Counters().TotalToPost));
  ShowFilterCount();
}

void SitesTab::ShowFilterCount() {
  FilterCountLbl->setText(
      filter_->Filter().Active()
          ? tr("%L1 of %L2 shown").arg(filter_->rowCount()).arg(model_->rowCount())
          : QString());
}

bool SitesTab::SelectedRowShown() const {
  // The grid's current row is the list's selected row, whenever the filter shows it.
  return SiteGrid->currentIndex().isValid();
}

std::vector<int> SitesTab::SelectedListRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : SiteGrid->selectionModel()->selectedRows())
    if (const int row = filter_->ListRow(index.row()); row >= 0) rows.push_back(row);
  // The selection comes in no set order, and a sorted grid mixes the list's rows: grid rows that
  // map to list rows 8, 2 and 5 give 2, 5, 8.
  std::sort(rows.begin(), rows.end());
  return rows;
}

void SitesTab::ShowRowEdit() {
  // The row may leave the filter here, and SiteGridChange then selects another. The controls are
  // therefore read only afterwards, from whichever row is selected by then.
  model_->RowChanged(ws_.SiteList().SelectedRow());
  ShowSiteRow();
  ShowLabels();
}

// --- handlers ---

void SitesTab::SiteGridChange(const QModelIndex& current) {
  // While the list is rebuilt, the grid's passing selections are not the user's.
  if (selecting_ || !current.isValid()) return;
  ws_.SiteList().SelectRow(filter_->ListRow(current.row()));
  // A current row that took the place of one the filter took away is shown selected, once
  // the grid has finished taking rows away.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The current row is asked for again because this runs later, when it may have changed.
        // Only an empty selection is filled, so rows the user picked stay as they are.
        const QModelIndex now = SiteGrid->currentIndex();
        if (now.isValid() && !SiteGrid->selectionModel()->hasSelection())
          SiteGrid->selectionModel()->select(
              now, QItemSelectionModel::Select | QItemSelectionModel::Rows);
      },
      Qt::QueuedConnection);
  GroupBox4->setEnabled(true);
  ShowSiteRow();
}

void SitesTab::DoPostCheckBoxClick(bool checked) {
  if (!SelectedRowShown()) return;
  // The core may refuse the mark; ShowRowEdit then puts the box back to what the row holds.
  ws_.SiteList().SetRowPost(checked);
  ShowRowEdit();
  // A refused change leaves the focus with the check box, as the message box left it.
  if (DoPostCheckBox->isChecked() == checked) FocusGrid();
}

void SitesTab::SubmitNewRadioClick() {
  if (!SelectedRowShown()) return;
  // The core acts on its selected row, so the edit goes in before RowChanged, which may move the
  // selection on.
  ws_.SiteList().SetRowSubmit(SubmitNewRadio->isChecked() ? SubmitKind::New : SubmitKind::Update);
  model_->RowChanged(ws_.SiteList().SelectedRow());
  FocusGrid();
}

void SitesTab::CatCombo1Change() {
  if (!SelectedRowShown()) return;
  ws_.SiteList().SetRowCategory1(C(CatCombo1->currentText()));
  // Under "category not set" the row may leave the grid now; SiteGridChange then shows the row
  // that takes its place.
  model_->RowChanged(ws_.SiteList().SelectedRow());
  FocusGrid();
}

void SitesTab::CatCombo2Change() {
  if (!SelectedRowShown()) return;
  ws_.SiteList().SetRowCategory2(C(CatCombo2->currentText()));
  model_->RowChanged(ws_.SiteList().SelectedRow());
  FocusGrid();
}

// The arrows walk the rows in the order the grid shows them, among the rows it shows.
void SitesTab::SiteGridUpBtnClick() {
  const int shown = filter_->rowCount();
  const QModelIndex current = SiteGrid->currentIndex();
  if (!current.isValid() || shown == 0) return;
  // Goes round at the top: with 5 rows shown, row 0 leads to row 4 and row 3 to row 2. These are
  // grid rows, which ListRow turns into the list's.
  ws_.SiteList().SelectRow(filter_->ListRow(current.row() == 0 ? shown - 1 : current.row() - 1));
  ShowSelection();
  // Called outright, because selecting_ kept SiteGridChange quiet while ShowSelection moved the
  // grid.
  ShowSiteRow();
}

void SitesTab::SiteGridDownBtnClick() {
  const int shown = filter_->rowCount();
  const QModelIndex current = SiteGrid->currentIndex();
  if (!current.isValid() || shown == 0) return;
  // Goes round at the bottom: with 5 rows shown, row 4 gives 5, which is not below 5, and so leads
  // to row 0.
  ws_.SiteList().SelectRow(filter_->ListRow(current.row() + 1 >= shown ? 0 : current.row() + 1));
  ShowSelection();
  ShowSiteRow();
}

void SitesTab::GridAllBtnsClick(BulkButton button) {
  // No rows are passed, so unlike "Selected Rows" this takes no account of the filter or the
  // selection.
  ws_.SiteList().ApplyToAllRows(button);
  model_->AllRowsChanged();
  ShowSiteRow();
  ShowLabels();
  FocusGrid();
}

void SitesTab::SiteGridPopupMenuPopup() {
  const PopupCaptions captions = ws_.SiteList().MenuCaptions();
  if (captions.toPost.empty()) return;  // no row selected: the items do nothing
  SG_PopUp_ToPost->setText(T(captions.toPost));
  SG_PopUp_AsPost->setText(T(captions.asPost));
  SG_PopUp_ChangePostDate->setText(T(captions.changePostDate));
}

// With several rows selected the menu's change is made to them all, as "Selected Rows" makes
// it; its caption, and so the change, follows the row clicked.
void SitesTab::SG_PopUp_ToPostClick() {
  if (!SelectedRowShown()) return;
  if (SelectedListRows().size() > 1) {
    // The rows get one common value instead of being toggled one by one: if the clicked row is
    // marked to post, a mixed selection is asked as a whole not to post.
    SelectedRowsClick(ws_.SiteList().SelectedRowView().post ? RowsChange::NoPost
                                                            : RowsChange::Post);
    return;
  }
  ws_.SiteList().TogglePost();
  ShowRowEdit();
}

void SitesTab::SG_PopUp_AsPostClick() {
  if (!SelectedRowShown()) return;
  if (SelectedListRows().size() > 1) {
    SelectedRowsClick(ws_.SiteList().SelectedRowView().submitNew ? RowsChange::Update
                                                                 : RowsChange::New);
    return;
  }
  ws_.SiteList().ToggleSubmit();
  ShowRowEdit();
  FocusGrid();
}

void SitesTab::SG_PopUp_ChangePostDateClick() {
  if (!SelectedRowShown()) return;
  // Works on the core's selected row alone, however many are selected in the grid. The editing
  // group shows no date, so telling the grid about the row is enough.
  ws_.SiteList().TogglePostDate();
  model_->RowChanged(ws_.SiteList().SelectedRow());
  FocusGrid();
}

void SitesTab::AppSiteChangeBtnClick() {
  // Holds the wait cursor until the function returns, and so for the whole save.
  const BusyCursor wait;
  if (ws_.SiteList().SaveSiteList())  // a failure was shown
    emit Saved(tr("the site list of %1").arg(Q(ws_.Profiles().App().NAME)));
}

void SitesTab::AppSiteGoUrlBtnClick() {
  if (!SelectedRowShown()) return;  // a row the filter hides is not the one meant
  // Without an address there is no value, and the command then does nothing.
  const auto url = ws_.SiteList().SelectedSiteAddress();
  if (url && !QDesktopServices::openUrl(QUrl(Q(*url))))
    ws_.Prompts().Error(CannotOpenMessage(*url));
}

void SitesTab::SiteFilterChange() {
  // When the filter hides the current row but leaves others, the grid moves on to one of them and
  // SiteGridChange selects it during this call.
  filter_->SetFilter(SiteRowFilter(C(SiteFilterEdit->text()), OnlyMarkedChk->isChecked(),
                                   CategoryNotSetChk->isChecked()),
                     FailingChk->isChecked());
  // The grid's current row went with the rows the filter took away, or came back with none.
  if (!SiteGrid->currentIndex().isValid()) ShowSelection();
  // Needed after ShowSelection, which keeps SiteGridChange quiet; otherwise it only repeats what
  // is shown.
  ShowSiteRow();
  ShowFilterCount();
}

std::optional<std::string> SitesTab::PickCategory(const std::vector<int>& rows, RowsChange column) {
  const bool first = column == RowsChange::Category1;
  const std::vector<CategoryOffer> offers = ws_.SiteList().CategoriesOffered(rows, column);
  if (offers.empty()) {
    ws_.Prompts().Information(C(first ? tr("None of the selected sites has a primary category.")
                                      : tr("None of the selected sites has a secondary "
                                           "category.")));
    return std::nullopt;
  }
  QStringList items;
  // The count tells how far a choice reaches: an entry might read "Games (3 of 5 rows)".
  for (const CategoryOffer& offer : offers)
    items << tr("%1 (%L2 of %L3 rows)").arg(Q(offer.text)).arg(offer.rows).arg(rows.size());
  QInputDialog dialog(this);
  dialog.setObjectName("SelectedRowsCategoryDlg");
  dialog.setWindowTitle(first ? tr("Primary Category") : tr("Secondary Category"));
  dialog.setLabelText(first ? tr("Primary category for the %L1 selected rows:").arg(rows.size())
                            : tr("Secondary category for the %L1 selected rows:").arg(rows.size()));
  dialog.setComboBoxItems(items);
  dialog.setComboBoxEditable(false);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // items and offers run in parallel, so the position of the chosen line leads back to the bare
  // category text, without the count shown behind it.
  const auto chosen = items.indexOf(dialog.textValue());
  if (chosen < 0) return std::nullopt;
  return offers[static_cast<std::size_t>(chosen)].text;
}

void SitesTab::SelectedRowsClick(RowsChange change) {
  const std::vector<int> rows = SelectedListRows();
  if (rows.empty()) {
    SelectedRowsResultLbl->setText(tr("No rows selected."));
    return;
  }
  std::string category;
  // Asked before anything is changed, so a cancelled dialog leaves all rows as they were.
  if (change == RowsChange::Category1 || change == RowsChange::Category2) {
    const auto picked = PickCategory(rows, change);
    if (!picked) return;
    category = *picked;
  }
  RowsEditResult result;
  {
    // The inner block ends the wait cursor as soon as the core is done.
    const BusyCursor wait;
    result = ws_.SiteList().ChangeRows(rows, change, category);
  }
  // Rows may leave the grid here and the current row change with them, so the controls and totals
  // are read after it.
  model_->AllRowsChanged();
  ShowSiteRow();
  ShowLabels();
  // Rows the change took out of the filter are gone: the row to edit next is in view.
  SiteGrid->scrollTo(SiteGrid->currentIndex());

  const auto rowsText = [](int count) {
    // %L1 groups the digits as the user's language does: 1200 becomes "1,200 rows" in English.
    return count == 1 ? tr("1 row") : tr("%L1 rows").arg(count);
  };
  QString done;
  switch (change) {
    case RowsChange::Post:
      done = tr("Marked to post: %1").arg(rowsText(result.changed));
      break;
    case RowsChange::NoPost:
      done = tr("Marked not to post: %1").arg(rowsText(result.changed));
      break;
    case RowsChange::New:
      done = tr("Set to New: %1").arg(rowsText(result.changed));
      break;
    case RowsChange::Update:
      done = tr("Set to Update: %1").arg(rowsText(result.changed));
      break;
    case RowsChange::Category1:
    case RowsChange::Category2:
      done = tr("Category set on %1").arg(rowsText(result.changed));
      break;
  }
  // With 3 rows changed and 1 left, a change to post reads "Marked to post: 3 rows; 1 row cannot
  // be posted to". With none left the second half is not added.
  if (result.left > 0) {
    // The first wording fits one row and several; the other needs its verb to agree, as in "2 rows
    // do not take it".
    const QString why = change == RowsChange::Post ? tr("cannot be posted to")
                        : result.left == 1         ? tr("does not take it")
                                                   : tr("do not take it");
    done += tr("; %1 %2").arg(rowsText(result.left), why);
  }
  SelectedRowsResultLbl->setText(done);
  FocusGrid();
}

void SitesTab::UseGridLinesChkClick(bool on) {
  ws_.Config().SetUseGridLines(on);
  // The setting is read back, so the grid shows what the configuration holds and not merely what
  // was clicked.
  SiteGrid->setShowGrid(ws_.Config().Values().UseGridLines);
}

// The Site column takes the width the others leave: the grid fills the window at any width.
void SitesTab::StretchSiteColumn() {
  SiteGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

QByteArray SitesTab::ColumnState() const {
  // The header's state carries the sort column and the resize modes as well as the widths.
  return SiteGrid->horizontalHeader()->saveState();
}

void SitesTab::RestoreColumnState(const QByteArray& state) {
  // Qt turns down a state it cannot read, such as an empty one, and the header then keeps the
  // widths it has.
  SiteGrid->horizontalHeader()->restoreState(state);
  StretchSiteColumn();  // a state kept by an older version had every column fixed
}

}  // namespace tavrisk::gui
