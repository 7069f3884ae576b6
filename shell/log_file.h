#pragma once
#include <cstddef>
#include <cstdint>

// Local date and time for the log line.
struct LogDateTime {
    int year, month, day, hour, minute, second;
};

// The line shutdown appends to the log file: the date (when known) and the
// message of the exit code, both in Shift JIS. An exit code without a
// message gives only the date. Returns the number of bytes put into out
// (no terminating zero is counted).
size_t BuildLogLine(int32_t exit_code, const LogDateTime* when, char* out, size_t size);

// Appends that line to the log file, whole or not at all: a write cut short
// (a full disk) is taken back. A log that cannot be opened or added to is
// said on stderr and skipped.
void AppendLogLine(int32_t exit_code, const LogDateTime* when);
