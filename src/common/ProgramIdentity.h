// What names this program at run time: the identifier that names its
// single-instance lock and its data folder, the path separator, and the
// version numbers the build gives it. The application object sets the first
// two as it opens; the database finds its folder by the identifier.
#pragma once

#include <QString>

// "com.korvanta.stashwise": names the single-instance lock and the application
// folder inside the user's application-data folder. Set when the program opens.
inline QString gAppIdentifier;
// "/", set as the last step of opening.
inline QString gPathSeparator;

// The version numbers (major.minor.bug), from the project's version.
int ProgramMajorVersion();
int ProgramMinorVersion();
int ProgramBugVersion();
