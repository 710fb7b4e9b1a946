// The one rule by which the program compares names without regard to letter
// case: Unicode case folding, applied to both sides. SQLite's own lower()
// folds ASCII letters only, so such comparisons are made here, never in SQL.
#pragma once

#include <QString>

// `text` with every letter folded ("ÉCLAIR" and "Éclair" both give "éclair").
QString FoldCase(const QString& text);

// True when the two texts are equal once both are folded; nothing is trimmed.
bool EqualsIgnoringCase(const QString& a, const QString& b);
