// A player of the game for the tests: every frame it reads the game world (the live grid, the
// hero, the monsters, the gems, the items) and holds the keys of the player's bindings that take
// the hero along the cheapest safe way to the nearest gem, then, with every gem taken, to the key
// where an exit is locked, and to an open exit. Its moves are the hero's own: running, climbing,
// hanging, falling, stepping into teleports, digging a brick beside and below him and dropping
// through it. It digs a hole in front of a chasing monster that comes along its floor. Its ways
// keep two cells from a chasing monster; with none, it runs to the safest place when a monster
// is near, and after a while tries ways one cell from them, then goes a few cells from a monster
// on its floor to trap it; long without taking a gem, its ways pass the monsters as near as
// can be. It takes the level-complete panel away with a key.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/KeyboardDevice.h"

class Hero;

class LevelSolver {
public:
    // Forgets what it learnt of the level (at a level start or restart).
    void Reset();
    // The keys of this frame, from the state of the game world.
    void Step(platform::KeyboardState& keys);
    // What it was doing, for a failure's message.
    const std::string& Status() const { return status; }
    // Its last changes of mind, a line each.
    std::string History() const;

    // How far the way keeps from a monster: cells to either side of a chasing one, and whether
    // the cells above and below it too.
    struct Reach {
        int chaser;
        bool rows;
    };

    // The moves, in the order of the hero's actions where they are one.
    enum Move { kLeft, kRight, kUp, kDown, kDigLeft, kDigRight, kWait };

private:
    // The cheapest ways from a place that keep out of the danger cells: the cost of reaching each
    // place and the move that starts the way there, and the first move of the cheapest way that
    // passes a target cell (kWait when none does). Digs only where asked.
    struct Ways {
        std::vector<double> cost;
        std::vector<int> first;
        Move toTarget = kWait;
    };
    Ways Search(int start, const std::vector<bool>& danger, const std::vector<bool>* target, bool digs) const;
    // The move that starts the cheapest safe way to a target from the hero's cell, or kWait.
    Move Plan(int column, int row, const std::vector<bool>& target, Reach reach) const;
    // A dig in front of a chasing monster coming along the hero's floor, or kWait.
    Move Defend(int column, int row) const;
    // The move toward the safest place the hero can run to, or kWait.
    Move Flee(int column, int row) const;
    // A monster that can hurt is a few cells from the place.
    static bool MonsterNear(int cellIndex);
    // This frame's move of the hero on his cell, and why (for the status).
    Move Decide(const Hero& hero, int column, int row, std::string& why);

    std::string status;
    std::deque<std::string> history;
    // Moves that did not move the hero from his cell, by cell and move (tried again after a while).
    std::set<std::pair<int, int>> refused;
    int stillFrames = 0;
    int lastCell = -1;
    int cameFrom = -1;  // the cell before lastCell
    int lastMove = kWait;
    int waited = 0;         // frames without a safe way
    int sinceProgress = 0;  // frames since the gems left last changed
    int gemsLeft = -1;
    int tap = 0;  // alternates a key for the panels
};
