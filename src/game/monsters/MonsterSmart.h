// The chasing monster of the current world (a mummy, a cyclops or a troll): it appears, waits for
// the hero's first move, then hunts him along the level's ladders, bars and drops, falls into his
// holes and is held there until it climbs out or the hole closes over it, rides teleports and
// carries a gem now and then.
//
// Written over MonsterSmart.cpp (update, holes, teleports, gems), MonsterSmartMove.cpp (ladders
// and movement), MonsterRoute.cpp (the route search) and MonsterSmartRender.cpp (its pictures).
#pragma once

#include <vector>

#include "game/GameObject.h"

// One place the route search can take the monster to: a column of its row and the row reached.
struct PathCandidate {
    int column = 0;
    int fromRow = 0;
    int toRow = 0;
};

class MonsterSmart : public GameObject {
public:
    // Standing in cell (column, row); variant 0..9 is its respawn group.
    MonsterSmart(int column, int row, int variant);

    void Update() override;
    void Render() override;

    // Feet at (x, footY), standing, at rest.
    void SetPosition(double x, double footY);

    // The decision of the direction (in MonsterRoute.cpp).
    void Think();
    bool SeesHeroInRow(int column) const;
    bool IsColumnBlocked(int column, int scan);
    void CollectCandidates(int column, int scan, int mode);
    bool SearchUp(int mode);
    bool SearchDown(int mode);
    void ChooseTarget(int& column, int& row, int scan, int mode) const;

    // The motion (in MonsterSmartMove.cpp).
    void StepPhysics();
    void MoveDirection(int direction);

    // Drawn left or right: the left instance is drawn mirrored.
    struct Sided {
        AnimDesc left;
        AnimDesc right;
        AnimDesc& Of(bool leftSide) { return leftSide ? left : right; }
    };

    AnimDesc appear;
    AnimDesc appear2;
    Sided run;
    Sided standGround;
    Sided standLadder;
    Sided standHBar;
    Sided fall;
    Sided climbSide;
    AnimDesc climbUp;
    AnimDesc climbDown;
    Sided scramble;
    Sided jump;
    AnimDesc trapCatch;  // the trap's Catch, played where the trap stands
    AnimDesc trappedAnim;

    std::vector<PathCandidate> upCandidates;
    std::vector<PathCandidate> downCandidates;
    int dropLatch = -1;
    int targetColumn = 0;
    int targetRow = 0;
    double thinkTimer = 0.0;

    // Where the level put it: the respawn place of last resort.
    int startColumn = 0;
    int startRow = 0;

private:
    bool Centred() const;
    void FollowFeet() { posy = posy_ground - Height; }
    void UpdateBusy();
    void HandleHole();
    void StartClimbOut();
    void ClimbOut();
    void Teleport();
    void PickUpGem();
    void DropGem();
    void TakeLadder();
    void LeaveLadder();
    void Rise();
    void Descend();
    void RenderState(double step, double x, double y);
};
