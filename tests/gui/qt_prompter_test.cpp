/*
 * Checks what the prompter's dialogs show and return, by operating them as a user would. A dialog
 * call blocks until its dialog closes, so each test first sets up a WhenModal handler, which acts
 * inside the dialog's event loop and leaves what it saw in locals for comparing afterwards. Text
 * goes in and out as code page bytes and is compared on screen as Unicode. The last test holds two
 * busy cursors at once and checks that a dialog lifts both and puts both back.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <optional>

#include "gui/busy_cursor.hpp"
#include "gui/qt_prompter.hpp"
#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

namespace {

// Turns an answer into text, so that the data tables can hold it and a failed comparison prints a
// readable name. A value outside the four cases gives "?".
QString Name(Answer answer) {
  switch (answer) {
    case Answer::Ok:
      return u"Ok"_s;
    case Answer::Yes:
      return u"Yes"_s;
    case Answer::No:
      return u"No"_s;
    case Answer::Cancel:
      return u"Cancel"_s;
  }
  return u"?"_s;
}

// Closes whatever dialog the prompter shows with its Ok button.
void PressOk(QWidget* modal) {
  // Message boxes are asked for their standard button, other dialogs for a child named OkBtn. A
  // box with just Yes and No has no Ok, so button() gives null, nothing is clicked and the box is
  // left to the fixture's clean-up.
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    return;
  }
  if (modal)
    if (auto* ok = modal->findChild<QPushButton*>(u"OkBtn"_s)) ok->click();
}

}  // namespace

class QtPrompterTest : public QObject {
  Q_OBJECT

 private slots:
  void confirmAnswersWithTheButtonPressed_data() {
    QTest::addColumn<bool>("withCancel");
    QTest::addColumn<QString>("press");  // a button, or "Escape"
    QTest::addColumn<QString>("answer");
    QTest::newRow("Yes") << false << u"Yes"_s << u"Yes"_s;
    QTest::newRow("No") << false << u"No"_s << u"No"_s;
    // Escape takes the mildest answer on offer: No when there are two buttons, Cancel when there
    // are three.
    QTest::newRow("Escape without Cancel") << false << u"Escape"_s << u"No"_s;
    QTest::newRow("Yes of three") << true << u"Yes"_s << u"Yes"_s;
    QTest::newRow("No of three") << true << u"No"_s << u"No"_s;
    QTest::newRow("Cancel") << true << u"Cancel"_s << u"Cancel"_s;
    QTest::newRow("Escape with Cancel") << true << u"Escape"_s << u"Cancel"_s;
  }

  void confirmAnswersWithTheButtonPressed() {
    QFETCH(bool, withCancel);
    QFETCH(QString, press);
    QFETCH(QString, answer);
    gui::QtPrompter prompter;
    QString text;
    int buttons = 0;
    bool closed = false;  // by the key or button itself, not by the fixture's clean-up
    testing::WhenModal onBox([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return;
      text = box->text();
      buttons = static_cast<int>(box->buttons().size());
      if (press == u"Escape"_s) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        const auto which = press == u"Yes"_s  ? QMessageBox::Yes
                           : press == u"No"_s ? QMessageBox::No
                                              : QMessageBox::Cancel;
        if (QAbstractButton* button = box->button(which)) button->click();
      }
      // Read right after the press, while still inside the handler, before the clean-up could
      // close the box.
      closed = !box->isVisible();
    });
    // Returns once the box has closed; the handler above has run by then.
    const Answer got = prompter.Confirm("Save changes to Caf\xE9?", withCancel);

    QVERIFY(onBox.Ran());
    QVERIFY(closed);
    QCOMPARE(Name(got), answer);
    QCOMPARE(buttons, withCancel ? 3 : 2);
    QCOMPARE(text, u"Save changes to Caf\u00e9?"_s);  // the code page's byte, shown
  }

  // A delete question names what goes, and Enter (the default button) keeps it.
  void aDeleteQuestionDefaultsToNo() {
    gui::QtPrompter prompter;
    QString text;
    bool noIsDefault = false;
    testing::WhenModal onBox([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return;
      text = box->text();
      // Compares the two button pointers, which shows that No is the default before Return is sent
      // to the box.
      noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
      QTest::keyClick(box, Qt::Key_Return);
    });
    const Answer got =
        prompter.ConfirmDelete(DeleteQuestion("Delete This Company ?", "Caf\xE9 Ltd"));
    QVERIFY(onBox.Ran());
    QVERIFY(noIsDefault);
    QCOMPARE(text, u"Delete This Company ? \u2014 Caf\u00e9 Ltd"_s);
    QCOMPARE(Name(got), u"No"_s);
  }

  void askNameGivesTheEntryOnlyOnOk() {
    gui::QtPrompter prompter;
    QString title;
    testing::WhenModal onOk([&](QWidget* modal) {
      auto* edit = modal ? modal->findChild<QLineEdit*>(u"SiteEdit"_s) : nullptr;
      auto* ok = modal ? modal->findChild<QPushButton*>(u"OkBtn"_s) : nullptr;
      if (!edit || !ok) return;
      title = modal->windowTitle();
      edit->setText(u"Caf\u00e9 Sites"_s);
      ok->click();
    });
    const std::optional<std::string> name = prompter.AskName("New Caf\xE9 Name");
    QVERIFY(onOk.Ran());
    QCOMPARE(title, u"New Caf\u00e9 Name"_s);
    QCOMPARE(name, std::optional<std::string>("Caf\xE9 Sites"));

    bool cancelled = false;
    testing::WhenModal onCancel([&](QWidget* modal) {
      auto* edit = modal ? modal->findChild<QLineEdit*>(u"SiteEdit"_s) : nullptr;
      auto* cancel = modal ? modal->findChild<QPushButton*>(u"CancelBtn"_s) : nullptr;
      if (!edit || !cancel) return;
      // Something is typed before Cancel, so the empty result shows that the entry was dropped,
      // not that there was none.
      QTest::keyClicks(edit, u"Typed"_s);
      cancel->click();
      cancelled = !modal->isVisible();
    });
    QCOMPARE(prompter.AskName("New Site Name:"), std::nullopt);
    QVERIFY(cancelled);
  }

  // Every dialog of the prompter takes the busy cursor off while it is up.
  void theBusyCursorIsOffWhileADialogIsUp_data() {
    QTest::addColumn<int>("dialog");
    QTest::newRow("information") << 0;
    QTest::newRow("error") << 1;
    QTest::newRow("confirm") << 2;
    QTest::newRow("name") << 3;
    QTest::newRow("error window") << 4;
  }

  void theBusyCursorIsOffWhileADialogIsUp() {
    QFETCH(int, dialog);
    gui::QtPrompter prompter;
    // Indexed by the data table's number, so the order here must match the rows: "name" is 3 and
    // calls AskName.
    const std::function<void()> show[] = {
        [&] { prompter.Information("Done"); },
        [&] { prompter.Error("Failed"); },
        [&] { (void)prompter.Confirm("Sure?", false); },
        [&] { (void)prompter.AskName("New Site Name:"); },
        [&] { prompter.ErrorWindow("Duplicate", "The name exists.", ""); },
    };
    // Optionals let the test end each cursor at a chosen moment, the inner one first.
    std::optional<gui::BusyCursor> outer(std::in_place);
    std::optional<gui::BusyCursor> inner(std::in_place);  // work inside other work
    // Starts as true, so the check below passes only if the handler ran and found no override
    // cursor.
    bool busyWhileUp = true;
    testing::WhenModal onDialog([&](QWidget* modal) {
      busyWhileUp = QApplication::overrideCursor() != nullptr;
      PressOk(modal);
    });
    show[dialog]();

    QVERIFY(onDialog.Ran());
    QVERIFY(!busyWhileUp);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    inner.reset();
    // Override cursors form a stack. With the inner one gone the outer one must still be there;
    // had the dialog put back just one, this would be null.
    QVERIFY(QApplication::overrideCursor());  // both were put back
    outer.reset();
    QVERIFY(!QApplication::overrideCursor());
  }
};

QTEST_MAIN(QtPrompterTest)
#include "qt_prompter_test.moc"
