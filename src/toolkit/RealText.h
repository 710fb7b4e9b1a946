// A floating-point column value as SQLite itself turns it into text, made
// without SQLite's own printer, which is slow: reading a select's REAL
// columns as text spends most of the time there.
#pragma once

namespace toolkit {

// Room RealText needs.
constexpr int kRealTextRoom = 32;

// Writes `value` as SQLite's cast to text writes it (fifteen significant
// digits, trailing zeros dropped, at least one digit after the point) to
// `out` and returns its length; -1 when it leaves the value to SQLite: very
// large or small magnitudes, zero, and values next to a rounding tie, where
// SQLite's own arithmetic decides.
int RealText(double value, char* out);

} // namespace toolkit
