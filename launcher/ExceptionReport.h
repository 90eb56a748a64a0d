#pragma once

class IException;

// Writes the exception to standard output as four lines and shows its text in an
// error box owned by the desktop.
void reportException(const IException& exception);
