#pragma once

#include <string>

#include "core/Prelude.h"

namespace Zorvik {

/// A row of "apprearance": a look as it is drawn on a skeleton.
struct AppearanceData {
  std::string roleName;
  int appearanceId = 0;
  int isUnlock = 0;
  int isHas = 0;
  int isDefault = 0;
  int position = 0;  ///< An `ApprearancePos`.
  int type = 0;      ///< Its number within the position.
  std::string slotName;
  std::string desc;
  std::string combine;
  int cost = 0;
  int attribute = 0;
  std::string name;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("roleName", roleName);
    ar("appearanceId", appearanceId);
    ar("isUnlock", isUnlock);
    ar("isHas", isHas);
    ar("isDefault", isDefault);
    ar("position", position);
    ar("type", type);
    ar("slotName", slotName);
    ar("desc", desc);
    ar("combine", combine);
    ar("cost", cost);
    ar("attribute", attribute);
    ar("name", name);
  }
};

/// A row of "apprearance_info": a look as the wardrobe offers it.
struct AppearanceInfoData {
  int id = 0;
  std::string name;
  std::string icon;
  int position = 0;
  int quality = 0;
  int period = 0;
  int scene = 0;
  int type = 0;
  std::string slotName;
  std::string combine;
  std::string desc;
  float cost = 0;
  float discount = 0;
  int attribute = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("name", name);
    ar("icon", icon);
    ar("position", position);
    ar("quality", quality);
    ar("period", period);
    ar("scene", scene);
    ar("type", type);
    ar("slotName", slotName);
    ar("combine", combine);
    ar("desc", desc);
    ar("cost", cost);
    ar("discount", discount);
    ar("attribute", attribute);
  }
};

/// A row of "role_apprearance_pay": a look on sale inside a story.
struct RoleApprearancePayData {
  std::string apprearancePayId;
  int diamond = 0;
  int id = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("apprearancePayId", apprearancePayId);
    ar("diamond", diamond);
    ar("id", id);
  }
};

/// A row of "suit": a whole outfit, by look ids.
struct SuitData {
  int suitId = 0;
  int role = 0;
  int skin = 0;
  int hair = 0;
  int cloth = 0;
  std::string icon;
  std::string desc;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("suitId", suitId);
    ar("role", role);
    ar("skin", skin);
    ar("hair", hair);
    ar("cloth", cloth);
    ar("icon", icon);
    ar("desc", desc);
  }
};

}  // namespace Zorvik
