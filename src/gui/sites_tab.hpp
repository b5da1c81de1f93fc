#pragma once
// The "Sites" tab: the application's site list in the grid, the editing group for the
// selected row, the bulk buttons, the grid's context menu and the list's Save button. Every
// handler makes one core call and shows the result.

#include <QWidget>

#include "sitelist/site_list_edits.hpp"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTableView;

namespace tavrisk {
class Workspace;
}

namespace tavrisk::gui {

class KeyFilterObject;
class SiteGridModel;

class SitesTab final : public QWidget {
  Q_OBJECT
 public:
  SitesTab(Workspace& workspace, KeyFilterObject* keys, QWidget* parent = nullptr);

  // Shows the list anew — it may have been rebuilt — with the selection, the editing group,
  // the labels and the grid lines.
  void Refresh();
  void FocusGrid();
  // The grid's column widths and order, as the header keeps them between starts.
  [[nodiscard]] QByteArray ColumnState() const;
  void RestoreColumnState(const QByteArray& state);
  // The list's "Save" button, which Ctrl+S presses on this tab.
  [[nodiscard]] QPushButton* SaveButton() const { return AppSiteChangeBtn; }

 signals:
  // "View in Site Builder" (the menu item or Enter on the grid).
  void SG_PopUp_GoToSiteBuilderClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildGroup();
  QWidget* BuildButtons();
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

  // views of the workspace
  void ShowSelection();
  void ShowSiteRow();
  void ShowLabels();
  void ShowRowEdit();

  Workspace& ws_;
  SiteGridModel* model_;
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
};

}  // namespace tavrisk::gui
