/*
 * Checks the scripts of all engines, lists the errors and lets the user mend the files one at a
 * time. BeginBtnClick() fills ErrorList, each row carrying its script's path; LoadBtnClick()
 * brings the current row's file into EditMemo, and SaveBtnClick() writes the memo to the path in
 * FileNameEdit. That field is thus the link between the editor and the disk. A mass change ends in
 * a fresh check, so the list matches the changed files.
 */
#include "gui/TEngineCheckFrm.hpp"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/file_error.hpp"
#include "common/prompter.hpp"
#include "common/text_file.hpp"
#include "engines/eng_build.hpp"
#include "engines/script_text.hpp"
#include "engines/tools/engine_checker.hpp"
#include "engines/tools/mass_change.hpp"
#include "engines/tools/script_files.hpp"
#include "gui/TMassChangeFrm.hpp"
#include "gui/busy_cursor.hpp"
#include "gui/core_texts.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// The data role under which column 0 of a row keeps the full path of its script.
constexpr int kLineRole = Qt::UserRole;

// Decodes the path with QFile's file name encoding. Loading and saving turn it back with
// encodeName(), so the two must be used as a pair to reach the same file.
QString PathText(const std::filesystem::path& path) {
  return QFile::decodeName(path.c_str());
}
}  // namespace

// The default runner shows the mass change dialog modally; SetMassChangeRunner() can replace it.
TEngineCheckFrm::TEngineCheckFrm(const TEngBuild& engines, Prompter& prompter, QWidget* parent)
    // No close box: "Exit" is the way out.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      engines_(engines),
      prompter_(prompter),
      runMassChange_([](TMassChangeFrm& dialog) { dialog.exec(); }) {
  setObjectName("TEngineCheckFrm");
  setWindowTitle(tr("Engine Checker"));
  EditMemo = new QPlainTextEdit(this);
  EditMemo->setObjectName("EditMemo");
  EditMemo->setAccessibleName(tr("Script"));
  ErrorList = new QTreeWidget(this);
  ErrorList->setObjectName("ErrorList");
  ErrorList->setAccessibleName(tr("Errors found"));
  ErrorList->setColumnCount(3);
  ErrorList->setHeaderLabels({tr("Site"), tr("Error"), tr("Script File")});
  ErrorList->setRootIsDecorated(false);
  ErrorList->setAllColumnsShowFocus(true);
  ErrorList->setEnabled(false);
  connect(ErrorList, &QTreeWidget::itemDoubleClicked, this, &TEngineCheckFrm::LoadBtnClick);
  FileNameEdit = new QLineEdit(this);
  FileNameEdit->setObjectName("FileNameEdit");
  FileNameEdit->setAccessibleName(tr("Script file"));
  // Read-only because it names the file that "Save Script" writes to: only loading a row sets it,
  // and only a new check clears it.
  FileNameEdit->setReadOnly(true);
  LoadPanel = new QLabel(T(kCheckingAllEngines), this);
  LoadPanel->setObjectName("LoadPanel");
  LoadPanel->setAlignment(Qt::AlignCenter);
  LoadPanel->hide();

  const auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    return b;
  };
  BeginBtn = button("BeginBtn", tr("Begin Checking"));
  LoadBtn = button("LoadBtn", tr("Load Selected Script"));
  SaveBtn = button("SaveBtn", tr("Save Script"));
  MassChangeBtn = button("MassChangeBtn", tr("Mass Change"));
  ExitBtn = button("ExitBtn", tr("Exit"));
  LoadBtn->setEnabled(false);
  connect(BeginBtn, &QPushButton::clicked, this, &TEngineCheckFrm::BeginBtnClick);
  connect(LoadBtn, &QPushButton::clicked, this, &TEngineCheckFrm::LoadBtnClick);
  connect(SaveBtn, &QPushButton::clicked, this, &TEngineCheckFrm::SaveBtnClick);
  connect(MassChangeBtn, &QPushButton::clicked, this, &TEngineCheckFrm::MassChangeBtnClick);
  connect(ExitBtn, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {BeginBtn, LoadBtn, SaveBtn, MassChangeBtn}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(ExitBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(ErrorList, 2);
  layout->addWidget(LoadPanel);
  layout->addWidget(FileNameEdit);
  layout->addWidget(EditMemo, 3);
  layout->addLayout(buttons);
  resize(760, 560);
}

// LoadBtn is only ever disabled here. Enabling it is left to BeginBtnClick(), which knows whether
// there is a row to load.
void TEngineCheckFrm::ShowWaiting(bool waiting) {
  for (QWidget* w : {static_cast<QWidget*>(BeginBtn), static_cast<QWidget*>(ExitBtn),
                     static_cast<QWidget*>(ErrorList)})
    w->setEnabled(!waiting);
  if (waiting) LoadBtn->setEnabled(false);
  LoadPanel->setVisible(waiting);
  // The work that follows runs without returning to the event loop, so the panel must be painted
  // now to be seen.
  if (waiting) LoadPanel->repaint();
}

void TEngineCheckFrm::BeginBtnClick() {
  ShowWaiting(true);
  ErrorList->clear();
  EditMemo->clear();
  // The editor no longer holds that file's lines: "Save Script" must not write to it.
  FileNameEdit->clear();
  std::vector<EngineCheckError> errors;
  bool checked = false;
  {
    // The scope ends the busy cursor before the list is filled and before the message that no
    // errors were found.
    const BusyCursor wait;
    checked = TellFailure(prompter_, [&] { errors = CheckAllEngines(engines_); });
  }
  for (const EngineCheckError& error : errors) {
    // The item adds itself to the list, which owns it.
    auto* item =
        new QTreeWidgetItem(ErrorList, {Q(error.site), T(error.error), PathText(error.file)});
    item->setData(0, kLineRole, PathText(error.file));
  }
  EditMemo->clear();
  ShowWaiting(false);
  // A check that failed also leaves errors empty, so this must come before the test below, or the
  // failure would be reported as "no errors".
  if (!checked) return;
  if (errors.empty()) {
    prompter_.Information(kNoErrorsFound);
    return;
  }
  ErrorList->setCurrentItem(ErrorList->topLevelItem(0));
  LoadBtn->setEnabled(true);
  // Opens the first faulty script straight away, through the same path as the button and the
  // double click.
  LoadBtnClick();
}

void TEngineCheckFrm::LoadBtnClick() {
  const QTreeWidgetItem* item = ErrorList->currentItem();
  // No row may be current, for instance before the first check.
  if (ErrorList->topLevelItemCount() == 0 || !item) return;
  const QString file = item->data(0, kLineRole).toString();
  FileNameEdit->setText(file);
  std::string text;
  if (TellFailure(prompter_, [&] { text = ReadScriptFile(QFile::encodeName(file).toStdString()); }))
    EditMemo->setPlainText(Q(ScriptToEditorText(text)));
}

void TEngineCheckFrm::SaveBtnClick() {
  // Empty until a script is loaded and again after a new check, so there is no file to write to.
  if (FileNameEdit->text().isEmpty()) return;
  // Saving an empty editor would wipe the script, so any answer but Yes leaves the file alone.
  if (EditMemo->toPlainText().isEmpty() &&
      prompter_.Confirm(EmptyScriptQuestion(C(FileNameEdit->text())), false) != Answer::Yes)
    return;
  const std::filesystem::path file = QFile::encodeName(FileNameEdit->text()).toStdString();
  (void)TellFailure(prompter_, [&] { WriteLines(file, SplitLines(C(EditMemo->toPlainText()))); });
}

void TEngineCheckFrm::MassChangeBtnClick() {
  TMassChangeFrm dialog(this);
  runMassChange_(dialog);
  // The dialog is a local that outlives its run, so its answer and both texts can still be read
  // here and below.
  if (!dialog.Accepted()) return;
  ShowWaiting(true);
  bool done = false;
  {
    const BusyCursor wait;
    done = TellFailure(prompter_,
                       [&] { (void)MassChangeScripts(engines_, dialog.From(), dialog.To()); });
  }
  ShowWaiting(false);
  if (!done) return;
  prompter_.Information(kMassChangeDone);
  // The scripts on disk have changed. The new check also clears the editor and the file name, so
  // text loaded before the change cannot be saved over them.
  BeginBtnClick();
}

}  // namespace tavrisk::gui
