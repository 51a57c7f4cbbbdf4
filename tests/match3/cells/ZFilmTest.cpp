/*
 * Draws a contact sheet of skeleton animations and saves it as a PNG to be looked at; the test
 * itself compares nothing. Each entry of rows becomes one line of eight stills, taken at the times
 * in ts, and a last line shows six colours of the normal piece with their outlines. Time is moved
 * by hand through Advance, so every still is frozen at its own moment.
 */
#include <fstream>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "match3/cells/CellOutLine.h"
#include "match3/cells/CellOutLinePool.h"
#include "match3/cells/skins/SkeletonSkin.h"
#include "match3/cells/skins/SpriteSkin.h"
#include "support/engine/DrawingTest.h"
namespace Zorvik {
struct Film : DrawingTest {};
TEST_F(Film, Strip) {
  Assets::OpenAll();
  Spawn("<Camera name='c' main='true' background='#3D3378' orthographicSize='12'/>");
  CellOutLinePool::Instance().Init();
  // The template's name without its _generate ending, the animation, the skin and a second
  // animation to play as well; an empty over means none.
  struct R {
    const char *t, *a, *s = "", *over = "";
  };
  R rows[] = {{"tool_row", "spine_fireworkhorizontal"},
              {"tool_col", "spine_fireworkhorizontal", "", "launch"},
              {"tool_bomb", "Bomb_Generate"},
              {"tool_butterfly", "Kite_Touch"},
              {"tool_butterfly", "Kite_Boom"},
              {"tool_same", "spine_idle"},
              {"tool_same", "spine_idle", "", "blaze"},
              {"factory", "spine_factory_0_to_3", "color2"},
              {"stone", "spine_stone4_to_3"},
              {"stone", "spine_stone1_dog_to_0"},
              {"move_static_stone_rand", "spine_move_static_stone1_blue_to_0"},
              {"lock", "spine_lock2_huang"},
              {"firefly", "spine_firefly_box_open", "firefly_light3"},
              {"jellybear", "spine_jellybear_shu"}};
  float ts[] = {0, .05f, .1f, .15f, .2f, .3f, .45f, .7f};
  int r = 0;
  auto at = [&](int c) {
    auto n = Node::Create("n");
    n->SetLocalPosition(Vec2(-5.6f + c * 1.6f, 11 - r * 1.55f));
    return n;
  };
  for (auto& row : rows) {
    for (int c = 0; c < 8; ++c) {
      auto s = SkeletonSkin::FromTemplate(std::string(row.t) + "_generate", at(c), 10);
      s->SetSkin(row.s, row.a, false);
      if (*row.over) s->skeleton->Play(row.over, false, 1);
      // These conditions go by position in rows: 13 is the jellybear, and 0 to 6 without 4 get an
      // outline in the last column. Adding or moving an entry means changing the numbers.
      if (r == 13) s->model->SetLocalScale(0.2f);
      if (c == 7 && r < 7 && r != 4)
        CellOutLinePool::Instance().Spawn(*ParseEnum<CellType>(row.t), ColorType::none, s->model);
      s->skeleton->Advance(0);
      s->skeleton->Advance(ts[c]);
    }
    ++r;
  }
  for (int c = 0; c < 6; ++c) {
    SpriteSkin s(at(c), true, 10);
    s.SetSkin(CellType::normal, ColorType(c), 1);
    CellOutLinePool::Instance().Spawn(CellType::normal, ColorType(c), s.transform);
  }
  Capture();
  std::ofstream("/work/team/shots/cells/film.png") << picture.EncodePng();
}
}  // namespace Zorvik
