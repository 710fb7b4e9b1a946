#include <QApplication>

#include "app/qelmar_Application.h"

int main(int argc, char* argv[]) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Stashwise"));
  QApplication::setOrganizationName(QStringLiteral("Korvanta LLC"));
  // Names the installed desktop entry, so the desktop matches the running
  // program with its entry and icon.
  QApplication::setDesktopFileName(QStringLiteral("com.korvanta.stashwise"));
  return RunProgram();
}
