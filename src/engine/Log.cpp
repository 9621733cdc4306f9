/*
 * Writes the log file: text is cut to a fixed length, appended under a lock and flushed at once.
 * LogWrite and LogText go through g_Log and do nothing while it is null, and a Log whose file
 * could not be opened ignores every write.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <ctime>

#include "platform/Files.h"

Log* g_Log = nullptr;

namespace {

constexpr size_t kMaxText = 1023;

// Formats into the log's 1024-byte text buffer; the result is cut to 1023 characters.
std::string_view Format(char (&buffer)[kMaxText + 1], const char* format, va_list args) {
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (n < 0) return {};
    // vsnprintf returns the length the full text would have had, so a result of 1500 must be held
    // to 1023 before it sizes the view.
    return std::string_view(buffer, std::min(static_cast<size_t>(n), kMaxText));
}

}  // namespace

Log::Log(const std::string& path) : m_Path(platform::ResolvePath(path)) {
    m_File = std::fopen(m_Path.c_str(), "wb");
    if (!m_File) {
        std::fprintf(stderr, "log not created: %s: %s\n", m_Path.c_str(), std::strerror(errno));
        return;
    }
    Write("Started: %s\n\n", GetTimeString().c_str());
}

Log::~Log() {
    if (!m_File) return;
    Write("\nFinished: %s\n", GetTimeString().c_str());
    std::fclose(m_File);
}

void Log::Write(const char* format, ...) {
    if (!m_File) return;
    char buffer[kMaxText + 1];
    va_list args;
    va_start(args, format);
    std::string_view text = Format(buffer, format, args);
    va_end(args);
    WriteText(text);
}

void Log::WriteText(std::string_view text) {
    if (!m_File) return;
    text = text.substr(0, kMaxText);
    std::lock_guard<std::mutex> hold(m_Lock);
    std::fwrite(text.data(), 1, text.size(), m_File);
    // Flushing after each write hands the text to the system, so it outlives a crash of the
    // program.
    std::fflush(m_File);
}

std::string Log::GetTimeString() {
    std::time_t now = std::time(nullptr);
    std::tm local;
    char buffer[32];
    if (!localtime_r(&now, &local) || std::strftime(buffer, sizeof buffer, "%H:%M:%S, %d/%m/%Y", &local) == 0)
        return {};
    return buffer;
}

void LogWrite(const char* format, ...) {
    if (!g_Log) return;
    char buffer[kMaxText + 1];
    va_list args;
    va_start(args, format);
    // Formatted here because a started argument list cannot be passed on to the "..." of
    // Log::Write.
    std::string_view text = Format(buffer, format, args);
    va_end(args);
    g_Log->WriteText(text);
}

void LogText(std::string_view text) {
    if (g_Log) g_Log->WriteText(text);
}
