#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

ENGINE_ENUM(RoleType, Main = 1, Vashen, Morvac, Children, Startegy);
ENGINE_ENUM(RoleExpressType, None, Smile, Laughing, Angry, Depressed, Astonished, Shy, Weep, Blink, BreastShaking,
            Thinking);

/// A row of "role": a story character.
struct RoleData {
  int id = 0;
  std::string name;
  std::string resPath;  ///< Names its skeleton and its looks, as in "role_me".
  float modelScale = 0;
  int defaultClothes = 0;
  int defaultHair = 0;
  RoleType roleType{};
  int bookId = 0;
  std::string headIcon;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("name", name);
    ar("resPath", resPath);
    ar("modelScale", modelScale);
    ar("defaultClothes", defaultClothes);
    ar("defaultHair", defaultHair);
    ar("roleType", roleType);
    ar("bookId", bookId);
    ar("headIcon", headIcon);
  }
};

/// A row of "role_mod": a character in the model viewer.
struct RoleMod {
  int id = 0;
  std::string name;
  std::string resPath;
  float modelScale = 0;
  int defaultClothes = 0;
  std::string skin;
  std::string hair;
  std::string cloth;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("name", name);
    ar("resPath", resPath);
    ar("modelScale", modelScale);
    ar("defaultClothes", defaultClothes);
    ar("skin", skin);
    ar("hair", hair);
    ar("cloth", cloth);
  }
};

/// A row of "garderobe_emotion": the reaction to a touch in the wardrobe.
struct EmotionData {
  std::string partName;
  RoleExpressType emotion{};
  std::string sound1;
  std::string sound2;
  std::string sound3;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("partName", partName);
    ar("emotion", emotion);
    ar("sound1", sound1);
    ar("sound2", sound2);
    ar("sound3", sound3);
  }
};

/// A row of "eliminate_role_apprearance": the main character's look and line in a level.
struct EliminateRoleApprearanceData {
  int level = 0;
  int hairID = 0;
  int clothID = 0;
  std::string content;
  float talktime = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("level", level);
    ar("hairID", hairID);
    ar("clothID", clothID);
    ar("content", content);
    ar("talktime", talktime);
  }
};

}  // namespace Zorvik
