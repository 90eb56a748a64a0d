#pragma once

#include <string>

// The whole content of a file that another process may still be writing;
// empty when the file does not exist.
std::string fileText(const std::string& path);
