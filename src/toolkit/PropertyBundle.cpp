/*
 * Maps property names to their wire encodings through a hash table built on first use, then reads
 * and writes bundles one entry at a time. ReadBundle moves a byte cursor through the input, ends
 * each name at its first space, picks the encoding from the name and control kind, and checks the
 * remaining length before taking each value. WriteBundle works in reverse and, for names missing
 * from the table, falls back to the encoding of the value's Qt type. Both return nullopt at the
 * first bad entry, and any output built up to that point is discarded.
 */
#include "toolkit/PropertyBundle.h"

#include <QColor>
#include <QHash>
#include <QStringList>
#include <limits>

namespace toolkit {

namespace {

using Table = QHash<QString, BundleEncoding>;

Table BuildTable() {
  Table t;
  // QHash::insert replaces an existing key, so a name passed to two add calls keeps the encoding
  // of the later one.
  const auto add = [&t](BundleEncoding e, const QStringList& names) {
    for (const QString& n : names) t.insert(n, e);
  };
  add(BundleEncoding::String,
      {"Name", "Text", "Caption", "Title", "HelpTag", "InitialParent", "InitialValue", "TextFont", "ColumnWidths",
       "TabDefinition", "CueText", "Format", "Mask", "DataField", "DataSource",
       // The program's own layouts also name a bevel button's picture file.
       "Icon"});
  add(BundleEncoding::Colour,
      {"BackColor", "TextColor", "FillColor", "BorderColor", "LineColor", "TopLeftColor", "BottomRightColor"});
  add(BundleEncoding::Integer,
      {"Alignment",   "Bevel",        "BorderWidth",   "ButtonStyle",  "ButtonType",       "CaptionAlign",
       "CaptionDelta", "CaptionPlacement", "ColumnCount", "DefaultRowHeight", "Frame",     "GridLinesHorizontal",
       "GridLinesVertical", "HasMenu", "HeadingIndex", "Height",       "IconAlign",        "IconDX",
       "IconDY",      "Index",        "Left",          "LimitText",    "ListIndex",        "MacProcID",
       "MaxHeight",   "Maximum",      "MaxWidth",      "MenuValue",    "MinHeight",        "MinWidth",
       "MyRowHeight", "OvalHeight",   "OvalWidth",     "PanelCount",   "Placement",        "SelectionType",
       "State",       "TabIndex",     "TabPanelIndex", "TextAlign",    "Top",              "Width",
       "X1",          "X2",           "Y1",            "Y2",           "_ScrollOffset",    "_ScrollWidth",
       // Text size and unit, which the program's layouts set before a bundle.
       "TextSize", "TextUnit"});
  add(BundleEncoding::Boolean,
      {"AcceptFocus",   "AcceptTabs",       "AutoComplete",   "AutoDeactivate",    "AutoHideScrollbars",
       "AutomaticallyCheckSpelling",        "Bold",           "Border",            "Cancel",
       "CloseButton",   "ColumnsResizable", "Composite",      "Default",           "DoubleBuffer",
       "EnableDrag",    "EnableDragReorder", "Enabled",       "EraseBackground",   "FullScreen",
       "FullScreenButton", "HasBackColor",  "HasHeading",     "HideSelection",     "Hierarchical",
       "Italic",        "LiveResize",       "LockBottom",     "LockLeft",          "LockRight",
       "LockTop",       "MaximizeButton",   "MenuBarVisible", "MinimizeButton",    "Multiline",
       "Password",      "ReadOnly",         "RequiresSelection", "Resizeable",     "ScrollBarVertical",
       "ScrollbarHorizontal", "ScrollbarVertical", "Selectable", "SmallTabs",      "Styled",
       "TabStop",       "Transparent",      "Underline",      "UseFocusRing",      "Visible"});
  return t;
}

const Table& EncodingTable() {
  // Function-local static: built once on first use, and C++ makes that initialisation thread-safe.
  static const Table table = BuildTable();
  return table;
}

bool ValidName(const QString& name) {
  // Only ASCII letters, digits and underscores are allowed, with no leading digit: "2nd" fails and
  // "_ScrollWidth" passes.
  if (name.isEmpty() || name.at(0).isDigit()) return false;
  for (QChar c : name) {
    const char16_t u = c.unicode();
    const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
    if (!ok) return false;
  }
  return true;
}

void PutInt(QByteArray& out, qint32 v) {
  // The value is converted to unsigned so the shifts are well defined for negatives; -2 is written
  // as FF FF FF FE.
  const quint32 u = static_cast<quint32>(v);
  out.append(char((u >> 24) & 0xFF));
  out.append(char((u >> 16) & 0xFF));
  out.append(char((u >> 8) & 0xFF));
  out.append(char(u & 0xFF));
}

qint32 GetInt(const QByteArray& in, qsizetype at) {
  // Each byte goes through quint8 first, so a byte of 0x80 or more is not sign-extended into the
  // higher bits.
  const auto b = [&](qsizetype i) { return quint32(quint8(in.at(at + i))); };
  // The caller must guarantee four bytes from at; ReadBundle checks this with need before calling.
  return static_cast<qint32>((b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3));
}

BundleEncoding EncodingOfValue(const QVariant& v) {
  // Used only by WriteBundle for names missing from the table. A double or any other unlisted type
  // gives Unknown, so writing it fails.
  switch (v.metaType().id()) {
  case QMetaType::Bool: return BundleEncoding::Boolean;
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
  case QMetaType::Short:
  case QMetaType::UShort:
  case QMetaType::Long:
  case QMetaType::ULong: return BundleEncoding::Integer;
  case QMetaType::QColor: return BundleEncoding::Colour;
  case QMetaType::QString:
  case QMetaType::QByteArray: return BundleEncoding::String;
  default: return BundleEncoding::Unknown;
  }
}

// Always returns false, so a caller can return Fail(...) directly, as the need lambda does.
bool Fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

} // namespace

BundleEncoding BundleEncodingOf(const QString& name, const QString& kind) {
  // "Value" is kept out of the table because its encoding depends on the control kind.
  if (name == QLatin1String("Value")) {
    // The page shown, or a progress bar's value; whether a button is on.
    static const QStringList integerKinds{"TabPanel", "PagePanel", "ProgressBar", "Slider", "ScrollBar"};
    static const QStringList booleanKinds{"CheckBox", "BevelButton", "RadioButton"};
    if (integerKinds.contains(kind)) return BundleEncoding::Integer;
    if (booleanKinds.contains(kind)) return BundleEncoding::Boolean;
    return BundleEncoding::Unknown;
  }
  // The lookup is case-sensitive: "left" is Unknown even though "Left" is Integer.
  return EncodingTable().value(name, BundleEncoding::Unknown);
}

std::optional<PropertyList> ReadBundle(const QByteArray& bytes, const QString& kind, QString* error) {
  PropertyList out;
  qsizetype at = 0;
  const qsizetype size = bytes.size();
  while (at < size) {
    // ValidName rejects spaces, so the first space after the cursor is what ends the name.
    const qsizetype space = bytes.indexOf(' ', at);
    if (space < 0) {
      Fail(error, QStringLiteral("entry at byte %1 has no space after its name").arg(at));
      return std::nullopt;
    }
    // fromLatin1 maps each byte to one character, so a name containing non-ASCII bytes is then
    // rejected by ValidName.
    const QString name = QString::fromLatin1(bytes.constData() + at, space - at);
    if (!ValidName(name)) {
      Fail(error, QStringLiteral("bad property name at byte %1").arg(at));
      return std::nullopt;
    }
    at = space + 1;
    const BundleEncoding enc = BundleEncodingOf(name, kind);
    // Checks that n bytes remain after the cursor. For example, with size 10 and at 8, need(4)
    // fails and records the error.
    const auto need = [&](qsizetype n) {
      if (size - at >= n) return true;
      return Fail(error, QStringLiteral("value of %1 runs past the end of the bundle").arg(name));
    };
    QVariant value;
    switch (enc) {
    case BundleEncoding::Boolean:
      if (!need(1)) return std::nullopt;
      // Any nonzero byte reads as true, not only 1.
      value = bytes.at(at) != 0;
      at += 1;
      break;
    case BundleEncoding::Integer:
      if (!need(4)) return std::nullopt;
      value = int(GetInt(bytes, at));
      at += 4;
      break;
    case BundleEncoding::Colour:
      if (!need(3)) return std::nullopt;
      value = QColor(quint8(bytes.at(at)), quint8(bytes.at(at + 1)), quint8(bytes.at(at + 2)));
      at += 3;
      break;
    case BundleEncoding::String: {
      if (!need(4)) return std::nullopt;
      // The count is signed, so a length whose top bit is set comes out negative and is rejected
      // before need is called.
      const qint32 count = GetInt(bytes, at);
      at += 4;
      if (count < 0 || !need(count)) {
        Fail(error, QStringLiteral("value of %1 runs past the end of the bundle").arg(name));
        return std::nullopt;
      }
      value = QString::fromUtf8(bytes.constData() + at, count);
      at += count;
      break;
    }
    case BundleEncoding::Unknown:
      Fail(error, QStringLiteral("unknown property %1 for %2").arg(name, kind));
      return std::nullopt;
    }
    // Entries are appended in bundle order, and a repeated name stays as a separate entry.
    out.append({name, value});
  }
  return out;
}

std::optional<QByteArray> WriteBundle(const PropertyList& properties, const QString& kind, QString* error) {
  QByteArray out;
  for (const auto& [name, value] : properties) {
    if (!ValidName(name)) {
      Fail(error, QStringLiteral("bad property name \"%1\"").arg(name));
      return std::nullopt;
    }
    BundleEncoding enc = BundleEncodingOf(name, kind);
    // A name missing from the table takes the encoding of its value's type, for example int gives
    // Integer.
    if (enc == BundleEncoding::Unknown) enc = EncodingOfValue(value);
    // Converting to Latin-1 loses nothing here, because ValidName has already limited the name to
    // ASCII.
    out.append(name.toLatin1());
    out.append(' ');
    switch (enc) {
    case BundleEncoding::Boolean:
      out.append(char(value.toBool() ? 1 : 0));
      break;
    case BundleEncoding::Integer: {
      bool ok = false;
      // Strings that hold a number convert as well. For example, "abc" fails, and 3000000000
      // converts but is above the qint32 maximum.
      const qlonglong v = value.toLongLong(&ok);
      if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max()) {
        Fail(error, QStringLiteral("%1 is not a 32-bit integer").arg(name));
        return std::nullopt;
      }
      PutInt(out, qint32(v));
      break;
    }
    case BundleEncoding::Colour: {
      const QColor c = value.value<QColor>();
      if (!c.isValid()) {
        Fail(error, QStringLiteral("%1 is not a colour").arg(name));
        return std::nullopt;
      }
      // Only red, green and blue are written, so the colour's alpha is not kept.
      out.append(char(c.red()));
      out.append(char(c.green()));
      out.append(char(c.blue()));
      break;
    }
    case BundleEncoding::String: {
      // A QByteArray value is written byte for byte; any other value is written as the UTF-8 of
      // its string form.
      const QByteArray text = value.metaType().id() == QMetaType::QByteArray ? value.toByteArray()
                                                                             : value.toString().toUtf8();
      // The count is in bytes, not characters: "é" is written with a count of 2.
      PutInt(out, qint32(text.size()));
      out.append(text);
      break;
    }
    case BundleEncoding::Unknown:
      Fail(error, QStringLiteral("no encoding for %1").arg(name));
      return std::nullopt;
    }
  }
  return out;
}

} // namespace toolkit
