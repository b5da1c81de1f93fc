#pragma once
// The "Site Builder" tab: the current site engine on the pages "Details", "HTTP Post",
// "FTP Upload" and "E-mail", and the "Byte Format" bar with the site commands. Every edit
// goes into the core engine; the commands are the core Site Builder's.

#include <QWidget>
#include <string>
#include <vector>

#include "engines/site_builder.hpp"
#include "engines/tools/default_scripts.hpp"

class QAction;
class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tavrisk {
class Workspace;
}

namespace tavrisk::gui {

class KeyFilterObject;

class SiteBuilderTab final : public QWidget {
  Q_OBJECT
 public:
  explicit SiteBuilderTab(Workspace& workspace, QWidget* parent = nullptr);

  [[nodiscard]] QTabWidget* Pages() const { return SiteBuilderPages; }
  // The "Variable List" item of the script fields' context menu, for the variables picker.
  [[nodiscard]] QAction* VariableListAction() const { return variableList_; }
  // "Contribute!" and the bar's context menu item both start a contribution.
  [[nodiscard]] QPushButton* ContributeButton() const { return ContributeBtn; }
  [[nodiscard]] QAction* ContributeAction() const { return Mnu_Contribute; }
  // "Save Site", which Ctrl+S presses on this tab.
  [[nodiscard]] QPushButton* SaveButton() const { return EB_UpdateSiteBtn; }

  // Shows the catalogue, the selected site and the current engine with its enabled states.
  void Refresh();

 signals:
  // A save went through: "Saved WHAT" is said.
  void Saved(const QString& what);
  // A "Test Script" button: the script of its editor is to be checked.
  void ScriptCheckWanted(const QString& script);
  // A "Default Script" button: the default script is to replace the editor's.
  void DefaultScriptWanted(DefaultScript which);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TextBinding {
    QLineEdit* edit;
    std::string SiteEngine::*field;
  };
  struct ListBinding {
    QPlainTextEdit* memo;
    std::vector<std::string> SiteEngine::*field;
  };
  struct ScriptBinding {
    QPlainTextEdit* memo;
    ScriptKind kind;
  };
  struct CheckBinding {
    QCheckBox* box;
    bool SiteEngine::*field;
  };

  [[nodiscard]] SiteBuilder& Builder();
  QWidget* BuildDetailsPage();
  QWidget* BuildHttpPage();
  QWidget* BuildFtpPage();
  QWidget* BuildEmailPage();
  QWidget* BuildBar();

  // beside: a widget shown to the right of the field.
  QLineEdit* AddText(QFormLayout* form, const char* name, const QString& label,
                     std::string SiteEngine::*field, bool variables, QWidget* beside = nullptr);
  QPlainTextEdit* AddList(QBoxLayout* layout, const char* name,
                          std::vector<std::string> SiteEngine::*field);
  QPlainTextEdit* AddScript(QBoxLayout* layout, const char* name, ScriptKind kind);
  QCheckBox* AddCheck(QBoxLayout* layout, const char* name, const QString& caption,
                      bool SiteEngine::*field);
  QButtonGroup* AddRadios(QBoxLayout* layout, const std::vector<const char*>& names,
                          const std::vector<const char*>& captions);
  QPushButton* AddButton(QBoxLayout* layout, const char* name, const QString& caption);
  void OfferVariables(QWidget* field);
  void OfferScriptCheck(QPushButton* button, QPlainTextEdit* memo);
  void OfferDefaultScript(QPushButton* button, DefaultScript which);

  void ShowFields();
  void ShowStates(const SiteBuilderStates& states);
  // The publisher's account at the site shown: the user, and only whether a password is set.
  void ShowAccount();

  // handlers
  void EB_SiteNameComboChange(int index);
  void EB_AddNewSiteBtnClick();
  void ContributeBtnClick();
  void EB_UpdateSiteBtnClick();
  void EB_DeleteSiteBtnClick();
  void EB_MatchUpFieldsClick();
  void EB_AccountSaveBtnClick();
  void EB_AccountRemoveBtnClick();

  Workspace& ws_;
  KeyFilterObject* keys_;
  QAction* variableList_ = nullptr;
  QAction* Mnu_Contribute = nullptr;

  QTabWidget* SiteBuilderPages = nullptr;
  QComboBox* EB_SiteNameCombo = nullptr;
  QButtonGroup* siteType_ = nullptr;
  QButtonGroup* siteSystem_ = nullptr;
  QButtonGroup* method_ = nullptr;
  QButtonGroup* addedText_ = nullptr;
  QButtonGroup* byteFormat_ = nullptr;
  QPlainTextEdit* EB_Cat1Memo = nullptr;
  QPlainTextEdit* EB_Cat2Memo = nullptr;
  QPlainTextEdit* EB_HTTPNewScriptMemo = nullptr;
  QPlainTextEdit* EB_HTTPUpdateScriptMemo = nullptr;
  QPlainTextEdit* EB_HTTPLoginScriptMemo = nullptr;
  QLineEdit* EB_AccountUserEdit = nullptr;
  QLineEdit* EB_AccountPasswordEdit = nullptr;
  std::string accountShownFor_;  // the site whose account the fields show
  QPushButton* ContributeBtn = nullptr;
  QPushButton* EB_UpdateSiteBtn = nullptr;
  // The controls that follow "Site Uses FTP Uploads" and "Use E-Mail Submission".
  std::vector<QWidget*> ftpControls_;
  std::vector<QWidget*> emailControls_;

  std::vector<TextBinding> texts_;
  std::vector<ListBinding> lists_;
  std::vector<ScriptBinding> scripts_;
  std::vector<CheckBinding> checks_;
};

}  // namespace tavrisk::gui
