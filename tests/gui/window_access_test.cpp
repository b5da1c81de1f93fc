// What every window owes its user whatever the setup: each control named for a screen reader,
// each caption and value readable at the default font and at one and a half times its size,
// and colours that follow a dark palette.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <functional>
#include <memory>

#include "engines/tools/default_scripts.hpp"
#include "gui/TAboutBox.hpp"
#include "gui/TBHSFrm.hpp"
#include "gui/TBHSNewAccountFrm.hpp"
#include "gui/TContributeFrm.hpp"
#include "gui/TDefaultScriptFrm.hpp"
#include "gui/TEngineCheckFrm.hpp"
#include "gui/TErrorForm.hpp"
#include "gui/TMassChangeFrm.hpp"
#include "gui/TMatchUpFrm.hpp"
#include "gui/TReportsListFrm.hpp"
#include "gui/TSMTPForm.hpp"
#include "gui/TScriptCheckFrm.hpp"
#include "gui/TSettingsForm.hpp"
#include "gui/TSetupDlg.hpp"
#include "gui/TSiteEntryFrm.hpp"
#include "gui/TSubmissionVerifyFrm.hpp"
#include "gui/TVarsForm.hpp"
#include "gui/Tgeteng.hpp"
#include "gui/Tsimtellpassfrm.hpp"
#include "gui/submit_tab.hpp"
#include "net/curl_http_client.hpp"
#include "net/curl_smtp_client.hpp"
#include "reports/report_browser.hpp"
#include "support/gui_fixture.hpp"
#include "update/data_file_update.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

namespace {

using testing::Shoot;

// The text for a failure line: class, object name and the window the widget is in. A widget
// without an object name leaves a gap before "in", so its class and window are then the clues to
// find it.
QString Describe(const QWidget* widget) {
  return QString::fromLatin1(widget->metaObject()->className()) + u" "_s + widget->objectName() +
         u" in "_s + widget->window()->objectName();
}

// A part of a compound control (the edit of a combo box, a view's viewport) is named by
// its control.
bool IsPartOfAControl(const QWidget* widget) {
  // The climb starts at the parent, so a combo box, spin box or view is not itself taken for a
  // part and still gets checked. It stops at the window: a dialog's controls are not judged by
  // what the dialog's parent is.
  for (const QWidget* up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget())
    if (qobject_cast<const QComboBox*>(up) || up->inherits("QAbstractSpinBox") ||
        qobject_cast<const QAbstractItemView*>(up))
      return true;
  // Qt gives helper widgets of its own names that begin with "qt_", such as a scroll area's
  // viewport, which the climb above does not catch.
  return widget->objectName().startsWith(u"qt_"_s);
}

// Every control a user can reach with the keyboard, and every button, that a screen reader
// could only call by its kind.
QStringList Unnamed(QWidget* window) {
  QStringList unnamed;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  // findChildren returns the descendants without the window itself, which may take the keyboard
  // focus too.
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    if (widget->window() != window) continue;  // a menu, a pop-up list: walked alone
    // The focus policy alone is not enough: a tool button may refuse the keyboard focus and still
    // be there to be clicked and read out.
    const bool control =
        widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(widget);
    if (!control || IsPartOfAControl(widget)) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface gets the empty name and is reported like one whose
    // name is blank; trimming makes a name of spaces count as none.
    const QString name = face ? face->text(QAccessible::Name).trimmed() : QString();
    if (name.isEmpty())
      unnamed << Describe(widget);
    else if (qEnvironmentVariableIsSet("TAVRISK_NAMES"))
      qInfo("%s: %s", qPrintable(Describe(widget)), qPrintable(name));
  }
  return unnamed;
}

// A caption cut short, a value that does not fit its field, or two controls drawn over each
// other.
QStringList LayoutProblems(QWidget* window) {
  QStringList problems;
  // The needed size in the message is the minimum size hint. A wrapped label and a line edit are
  // judged by other measures as well, so their message may show a hint smaller than the widget.
  const auto cut = [&](const QWidget* widget) {
    problems << u"cut: "_s + Describe(widget) +
                    u" %1x%2, needs %3x%4"_s.arg(widget->width())
                        .arg(widget->height())
                        .arg(widget->minimumSizeHint().width())
                        .arg(widget->minimumSizeHint().height());
  };
  const QList<QWidget*> widgets = window->findChildren<QWidget*>();
  for (const QWidget* widget : widgets) {
    // isVisibleTo asks whether the widget would show if the window did, so the controls of a tab
    // or section that is closed at the moment are left out. Each state of a window needs its own
    // call.
    if (!widget->isVisibleTo(window) || IsPartOfAControl(widget)) continue;
    const QSize hint = widget->minimumSizeHint();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      // An empty label has no caption to lose, whatever its size.
      if (label->text().isEmpty()) continue;
      // A wrapped label may be narrower than its text, so what counts is the height the text needs
      // at the label's present width. The two comparisons after the colon belong together: a label
      // on one line must have both width and height.
      if (label->wordWrap() ? label->height() < label->heightForWidth(label->width())
                            : label->width() < hint.width() || label->height() < hint.height())
        cut(widget);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      // A button with a picture alone has no caption to cut and passes here.
      if (!button->text().isEmpty() &&
          (widget->width() < hint.width() || widget->height() < hint.height()))
        cut(widget);
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      // The text itself is measured, because a line edit's size hint does not depend on its value:
      // a field 200 pixels wide has room for 188 pixels of text and is reported when its text
      // takes 189.
      const int room = edit->width() - 12;  // frame and text margins
      // A scaled screen rounds the heights by a pixel.
      if (room < edit->fontMetrics().horizontalAdvance(edit->text()) ||
          edit->height() < hint.height() - 1)
        cut(widget);
    } else if (!widget->inherits("QAbstractScrollArea") && widget->height() < hint.height()) {
      cut(widget);  // a list or an editor scrolls: any height shows its text
    }
  }
  // The second pass looks for overlaps, with the same widgets left out as in the first.
  for (const QWidget* widget : widgets) {
    if (!widget->isVisibleTo(window) || IsPartOfAControl(widget)) continue;
    // Siblings are compared and no others, since geometry() is relative to the parent and two
    // rectangles from different parents would not be in the same coordinates.
    for (const QObject* other : widget->parentWidget()->children()) {
      const auto* sibling = qobject_cast<const QWidget*>(other);
      // The pointer order drops the widget itself and lets each pair through once, so one overlap
      // is not reported from both sides. Windows among the children are dropped because their
      // geometry is in screen coordinates.
      if (!sibling || sibling <= widget || sibling->isWindow() || !sibling->isVisibleTo(window))
        continue;
      // Controls that merely touch do not intersect: one 10 pixels wide at x = 0 ends at pixel 9,
      // and its neighbour may begin at 10.
      if (widget->geometry().intersects(sibling->geometry()))
        problems << u"overlap: "_s + Describe(widget) + u" and "_s + sibling->objectName();
    }
  }
  return problems;
}

// The application's font at a size for the duration of one check.
class FontScale {
 public:
  // The font in force is kept before it is replaced: at a factor of 1.5 a 10 point font becomes 15
  // points. The default font must be sized in points, since pointSizeF() is -1 for one sized in
  // pixels.
  explicit FontScale(double factor) : saved_(QApplication::font()) {
    QFont scaled = saved_;
    scaled.setPointSizeF(saved_.pointSizeF() * factor);
    QApplication::setFont(scaled);
  }
  // The font belongs to the whole application; without this the next data row would scale a font
  // already scaled.
  ~FontScale() { QApplication::setFont(saved_); }
  // A copy would put the font back a second time, at the end of its own life.
  FontScale(const FontScale&) = delete;
  FontScale& operator=(const FontScale&) = delete;

 private:
  QFont saved_;
};

// Sizes are final only after the window is exposed and the waiting layout events have run, so this
// comes before any measuring. A QVERIFY that fails here marks the test as failed but returns from
// this helper alone; the caller goes on.
void ShowLaidOut(QWidget* window) {
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QApplication::processEvents();
}

// Base is darker than Window, and Button has the Window colour. The category box test depends on
// that difference to tell a field's colour from a button's.
QPalette DarkPalette() {
  QPalette dark;
  const QColor window(45, 45, 48);
  const QColor base(30, 30, 30);
  const QColor text(230, 230, 230);
  dark.setColor(QPalette::Window, window);
  dark.setColor(QPalette::WindowText, text);
  dark.setColor(QPalette::Base, base);
  dark.setColor(QPalette::AlternateBase, window);
  dark.setColor(QPalette::Text, text);
  dark.setColor(QPalette::Button, window);
  dark.setColor(QPalette::ButtonText, text);
  dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  dark.setColor(QPalette::Link, QColor(120, 170, 255));
  dark.setColor(QPalette::ToolTipBase, window);
  dark.setColor(QPalette::ToolTipText, text);
  dark.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
  // Without a group, setColor sets the colour for every group, the disabled one included, so these
  // greys must come after the calls above or be overwritten.
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
  return dark;
}

}  // namespace

// Qt Test runs the private slots as tests and takes a slot ending in _data as the rows of the test
// it is named after. Fixture and Dialogs stand in a plain private section and are not run. The
// tests build their own Fixture, so none depends on what another did to the window.
class WindowAccessTest : public QObject {
  Q_OBJECT

 private:
  // The company's long address and mail address are there to strain the fields that show them; the
  // BHS test compares the address word for word. Alpha has USE_CAT1 and a first category list but
  // nothing for a second, and the dark palette test expects the first category box enabled and the
  // second disabled.
  struct Fixture : testing::GuiFixture {
    Fixture()
        : GuiFixture({{"companies/companies.dat", "Acme\r\n"},
                      {"companies/Acme.dat",
                       "[COMPANY]\r\nCONAME=Acme\r\nCONTACT=Jane\r\n"
                       "CADDR=1234 Long Industrial Park Boulevard\r\nCCITY=Springfield\r\n"
                       "CSTATE=Massachusetts\r\nCZIP=01101\r\nCPHONE=+1 413 555 0100\r\n"
                       "CCOUNTRY=United States\r\nCCMAIL=jane.doe@acme-software.example.com\r\n"
                       "CURL=http://www.acme-software.example.com/\r\n"},
                      {"data/Applications.dat", "Tool\r\n"},
                      {"data/Tool.dat",
                       "[COMPANY]\r\nCONAME=Acme\r\n[APPINFO]\r\nNAME=Tool\r\n"
                       "PLATFORM=Windows 95/98\r\n"},
                      {"sites/Sites.dat", "Alpha\r\nBeta\r\n"},
                      {"sites/Alpha.ini", "[SETTINGS]\r\nUSE_CAT1=1\r\nUSE_HTTP_POST=1\r\n"},
                      {"cat/Alpha Cat1.cat", "1\">Games\r\n2\">Utilities\r\n"}}) {}
  };

  // Every dialog the program opens, built over the fixture; each is walked alone.
  static std::vector<std::unique_ptr<QWidget>> Dialogs(Fixture& f, HttpClient& http,
                                                       MailClient& mail, ReportBrowser& browser,
                                                       DataFileUpdate& update) {
    // The caller owns the dialogs although they have the main window as their Qt parent. They must
    // go before the fixture, or the window would delete them as its children and the unique_ptrs
    // would delete them again. The clients, the browser and the update are passed by reference and
    // must outlive them as well.
    std::vector<std::unique_ptr<QWidget>> dialogs;
    QWidget* parent = f.window.get();
    dialogs.push_back(std::make_unique<gui::TAboutBox>([] {}, u"/home/me/tavrisk"_s, parent));
    dialogs.push_back(std::make_unique<gui::TEngineCheckFrm>(f.ws->Engines(), f.prompter, parent));
    dialogs.push_back(std::make_unique<gui::TMassChangeFrm>(parent));
    dialogs.push_back(std::make_unique<gui::TScriptCheckFrm>("name=Tool", parent));
    dialogs.push_back(std::make_unique<gui::TVarsForm>(parent));
    dialogs.push_back(std::make_unique<gui::TDefaultScriptFrm>(f.ws->Paths(), DefaultScript::Ftp,
                                                               f.prompter, parent));
    dialogs.push_back(std::make_unique<gui::TReportsListFrm>(browser, parent));
    dialogs.push_back(std::make_unique<gui::TSettingsForm>(f.ws->Config().Values(), parent));
    dialogs.push_back(std::make_unique<gui::TSetupDlg>(MailSetup{}, parent));
    dialogs.push_back(std::make_unique<gui::TSiteEntryFrm>(u"New Site"_s, parent));
    dialogs.push_back(
        std::make_unique<gui::TErrorForm>(u"Title"_s, u"Message"_s, u"Instruction"_s, parent));
    dialogs.push_back(std::make_unique<gui::TSubmissionVerifyFrm>(
        SubmissionFacts{"Tool", "Acme", {}, false}, parent));
    dialogs.push_back(std::make_unique<gui::Tgeteng>(update, http, parent));
    dialogs.push_back(
        std::make_unique<gui::TBHSFrm>(f.ws->Profiles(), f.prompter, http, "127.0.0.1", parent));
    dialogs.push_back(std::make_unique<gui::TBHSNewAccountFrm>(
        f.ws->Profiles().Company(), f.prompter, http, "127.0.0.1", parent));
    dialogs.push_back(
        std::make_unique<gui::Tsimtellpassfrm>(f.ws->SimtelRequests(), f.prompter, mail, parent));
    dialogs.push_back(std::make_unique<gui::TContributeFrm>(f.ws->Contribution(), mail, parent));
    dialogs.push_back(std::make_unique<gui::TMatchUpFrm>(FieldTranslations{}, parent));
    dialogs.push_back(std::make_unique<gui::TSMTPForm>(f.dir.path() / "tavrisk.ini", MailSetup{},
                                                       f.prompter, parent));
    return dialogs;
  }

 private slots:
  void everyControlHasAnAccessibleName() {
    Fixture f;
    // The main window is walked on its own, before the dialogs exist.
    QStringList unnamed = Unnamed(f.window.get());
    CurlHttpClient http;
    CurlSmtpClient mail;
    ReportBrowser browser(f.ws->Paths().reports, f.prompter);
    DataFileUpdate update(f.ws->Paths(), f.ws->Config().Values(), f.prompter);
    // The returned vector lives until the loop ends, so the dialogs are gone before the clients
    // and the fixture they were built over.
    for (const auto& dialog : Dialogs(f, http, mail, browser, update))
      unnamed << Unnamed(dialog.get());
    // All windows are walked before the test fails, so one run lists every control that lacks a
    // name.
    for (const QString& control : unnamed) qWarning("no name: %s", qPrintable(control));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u"\n"_s)));
  }

  // The run's counters and lamps say their state to a screen reader, as their captions show
  // it; the bars are called by their captions, the category boxes have their labels.
  void theRunsFiguresAndTheCategoryBoxesAreReadOutByTheirCaptions() {
    Fixture f;
    const auto name = [&f](const char* object) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.Find<QWidget>(object));
      return face ? face->text(QAccessible::Name) : QString();
    };
    // The display is handed to the tab directly, without a run. The FTP lamp keeps its default,
    // which must read as off.
    RunDisplay display;
    display.sitesToPost = 12;
    display.sitesProcessed = 3;
    display.httpLamp = LampState::On;
    display.mailLamp = LampState::Blinking;
    f.window->findChild<gui::SubmitTab*>()->DisplayChanged(display);
    // This check polls until the name arrives or the time runs out; the ones after it compare at
    // once and count on the whole display having been applied by then.
    QTRY_COMPARE(name("SitesToPostdgt"), u"Total To Post: 12"_s);
    QCOMPARE(name("SitesProcesseddgt"), u"Total Processed: 3"_s);
    QCOMPARE(name("httpled"), u"HTTP lamp: on"_s);
    QCOMPARE(name("ftpled"), u"FTP lamp: off"_s);
    QCOMPARE(name("mailled"), u"EMAIL lamp: blinking"_s);
    QCOMPARE(name("PostStatus"), u"Total Progress"_s);
    // A pick list's own name is its value on this desktop; its label reaches a screen reader
    // as the label of the box.
    const auto label = [&f](const char* object) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(f.Find<QWidget>(object));
      QStringList labels;
      for (const auto& [other, relation] : face->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name);
      return labels;
    };
    // The whole list is compared, so a box with no label fails, and so does one with a second
    // label.
    QCOMPARE(label("CatCombo1"), QStringList{u"Primary Category:"_s});
    QCOMPARE(label("CatCombo2"), QStringList{u"Secondary Category:"_s});
  }

  // The window fits a 1024x700 screen at the default font and a 1280x800 one at 1.5 times
  // (taller pages scroll), and the site grid's columns fill its width at 1920 pixels.
  void theWindowFitsSmallScreensAndTheGridFillsLargeOnes_data() {
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("screen");
    QTest::newRow("default font") << 1.0 << QSize(1024, 700);
    QTest::newRow("font at 1.5") << 1.5 << QSize(1280, 800);
  }
  void theWindowFitsSmallScreensAndTheGridFillsLargeOnes() {
    QFETCH(double, factor);
    QFETCH(QSize, screen);
    // Declared before the fixture, so the window is built, measured and destroyed under the scaled
    // font.
    const FontScale scale(factor);
    Fixture f;
    ShowLaidOut(f.window.get());
    // Taken before any resize: it is the least size the layout asks for, not the size the window
    // happens to have.
    const QSize least = f.window->minimumSizeHint();
    QVERIFY2(least.width() <= screen.width() && least.height() <= screen.height(),
             qPrintable(u"%1x%2"_s.arg(least.width()).arg(least.height())));
    // As on that screen, for the eye (TAVRISK_SHOTS).
    f.window->resize(screen);
    QApplication::processEvents();
    for (int page : {0, 1, 2}) {
      f.Find<QTabWidget>("PageControl1")->setCurrentIndex(page);
      QApplication::processEvents();
      Shoot(f.window.get(), u"screen%1x%2_font%3_page%4"_s.arg(screen.width())
                                .arg(screen.height())
                                .arg(factor)
                                .arg(page));
    }
    f.window->resize(1920, 1000);
    // The loop above ended on page 2. The grid's page must be the current one, and the events
    // processed, before its columns have their widths for the new window size.
    f.Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QApplication::processEvents();
    auto* grid = f.Find<QTableView>("SiteGrid");
    int used = 0;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
      used += grid->horizontalHeader()->sectionSize(column);
    // Two pixels of slack: a viewport of 1880 pixels needs columns adding up to 1878. Columns
    // wider than the viewport pass too, since the check is for a gap at the right.
    QVERIFY2(used >= grid->viewport()->width() - 2,
             qPrintable(u"%1 of %2"_s.arg(used).arg(grid->viewport()->width())));
  }

  // The controls that show only a picture or a letter say what they are when pointed at.
  void iconAndLetterControlsHaveHints() {
    Fixture f;
    QStringList bare;
    for (const char* name : {"ftpled", "httpled", "mailled", "SiteGridUpBtn", "SiteGridDownBtn"})
      if (f.Find<QWidget>(name)->toolTip().isEmpty()) bare << QString::fromLatin1(name);
    const QAbstractItemModel* grid = f.Find<QAbstractItemView>("SiteGrid")->model();
    // Columns 5 to 10 without 9 leave five headings to check. One without a hint is listed by its
    // heading text.
    for (int column = 5; column <= 10; ++column) {
      if (column == 9) continue;  // "Last Post" says it
      if (grid->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty())
        bare << grid->headerData(column, Qt::Horizontal).toString();
    }
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(u", "_s)));
  }

  void theSimtelDialogShowsEveryCaption_data() {
    QTest::addColumn<double>("factor");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("font at 1.5") << 1.5;
  }
  void theSimtelDialogShowsEveryCaption() {
    QFETCH(double, factor);
    Fixture f;
    // Set after the fixture but before the dialog, so the dialog under test is built and destroyed
    // under the scaled font.
    const FontScale scale(factor);
    CurlSmtpClient mail;
    gui::Tsimtellpassfrm dialog(f.ws->SimtelRequests(), f.prompter, mail, f.window.get());
    ShowLaidOut(&dialog);
    QVERIFY(dialog.height() >= 415);
    // The dialog is checked closed and again opened, because LayoutProblems passes over hidden
    // controls. Both sets of findings go into one list, so a problem in the first state does not
    // keep the second from being checked.
    QStringList problems = LayoutProblems(&dialog);
    Shoot(&dialog, u"simtel_closed_font%1"_s.arg(factor));
    // This click unfolds the rest of the dialog; the events must run before the new height and
    // layout are read.
    dialog.findChild<QAbstractButton*>(u"okbox"_s)->click();
    QApplication::processEvents();
    QVERIFY(dialog.height() >= 531);
    problems << LayoutProblems(&dialog);
    Shoot(&dialog, u"simtel_open_font%1"_s.arg(factor));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
  }

  // Shares the Simtel test's rows, so a font factor added there is tried on this dialog too.
  void theBhsAccountDialogShowsEveryValue_data() { theSimtelDialogShowsEveryCaption_data(); }
  void theBhsAccountDialogShowsEveryValue() {
    QFETCH(double, factor);
    Fixture f;
    const FontScale scale(factor);
    CurlHttpClient http;
    gui::TBHSNewAccountFrm dialog(f.ws->Profiles().Company(), f.prompter, http, "127.0.0.1",
                                  f.window.get());
    ShowLaidOut(&dialog);
    // Makes sure the long address has reached its field; an empty one would fit at any width and
    // the layout check would prove nothing.
    QCOMPARE(dialog.findChild<QLineEdit*>(u"Address1Edit"_s)->text(),
             u"1234 Long Industrial Park Boulevard"_s);
    const QStringList problems = LayoutProblems(&dialog);
    Shoot(&dialog, u"bhs_new_account_font%1"_s.arg(factor));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
  }

  // Under a dark palette the category box has the palette's field and text colours, not a
  // white field with the palette's light text.
  void theCategoryBoxFollowsADarkPalette() {
    const QPalette saved = QApplication::palette();
    const QPalette dark = DarkPalette();
    // Set before the fixture, so that the window is built under the dark palette; the block below
    // destroys it again before the old palette returns.
    QApplication::setPalette(dark);
    {
      Fixture f;
      f.Find<QTabWidget>("PageControl1")->setCurrentIndex(1);
      auto* primary = f.Find<QComboBox>("CatCombo1");
      // The enabled and the disabled box are expected in different colours, so the state is
      // checked before the colour.
      QVERIFY(primary->isEnabled());
      const QPalette shown = primary->palette();
      // DarkPalette's own Button is 45, 45, 48 and its Base 30, 30, 30, so this holds only when
      // the box has been given the field colour in its Button role.
      QCOMPARE(shown.color(QPalette::Button), dark.color(QPalette::Base));
      QCOMPARE(shown.color(QPalette::ButtonText), dark.color(QPalette::Text));
      auto* secondary = f.Find<QComboBox>("CatCombo2");
      QVERIFY(!secondary->isEnabled());
      // Disabled, the box takes the window's colour in place of the field's, so it does not look
      // like a field to fill in.
      QCOMPARE(secondary->palette().color(QPalette::Button), dark.color(QPalette::Window));
      f.window->resize(1000, 700);
      QApplication::processEvents();
      Shoot(f.window.get(), u"sites_dark"_s);
    }
    QApplication::setPalette(saved);
  }
};

// Makes the QApplication that the widgets, the font and the palette need, then runs the slots. The
// .moc include below is needed because a class with Q_OBJECT is declared in a .cpp.
QTEST_MAIN(WindowAccessTest)
#include "window_access_test.moc"
