// Text fields and text areas take the edit-focus colour while they have the
// focus and white otherwise.
#pragma once

#include <QColor>

#include "common/PreferenceValues.h"

template <class Field>
void PaintFocused(Field* field) {
  if (field) field->SetBackColor(gFocusColor);
}

template <class Field>
void PaintUnfocused(Field* field) {
  if (field) field->SetBackColor(QColor(255, 255, 255));
}
