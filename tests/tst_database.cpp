// The SQLite connection wrapper: implicit transactions, bound values, error
// state, what values read back as, and the encrypted file.
#include <QtTest>

#include <QRandomGenerator>

#include <clocale>
#include <cmath>
#include <cstring>

#include "toolkit/SQLiteDatabase.h"

using toolkit::SQLiteDatabase;

class TestDatabase : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  // Every file lives in the temporary folder, which QTemporaryDir removes with the test object.
  // Data tags are used as file names, so each data row gets a file of its own.
  QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

  // Returns null when CreateDatabaseFile fails; for example, creating over an existing file fails,
  // as the last test shows.
  std::unique_ptr<SQLiteDatabase> fresh(const char* name) {
    auto db = std::make_unique<SQLiteDatabase>();
    db->SetDatabaseFile(path(name));
    if (!db->CreateDatabaseFile()) return nullptr;
    return db;
  }

private Q_SLOTS:
  void rollbackUndoesEveryStatementSinceTheLastCommit() {
    auto db = fresh("tx.db");
    QVERIFY(db);
    QVERIFY(db->SQLExecute("create table t (v varchar)"));
    // Committing the table first means the rollback below covers only the inserts. The next
    // SQLExecute then opens a new implicit transaction, which InTransaction reports.
    QVERIFY(db->Commit());
    QVERIFY(!db->InTransaction());
    QVERIFY(db->SQLExecute("insert into t values (?)", {"a"}));
    QVERIFY(db->InTransaction());
    QVERIFY(db->SQLExecute("insert into t values (?)", {"b"}));
    // Undoes both "a" and "b", so the count reads 0.
    QVERIFY(db->Rollback());
    QCOMPARE(db->SQLSelect("select count(*) as n from t").Field("n").IntegerValue(), 0);
    QVERIFY(db->SQLExecute("insert into t values (?)", {"c"}));
    QVERIFY(db->Commit());

    // A second connection sees only what was committed.
    SQLiteDatabase other;
    other.SetDatabaseFile(path("tx.db"));
    QVERIFY(other.Connect());
    // The second connection reads only "c": the rolled-back rows never reached the file.
    QCOMPARE(other.SQLSelect("select v from t").Field("v").StringValue(), QString("c"));
  }

  void selectsDoNotOpenATransaction() {
    auto db = fresh("ro.db");
    QVERIFY(db->SQLExecute("create table t (v)"));
    QVERIFY(db->Commit());
    db->SQLSelect("select * from t");
    QVERIFY(!db->InTransaction());
  }

  void boundTextIsStoredAsIs() {
    auto db = fresh("bind.db");
    QVERIFY(db->SQLExecute("create table t (v varchar)"));
    // Holds a quote and a statement end. Bound through "?", it is stored and matched as one plain
    // value.
    const QString tricky = QStringLiteral("Bob's Room'); drop table t; --");
    QVERIFY(db->SQLExecute("insert into t (v) values (?)", {tricky}));
    // Field is asked for "V" while the column is named v, so this relies on Field matching names
    // regardless of case.
    QCOMPARE(db->SQLSelect("select v from t where v = ?", {tricky}).Field("V").StringValue(), tricky);
  }

  void errorStateFollowsTheLastOperation() {
    auto db = fresh("err.db");
    QVERIFY(!db->SQLExecute("insert into missing values (1)"));
    QCOMPARE(db->ErrorCode(), 1);
    QCOMPARE(db->ErrorMessage(), QString("no such table: missing"));
    // A successful select resets the code to 0 and empties the message that the failed insert left
    // behind.
    QVERIFY(db->SQLSelect("select 1").RecordCount() == 1);
    QCOMPARE(db->ErrorCode(), 0);
    QVERIFY(db->ErrorMessage().isEmpty());
  }

  void valuesReadBackByDeclaredAffinity_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("text");
    // SQLite gives a declared type of "currency" numeric affinity. The text "1234.50" is stored as
    // a REAL and reads as 1234.5, while "10.00" converts without loss to the integer 10.
    QTest::newRow("currency keeps cents") << "currency" << QVariant("1234.50") << "1234.5";
    QTest::newRow("currency whole") << "currency" << QVariant("10.00") << "10";
    // In a varchar column the REAL 25.0 is stored as SQLite's own text, "25.0", not Qt's "25".
    QTest::newRow("real prints like sqlite") << "varchar" << QVariant(25.0) << "25.0";
    QTest::newRow("varchar keeps text") << "varchar" << QVariant("007") << "007";
    QTest::newRow("null reads empty") << "varchar" << QVariant() << "";
    QTest::newRow("utf-8 text") << "varchar" << QVariant(QString::fromUtf8("\xC2\xA3")) << QString::fromUtf8("\xC2\xA3");
  }
  void valuesReadBackByDeclaredAffinity() {
    QFETCH(QString, type);
    QFETCH(QVariant, stored);
    QFETCH(QString, text);
    auto db = fresh(QTest::currentDataTag());
    QVERIFY(db->SQLExecute(QStringLiteral("create table t (v %1)").arg(type)));
    QVERIFY(db->SQLExecute("insert into t values (?)", {stored}));
    QCOMPARE(db->SQLSelect("select v from t").Field("v").StringValue(), text);
    // Read row by row, the value is the same text.
    toolkit::RowReader rows = db->SQLRead("select v from t");
    QVERIFY(rows.Next());
    QCOMPARE(rows.Text(0), text);
    QVERIFY(!rows.Next());
    QVERIFY(!rows.Failed());
    QVERIFY(!db->Error());
  }

  // REAL values read row by row are the very texts SQLite's own cast gives,
  // each column's text standing while the row's others are read: prices,
  // whole numbers, rounding ties (which SQLite rounds either way), the
  // magnitudes where it turns to an exponent, and a spread of random values.
  void realColumnsReadAsSqliteCastsThem() {
    auto db = fresh("reals.db");
    QVERIFY(db->SQLExecute("create table r (v real)"));
    // Includes values whose 15th significant digit is a rounding tie, values at the limits of
    // double, a subnormal, and values on both sides of the point where SQLite switches to exponent
    // form.
    const QList<double> chosen{0.0, -0.0, 1.0, -2.5, 25.0, 132.5, 3372.84, 0.1 + 0.2, 1e-4, 9.99999e-5, 0.000123456789,
                               37163798903771.75, 7486581552611.875, 76571701117535.25, 4121849060755.125,
                               123456789012345.6, 999999999999999.9, 1e15, 1e16, 1e300, -1e-300, 5e-324,
                               1.7976931348623157e308, 99999999999999.95, 0.30000000000000004};
    for (double v : chosen) QVERIFY(db->SQLExecute("insert into r values (?)", {v}));
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
      double v;
      switch (i % 4) {
      // random.bounded gives 0 to 99999999, so the prices run from 0.00 to 999999.99 in whole
      // cents.
      case 0: v = double(random.bounded(100000000)) / 100; break;                      // a price
      // Division by 8 gives fractions such as .125 and .375. With up to 13 integer digits, many
      // values end in a tie when rounded to 15 significant digits.
      case 1: v = double(random.generate64() % 10000000000000ULL) / 8; break;         // many ties
      // A fraction in [0, 1) scaled by 10 raised to between -5 and 14, which covers both plain and
      // exponent forms.
      case 2: v = random.generateDouble() * std::pow(10.0, int(random.bounded(20)) - 5); break;
      default: {
        // Random bit patterns reach every exponent, subnormals included. NaN and infinity are
        // replaced by 1.5.
        const quint64 bits = random.generate64();
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) v = 1.5;
      }
      }
      QVERIFY(db->SQLExecute("insert into r values (?)", {v}));
    }
    QVERIFY(db->Commit());
    toolkit::RowReader rows = db->SQLRead("select v, -v / 3, cast(v as text), cast(-v / 3 as text) from r");
    int read = 0;
    while (rows.Next()) {
      // Both views are taken before columns 2 and 3 are read. The comparisons therefore also show
      // that earlier views stay valid while later columns of the same row are fetched.
      const QByteArrayView first = rows.Utf8(0), second = rows.Utf8(1);
      QCOMPARE(first.toByteArray(), rows.Utf8(2).toByteArray());
      QCOMPARE(second.toByteArray(), rows.Utf8(3).toByteArray());
      ++read;
    }
    QVERIFY(!rows.Failed());
    QCOMPARE(read, int(chosen.size()) + 20000);

    // A column declared as text that still brings a REAL value (a union's
    // second half) reads as SQLite writes it too.
    QVERIFY(db->SQLExecute("create table s (t varchar)"));
    QVERIFY(db->SQLExecute("insert into s values ('x')"));
    QVERIFY(db->Commit());
    // The first select fixes the column's declared type, so 2.5 and 1e20 arrive as REAL through a
    // text column.
    toolkit::RowReader mixed = db->SQLRead("select t from s union all select 2.5 union all select 1e20");
    QStringList texts;
    while (mixed.Next()) texts << mixed.Text(0);
    QCOMPARE(texts, (QStringList{"x", "2.5", "1.0e+20"}));
  }

  // A select read row by row hands its column names and rows; a failure to
  // make it, or one part way through its rows, is the connection's error.
  void readingRowByRow_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QString>("error");
    QTest::newRow("every row") << "select n as Number, t from v order by n" << QVariantList() << true
                               << QStringList{"Number,t", "-9223372036854775808,", "1,one", "2,two"} << "";
    QTest::newRow("a bound value") << "select n, t from v where t = ?" << QVariantList{"two"} << true
                                   << QStringList{"n,t", "2,two"} << "";
    QTest::newRow("no row") << "select n from v where n > 5" << QVariantList() << true << QStringList{"n"} << "";
    QTest::newRow("no such table") << "select n from missing" << QVariantList() << false << QStringList()
                                   << "no such table: missing";
    // The statement has no placeholder, so binding its one value fails and the reader is never
    // made.
    QTest::newRow("a value too many") << "select n from v" << QVariantList{1} << false << QStringList()
                                      << "value 1 could not be bound: bind or column index out of range";
    QTest::newRow("fails at its third row") << "select abs(n) from v" << QVariantList() << true
                                            << QStringList{"abs(n)", "1", "2"} << "integer overflow";
  }
  void readingRowByRow() {
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(bool, made);
    QFETCH(QStringList, read);
    QFETCH(QString, error);
    auto db = fresh(QTest::currentDataTag());
    QVERIFY(db->SQLExecute("create table v (n integer, t varchar)"));
    // Stored in this order, which a select without an order keeps.
    QVERIFY(db->SQLExecute("insert into v values (1, 'one'), (2, 'two'), (-9223372036854775807 - 1, NULL)"));
    QVERIFY(db->Commit());
    toolkit::RowReader rows = db->SQLRead(sql, values);
    QCOMPARE(rows.IsValid(), made);
    QStringList got;
    if (made) {
      QStringList names;
      for (int c = 0; c < rows.ColumnCount(); ++c) names << rows.ColumnName(c);
      got << names.join(QLatin1Char(','));
    }
    while (rows.Next()) {
      QStringList cells;
      for (int c = 0; c < rows.ColumnCount(); ++c) cells << rows.Text(c);
      got << cells.join(QLatin1Char(','));
    }
    QCOMPARE(got, read);
    QCOMPARE(rows.Failed(), made && !error.isEmpty());
    QCOMPARE(db->ErrorMessage(), error);
    QCOMPARE(db->Error(), !error.isEmpty());
    // A failed or partly read select leaves no transaction open.
    QVERIFY(!db->InTransaction());
  }

  void blobsRoundTrip() {
    auto db = fresh("blob.db");
    QVERIFY(db->SQLExecute("create table t (ID integer not null primary key, data binary)"));
    toolkit::DatabaseRecord rec;
    // The explicit size of 12 keeps the leading zero byte from cutting the array short. It covers
    // the 11 written bytes plus the literal's closing zero.
    const QByteArray bytes("\x00\x01\xff picture", 12);
    rec.BlobColumn("data", bytes);
    QVERIFY(db->InsertRecord("t", rec));
    // The first row in an empty table gets rowid 1.
    QCOMPARE(db->LastRowID(), 1);
    QCOMPARE(db->SQLSelect("select data from t").Field("data").BlobValue(), bytes);
  }

  void connectingAFileThatIsNoDatabaseFails() {
    QFile f(path("foreign.kvd"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' carry no SQLite header, so Connect must refuse the file.
    f.write(QByteArray(4096, 'x'));
    f.close();
    SQLiteDatabase db;
    db.SetDatabaseFile(path("foreign.kvd"));
    QVERIFY(!db.Connect());
    QCOMPARE(db.ErrorCode(), 26);
  }

  void keyedFileIsUnreadableWithoutItsKey() {
    {
      SQLiteDatabase db;
      db.SetDatabaseFile(path("keyed.kvxd"));
      db.SetEncryptionKey("abcdefghijklmnopqrst");
      QVERIFY(db.CreateDatabaseFile());
      QVERIFY(db.SQLExecute("create table variables (name varchar, value varchar)"));
      QVERIFY(db.SQLExecute("insert into variables values (?, ?)", {"schema_version", "4"}));
      QVERIFY(db.Commit());
    }
    QFile f(path("keyed.kvxd"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A plain SQLite file begins with the header string "SQLite format 3". A keyed file must not.
    QVERIFY(!f.read(16).startsWith("SQLite format 3"));

    SQLiteDatabase plain;
    plain.SetDatabaseFile(path("keyed.kvxd"));
    QVERIFY(!plain.Connect());

    SQLiteDatabase keyed;
    keyed.SetDatabaseFile(path("keyed.kvxd"));
    keyed.SetEncryptionKey("abcdefghijklmnopqrst");
    QVERIFY(keyed.Connect());
    QCOMPARE(keyed.SQLSelect("select value from variables").Field("value").StringValue(), QString("4"));
  }

  // A value that finds no placeholder fails the statement, which then
  // changes nothing.
  void aValueThatCannotBeBoundFailsTheStatement() {
    auto db = fresh("range.db");
    QVERIFY(db->SQLExecute("create table t (a varchar)"));
    QVERIFY(db->Commit());
    // One placeholder but two values. Binding the second fails, so the statement does not run and
    // "kept" is not stored either.
    QVERIFY(!db->SQLExecute("insert into t (a) values (?)", {"kept", "lost"}));
    QCOMPARE(db->ErrorCode(), 25);
    QCOMPARE(db->ErrorMessage(), QString("value 2 could not be bound: bind or column index out of range"));
    // IdxField counts columns from 1.
    QCOMPARE(db->SQLSelect("select count(*) from t").IdxField(1).IntegerValue(), 0);
    // The same bind failure makes the select yield no columns and leaves the error set.
    QVERIFY(db->SQLSelect("select a from t where a = ?", {"x", "y"}).Columns().isEmpty());
    QVERIFY(db->Error());
  }

  // Stored numbers read the same in a locale whose decimal sign is a comma.
  void storedNumbersIgnoreTheUsersLocale() {
    // Made from the locale sources that scripts/setup installs (the package
    // "locales"), in a folder of its own: no system state is needed.
    QTemporaryDir locales;
    QProcess make;
    // Builds the German locale into the temporary folder. LOCPATH then points the C library there
    // when setlocale runs.
    make.start("localedef", {"-i", "de_DE", "-f", "UTF-8", locales.filePath("de_DE.UTF-8")});
    QVERIFY2(make.waitForFinished(-1) && make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0,
             qPrintable("localedef could not make the German locale (is the package \"locales\" installed?): " +
                        QString::fromLocal8Bit(make.readAllStandardError())));
    qputenv("LOCPATH", locales.path().toUtf8());
    const bool german = setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    auto db = fresh("locale.db");
    db->SQLExecute("create table t (v varchar)");
    // "12abc" has only a numeric prefix and "-0.5e1" uses an exponent; they should read as 12 and
    // -5.
    db->SQLExecute("insert into t values ('1234.75'), ('12abc'), ('-0.5e1')");
    auto rs = db->SQLSelect("select v from t");
    QList<double> doubles;
    QList<qint64> integers;
    for (; !rs.AtEOF(); rs.MoveNext()) {
      doubles << rs.IdxField(1).DoubleValue();
      integers << rs.IdxField(1).IntegerValue();
    }
    // The locale is restored before any check, so a failed check cannot leave later tests running
    // under the German locale.
    setlocale(LC_ALL, "");
    qunsetenv("LOCPATH");
    QVERIFY2(german, "the German locale could not be set");
    // Under a comma decimal sign, a locale-aware parse would stop at the '.' of "1234.75".
    // Expecting 1234.75 shows that stored numbers are read independently of the locale.
    QCOMPARE(doubles, (QList<double>{1234.75, 12, -5}));
    QCOMPARE(integers, (QList<qint64>{1234, 12, -5}));
  }

  void creatingOverAnExistingFileFails() {
    QFile f(path("exists.db"));
    // An empty file is enough to count as existing, and CreateDatabaseFile refuses it.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    SQLiteDatabase db;
    db.SetDatabaseFile(path("exists.db"));
    QVERIFY(!db.CreateDatabaseFile());
    QVERIFY(db.Error());
  }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
