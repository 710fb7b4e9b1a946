// Property bundles: exact bytes of each encoding, reading back what was
// written, refusing what cannot be read, and the main window's own layout
// data surviving a trip through the format.
#include <QColor>
#include <QtTest>
#include <limits>

#include "mainwindow/qelmar_WindowLayout.h"
#include "toolkit/PropertyBundle.h"

using toolkit::PropertyList;

namespace {

// Turns a hex literal into raw bytes, so expected encodings can be written byte for byte, zero
// bytes included.
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// Writes a bundle. On failure it logs the writer's error and returns an empty array, so a refused
// write shows up as a byte mismatch in the caller's comparison.
QByteArray Write(const PropertyList& l, const QString& kind) {
  QString error;
  const auto bytes = toolkit::WriteBundle(l, kind, &error);
  if (!bytes) qWarning("write failed: %s", qPrintable(error));
  return bytes.value_or(QByteArray());
}

// The value as its encoding holds it, for comparing layout data that may
// give an Integer setting as a bool or the like.
QVariant Canonical(const QString& name, const QVariant& v, const QString& kind) {
  // The conversion follows the encoding the name has for that kind. Names with no listed encoding
  // fall to the default and keep their value untouched, so for those the comparison needs the
  // exact type.
  switch (toolkit::BundleEncodingOf(name, kind)) {
  case toolkit::BundleEncoding::Boolean: return v.toBool();
  case toolkit::BundleEncoding::Integer: return v.toInt();
  case toolkit::BundleEncoding::Colour: return v.value<QColor>();
  case toolkit::BundleEncoding::String: return v.toString();
  default: return v;
  }
}

} // namespace

class TestPropertyBundle : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void placementAlone() {
    // A single Integer entry. Both the exact bytes and the 14-byte length are pinned, and reading
    // back must give one entry whose value is an Int, not merely something convertible to 1.
    const QByteArray bytes = Write({{"Placement", 1}}, "Window");
    QCOMPARE(bytes, Hex("506C6163656D656E742000000001"));
    QCOMPARE(bytes.size(), 14);
    const auto back = toolkit::ReadBundle(bytes, "Window");
    QVERIFY(back);
    QCOMPARE(back->size(), 1);
    QCOMPARE(back->at(0).first, QStringLiteral("Placement"));
    QCOMPARE(back->at(0).second.typeId(), QMetaType::Int);
    QCOMPARE(back->at(0).second.toInt(), 1);
  }

  // One entry: the bytes after "<name> " and the typed value read back.
  void encodings_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("valueBytes");

    // An empty string still writes its four-byte count of zero, so the reader can find where the
    // next name begins.
    QTest::newRow("empty string: count 0 only") << "Window" << "Title" << QVariant(QString()) << Hex("00000000");
    // The count is of UTF-8 bytes, not characters: "Größe" has five characters, but ö and ß take
    // two bytes each, giving 7.
    QTest::newRow("string: count then UTF-8") << "Label" << "Text" << QVariant(QStringLiteral("Größe"))
                                              << (Hex("00000007") + QStringLiteral("Größe").toUtf8());
    QTest::newRow("colour: 3 bytes") << "Window" << "BackColor" << QVariant(QColor(255, 255, 255)) << Hex("FFFFFF");
    // Colours take three bytes with no alpha; the blue 160 lands last, which fixes the red, green,
    // blue order.
    QTest::newRow("colour order red green blue")
        << "Label" << "TextColor" << QVariant(QColor(0, 0, 160)) << Hex("0000A0");
    QTest::newRow("boolean true") << "TextField" << "LockLeft" << QVariant(true) << Hex("01");
    QTest::newRow("boolean false") << "TextField" << "Visible" << QVariant(false) << Hex("00");
    QTest::newRow("integer big-endian") << "TextField" << "Left" << QVariant(227) << Hex("000000E3");
    // Integers are 32-bit two's complement, so -1 is four FF bytes and the smallest int is 80
    // followed by three zero bytes.
    QTest::newRow("negative integer") << "ListBox" << "HeadingIndex" << QVariant(-1) << Hex("FFFFFFFF");
    QTest::newRow("index of no set") << "Label" << "Index" << QVariant(std::numeric_limits<int>::min())
                                     << Hex("80000000");
    // Whether Value takes four bytes or one depends on the kind: panels and progress bars hold an
    // integer, check boxes and bevel buttons a boolean.
    QTest::newRow("Value of a tab panel: 4 bytes") << "TabPanel" << "Value" << QVariant(2) << Hex("00000002");
    QTest::newRow("Value of a page panel: 4 bytes") << "PagePanel" << "Value" << QVariant(1) << Hex("00000001");
    QTest::newRow("Value of a progress bar: 4 bytes") << "ProgressBar" << "Value" << QVariant(70) << Hex("00000046");
    QTest::newRow("Value of a check box: 1 byte") << "CheckBox" << "Value" << QVariant(true) << Hex("01");
    QTest::newRow("Value of a bevel button: 1 byte") << "BevelButton" << "Value" << QVariant(false) << Hex("00");
  }

  void encodings() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, valueBytes);

    // A lone entry is the Latin-1 name, one space, then exactly the value bytes, with no header,
    // trailer or padding.
    const QByteArray bytes = Write({{name, value}}, kind);
    QCOMPARE(bytes, name.toLatin1() + ' ' + valueBytes);

    // Followed by another entry, the next name starts right after the value.
    const QByteArray two = Write({{name, value}, {"Visible", true}}, kind);
    // For Left with 227 the second entry starts at offset 4 + 1 + 4 = 9. The explicit length 9
    // keeps the trailing 01 byte in the expected array.
    QCOMPARE(two.mid(name.size() + 1 + valueBytes.size()), QByteArray("Visible \x01", 9));

    const auto back = toolkit::ReadBundle(two, kind);
    QVERIFY(back);
    QCOMPARE(back->size(), 2);
    QCOMPARE(back->at(0).first, name);
    // The type is checked on its own, so a value read back with another type fails here.
    QCOMPARE(back->at(0).second.typeId(), value.typeId());
    QCOMPARE(back->at(0).second, value);
    QCOMPARE(back->at(1).second, QVariant(true));
  }

  void tabDefinitionOf71BytesTakes75() {
    const QString def = QStringList{"kGeneralInfo", "kApprasalInsurance", "kMaintenanceWarranty", "kImages",
                                    "kDocuments"}
                            .join(QLatin1Char('\r'));
    // The five tab names take 12 + 18 + 20 + 7 + 10 = 67 bytes, plus four carriage-return
    // separators, giving 71.
    QCOMPARE(def.toUtf8().size(), 71);
    const QByteArray bytes = Write({{"TabDefinition", def}}, "TabPanel");
    // 75 is the 4-byte count plus the 71 UTF-8 bytes, after the name and its space.
    QCOMPARE(bytes.size(), qsizetype(QByteArray("TabDefinition ").size() + 75));
    const auto back = toolkit::ReadBundle(bytes, "TabPanel");
    QVERIFY(back);
    QCOMPARE(back->at(0).second.toString(), def);
  }

  void namesAreCaseSensitive() {
    // ScrollBarVertical (list boxes) and ScrollbarVertical (text areas) are
    // both Boolean; "scrollbarvertical" is neither.
    QCOMPARE(toolkit::BundleEncodingOf("ScrollBarVertical", "ListBox"), toolkit::BundleEncoding::Boolean);
    QCOMPARE(toolkit::BundleEncodingOf("ScrollbarVertical", "TextArea"), toolkit::BundleEncoding::Boolean);
    // Name lookup is exact, so a different letter case finds no encoding.
    QCOMPARE(toolkit::BundleEncodingOf("scrollbarvertical", "TextArea"), toolkit::BundleEncoding::Unknown);
  }

  void refused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    // Each row is input the reader must reject. Lengths are given explicitly, because embedded
    // zero bytes would otherwise end the literal early.
    QTest::newRow("unknown name") << "Label" << QByteArray("Wobble \x01", 8);
    QTest::newRow("name without its space") << "Label" << QByteArray("Visible");
    // Five bytes of name and space leave only 2 of the 4 integer bytes.
    QTest::newRow("integer cut short") << "Label" << QByteArray("Left \x00\x00", 7);
    // Ten bytes of name and space leave 2 of the 3 colour bytes.
    QTest::newRow("colour cut short") << "Label" << QByteArray("TextColor \xFF\xFF", 12);
    // The count claims 5 bytes, but only "abc" follows.
    QTest::newRow("string longer than the bundle") << "Label" << (QByteArray("Text ") + Hex("00000005") + "abc");
    QTest::newRow("string count cut short") << "Label" << (QByteArray("Text ") + Hex("0000"));
    // Value has an encoding only for some kinds, as the Value rows above show; for a Label it is
    // refused even though the byte looks like a boolean.
    QTest::newRow("Value of a kind without one") << "Label" << QByteArray("Value \x01", 7);
    QTest::newRow("name starting with a digit") << "Label" << QByteArray("1Left \x00\x00\x00\x01", 10);
  }

  void refused() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QString error;
    // A refusal must also fill the error text, not merely return nothing.
    QVERIFY(!toolkit::ReadBundle(bytes, kind, &error));
    QVERIFY(!error.isEmpty());
  }

  void writerRefusesWhatTheFormatCannotHold() {
    // 2 to the 40th does not fit the 32-bit integer field.
    QVERIFY(!toolkit::WriteBundle({{"Left", qlonglong(1) << 40}}, "Label"));
    // A space inside the name would be read as the separator before the value.
    QVERIFY(!toolkit::WriteBundle({{"Bad Name", 1}}, "Label"));
    // An empty QVariant has no colour to write.
    QVERIFY(!toolkit::WriteBundle({{"BackColor", QVariant()}}, "Label"));
    // Empty input is not a refusal: it reads as a bundle with no entries.
    QVERIFY(toolkit::ReadBundle(QByteArray(), "Label").value().isEmpty());
  }

  // Every bundle of the main window's layout (its own settings and each
  // control's) reads back as written.
  void mainWindowLayoutRoundTrips() {
    // Gathers the window's own bundle first, then one bundle per control from each of the six
    // control steps, each paired with the control's kind.
    QList<QPair<QString, PropertyList>> bundles{{"Window", qelmar_WindowLayout::Window()}};
    for (const auto& step : {qelmar_WindowLayout::Controls0(), qelmar_WindowLayout::Controls1(),
                             qelmar_WindowLayout::Controls2(), qelmar_WindowLayout::Controls3(),
                             qelmar_WindowLayout::Controls4(), qelmar_WindowLayout::Controls5()})
      for (const auto& def : step) bundles.append({def.Kind, def.Props});
    // Guards against empty layout lists, which would let the loop below pass without checking
    // anything.
    QVERIFY(bundles.size() > 100);

    for (const auto& [kind, props] : bundles) {
      const QByteArray bytes = Write(props, kind);
      QString error;
      const auto back = toolkit::ReadBundle(bytes, kind, &error);
      QVERIFY2(back, qPrintable(kind + ": " + error));
      QCOMPARE(back->size(), props.size());
      for (qsizetype i = 0; i < props.size(); ++i) {
        QCOMPARE(back->at(i).first, props.at(i).first);
        // The reader returns the encoding's type rather than the one the layout used, so the
        // written value is first brought to that type.
        QCOMPARE(back->at(i).second, Canonical(props.at(i).first, props.at(i).second, kind));
      }
    }
  }
};

QTEST_MAIN(TestPropertyBundle)
#include "tst_propertybundle.moc"
