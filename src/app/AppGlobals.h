// Globals of the application core.
#pragma once

#include <QString>

#include "toolkit/FileType.h"

// "com.korvanta.stashwise": names the single-instance lock and the application
// folder inside the user's application-data folder. Set when the program opens.
inline QString gAppIdentifier;
// "/", set as the last step of opening.
inline QString gPathSeparator;

// The export file types, kept from start-up to the end of the run.
inline toolkit::FileType gCommaSeparatedFileType;
inline toolkit::FileType gTabSeparatedFileType;

void InitExportFileTypes();
// The picture types, then the export types.
void InitFileTypeSets();
