#pragma once

// The process's one application object and its message loop.
class ICurrentApplication {
public:
    // Runs the thread's message loop until it is told to quit.
    ICurrentApplication& run();
};

class IApplication {
public:
    static ICurrentApplication& current();
};
