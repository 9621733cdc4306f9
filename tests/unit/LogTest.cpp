/*
 * Checks the log file as a whole, from the "Started:" line written on opening to the "Finished:"
 * line written when the Log is destroyed. The tests therefore keep the Log in an inner block, or
 * delete it, before they read the file, and Body strips the two lines whose times change from run
 * to run. The free functions are tested through the global g_Log, which has to be null before and
 * after.
 */
#include "engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <cctype>
#include <string_view>

#include "TempFolder.h"

namespace {

// "hh:mm:ss, dd/mm/yyyy"
bool IsTimeText(std::string_view text) {
    // A '0' in the shape stands for any digit and other characters must match exactly. Ranges are
    // not checked, so "99:99:99, 99/99/9999" would pass.
    const std::string_view shape = "00:00:00, 00/00/0000";
    if (text.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(text[i])) : text[i] != shape[i]) return false;
    return true;
}

// The log's text between its "Started:" and "Finished:" lines, checking both.
std::string Body(const std::string& log) {
    const std::string_view started = "Started: ", finished = "\nFinished: ";
    const size_t time = 20;
    // 11 characters of "\nFinished: ", 20 of time and the line end make 32. With the 31 at the
    // front the shortest log has 63; the size check below keeps the subtractions from wrapping
    // around.
    size_t tail = finished.size() + time + 1;
    if (log.size() < started.size() + time + 2 + tail) {
        ADD_FAILURE() << "too short: " << log;
        return {};
    }
    std::string_view text = log;
    EXPECT_EQ(text.substr(0, started.size()), started);
    EXPECT_TRUE(IsTimeText(text.substr(started.size(), time))) << log;
    EXPECT_EQ(text.substr(started.size() + time, 2), "\n\n");
    std::string_view end = text.substr(text.size() - tail);
    EXPECT_EQ(end.substr(0, finished.size()), finished);
    EXPECT_TRUE(IsTimeText(end.substr(finished.size(), time))) << log;
    EXPECT_EQ(end.back(), '\n');
    size_t begin = started.size() + time + 2;
    return std::string(text.substr(begin, text.size() - tail - begin));
}

TEST(Log, WritesStartedAndFinishedLinesAroundTheTexts) {
    TempFolder temp;
    {
        Log log(temp / "Quarrymoss.log");
        log.Write("Loading %s: %d\n", "Data\\Menu.dds", 3);
        // WriteText takes its text literally, so "%s" and "%n" must arrive in the file unchanged.
        log.WriteText("Glint 100% rock %s %n\n");
        EXPECT_THAT(ReadBytes(temp / "Quarrymoss.log"), testing::EndsWith("%s %n\n"));  // flushed at once
    }
    std::string text = ReadBytes(temp / "Quarrymoss.log");
    EXPECT_EQ(Body(text), "Loading Data\\Menu.dds: 3\nGlint 100% rock %s %n\n");
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST(Log, TimeIsTimeOfDayThenDate) {
    std::string time = Log::GetTimeString();
    EXPECT_TRUE(IsTimeText(time)) << time;
}

TEST(Log, CutsATextTo1023Characters) {
    TempFolder temp;
    std::string longText(2000, 'x');
    {
        Log log(temp / "a.log");
        // The limit applies to each call separately, and no line end is added after the cut, so
        // the two texts meet directly.
        log.Write("%s", longText.c_str());
        log.WriteText(std::string(1100, 'y'));
    }
    EXPECT_EQ(Body(ReadBytes(temp / "a.log")), std::string(1023, 'x') + std::string(1023, 'y'));
}

TEST(Log, WithoutAFileEveryWriteDoesNothing) {
    TempFolder temp;
    // The folder "missing" does not exist, so the file cannot be created; both writes must then be
    // harmless.
    std::string path = temp / "missing/Quarrymoss.log";
    testing::internal::CaptureStderr();
    {
        Log log(path);
        log.Write("text %d\n", 1);
        log.WriteText("text\n");
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::StartsWith("log not created: " + path + ": No such file or directory\n"));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(Log, FreeFunctionsWriteToTheProgramLogWhenThereIsOne) {
    ASSERT_EQ(g_Log, nullptr);
    LogWrite("nothing %d\n", 1);
    LogText("nothing\n");

    TempFolder temp;
    g_Log = new Log(temp / "g.log");
    // The argument contains a "%d" itself, which shows that the formatted text is not formatted a
    // second time.
    LogWrite("a%s\n", "%d");
    LogText("b%s\n");
    delete g_Log;
    g_Log = nullptr;
    EXPECT_EQ(Body(ReadBytes(temp / "g.log")), "a%d\nb%s\n");
}

}  // namespace
