// The base of every game object: the three slots (initialise, update, draw), the fields the
// movers, monsters and level objects share, the grid accessors and the movement helpers that hold
// the game's collision rules against the live level grid.
//
// Positions are world pixels. A mover keeps the line of its feet in posy_ground and the top of its
// body in posy; its column is trunc(x * 0.025) and its row trunc((feet - 1) * 0.025), or
// trunc((feet - 20) * 0.025) where it publishes its cell or asks for the cell beside it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/EffectRenderer.h"
#include "engine/Input.h"

class GameObject {
public:
    GameObject() = default;
    virtual ~GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Called once after creation where the owner says so; 0 is success.
    virtual int Init() { return 0; }
    // One step of the object's logic.
    virtual void Update() = 0;
    // Draws the object; in the update pass (g_DrawPass 0) only its animations advance.
    virtual void Render() = 0;

    // The grids at (column, row); outside the grid GetBlock and GetBaseBlock answer 1 (a brick),
    // the others 0.
    static int GetBlock(int column, int row);
    static int GetBaseBlock(int column, int row);
    static int GetHoleDepth(int column, int row);
    static int GetCollide(int column, int row);
    static int GetStoneman(int column, int row);

    // Mode 0: brick, second brick, concrete or ice; mode 1: those or a ladder; other modes: false.
    static bool IsSolid(int code, int mode);
    // lo + step * (rand() % ((hi - lo) / step + 1)); hi >= lo and step >= 1.
    static int RandomRange(int lo, int hi, int step);
    // trunc(column * 40 + 20 - x): its absolute value (mode 0), itself (mode 1), else 0.
    static int CellCentreOffset(int column, double x, int mode);
    // Set down standing with its feet at (x, footY): still, its feet cell taken, on the ground and
    // off ladders and bars, doing nothing.
    void StandAt(double x, double footY);
    // The column of x and the row of the feet (less a pixel), or of the body (20 pixels up).
    void TakeFeetCell();
    void TakeBodyCell();
    // A monster's box: CollideRect_Width wide round x, from the feet CollideRect_Height up.
    void PlaceCollideRect();
    // Ease x toward its column's centre line, y toward the nearer line of its row.
    static void SnapToColumn(double& x, double speed, double dt);
    static void SnapToRow(double& y, double speed, double dt);

    // Walk along the row of the feet y; true when stopped on the centre of the last free column
    // before a wall (a cell outside the grid or holding 1 to 4). endX is 1600 or 0.
    static bool MoveRight(double& x, double& y, double vx, int endX, double dt);
    static bool MoveLeft(double& x, double& y, double vx, int endX, double dt);
    // Climb with the top of the body at y in the stored column; true when stopped at a ceiling,
    // which is left in ceilingY.
    bool MoveUp(double x, double& y, double vy, int limitY, double dt);
    // Fall with the feet at y; true when landed on the floor line left in groundY.
    bool Fall(double x, double& y, double vy, int limitY, double dt);
    // Fall as a monster: no exit floors, a held monster stands in its hole, and a chasing monster
    // over a hole that is not yet dug through makes it refill at once.
    bool FallMonster(double x, double& y, double vy, int limitY, double dt, bool inHole);

    // Every hole of the cell not yet 39 deep starts refilling at once; true when there was one.
    static bool ForceRefill(int column, int row);

    // A monster's state in eight white lines above it (its debug overlay).
    void DrawDebugInfo();

    EffectRenderer renderer;  // the object's drawing
    Input input;              // typed words and point-in-rectangle

    int debugInfo = 0;
    std::array<uint8_t, 256> keyState{};
    std::array<uint8_t, 256> prevKeyState{};
    double vx_run_ground = 0.0;
    double vx_run_ice = 0.0;
    double vy_climbup = 0.0;
    double vy_climbdown = 0.0;
    double vy_maxfall = 0.0;
    double vy_fall = 0.0;
    double vy_startfall = 0.0;
    double alpha = 0.0;
    int kind = 0;  // for objects made from a cell, its code
    uint8_t teleporting = 0;
    uint8_t teleportOutbound = 0;
    uint8_t teleportArrived = 0;
    AnimDesc teleportAnim;
    uint8_t landed = 0;
    double sparkleTimer = 0.0;
    uint8_t mayGoLeft = 0;
    uint8_t mayGoRight = 0;
    uint8_t mayGoUp = 0;
    uint8_t mayGoDown = 0;
    int ID = 0;
    int monsterKind = 0;  // 0 no monster, 1 chasing, 2 and 3 walking
    int variant = 0;
    uint8_t carriesGem = 0;
    int gemCode = 0;
    uint8_t caught = 0;
    uint8_t trapped = 0;
    uint8_t climbingOut = 0;
    double trapTimer = 0.0;
    double climbOffsetX = 0.0;
    double climbOffsetY = 0.0;
    int Height = 0;
    double posx = 0.0;
    double posy = 0.0;
    double prevx = 0.0;
    double prevy = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    int column = 0;
    int row = 0;
    int lastColumn = 0;
    int lastRow = 0;
    double posy_ground = 0.0;
    int groundY = 0;
    int ceilingY = 0;
    int dead = 0;
    int appearing = 0;
    int OnGround = 0;
    int OnLadder = 0;
    int OnHBar = 0;
    int busy = 0;
    int direction = 0;  // -1 stop, 0 left, 1 right, 2 up, 3 down
    int actRight = 0;
    int actLeft = 0;
    int facingLeft = 0;
    int actUp = 0;
    int actDown = 0;
    int CollideRect_Width = 0;
    int CollideRect_Height = 0;
    std::array<int, 4> collideRect{};  // left, top, right, bottom in world pixels
};
