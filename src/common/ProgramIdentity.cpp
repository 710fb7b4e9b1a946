/*
 * Hands out the major, minor and patch numbers the build defines.
 */
#include "common/ProgramIdentity.h"

int ProgramMajorVersion() { return STASHWISE_VERSION_MAJOR; }
int ProgramMinorVersion() { return STASHWISE_VERSION_MINOR; }
int ProgramBugVersion() { return STASHWISE_VERSION_PATCH; }
