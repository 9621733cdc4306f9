// The camera that follows the hero: it heads for the hero's place in the middle of the view,
// held inside the used area of the level, and eases in with a speed that grows with the square
// root of the distance.
#include <algorithm>
#include <cmath>

#include "game/LevelGrids.h"
#include "game/SubStep.h"
#include "game/hero/Hero.h"
#include "game/world/GameWorld.h"
#include "game/world/WorldCamera.h"

double g_CameraX = 0.0;
double g_CameraY = 0.0;
int g_CameraTargetX = 0;
int g_CameraTargetY = 0;
double g_HeroScreenOffsetX = 0.0;
double g_HeroScreenOffsetY = 0.0;

namespace {

constexpr double kCameraEase = 0.25;
constexpr double kCameraTopSpeed = 6.9;

// One axis: `wanted` is where the view's corner would put the hero in the middle.
void FollowAxis(double wanted, int lo, int hi, int& target, double& camera, double& heroOffset) {
    double held = wanted < lo ? lo : (wanted > hi ? hi : wanted);
    target = static_cast<int>(held);
    double distance = target - camera;
    double move = std::min(std::sqrt(std::fabs(distance)) * kCameraEase, kCameraTopSpeed) * g_StepTime;
    if (distance > 0)
        camera = std::min(camera + move, static_cast<double>(target));
    else if (distance < 0)
        camera = std::max(camera - move, static_cast<double>(target));
    heroOffset = (wanted - held) + (target - camera);
}

}  // namespace

void GameWorld::UpdateCamera() {
    if (!hero) return;
    FollowAxis(hero->posx - 400, g_BoundsMinCol * kCellSize, g_BoundsMaxCol * kCellSize - 760, g_CameraTargetX,
               g_CameraX, g_HeroScreenOffsetX);
    FollowAxis(hero->posy - 300, g_BoundsMinRow * kCellSize, g_BoundsMaxRow * kCellSize - 560, g_CameraTargetY,
               g_CameraY, g_HeroScreenOffsetY);
}
