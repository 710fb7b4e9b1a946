#include <QApplication>

#include "app/qelmar_Application.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Stashwise"));
  QApplication::setOrganizationName(QStringLiteral("Korvanta LLC"));
  return RunProgram();
}
