// The two ends of a teleport: an entrance (cells 12 to 26) and its exit (the entrance's code + 15,
// 27 to 41). Each rests in its Stand animation and plays Work once when the world sets it working.
#pragma once

#include "game/GameObject.h"
#include "game/resources/ResourceSets.h"

class Teleport : public GameObject {
public:
    // (x, y) is the cell's centre; the object stands raised by its world's height and keeps the
    // cell of (x, y).
    Teleport(const TeleportSet& set, double x, double y, int value);

    void Update() override;
    void Render() override;

    const TeleportSet& set;
    int height = 0;
    AnimDesc standAnim;
    AnimDesc workAnim;
    bool working = false;
};

class TPortIn : public Teleport {
public:
    TPortIn(double x, double y, int value) : Teleport(g_TPortInSet, x, y, value) {}
};

class TPortOut : public Teleport {
public:
    TPortOut(double x, double y, int value) : Teleport(g_TPortOutSet, x, y, value) {}
};
