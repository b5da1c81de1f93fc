// The File menu's PAD file items: import a PAD file as a new application, export the
// application shown. The core does the work; the window picks the file and redraws.

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>

#include "gui/TMainFrm.hpp"
#include "gui/busy_cursor.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// The chosen file, or empty when the dialog was cancelled.
QString PickPadFile(QWidget* parent, const QString& title, bool save) {
  QFileDialog dialog(
      parent, title, QString(),
      QCoreApplication::translate("tavrisk::gui::TMainFrm", "PAD Files (*.xml);;All Files (*)"));
  dialog.setObjectName(save ? "ExportPadDialog" : "ImportPadDialog");
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(u"xml"_s);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}
}  // namespace

void TMainFrm::BuildPadMenu() {
  QAction* before = Mnu_Reports;
  auto* import = new QAction(tr("&Import PAD File..."), File1);
  import->setObjectName("Mnu_ImportPad");
  connect(import, &QAction::triggered, this, &TMainFrm::Mnu_ImportPadClick);
  File1->insertAction(before, import);
  auto* exportPad = new QAction(tr("Ex&port PAD File..."), File1);
  exportPad->setObjectName("Mnu_ExportPad");
  connect(exportPad, &QAction::triggered, this, &TMainFrm::Mnu_ExportPadClick);
  File1->insertAction(before, exportPad);
  File1->insertSeparator(before);
}

void TMainFrm::Mnu_ImportPadClick() {
  const QString file = PickPadFile(this, tr("Import PAD File"), false);
  if (file.isEmpty()) return;
  if (ws_.Profiles().ImportPad(QFile::encodeName(file).toStdString())) RefreshAll();
}

void TMainFrm::Mnu_ExportPadClick() {
  const QString file = PickPadFile(this, tr("Export PAD File"), true);
  if (file.isEmpty()) return;
  const BusyCursor busy;
  (void)ws_.Profiles().ExportPad(QFile::encodeName(file).toStdString());
}

}  // namespace tavrisk::gui
