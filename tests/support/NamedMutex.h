#pragma once

#include <string>

// True while some process holds a handle to the named mutex.
bool namedMutexExists(const std::string& name);
