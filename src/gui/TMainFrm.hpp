#pragma once
// The main window: four tabs over the workspace. Every handler reads the form into the
// workspace, makes one core call and shows the result.

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <vector>

#include "app/workspace.hpp"
#include "engines/tools/default_scripts.hpp"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tavrisk::gui {

class HintSwitch;
class KeyFilterObject;
class SitesTab;
class SubmitTab;
class SiteBuilderTab;
class TVarsForm;

class TMainFrm final : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainFrm(Workspace& workspace, QWidget* parent = nullptr);
  ~TMainFrm() override;

  [[nodiscard]] Workspace& workspace() { return ws_; }
  // Brings the window to the front, restoring it when minimised.
  void BringToFront();
  // Redraws every page from the workspace.
  void RefreshAll();
  // The window's size and place, the page shown and the grid's columns, kept for this user
  // between starts.
  void RestoreWindowState();
  void KeepWindowState();
  // The help page of the topic (the contents without one) in the web browser.
  void OpenHelpPage(std::optional<HelpTopic> topic);
  // SIGTERM or SIGHUP: the program ends without the questions of a close. A run in progress is
  // cancelled without asking and ends first (its bookings and reports written, no report
  // offered); then EndRequested gives the exit code, 128 + the signal.
  void EndBySignal(int signal);
  // "Saved WHAT" in the status bar, after a save that went through.
  void ShowSaved(const QString& what);

 signals:
  void FirstShown();
  void EndRequested(int exitCode);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // A "*" in the title while anything is changed and not saved.
  void ShowUnsaved();
  // After "Save Application": said when the application and its company are on disk (a save
  // that failed was shown and leaves its change flag set).
  void ShowApplicationSaved();
  struct CompanyBinding {
    QLineEdit* edit;
    std::string CompanyInfo::*field;
  };
  struct AppBinding {
    QLineEdit* edit;
    std::string AppInfo::*field;
  };
  struct CounterBinding {
    QLineEdit* edit;
    class LengthCounter* counter;
  };
  struct ChoiceBinding {
    QComboBox* combo;
    std::string AppInfo::*field;
  };

  void BuildMenus();
  // TMainFrm_tools.cpp: script tools, reports and help.
  void BuildToolMenus();
  void WireScriptTools();
  // TMainFrm_pad.cpp: the File menu's PAD file items.
  void BuildPadMenu();
  void Mnu_ImportPadClick();
  void Mnu_ExportPadClick();
  void BuildTabs();
  QWidget* BuildCompanyPage();
  QWidget* BuildGeneralPage();
  QWidget* BuildLocationsPage();
  QWidget* BuildDescriptionPage();
  void AddAppButtons(QWidget* page, class QBoxLayout* layout, const QString& suffix);
  QLineEdit* AddCompanyField(class QFormLayout* form, const char* name, const QString& label,
                             std::string CompanyInfo::*field);
  QLineEdit* AddAppField(class QFormLayout* form, const char* name, const QString& label,
                         std::string AppInfo::*field, int maxLength = 0);
  QComboBox* AddChoice(class QFormLayout* form, const char* name, const QString& label,
                       std::string AppInfo::*field, const std::vector<const char*>& choices);
  QPushButton* AddBrowse(QLineEdit* edit, const char* name, const QString& filter,
                         const QString& suffix, const QString& title);

  void RefreshCompany();
  void RefreshApp();
  void RefreshLists();
  void ShowDateLabel();
  // Brings the main tab (and the page of "App Info") to the front, as the tab checks found.
  void ShowTab(int index, std::optional<AppInfoPage> page);

  // handlers
  void PageControl1Change(int index);
  void compnameChange(int index);
  void AppNameChange(int index);
  void CompanyFieldEdited(std::string CompanyInfo::*field, const QString& text);
  // True when the edit did not fit the field and was cut.
  bool AppFieldEdited(std::string AppInfo::*field, const QString& text);
  void char8nameExit();
  void yearExit();
  void Help1Click();
  // Ctrl+S: the save button of the page shown.
  void Mnu_SaveClick();
  void SG_PopUp_GoToSiteBuilderClick();
  void Mnu_SettingsClick();
  // A mail to the user's own address through the mail window, to try the mail settings.
  void Mnu_TestMailClick();
  // The settings dialog; false when the user cancelled it.
  bool OpenSettings();
  // A run posts to Simtel without its password.
  void ShowSimtelPasswordDialog();
  // The Submit tab's run.
  void RunLocked(bool running);
  void RunFinished();
  void ShowSitesPage();
  // TMainFrm_tools.cpp
  void ScriptCheckClick(const QString& script);
  void Eb_ScriptDefaultBtnClick(DefaultScript which);
  void Mnu_DefaultScriptClick(DefaultScript which);
  [[nodiscard]] TVarsForm* Variables();
  void ShowVariables();
  void Mnu_ReportsClick();
  void printClick();
  void GoMassChangeClick();
  void Mnu_CheckListingsClick();
  void About1Click();
  void OpenWebPage(const std::string& address);
  void ContextHelpClick();
  void OpenHelp(std::optional<HelpTopic> topic);
  // F1 in a dialog of the main window opens the topic.
  void OfferHelp(QWidget* window, HelpTopic topic);
  // TMainFrm_partners.cpp: the data file update and the BHS account ID.
  void AddUpdateMenuItem(QMenu* file);
  [[nodiscard]] QPushButton* NewBHSIDBtn(QWidget* page);
  void Mnu_UpdateDataFilesClick();
  void BHSIDBtnClick();

  Workspace& ws_;
  KeyFilterObject* keys_;
  HintSwitch* hints_;
  bool shownOnce_ = false;
  bool refreshing_ = false;
  int currentTab_ = 0;
  bool closeAfterRun_ = false;  // the user confirmed a close during a run
  int endCode_ = 0;             // a signal ends the program once the run is over

  QTabWidget* PageControl1 = nullptr;
  QTabWidget* AppInfoPages = nullptr;
  QTabWidget* SiteBuilderPages = nullptr;
  QMenu* File1 = nullptr;
  QMenu* Help2 = nullptr;
  QMenu* Tools1 = nullptr;
  QAction* exitpd = nullptr;
  QAction* Mnu_Reports = nullptr;
  TVarsForm* varsForm_ = nullptr;
  SitesTab* sites_ = nullptr;
  SubmitTab* submit_ = nullptr;
  SiteBuilderTab* SiteBuilderSheet = nullptr;
  QComboBox* compname = nullptr;
  QComboBox* AppName = nullptr;
  QLineEdit* char8name = nullptr;
  QLineEdit* day = nullptr;
  QLineEdit* month = nullptr;
  QLineEdit* year = nullptr;
  QLabel* ldatel = nullptr;
  QComboBox* platforms = nullptr;
  QLineEdit* specreq = nullptr;
  QPlainTextEdit* longdesc = nullptr;
  QPlainTextEdit* NotesToReviewer = nullptr;
  std::vector<CompanyBinding> companyFields_;
  std::vector<AppBinding> appFields_;
  std::vector<CounterBinding> counters_;
  std::vector<ChoiceBinding> choiceFields_;
  // The button Ctrl+S presses on each page that has one.
  QHash<QWidget*, QPushButton*> pageSaveButtons_;
};

}  // namespace tavrisk::gui
