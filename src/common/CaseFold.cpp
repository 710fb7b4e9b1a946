/*
 * Folds case with Qt's Unicode folding and compares both sides once folded.
 */
#include "common/CaseFold.h"

QString FoldCase(const QString& text) { return text.toCaseFolded(); }

bool EqualsIgnoringCase(const QString& a, const QString& b) { return FoldCase(a) == FoldCase(b); }
