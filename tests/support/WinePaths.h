#pragma once

#include <string>

// Between Unix paths and the Windows paths that name the same file under
// Wine, through Wine's own conversion (kernel32 exports it). Both throw
// std::runtime_error when Wine cannot convert the path.
std::string windowsPathOf(const std::string& unixPath);
std::string unixPathOf(const std::string& windowsPath);

// The built launcher as a Windows path; its Unix path is fixed at build time.
std::string builtLauncher();
