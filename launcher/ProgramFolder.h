#pragma once

#include "IString.h"

namespace ProgramFolder {
enum { currentDirectoryBufferSize = 256 };

// The folder of programPath (up to and including its last backslash). A folder
// without a drive letter and colon is appended to currentDirectory; when that is
// unknown (null) or the join would not fit the buffer, the folder stays relative,
// which names the same folder when it is made current.
IString derive(const char* programPath, const char* currentDirectory);

// True when the folder, after its drive, is "\autoplay\" or lies below it.
bool isAutoplayFolder(const IString& folder);
}
