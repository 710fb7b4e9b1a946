#include "toolkit/ListBox.h"

namespace toolkit {

ListBox::ListBox(QWidget* parent) : QWidget(parent) {}

} // namespace toolkit
