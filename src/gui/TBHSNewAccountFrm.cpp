/*
 * Shows the company's details in one line edit for each entry of kBhsFormFields and sends them to
 * BHS as an account request. ShowForm() copies a form into the edits and Form() reads it back,
 * both matching edits_[i] with kBhsFormFields[i]. RequestAccountBtnClick() passes the form to
 * request_, which keeps the ID that NewAccountId() gives once the dialog has closed.
 */
#include "gui/TBHSNewAccountFrm.hpp"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/core_texts.hpp"
#include "gui/held_text.hpp"
#include "gui/qt_pump.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TBHSNewAccountFrm::TBHSNewAccountFrm(const CompanyInfo& company, Prompter& prompter,
                                     HttpClient& client, std::string server, QWidget* parent)
    : QDialog(parent), client_(client), request_(prompter, std::move(server)) {
  setObjectName("TBHSNewAccountFrm");
  setWindowTitle(tr("Get New BHS Account:"));
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(tr("  Please make any changes as needed then click on the \"Request "
                             "Account\" button to request your new account!"),
                          this);
  text->setWordWrap(true);
  layout->addWidget(text);
  auto* fields = new QFormLayout;
  fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  layout->addLayout(fields);
  // The table sets the number, order, labels and limits of the fields, and edits_ has its size, so
  // a new entry there needs no change here.
  for (std::size_t i = 0; i < kBhsFormFields.size(); ++i) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(kBhsFormFields[i].control));
    KeepOnOneLine(edit);
    fields->addRow(T(kBhsFormFields[i].label), edit);
    edits_[i] = edit;
  }
  // Must follow the loop that creates the edits, and precede the measuring below, which reads
  // their text.
  ShowForm(NewAccountForm(company));
  // Room for an address as people write it, and for the longest value filled in, at any font
  // size; a value longer than the screen allows scrolls in its field.
  const QFontMetrics metrics = fontMetrics();
  // With an average character of 7 pixels the width lies between 280 and 560. A longest value of
  // 300 pixels gives 316; one of 700 gives 716, cut to 560.
  int fieldWidth = metrics.averageCharWidth() * 40;
  for (const QLineEdit* edit : edits_)
    fieldWidth = std::max(fieldWidth, metrics.horizontalAdvance(edit->text()) + 16);
  fieldWidth = std::min(fieldWidth, metrics.averageCharWidth() * 80);
  for (QLineEdit* edit : edits_) edit->setMinimumWidth(fieldWidth);

  StatPanel = new QFrame(this);
  StatPanel->setObjectName("StatPanel");
  StatPanel->setFrameShape(QFrame::StyledPanel);
  auto* wait = new QVBoxLayout(StatPanel);
  wait->addWidget(new QLabel(tr("Requesting BHS Account.   Please Wait..."), StatPanel));
  Statlbl = new QLabel(StatPanel);
  Statlbl->setObjectName("Statlbl");
  wait->addWidget(Statlbl);
  StatPanel->hide();
  layout->addWidget(StatPanel);

  auto* row = new QHBoxLayout;
  row->addStretch();
  RequestAccountBtn = new QPushButton(tr("Request Account"), this);
  RequestAccountBtn->setObjectName("RequestAccountBtn");
  row->addWidget(RequestAccountBtn);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  row->addWidget(CancelBtn);
  layout->addLayout(row);
  connect(RequestAccountBtn, &QPushButton::clicked, this,
          &TBHSNewAccountFrm::RequestAccountBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

BhsNewAccountForm TBHSNewAccountFrm::Form() const {
  BhsNewAccountForm form;
  // Each table entry holds a pointer to a member of the form, so one loop serves all the fields.
  for (std::size_t i = 0; i < kBhsFormFields.size(); ++i)
    form.*kBhsFormFields[i].field = C(edits_[i]->text());
  return form;
}

// The limit is set before the text, because a line edit cuts text longer than its limit. With a
// maxLength of 30, a value of 42 characters raises the limit to 42, and a later short value brings
// it back to 30.
void TBHSNewAccountFrm::ShowForm(const BhsNewAccountForm& form) {
  for (std::size_t i = 0; i < kBhsFormFields.size(); ++i) {
    const QString text = Q(form.*kBhsFormFields[i].field);
    // The limit is for typing: text filled in is taken whole.
    edits_[i]->setMaxLength(
        std::max(static_cast<int>(kBhsFormFields[i].maxLength), static_cast<int>(text.size())));
    edits_[i]->setText(text);
  }
}

void TBHSNewAccountFrm::RequestAccountBtnClick() {
  BhsNewAccountForm form = Form();
  QtPump pump;
  const auto outcome = request_.RequestAccount(form, client_, pump, [this](const std::string& t) {
    // Shown from the status callback, so the panel stays hidden until the request reports its
    // first status.
    StatPanel->show();
    Statlbl->setText(T(t));
    Statlbl->repaint();
  });
  // These two outcomes keep the dialog open with the user's entries. Any other closes it as
  // accepted, so the caller must go by NewAccountId() and not by the dialog's result.
  if (outcome == BhsNewAccountRequest::Request::Incomplete ||
      outcome == BhsNewAccountRequest::Request::Declined)
    return;
  ShowForm(form);  // the optional fields as they were sent
  accept();
}

}  // namespace tavrisk::gui
