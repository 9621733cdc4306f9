// One letter of a flying message: it drops onto its place on the screen and bounces there, waits
// with the other letters of its message for the message's lifetime while rising slowly, and is
// then flung away, spinning and growing, until it leaves the screen. Screen pixels, not world.
// Of the GameObject fields it uses vy (its drop speed), alpha (always 255) and dead.
#pragma once

#include "engine/BitmapFont.h"
#include "engine/Trail.h"
#include "game/GameObject.h"

class MessageLetter : public GameObject {
public:
    // Draws the letter's random start height, spin, growth and break-up direction around the base
    // angle (degrees), in that order.
    MessageLetter(const GlyphQuad* target, const GlyphQuad* start, int lifetime, int baseAngle);

    // One sub-step of g_StepTime; nothing happens on a step of 0.
    void Update() override;
    // The letters are drawn by Draw.
    void Render() override {}
    // With its trail while it arrives and lives, alone once flung away.
    void Draw(const Texture& page);
    // Brings fallVX toward 0 by 0.005 per time unit without crossing it.
    void DampDrift();

    double time = 0.0;  // lived at its place
    int lifetime = 0;
    double targetX = 0.0;
    double targetY = 0.0;
    double x = 0.0;
    double y = 0.0;
    double speedX = 0.0;
    double angle = 0.0;
    double spin = 0.0;
    double scale = 1.0;
    double scaleRate = 0.0;
    Rect sourceRect;
    double fallVX = 0.0;
    double fallVY = 0.0;
    double fallGravity = 0.0;
    bool flyingX = true;
    bool flyingY = true;
    bool bilinear = false;
    bool silent = true;    // only the first letter of a message plays the break-up sound
    bool released = false;  // every letter of the message has landed
    Trail trail;
};
