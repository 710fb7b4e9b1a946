// Property bundles: a window's or a control's settings as one compact byte
// string. Entries stand back to back with no header, count or terminator:
//
//   name, one space (0x20), value
//
// The value carries no type tag; its encoding follows from the name (and, for
// "Value", from the kind of the control):
//   Boolean  1 byte, 0 or 1
//   Integer  4 bytes, signed, most significant byte first
//   colour   3 bytes: red, green, blue
//   String   4-byte byte count (most significant first), then that many
//            bytes of UTF-8, no terminator
//
// Reading and writing are exact inverses: a written bundle reads back equal,
// each value typed by its encoding (bool, int, QColor, QString).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "toolkit/PropertyList.h"

namespace toolkit {

enum class BundleEncoding { Unknown, Boolean, Integer, Colour, String };

// The encoding of a property's value in a bundle of a window or control of
// `kind` ("Window", "TabPanel", "CheckBox", ...). Names are compared exactly,
// letter case included. Unknown for a name the format does not know (and for
// "Value" on a kind that has none).
BundleEncoding BundleEncodingOf(const QString& name, const QString& kind);

// The entries of a bundle in their order. Fails (nullopt, with the reason in
// *error) on a name the format does not know, on a name without its space, or
// on a value that runs past the end of the bytes.
std::optional<PropertyList> ReadBundle(const QByteArray& bytes, const QString& kind, QString* error = nullptr);

// The bytes of a bundle. A name the format does not know is written by the
// type of its value (bool, int, QColor, QString), though reading it back will
// then fail. Fails (nullopt) on a name that is not letters, digits and
// underscores beginning with a non-digit, or on a value that its encoding
// cannot hold.
std::optional<QByteArray> WriteBundle(const PropertyList& properties, const QString& kind, QString* error = nullptr);

} // namespace toolkit
