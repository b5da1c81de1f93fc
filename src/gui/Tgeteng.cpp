/*
 * Runs a data file update and shows how far it has got. Button1Click calls Start on the window's
 * own thread and hands it this dialog as the view, so Status, Bar and Percent are called back
 * while it works. Status and Bar let waiting events through now and then, which is how a click on
 * Cancel can reach reject before Start returns; busy_ tells reject that there is work to abandon.
 */
#include "gui/Tgeteng.hpp"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "gui/busy_cursor.hpp"
#include "gui/core_texts.hpp"
#include "gui/qt_pump.hpp"
#include "gui/qt_text.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

Tgeteng::Tgeteng(DataFileUpdate& update, HttpClient& client, QWidget* parent)
    : QDialog(parent), update_(update), client_(client) {
  setObjectName("Tgeteng");
  setWindowTitle(tr("Update Data Files"));
  auto* layout = new QVBoxLayout(this);
  UrlLabel = new QLabel(tr("From: %1").arg(Q(update.ArchiveUrl())), this);
  UrlLabel->setObjectName("UrlLabel");
  UrlLabel->setTextFormat(Qt::PlainText);
  UrlLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(UrlLabel);
  Label4 = new QLabel(tr("Status:"), this);
  Label4->setObjectName("Label4");
  layout->addWidget(Label4);
  bar = new QProgressBar(this);
  bar->setObjectName("bar");
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  layout->addWidget(bar);
  auto* row = new QHBoxLayout;
  percent = new QLCDNumber(3, this);
  percent->setObjectName("percent");
  percent->setSegmentStyle(QLCDNumber::Flat);
  percent->display(QString());  // blank when zero
  row->addWidget(percent);
  auto* Label3 = new QLabel(tr("% Complete"), this);
  Label3->setObjectName("Label3");
  row->addWidget(Label3);
  row->addStretch();
  Button1 = new QPushButton(tr("Start Update"), this);
  Button1->setObjectName("Button1");
  row->addWidget(Button1);
  CancelBtn = new QPushButton(tr("Cancel"), this);
  CancelBtn->setObjectName("CancelBtn");
  row->addWidget(CancelBtn);
  layout->addLayout(row);
  connect(Button1, &QPushButton::clicked, this, &Tgeteng::Button1Click);
  connect(CancelBtn, &QPushButton::clicked, this, &Tgeteng::reject);
  // KeepResponsive reads this timer, and its elapsed time is undefined until it is started.
  lastLook_.start();
  setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

void Tgeteng::reject() {
  // Closing or Cancel during the download or the install ends it without a word (the
  // install's final swap is not stopped); Start then returns and the dialog goes.
  if (busy_) update_.Abandon(client_);
  QDialog::reject();
}

void Tgeteng::Button1Click() {
  bool done = false;
  {
    const BusyCursor busy;
    busy_ = true;
    // Events are handled during Start, so an enabled button could begin a second update inside the
    // first.
    Button1->setEnabled(false);
    QtPump pump;
    done = update_.Start(client_, pump, *this);
    busy_ = false;
    Button1->setEnabled(true);
  }
  if (done) accept();
}

void Tgeteng::Status(const std::string& text) {
  Label4->setText(T(text));
  KeepResponsive();
}

void Tgeteng::KeepResponsive() {
  // An install of thousands of files says thousands of things: the window looks every 30 ms.
  constexpr qint64 kLookEveryMs = 30;
  // Calls 10 and 29 ms after the last look return; one at 30 ms goes on.
  if (lastLook_.elapsed() < kLookEveryMs) return;
  lastLook_.restart();
  QCoreApplication::processEvents();
}

void Tgeteng::Bar(std::int64_t position, std::int64_t maximum) {
  const auto clamp = [](std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, 0, INT_MAX));
  };
  // At least 1, since a range of 0 to 0 makes the bar a busy indicator.
  bar->setMaximum(std::max(1, clamp(maximum)));
  // QProgressBar ignores a value beyond its range, so it is capped: 150 of 100 shows 100.
  bar->setValue(std::min(clamp(position), bar->maximum()));
  KeepResponsive();
}

void Tgeteng::Percent(int value) {
  // Zero blanks the display, as it is before the start.
  if (value == 0)
    percent->display(QString());
  else
    percent->display(value);
}

}  // namespace tavrisk::gui
