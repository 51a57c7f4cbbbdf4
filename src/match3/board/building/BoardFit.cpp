/*
 * Computes the place of grid (0, 0), the factor that fits the board to the screen width, and the
 * scale of the backdrop. Origin knows nothing of that factor: it works in unscaled cells. The two
 * scale calculations read the main camera, so its projection has to be set before they run.
 */
#include "match3/board/building/BoardFit.h"

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "match3/board/CellInfos.h"
#include "match3/board/file/LevelData.h"

namespace Zorvik::Match3Core::BoardFit {
namespace {

constexpr int kUsualSide = 9;
// One more row still fits under the level's display.
constexpr int kMostRowsUnshrunk = 10;
constexpr float kScreenMarginPixels = 20;
constexpr float kFrameCells = 0.25f;

bool IsOversized(int rows, int columns) {
  return columns > kUsualSide || rows > kMostRowsUnshrunk;
}

}  // namespace

Vec3 Origin(const LevelData& level) {
  // The level's display leaves its room around the middle of the screen, whatever the board's size.
  const float halfCell = CellSize() / 2;
  // Empty outer rows are left out of the centring. Ten rows with one empty at the top give (1 - 0
  // + 1 - 10) / 2 = -4 cells, so row 4, the middle of the nine used rows, lands on 0.
  return {(1 - level.column) * halfCell,
          (level.GetEmptyRowFromTop() - level.GetEmptyRowFromBottom() + 1 - level.row) * halfCell, 0};
}

float DrawScale(int rows, int columns) {
  const Ref<Camera> camera = Camera::Main();
  const float cellPixels = camera->WorldToScreenPoint({CellSize(), 0, 0}).x - camera->WorldToScreenPoint(Vec3(0)).x;
  // 11 rows by 9 columns give side 10, while 10 by 9 is not oversized and keeps 9.
  const int side = IsOversized(rows, columns) ? std::max(rows - 1, columns) : kUsualSide;
  return (Screen::kWidth - kScreenMarginPixels) / (side + kFrameCells) / cellPixels;
}

void ChangeBGScale() {
  for (const auto& renderer : World::Root().GetAllInChildren<SpriteRenderer>()) {
    if (renderer->GetNode().Name() != "Background" || !renderer->GetSprite()) continue;
    // The orthographic size is half the visible height, hence the doubling.
    const float scale = 2 * Camera::Main()->OrthographicSize() / renderer->GetSprite()->Bounds().Height();
    renderer->GetNode().SetLocalScale({scale, scale, 1});
    return;
  }
  Log::Info("Error 背景图丢失！");
}

}  // namespace Zorvik::Match3Core::BoardFit
