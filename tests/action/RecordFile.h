#pragma once

#include <string>
#include <vector>

// One run of the recorder: what it was started with, where, and which copy.
struct Record {
    std::string commandLine, directory, program;
};

// The recorder program built beside this test, as a Windows path.
std::string recorderProgram();

// The records in the file so far; none when it does not exist.
std::vector<Record> readRecords(const std::string& file);
