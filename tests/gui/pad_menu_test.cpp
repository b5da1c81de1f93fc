#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QtTest>

#include "support/gui_fixture.hpp"

using namespace tavrisk;
using namespace Qt::StringLiterals;

class PadMenuTest : public QObject {
  Q_OBJECT

 private:
  // Picks the file in the file dialog the action opens.
  static void PickFile(testing::GuiFixture& f, const char* action, const QString& file) {
    testing::WhenModal pick([file](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return;
      // A file dialog leaves its name field alone while that field has the focus (the user
      // may be typing), and the focus arrives whenever the window system gets to it.
      if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
      dialog->selectFile(file);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it
    });
    f.Find<QAction>(action)->trigger();
    QVERIFY(pick.Ran());
  }

 private slots:
  void importShowsTheNewApplicationAndExportWritesIt() {
    testing::GuiFixture f;
    f.prompter.log.clear();
    f.prompter.answers = {Answer::Yes};
    PickFile(f, "Mnu_ImportPad",
             QString::fromUtf8(TAVRISK_FIXTURES) + u"/pad/brightnotes_311.xml"_s);
    QCOMPARE(f.prompter.log.size(), std::size_t{1});
    QVERIFY(f.prompter.log[0].starts_with("ask: Import the application \"BrightNotes\""));
    QCOMPARE(f.Find<QComboBox>("AppName")->currentText(), u"BrightNotes"_s);
    QCOMPARE(f.Find<QComboBox>("compname")->currentText(), u"Brightwater Software"_s);

    const QString out = QString::fromStdString((f.dir.path() / "out.xml").string());
    PickFile(f, "Mnu_ExportPad", out);
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("<Program_Name>BrightNotes</Program_Name>"));
  }
};

QTEST_MAIN(PadMenuTest)
#include "pad_menu_test.moc"
