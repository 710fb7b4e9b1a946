// The list box control: multi-column, hierarchical, with a type and a tag per
// cell and a tag per row. (Being filled in.)
#pragma once

#include <QWidget>

namespace toolkit {

class ListBox : public QWidget {
  Q_OBJECT
public:
  explicit ListBox(QWidget* parent = nullptr);
};

} // namespace toolkit
