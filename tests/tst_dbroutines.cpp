// The shared quoting and dialog routines of mod_DB: their texts as the user
// sees them, what they answer, and what they do to the controls they check.
#include <QtTest>

#include "TestSupport.h"
#include "db/mod_DB.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

using testsupport::AppFixture;
using Button = toolkit::MessageDialog::Button;

namespace {

// A record set of text fields: one string per row, fields split at '|'.
toolkit::RecordSet records(const QStringList& columns, const QStringList& rows) {
  // Each value is paired with the column name at the same position and stored as text, with the
  // same string as both its display value and its raw value.
  QVector<QVector<toolkit::DatabaseField>> out;
  for (const QString& row : rows) {
    QVector<toolkit::DatabaseField> fields;
    const QStringList values = row.split('|');
    for (int i = 0; i < values.size(); ++i)
      fields << toolkit::DatabaseField(columns[i], toolkit::DatabaseField::Type::Text, values[i], values[i]);
    out << fields;
  }
  return toolkit::RecordSet(columns, out);
}

// Joins every column of each row with '|', so a list box wider than the record set yields trailing
// empty cells, as in "3|Used|".
QStringList rowsOf(const toolkit::ListBox& lb) {
  QStringList out;
  for (int r = 0; r < lb.ListCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < lb.ColumnCount(); ++c) cells << lb.Cell(r, c);
    out << cells.join('|');
  }
  return out;
}

} // namespace

class TestDbRoutines : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // US English makes the sample dates in the validation message and the short forms in the data
  // rows come out as written.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  // Each case's fixture puts the real clock back when it ends.
  void init() { toolkit::SetToday(QDate(2024, 6, 15)); }
  void cleanupTestCase() { toolkit::SetToday(QDate()); }

  // EscapeSQL trims surrounding white space, including tabs and line ends, and doubles each
  // apostrophe. Inner blanks and non-ASCII letters pass through unchanged. Two apostrophes
  // therefore become four, and a string of blanks becomes empty.
  void escapeSQL_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("blanks and an apostrophe") << " O'Brien's lamp " << "O''Brien''s lamp";
    QTest::newRow("only blanks") << "   " << "";
    QTest::newRow("inner blanks stay") << "a  b" << "a  b";
    QTest::newRow("tabs and line ends") << "\tx\r\n" << "x";
    QTest::newRow("quotes only") << "''" << "''''";
    QTest::newRow("beyond ASCII") << QString::fromUtf8(" caf\xC3\xA9 \xC2\xA3 ") << QString::fromUtf8("caf\xC3\xA9 \xC2\xA3");
  }
  void escapeSQL() {
    QFETCH(QString, typed);
    QFETCH(QString, escaped);
    QCOMPARE(mod_DB::EscapeSQL(typed), escaped);
  }

  void confirmDelete_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deletes");
    QTest::newRow("delete button or Return") << int(Button::Action) << true;
    QTest::newRow("cancel button or Escape") << int(Button::Cancel) << false;
  }
  // AnswerButton stages the reply the next dialog will get. The dialog record shows that exactly
  // one dialog appeared and that the noun passed in ends the question.
  void confirmDelete() {
    QFETCH(int, answer);
    QFETCH(bool, deletes);
    AppFixture app;
    app.Dialogs.AnswerButton(Button(answer));
    QCOMPARE(mod_DB::ConfirmDelete("warranty record"), deletes);
    QCOMPARE(app.Dialogs.Shown().size(), 1);
    const toolkit::DialogRecord& d = app.Dialogs.Shown().first();
    QCOMPARE(d.What, toolkit::DialogRecord::Kind::MessageDialog);
    QCOMPARE(d.Title, QString("Confirm Delete"));
    QCOMPARE(d.Text, QString("Are you sure you want to delete the selected warranty record?"));
    QCOMPARE(d.Explanation, QString("This action cannot be undone."));
    QCOMPARE(d.Buttons, (QStringList{"&Delete", "&Cancel"}));
  }

  // Controls and names are paired by position. These count as missing: an empty line edit, an
  // editable combo box with no text, empty list widgets, a non-editable combo box with no items,
  // and an empty ListBox. A line edit holding only blanks and an empty plain text edit are not
  // reported. The missing names are listed in control order, each on its own indented line.
  void checkMandatoryFields() {
    AppFixture app;
    QWidget window;
    auto* emptyName = new QLineEdit(&window);
    auto* blanks = new QLineEdit("   ", &window);
    auto* emptyCombo = new QComboBox(&window);
    emptyCombo->setEditable(true);
    auto* filledCombo = new QComboBox(&window);
    filledCombo->setEditable(true);
    filledCombo->setEditText("Kitchen");
    auto* emptyArea = new QPlainTextEdit(&window);
    auto* emptyList = new QListWidget(&window);
    auto* oneRow = new QListWidget(&window);
    oneRow->addItem("a");
    auto* emptyPopup = new QComboBox(&window);
    auto* emptyListBox = new toolkit::ListBox(&window);

    const QList<QWidget*> controls{emptyName, blanks,  emptyCombo, filledCombo, emptyArea,
                                   emptyList, oneRow, emptyPopup, emptyListBox};
    const QStringList names{"Item Name", "Model",     "Category", "Location", "Comments",
                            "Pictures",  "Documents", "Status",   "Owners"};
    QVERIFY(!mod_DB::CheckMandatoryFields(controls, names));

    QCOMPARE(app.Dialogs.Shown().size(), 1);
    const toolkit::DialogRecord& d = app.Dialogs.Shown().first();
    QCOMPARE(d.Title, QString("Missing Information"));
    QCOMPARE(d.Text, QString("Missing mandatory fields"));
    QCOMPARE(d.Explanation, QString("There are some fields that must be filled in.\n\nThese fields include:\n\n"
                                    "     - Item Name\n     - Category\n     - Pictures\n     - Status\n     - Owners"));
    QCOMPARE(d.Buttons, QStringList{"Close"});
    QCOMPARE(d.IconKind, toolkit::MessageDialog::Icon::Note);

    // The recorded dialogs are cleared so that the second pass can show that no dialog appears
    // once every reported control has content. The plain text edit is still empty at that point
    // and does not block the check.
    app.Dialogs.Clear();
    emptyName->setText("Lamp");
    emptyCombo->setEditText("Lighting");
    emptyList->addItem("b");
    emptyPopup->addItem("In use");
    emptyListBox->AddRow({"Me"});
    QVERIFY(mod_DB::CheckMandatoryFields(controls, names));
    QVERIFY(app.Dialogs.Shown().isEmpty());
  }

  void fillListbox_data() {
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<int>("startAt");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("query order without a sort column")
        << -1 << 0 << QStringList{"3|Used|", "1|new|", "2|Reconditioned|"};
    QTest::newRow("sorted by its sort column") << 1 << 0 << QStringList{"1|new|", "2|Reconditioned|", "3|Used|"};
    QTest::newRow("from the record set's current row") << -1 << 1 << QStringList{"1|new|", "2|Reconditioned|"};
    QTest::newRow("nothing left to read") << -1 << 3 << QStringList();
  }
  // The list box starts with a stale row and three columns, one more than the record set has. This
  // shows that filling replaces old rows and leaves the extra column empty. The sorted row order
  // puts "new" before "Reconditioned" and "Used", which ignores letter case. Reading starts at the
  // record set's current row; afterwards the set is at its end and still counts its three records.
  void fillListbox() {
    QFETCH(int, sortColumn);
    QFETCH(int, startAt);
    QFETCH(QStringList, expected);
    toolkit::ListBox lb;
    lb.SetColumnCount(3);
    lb.AddRow({"old", "row", "x"});
    lb.SetSortedColumn(sortColumn);
    toolkit::RecordSet rs = records({"ID", "ListItem"}, {"3|Used", "1|new", "2|Reconditioned"});
    for (int i = 0; i < startAt; ++i) rs.MoveNext();

    mod_DB::FillListbox(&lb, rs);
    QCOMPARE(rowsOf(lb), expected);
    QVERIFY(rs.AtEOF());
    QCOMPARE(rs.RecordCount(), 3); // read, not closed
  }

  void validateDateField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");
    QTest::newRow("only blanks are left alone") << "   " << "   " << false;
    QTest::newRow("year-month-day, trimmed") << " 2024-01-05 " << "2024-01-05" << false;
    QTest::newRow("short form") << "1/5/2024" << "1/5/2024" << false;
    QTest::newRow("short form, two-digit year") << "1/5/24" << "1/5/24" << false;
    QTest::newRow("a day that does not exist") << " 2024-02-30 " << "2024-02-30" << true;
    QTest::newRow("words") << "next week" << "next week" << true;
  }
  // The window is shown and activated, and the other field gets focus first, because where focus
  // ends is how the refusal is checked. On a refused date the field takes focus with its whole
  // text selected; otherwise focus stays on the other field.
  void validateDateField() {
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, refused);
    AppFixture app;
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* field = new QLineEdit(&window);
    field->move(0, 40);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    field->setText(typed);
    field->setCursorPosition(0);

    // Accepted text is trimmed but not reformatted, so "1/5/24" stays as typed. A refused date is
    // trimmed too, while text of blanks only is left untouched. The sample dates in the message
    // match the today set in init, 15 June 2024.
    mod_DB::ValidateDateField(field);
    QCOMPARE(field->text(), after);
    if (refused) {
      QCOMPARE(app.Dialogs.MessageTexts(),
               QStringList{"That is not a valid date format.\nAcceptable formats:  6/15/2024 or 2024-06-15"});
      QCOMPARE(app.Dialogs.Shown().first().What, toolkit::DialogRecord::Kind::MessageBox);
      QCOMPARE(window.focusWidget(), field);
      QCOMPARE(field->selectedText(), after);
    } else {
      QVERIFY(app.Dialogs.Shown().isEmpty());
      QCOMPARE(window.focusWidget(), other);
    }
  }

  void expirationDateColor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");
    QTest::newRow("yesterday") << "2024-06-14" << true;
    QTest::newRow("yesterday, short form") << "6/14/2024" << true;
    QTest::newRow("today") << "2024-06-15" << false;
    QTest::newRow("today with a time") << "2024-06-15 00:00:01" << false;
    QTest::newRow("tomorrow") << "6/16/24" << false;
    QTest::newRow("an earlier month, later day") << "2024-05-30" << true;
    QTest::newRow("an earlier year, later month") << "2023-12-31" << true;
    QTest::newRow("no date") << "expired" << false;
    QTest::newRow("empty") << "" << false;
  }
  // Only a parsed date strictly before today gives red. Today, even with a time after midnight,
  // and later dates give black, and so do empty or unreadable texts. The comparison uses the whole
  // date: 30 May counts as past even though its day, 30, is larger than today's 15.
  void expirationDateColor() {
    QFETCH(QString, text);
    QFETCH(bool, red);
    const QColor c = mod_DB::ExpirationDateColor(text);
    QCOMPARE(c, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
  }
};

QTEST_MAIN(TestDbRoutines)
#include "tst_dbroutines.moc"
