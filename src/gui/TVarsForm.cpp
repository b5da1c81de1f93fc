/*
 * Offers the script variables in a list and types the chosen one into another window's text field.
 * A double click, Return or Enter in the list and the Use button all lead to UseSelected, which
 * checks the row, the target window and its focused field before it sends anything. Close only
 * hides the window, so the same object can be shown again, and each show starts at the first row.
 */
#include "gui/TVarsForm.hpp"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engines/tools/script_variables.hpp"
#include "gui/core_texts.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

namespace {
// A null widget fails all three casts and gives false, as does a read-only field.
bool IsTextField(const QWidget* widget) {
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
  if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
  return false;
}
}  // namespace

TVarsForm::TVarsForm(QWidget* target)
    // A tool window of the main window: above it, but never above the program's own modal
    // dialogs, as a window kept on top of everything would be.
    : QDialog(target, Qt::Tool), target_(target) {
  setObjectName("TVarsForm");
  setWindowTitle(tr("SiteBuilder Variables"));
  setModal(false);
  VarListBox = new QTreeWidget(this);
  VarListBox->setObjectName("VarListBox");
  VarListBox->setAccessibleName(tr("Variables"));
  VarListBox->setColumnCount(2);
  VarListBox->setHeaderLabels({tr("Variable"), tr("Description")});
  VarListBox->setRootIsDecorated(false);
  VarListBox->setAllColumnsShowFocus(true);
  for (const ScriptVariableRow& row : ScriptVariableRows())
    new QTreeWidgetItem(VarListBox, {Q(row.variable), T(row.description)});
  VarListBox->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  VarListBox->installEventFilter(this);
  connect(VarListBox, &QTreeWidget::itemDoubleClicked, this, [this] { UseSelected(); });

  UseBtn = new QPushButton(tr("Use Selected"), this);
  UseBtn->setObjectName("UseBtn");
  CloseBtn = new QPushButton(tr("Close"), this);
  CloseBtn->setObjectName("CloseBtn");
  connect(UseBtn, &QPushButton::clicked, this, [this] { UseSelected(); });
  connect(CloseBtn, &QPushButton::clicked, this, &QWidget::hide);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(UseBtn);
  buttons->addWidget(CloseBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(VarListBox);
  layout->addLayout(buttons);
  resize(440, 420);
}

void TVarsForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // An empty list has no first item; the current item then stays null and UseSelected returns
  // false.
  VarListBox->setCurrentItem(VarListBox->topLevelItem(0));
  VarListBox->setFocus();
}

bool TVarsForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == VarListBox && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      UseSelected();
      // Swallowing the key keeps the dialog from also pressing its default button, which could
      // insert the variable twice.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool TVarsForm::UseSelected() {
  const QTreeWidgetItem* item = VarListBox->currentItem();
  // target_ turns null by itself if the window is destroyed.
  if (!item || !target_) return false;
  const QString variable = item->text(0);
  // The target remembers its focus widget while this window is the active one, so the field last
  // edited is still found.
  QWidget* field = target_->focusWidget();
  if (variable.isEmpty() || !field || !IsTextField(field) || !field->isEnabled()) return false;
  // Delivered as typed text, so the field replaces its selection and reports the edit to
  // the core exactly as it does for the keyboard.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, variable);
  // Sent, not posted: the field handles it before the call returns, so the event can live on the
  // stack.
  QApplication::sendEvent(field, &press);
  target_->activateWindow();
  field->setFocus();
  return true;
}

}  // namespace tavrisk::gui
