// The runtime's default terminate handler prints a demangled type name and
// brings in the whole demangler (about a quarter of the program). The link
// wraps it (see CMakeLists.txt) so that terminate only aborts.
#include <stdlib.h>

extern "C" void __wrap__ZN9__gnu_cxx27__verbose_terminate_handlerEv() { abort(); }
