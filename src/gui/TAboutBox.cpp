/*
 * Builds the About dialog from top to bottom and wires its three ways on. The web button calls the
 * function handed in and leaves the dialog open, Cancel rejects, and the small button sets
 * engineChecker_ and accepts. The caller reads EngineCheckerWanted() once the dialog has closed.
 */
#include "gui/TAboutBox.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "reports/report_images.hpp"

namespace tavrisk::gui {

using namespace Qt::StringLiterals;

TAboutBox::TAboutBox(std::function<void()> openMakerPage, const QString& dataHome, QWidget* parent)
    : QDialog(parent), openMakerPage_(std::move(openMakerPage)) {
  setObjectName("TAboutBox");
  setWindowTitle(tr("About Tavrisk"));
  auto* picture = new QLabel(this);
  picture->setObjectName("ProgramIcon");
  // Data that cannot be decoded leaves the pixmap null, and the label is then simply empty.
  QPixmap logo;
  const std::string_view jpeg = ReportLogoJpeg();
  logo.loadFromData(reinterpret_cast<const uchar*>(jpeg.data()), static_cast<uint>(jpeg.size()),
                    "JPG");
  picture->setPixmap(logo);
  auto* product = new QLabel(u"Tavrisk"_s, this);
  product->setObjectName("ProductName");
  QFont big = product->font();
  // Relative to the dialog's own font: 9 points become 15.
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  product->setFont(big);
  auto* version = new QLabel(QString::fromLatin1(kProgramVersion), this);
  version->setObjectName("Version");
  auto* notice = new QLabel(tr("Copyright Halvenor. All rights reserved."), this);
  notice->setObjectName("Comments");
  auto* home = new QLabel(tr("Data folder: %1").arg(dataHome), this);
  home->setObjectName("DataHomeLbl");
  // Plain text, because a folder name may hold characters such as < or &, which a label could
  // otherwise take for markup.
  home->setTextFormat(Qt::PlainText);
  home->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  home->setAccessibleName(tr("Data folder"));
  home->setToolTip(
      tr("Where your profiles, site lists and reports are kept; File, Open Data "
         "Folder opens it"));

  auto* web = new QPushButton(tr("Halvenor Web"), this);
  web->setObjectName("WebBtn");
  // Enter closes the box; the web page opens only when its button is pressed.
  web->setAutoDefault(false);
  connect(web, &QPushButton::clicked, this, [this] {
    if (openMakerPage_) openMakerPage_();
  });
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName("CancelBtn");
  // The default button takes Enter, so Enter and Escape both end in reject() and leave
  // engineChecker_ false.
  cancel->setDefault(true);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Tiny, as it always was; Alt+D reaches it, and the Tools menu offers the checker openly.
  MassBtn = new QPushButton(u"&D"_s, this);
  // The caption is not passed through tr(), so the shortcut stays the same in each language.
  MassBtn->setObjectName("MassBtn");
  MassBtn->setFixedSize(15, 10);
  MassBtn->setAutoDefault(false);
  connect(MassBtn, &QPushButton::clicked, this, [this] {
    // Set before accept(), so that whatever runs on the dialog's closing already sees the answer.
    engineChecker_ = true;
    accept();
  });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(MassBtn, 0, Qt::AlignBottom);
  buttons->addStretch();
  buttons->addWidget(web);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(picture, 0, Qt::AlignHCenter);
  layout->addWidget(product, 0, Qt::AlignHCenter);
  layout->addWidget(version, 0, Qt::AlignHCenter);
  layout->addWidget(notice, 0, Qt::AlignHCenter);
  layout->addWidget(home, 0, Qt::AlignHCenter);
  layout->addLayout(buttons);
}

}  // namespace tavrisk::gui
