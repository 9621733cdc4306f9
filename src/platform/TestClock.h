// The game's clock as the end-to-end tests count it, so that they wait for game time and not for
// the wall clock: the presents so far, and the milliseconds between them, each present's share cut
// at the longest frame that the game's timer accepts (a slow frame moves the game on by no more).
// A test then waits as much game time on a loaded machine as on an idle one. With
// QUARRYMOSS_CLOCK naming a file, both numbers are written there at every present as one line,
// "<presents> <milliseconds>", for the tests that drive the game from outside.
#pragma once

namespace platform {

// Called before every present, with the longest frame in milliseconds.
void TickTestClock(double maxFrameMs);

// The game clock's milliseconds since the first present.
double TestClockMs();

}  // namespace platform
