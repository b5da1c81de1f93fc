/*
 * Lets the user edit the field translations, one line per word. The constructor fills the fields
 * from the given words and Words() reads them back; the caller's set is not written to.
 */
#include "gui/TMatchUpFrm.hpp"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/held_text.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TMatchUpFrm::TMatchUpFrm(const FieldTranslations& words, QWidget* parent) : QDialog(parent) {
  setObjectName("TMatchUpFrm");
  setWindowTitle(tr("Field Translations"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  for (std::size_t i = 0; i < kTranslationCount; ++i) {
    auto* edit = new QLineEdit(Q(words[i]), this);
    KeepOnOneLine(edit);
    edit->setObjectName(kTranslationKeys[i].key);
    form->addRow(Q(kTranslationKeys[i].defaultWord), edit);
    // The same index ties together the key, the default word shown as label, the given word and
    // its field, so Words() returns the words in the order they came.
    edits_[i] = edit;
  }
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* ok = new QPushButton(tr("&Ok"), this);
  ok->setObjectName("OkBtn");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  row->addWidget(ok);
  layout->addLayout(row);
  setMinimumWidth(360);
}

FieldTranslations TMatchUpFrm::Words() const {
  FieldTranslations words;
  // Reads the fields as they stand, whether or not the dialog was accepted.
  for (std::size_t i = 0; i < kTranslationCount; ++i) words[i] = C(edits_[i]->text());
  return words;
}

}  // namespace tavrisk::gui
