// Globals of the application core.
#pragma once

#include <QString>

#include "common/ProgramIdentity.h"
#include "toolkit/FileType.h"

// The export file types, kept from start-up to the end of the run.
inline toolkit::FileType gCommaSeparatedFileType;
inline toolkit::FileType gTabSeparatedFileType;

void InitExportFileTypes();
// The picture types, then the export types.
void InitFileTypeSets();
