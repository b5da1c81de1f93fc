#pragma once
// The "Sites" tab: the application's site list in the grid, the editing group for the
// selected row, the bulk buttons, the grid's context menu and the list's Save button; above
// the grid a filter, and one change for all selected rows. The grid sorts by a clicked
// column without changing the list's order. Every handler makes one core call and shows the
// result.

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "history/run_history.hpp"
#include "sitelist/site_list_edits.hpp"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QPushButton;
class QTableView;

namespace tavrisk {
class Workspace;
}

namespace tavrisk::gui {

class KeyFilterObject;
class SiteGridFilter;
class SiteGridModel;

class SitesTab final : public QWidget {
  Q_OBJECT
 public:
  SitesTab(Workspace& workspace, KeyFilterObject* keys, QWidget* parent = nullptr);

  // The filter box, with its text selected (Ctrl+F).
  void FocusFilter();
  // A row the program points the user to (a refused run) is shown: a filter that hides the
  // selected row is cleared.
  void RevealSelectedRow();
  // Shows the list anew — it may have been rebuilt — with the selection, the editing group,
  // the labels and the grid lines.
  void Refresh();
  // The sites' last results from the run history, in the grid and its "failing" filter.
  void ShowStandings();
  void FocusGrid();
  // The grid's column widths and order, as the header keeps them between starts.
  [[nodiscard]] QByteArray ColumnState() const;
  void RestoreColumnState(const QByteArray& state);
  // The list's "Save" button, which Ctrl+S presses on this tab.
  [[nodiscard]] QPushButton* SaveButton() const { return AppSiteChangeBtn; }

 signals:
  // A save went through: "Saved WHAT" is said.
  void Saved(const QString& what);
  // "View in Site Builder" (the menu item or Enter on the grid).
  void SG_PopUp_GoToSiteBuilderClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StretchSiteColumn();
  void ReadStandings();
  // What the results last read were read from: the history then, the application, the
  // catalogue's size.
  struct StandingsSource {
    RunHistory::FileStamp history;
    std::string application;
    std::size_t sites = 0;
    bool operator==(const StandingsSource&) const = default;
  };
  std::optional<StandingsSource> standingsRead_;
  QWidget* BuildGroup();
  QWidget* BuildButtons();
  QWidget* BuildFilterBar();
  QPushButton* BuildSelectedRows(QWidget* panel);
  void BuildMenu();

  // handlers
  void SiteGridChange(const QModelIndex& current);
  void DoPostCheckBoxClick(bool checked);
  void SubmitNewRadioClick();
  void CatCombo1Change();
  void CatCombo2Change();
  void SiteGridUpBtnClick();
  void SiteGridDownBtnClick();
  void GridAllBtnsClick(BulkButton button);
  void SiteGridPopupMenuPopup();
  void SG_PopUp_ToPostClick();
  void SG_PopUp_AsPostClick();
  void SG_PopUp_ChangePostDateClick();
  void AppSiteChangeBtnClick();
  void AppSiteGoUrlBtnClick();
  void UseGridLinesChkClick(bool on);
  void SiteFilterChange();
  void SelectedRowsClick(RowsChange change);

  // views of the workspace
  void ShowSelection();
  void ShowSiteRow();
  void ShowLabels();
  void ShowRowEdit();
  void ShowFilterCount();
  // False while the filter hides the list's selected row: nothing acts on a row not shown.
  [[nodiscard]] bool SelectedRowShown() const;
  // The list rows of the grid's selected rows, in list order.
  [[nodiscard]] std::vector<int> SelectedListRows() const;
  // The category for a change of the selected rows, picked from those their sites list;
  // nullopt when cancelled or none is on offer.
  [[nodiscard]] std::optional<std::string> PickCategory(const std::vector<int>& rows,
                                                        RowsChange column);

  Workspace& ws_;
  SiteGridModel* model_;
  SiteGridFilter* filter_;
  KeyFilterObject* keys_;
  bool selecting_ = false;  // the grid's selection is being set from the workspace

  QTableView* SiteGrid = nullptr;
  QPushButton* AppSiteChangeBtn = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QCheckBox* DoPostCheckBox = nullptr;
  QRadioButton* SubmitNewRadio = nullptr;
  QRadioButton* SubmitUpdateRadio = nullptr;
  QLabel* Cat1Label = nullptr;
  QLabel* Cat2Label = nullptr;
  QComboBox* CatCombo1 = nullptr;
  QComboBox* CatCombo2 = nullptr;
  QLabel* SiteGridCountLbl = nullptr;
  QLabel* TotalToPostLbl = nullptr;
  QCheckBox* UseGridLinesChk = nullptr;
  QMenu* SiteGridPopupMenu = nullptr;
  QAction* SG_PopUp_ToPost = nullptr;
  QAction* SG_PopUp_AsPost = nullptr;
  QAction* SG_PopUp_ChangePostDate = nullptr;
  QLineEdit* SiteFilterEdit = nullptr;
  QCheckBox* OnlyMarkedChk = nullptr;
  QCheckBox* CategoryNotSetChk = nullptr;
  QCheckBox* FailingChk = nullptr;
  QLabel* FilterCountLbl = nullptr;
  QPushButton* SelectedRowsBtn = nullptr;
  QMenu* SelectedRowsMenu = nullptr;
  QLabel* SelectedRowsResultLbl = nullptr;
};

}  // namespace tavrisk::gui
