/*
 * Describes what is sold for money and when it is offered. The records are linked by id: a
 * promotion names its good through `goodId` and its conditions through `condition`, while a good
 * carries its own reward slots. `Fields` ties each member to a property name for whichever archive
 * visits the row.
 */
#pragma once

#include <array>
#include <string>

#include "core/config/RewardObject.h"
#include "engine/base/Enum.h"

namespace Zorvik {

ENGINE_ENUM(GoodGenre, None, Shop, Promote, All);

/// A row of "good": something sold for money.
struct GoodData {
  GoodGenre genre{};
  int goodId = 0;
  std::string googleId;  ///< The store's product id.
  int type = 0;
  int contentType = 0;
  std::string desc;
  int label = 0;
  std::string assets;
  float price_en = 0;  ///< Shown until the store reports its own.
  int buyCount = 0;
  std::array<RewardObject, 8> rewards;
  int extraReward = 0;
  int extraCount = 0;
  std::string adjust;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("genre", genre);
    ar("goodId", goodId);
    ar("googleId", googleId);
    ar("type", type);
    ar("contentType", contentType);
    ar("desc", desc);
    ar("label", label);
    ar("assets", assets);
    ar("price_en", price_en);
    ar("buyCount", buyCount);
    // Covers "rewardId1" and "rewardCount1" up to "rewardId8" and "rewardCount8", the count coming
    // from the array's size. No weight name is passed, so each slot's `weight` keeps its default
    // of 0.
    RewardSlotFields(ar, rewards, "rewardId", "rewardCount");
    ar("extraReward", extraReward);
    ar("extraCount", extraCount);
    ar("adjust", adjust);
  }
};

/// A row of "gift_promotion": a timed offer.
struct PromotionData {
  int id = 0;
  // Matched against `GoodData::goodId` when a promotion is sought by product id; of several
  // promotions for one good, the first in table order is the answer.
  int goodId = 0;
  int type = 0;
  int activeType = 0;  ///< A `PromotionActiveType`.
  std::string nextType;
  int isLoop = 0;
  float duration = 0;
  float interval = 0;
  int reactiveType = 0;
  // For example, "3|7" names the conditions 3 and 7.
  std::string condition;  ///< Ids of "active_condition", parted by "|".
  std::string name;
  float price = 0;
  std::string label;
  std::string describe;
  std::string bannerIcon;
  std::string HallIcon;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("goodId", goodId);
    ar("type", type);
    ar("activeType", activeType);
    ar("nextType", nextType);
    ar("isLoop", isLoop);
    ar("duration", duration);
    ar("interval", interval);
    ar("reactiveType", reactiveType);
    ar("condition", condition);
    ar("name", name);
    ar("price", price);
    ar("label", label);
    ar("describe", describe);
    ar("bannerIcon", bannerIcon);
    ar("HallIcon", HallIcon);
  }
};

/// A row of "active_condition". What it asks of the related promotion is waived by -1.
struct ActivityConditionData {
  int id = 0;
  float probability = 0;
  std::string actView;
  int diamGreator = 0;
  int level = 0;
  int goShopNum = 0;
  int relateAct = 0;
  int actIsBought = 0;
  float actBoughtPassTime = 0;  ///< Hours.
  int actActiveNum = 0;
  int actState = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("probability", probability);
    ar("actView", actView);
    // The string is the table's property name, so its spelling must change together with the
    // table, not alone.
    ar("diamGreator", diamGreator);
    ar("level", level);
    ar("goShopNum", goShopNum);
    ar("relateAct", relateAct);
    ar("actIsBought", actIsBought);
    ar("actBoughtPassTime", actBoughtPassTime);
    ar("actActiveNum", actActiveNum);
    ar("actState", actState);
  }
};

}  // namespace Zorvik
