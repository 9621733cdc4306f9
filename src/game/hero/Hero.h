// The player's hero: he appears on his start cell, runs (faster on ice), climbs ladders, moves
// along hand bars, falls, digs to his left and right, steps into teleports, is held by traps and
// walks out through an open exit. The world's hero step (GameWorld::UpdateHero) runs him once a
// sub-step; the world decides his death.
//
// Written over Hero.cpp (start, update, movement, teleports), HeroActions.cpp (his actions and digs),
// HeroControls.cpp (the devices' input) and HeroRender.cpp (his pictures).
#pragma once

#include "game/GameObject.h"
#include "platform/JoystickDevice.h"
#include "platform/KeyboardDevice.h"

class Hero : public GameObject {
public:
    // The actions of DoAction.
    enum Action { kLeft = 0, kRight = 1, kUp = 2, kDown = 3, kDigLeft = 4, kDigRight = 5 };

    // On cell (col, row) in his starting state; 0.
    int Reset(int col, int row);
    // Puts the feet at (x, footY) and publishes the position.
    void SetPosition(double x, double footY);

    void Update() override;
    void Render() override;

    // One action; any other value does nothing. Every action, done or refused, counts as the
    // hero having moved.
    void DoAction(int action);
    // One step of the player's keyboard, joystick and mouse, turned into actions.
    void ProcessInput();

    // The animation copy of a dig that has passed the given frame.
    bool DigPastFrame(int frame) const;
    // The end of the exit animation: the level is complete.
    bool ExitFinished() const { return exitAnim.Frame == exitAnim.NumFrames; }

    platform::JoystickState joystickState;
    platform::KeyboardState keyboardState;

    // Animation copies; the pictures face right, the left copies are drawn mirrored.
    AnimDesc runLeft, runRight;
    AnimDesc standGroundRight, standGroundLeft;
    AnimDesc standLadderRight, standLadderLeft;
    AnimDesc standHBarRight, standHBarLeft;
    AnimDesc fallRight, fallLeft;
    AnimDesc climbSideLeft, climbSideRight;
    AnimDesc climbUp, climbDown;
    AnimDesc scrambleLeft, scrambleRight;
    AnimDesc digGround, digLadder, digHBar;
    AnimDesc exitAnim;
    AnimDesc appearAnim;
    AnimDesc catchAnim;  // the trap's, drawn over a caught hero

    bool digLeft = false;
    bool digRight = false;
    bool digRequest = false;  // an accepted dig waits for the world to open its hole
    double appearDelay = 45.0;      // invisible until below 0
    double appearWaveTimer = 0.0;   // until the next appear ring
    bool appearSoundPlayed = false;
    double colourAlpha = 255.0;
    bool exiting = false;
    bool useItemRequest = false;
    double itemCooldown = 0.0;
    double trapHoldTime = 120.0;  // counts down while caught

private:
    void UpdatePhysics();
    void UpdateTeleport();
    void UpdateDig();
    void DrawDebugInfo();
    // One step of the mouse: its movement moves the cursor, its left button steers.
    void PollMouse();
    // The actions of each device in one step of input; true when the joystick gave one.
    bool JoystickActions();
    void KeyboardActions();
    void ItemRequest(bool joystickActed);
    void MouseActions();
    // The dig to one side (-1 left, +1 right), accepted or refused.
    void Dig(int side);
    // Ladder and hand-bar support of the hero's cell. At a ladder's foot he stands on the ground:
    // the ladder carries him but does not make him climb.
    void DetectSupport();
    // The feet on the solid ground below a ladder, in its lowest cell.
    bool AtLadderFoot() const;
    // The first exit cell of the teleport the hero went into.
    void JumpToTeleportExit();

    int teleportCode = 0;  // the entrance the hero went into
};
