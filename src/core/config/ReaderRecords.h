#pragma once

#include <string>

#include "core/Prelude.h"

namespace Zorvik {

/// A row of "scene": a backdrop of the reader.
struct SceneData {
  int id = 0;
  std::string pictureDay;
  std::string pictureNight;
  std::string sceneName;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("pictureDay", pictureDay);
    ar("pictureNight", pictureNight);
    ar("sceneName", sceneName);
  }
};

/// A row of "bg_effect": an effect over a backdrop.
struct BgEffectData {
  std::string bgName;
  float posX = 0;
  float posY = 0;
  std::string effectName;
  float scale = 0;
  bool flip = false;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("bgName", bgName);
    ar("posX", posX);
    ar("posY", posY);
    ar("effectName", effectName);
    ar("scale", scale);
    ar("flip", flip);
  }
};

/// A row of "random_name".
struct RandomNameData {
  int id = 0;
  std::string name;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("name", name);
  }
};

/// A row of "pay_node": a paid choice.
struct PayNodeData {
  std::string pay_point;  ///< Book, chapter, paragraph, node and option, joined by "_".
  int diamond = 0;
  std::string apprearancePayId;
  bool isExchange = false;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("pay_point", pay_point);
    ar("diamond", diamond);
    ar("apprearancePayId", apprearancePayId);
    ar("isExchange", isExchange);
  }
};

}  // namespace Zorvik
