// The program's log file, rewritten at every start. Every text is flushed at once, so the log
// stays readable after a crash.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

class Log {
public:
    // Creates (truncates) the log and writes its "Started:" line. A log that cannot be created
    // says so once on standard error; every later write then does nothing.
    explicit Log(const std::string& path);
    // Writes the "Finished:" line and closes the file.
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Formats printf-style and writes the text (callers add their own line ends). A text is cut
    // to 1023 characters.
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Writes a text as it stands (for texts from data files, which must never be a format).
    void WriteText(std::string_view text);

    // The file as it was opened.
    const std::string& Path() const { return m_Path; }

    // The local time now, "hh:mm:ss, dd/mm/yyyy".
    static std::string GetTimeString();

private:
    std::string m_Path;
    FILE* m_File = nullptr;
    std::mutex m_Lock;
};

// The program's log; null until start-up creates it and again after shut-down deletes it.
extern Log* g_Log;

// Write to g_Log when it exists, and do nothing otherwise.
void LogWrite(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogText(std::string_view text);
