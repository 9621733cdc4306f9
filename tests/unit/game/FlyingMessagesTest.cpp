// The flying messages with a small font: where the letters are placed, the fan of their break-up
// directions, the drop and bounce, the release, the fling under its speed cap, and the queue.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScenarioHarness.h"
#include "game/GameState.h"
#include "game/SubStep.h"
#include "game/effects/MessageLetter.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"

namespace {

// Drives messages through the global g_GameWorld, the same path the game takes. The tests that
// need exact numbers build a MessageLetter by hand instead, because a letter made by ShowMessage
// starts at a height known only as a range.
class FlyingMessagesTest : public Scenario {
protected:
    // The font and step time are set after the base set-up, so nothing it does can replace them.
    void SetUp() override {
        Scenario::SetUp();
        // A is 10 wide, B 20, C 10; no glyphs for CR and LF.
        UseMessageFont({{0, u'A', 10}, {1, u'B', 20}, {9, u'C', 10}});
        // With a step time of 1 a letter's clock can be read in sub-steps: a lifetime of 210 means
        // 210 counted updates.
        g_StepTime = 1.0;
    }

    // This is the live list, not a copy. An update that removes letters invalidates references
    // taken from it, so the tests fetch it anew after stepping.
    static std::vector<std::unique_ptr<MessageLetter>>& Letters() { return g_GameWorld.letters; }

    // The break-up direction of a letter in whole degrees, 0 to 359.
    static double FlingDegrees(const MessageLetter& letter) {
        // Screen y grows downwards, so an upward direction has a negative angle here: (0, -15)
        // gives -90, returned as 270. The shortened pi shifts the result by far less than the half
        // degree the fan test allows.
        double degrees = std::atan2(letter.fallVY, letter.fallVX) * 180.0 / 3.14159;
        return degrees < 0.0 ? degrees + 360.0 : degrees;
    }

    // Sub-steps of the world's message update until the condition holds; -1 past the limit.
    template <typename Condition>
    int StepsUntil(Condition done, int limit = 2000) {
        // The condition is tested after an update, never before the first, so a success returns at
        // least 1 and callers can tell it from the -1 by asking for a value above 0.
        for (int step = 1; step <= limit; ++step) {
            g_GameWorld.UpdateMessages();
            if (done()) return step;
        }
        return -1;
    }
};

TEST_F(FlyingMessagesTest, TheLettersStandCentredAtTheEndOfTheirAdvances) {
    static const char16_t text[] = u"AB";
    // The fractions show that the position is cut to whole pixels: 400.7 and 300.9 become 400 and
    // 300.
    g_GameWorld.ShowMessage(text, 400.7, 300.9, 210);
    ASSERT_EQ(Letters().size(), 2u);
    // Width 30: the pen starts at 400 - 15 and each letter stands at the end of its advance.
    EXPECT_EQ(Letters()[0]->targetX, 395.0);
    // The pen starts at 385; A's advance of 10 brings it to 395 and B's 20 to 415.
    EXPECT_EQ(Letters()[1]->targetX, 415.0);
    EXPECT_EQ(Letters()[0]->targetY, 300.0);
    EXPECT_EQ(Letters()[0]->x, 395.0) << "it drops straight down";
    EXPECT_EQ(Letters()[1]->sourceRect.left, 16);
    EXPECT_EQ(Letters()[1]->sourceRect.right, 32);
    EXPECT_FALSE(Letters()[0]->silent);
    EXPECT_TRUE(Letters()[1]->silent);
    for (const auto& letter : Letters()) {
        EXPECT_GE(letter->y, -199.0);
        EXPECT_LE(letter->y, 200.0);
        EXPECT_EQ(letter->lifetime, 210);
        EXPECT_GT(letter->scaleRate, 0.0) << "the letters grow as they fly off";
        EXPECT_LE(letter->scaleRate, 0.02 + 1e-12);
    }
}

TEST_F(FlyingMessagesTest, TheBreakUpDirectionsFanOverTheUpperHalf) {
    struct Case {
        const char16_t* text;
        std::vector<int> bases;
    };
    // The half circle is divided by the text's length in whole degrees: 180 / 4 = 45 apart for
    // four units, 180 / 7 = 25 for seven, which is why the last base there is 330.
    const Case cases[] = {
        {u"ABCA", {180, 225, 270, 315}},
        {u"AB\r\n", {180, 225}},  // the line end counts in the length but makes no letter
        {u"ABCABCA", {180, 205, 230, 255, 280, 305, 330}},
    };
    for (const Case& c : cases) {
        // Without this the second and third texts would wait in the queue behind the letters still
        // in flight.
        g_GameWorld.letters.clear();
        g_GameWorld.ShowMessage(c.text, 400, 300, 210);
        ASSERT_EQ(Letters().size(), c.bases.size());
        for (size_t i = 0; i < c.bases.size(); ++i) {
            double degrees = FlingDegrees(*Letters()[i]);
            // The spread runs from 15 below the base to 14 above it, so base 225 accepts 209.5 to
            // 239.5 with the rounding slack.
            EXPECT_GE(degrees, c.bases[i] - 15 - 0.5) << i;
            EXPECT_LE(degrees, c.bases[i] + 14 + 0.5) << i;
            double speed = std::hypot(Letters()[i]->fallVX, Letters()[i]->fallVY);
            EXPECT_GE(speed, 14.0 - 1e-6);
            EXPECT_LE(speed, 16.0 + 1e-6);
        }
    }
}

TEST_F(FlyingMessagesTest, ATextWithoutGlyphsMakesNoLettersAndTheQueueMovesOn) {
    // The casts give the three values one type; two literals of different length and nullptr would
    // not deduce a common list type.
    for (const char16_t* text : {static_cast<const char16_t*>(u""), static_cast<const char16_t*>(u"\r\n"),
                                 static_cast<const char16_t*>(nullptr)}) {
        g_GameWorld.ShowMessage(text, 400, 300, 210);
        EXPECT_TRUE(Letters().empty());
        EXPECT_TRUE(g_GameWorld.queuedMessages.empty());
    }
    // Pushed straight into the queue, because ShowMessage with no letters in flight would handle
    // the text at once and leave nothing waiting.
    g_GameWorld.queuedMessages.push_back(std::make_unique<QueuedMessage>(QueuedMessage{u"\r\n", 400, 300}));
    g_GameWorld.queuedMessages.push_back(std::make_unique<QueuedMessage>(QueuedMessage{u"ABC", 400, 300}));
    g_GameWorld.queuedMessages.push_back(std::make_unique<QueuedMessage>(QueuedMessage{u"A", 400, 300}));
    g_GameWorld.UpdateMessages();
    EXPECT_EQ(Letters().size(), 3u) << "the empty one let the next through";
    ASSERT_EQ(g_GameWorld.queuedMessages.size(), 1u);
    EXPECT_EQ(g_GameWorld.queuedMessages[0]->text[0], u'A');
}

TEST_F(FlyingMessagesTest, ALetterDropsOntoItsPlaceAndBouncesUntilTheReboundIsWeak) {
    GlyphQuad place{400.0, 300.0, Rect{0, 0, 16, 16}};
    MessageLetter letter(&place, &place, 210, 180);
    letter.y = 200.0;
    std::vector<int> hits;
    std::vector<double> rebounds;
    for (int step = 1; step <= 200 && letter.flyingY; ++step) {
        letter.Update();
        // A landing sets y exactly onto the target and turns vy upwards, so exact equality with a
        // negative speed picks out the rebound steps.
        if (letter.y == 300.0 && letter.vy < 0.0) {
            hits.push_back(step);
            rebounds.push_back(letter.vy);
        }
    }
    EXPECT_EQ(hits, (std::vector<int>{7, 40, 61, 74}));
    ASSERT_EQ(rebounds.size(), 4u);
    // The values fit a pull of 0.6 a step and a rebound of two thirds: from -10 at step 7, the 33
    // steps to the next hit give 9.8, and 9.8 * 2 / 3 = 6.5333.
    const double expected[] = {-10.0, -6.5333, -4.0444, -2.5037};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(rebounds[i], expected[i], 1e-4);
    EXPECT_FALSE(letter.flyingX);
    EXPECT_EQ(letter.time, 0.0) << "not released: it does not count";

    // A letter that starts below its place is set onto it at its first step.
    MessageLetter low(&place, &place, 210, 180);
    low.y = 350.0;
    low.Update();
    EXPECT_EQ(low.y, 300.0);
    EXPECT_EQ(low.vy, -10.0);

    // Nothing happens on a paused step.
    MessageLetter paused(&place, &place, 210, 180);
    paused.y = 0.0;
    g_StepTime = 0.0;
    paused.Update();
    EXPECT_EQ(paused.y, 0.0);
    EXPECT_TRUE(paused.flyingX);
}

TEST_F(FlyingMessagesTest, AFlungLetterFallsUnderTheCapOfSixAndGrowingGravity) {
    GlyphQuad place{400.0, 216.0, Rect{0, 0, 16, 16}};
    MessageLetter letter(&place, &place, 210, 180);
    // A clock already at the lifetime sends the letter straight into its break-up flight, without
    // a landing or release.
    letter.time = 210.0;
    letter.x = 400.0;
    letter.y = 216.0;
    letter.fallVX = -15.0;
    letter.fallVY = 0.0;
    // The drops are 0.25, 1.4, 3.35, 6.1 and 9.45. The last two exceed 6, so the cap holds fallVY
    // alone and the growing gravity adds its share on top.
    const double ys[] = {216.25, 217.65, 221.0, 227.1, 236.55};
    int step = 0;
    while (!letter.dead && step < 100) {
        letter.Update();
        ++step;
        if (step <= 5) {
            EXPECT_NEAR(letter.y, ys[step - 1], 1e-9) << step;
        }
        EXPECT_LE(letter.fallVY, 6.0);
    }
    EXPECT_EQ(step, 28);
    EXPECT_NEAR(letter.x, -18.11, 1e-6);
    EXPECT_NEAR(letter.y, 674.7, 0.05);
    EXPECT_TRUE(letter.bilinear);
    EXPECT_TRUE(letter.silent);
}

TEST_F(FlyingMessagesTest, TheLettersCountOnlyOnceAllHaveLandedAndTheNextMessageWaits) {
    static const char16_t first[] = u"AB";
    static const char16_t second[] = u"C";
    g_GameWorld.ShowMessage(first, 400, 300, 210);
    g_GameWorld.ShowMessage(second, 400, 300, 210);
    ASSERT_EQ(Letters().size(), 2u);
    ASSERT_EQ(g_GameWorld.queuedMessages.size(), 1u);

    auto landed = [] {
        // One letter still moving on either axis keeps the whole message unreleased.
        for (const auto& letter : Letters())
            if (letter->flyingX || letter->flyingY) return false;
        return true;
    };
    int landing = StepsUntil(landed);
    ASSERT_GT(landing, 0);
    for (const auto& letter : Letters()) EXPECT_FALSE(letter->released);
    g_GameWorld.UpdateMessages();
    for (const auto& letter : Letters()) {
        EXPECT_TRUE(letter->released) << "released one sub-step after the last landed";
        EXPECT_EQ(letter->time, 0.0);
    }

    // The second message starts in the sub-step that removes the last letter of the first.
    int gone = StepsUntil([] { return g_GameWorld.queuedMessages.empty(); });
    // The count begins after the release step, and the letters first live out their 210 before
    // they fly off, so a smaller number would mean they were removed early.
    ASSERT_GT(gone, 210);
    ASSERT_EQ(Letters().size(), 1u);
    EXPECT_EQ(Letters()[0]->sourceRect.left, 16) << "cell 9 of a row of 8";
    EXPECT_EQ(Letters()[0]->sourceRect.top, 16);
}

TEST_F(FlyingMessagesTest, MessagesAreDroppedWhileALevelEndsAndLettersWaitUnreleased) {
    static const char16_t text[] = u"AB";
    g_LevelComplete = 1;
    g_GameWorld.ShowMessage(text, 400, 300, 210);
    EXPECT_TRUE(Letters().empty());
    EXPECT_TRUE(g_GameWorld.queuedMessages.empty());
    // Queued by hand, since ShowMessage drops the text while the level is ending.
    g_GameWorld.queuedMessages.push_back(std::make_unique<QueuedMessage>(QueuedMessage{text, 400, 300}));
    g_GameWorld.UpdateMessages();
    EXPECT_TRUE(g_GameWorld.queuedMessages.empty()) << "dropped from the queue too";
    EXPECT_TRUE(Letters().empty());

    g_LevelComplete = 0;
    g_GameWorld.ShowMessage(text, 400, 300, 210);
    // Set after ShowMessage, so the letters already exist and what is tested is their release.
    g_GameOver = 1;
    // Long enough to land: the bounce test's letter has its fourth rebound at step 74, so the
    // letters here are held back by the flag and not by their flight.
    for (int i = 0; i < 200; ++i) g_GameWorld.UpdateMessages();
    for (const auto& letter : Letters()) EXPECT_FALSE(letter->released);
    // The flag is global and would otherwise reach the tests that follow.
    g_GameOver = 0;
}

TEST_F(FlyingMessagesTest, ARestartDestroysTheLettersAndTheQueue) {
    static const char16_t text[] = u"AB";
    LoadLevel({"S"});
    StartLevel();
    g_GameWorld.ShowMessage(text, 400, 300, 210);
    // The second message has to wait, which gives the restart both letters and a queue entry to
    // destroy.
    g_GameWorld.ShowMessage(text, 400, 300, 210);
    g_GameWorld.Restart();
    EXPECT_TRUE(Letters().empty());
    EXPECT_TRUE(g_GameWorld.queuedMessages.empty());
}

TEST_F(FlyingMessagesTest, LettersAreDrawnWithTheirTrailInLayerTwo) {
    static const char16_t text[] = u"AB";
    g_GameWorld.ShowMessage(text, 400, 300, 210);
    // Empties the record so that the count below covers this one Render call.
    Draws().clear();
    g_GameWorld.Render(2);
    // Each letter: its first trail point and its head.
    ASSERT_EQ(Draws().size(), 4u);
    for (const auto& draw : Draws()) EXPECT_EQ(draw.texture, g_MessageFont.page.texture.Get());
}

}  // namespace
