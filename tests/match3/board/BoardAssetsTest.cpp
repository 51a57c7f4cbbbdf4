/*
 * Loads the board's two data assets, the tuning values and the cell records, and checks both the
 * shipped content and how the loaders treat faulty or repeated entries. Small assets are written
 * inline or cut from the shipped text and handed over as bytes, so no file is changed.
 */
#include "engine/assets/AssetSource.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "match3/board/CellInfos.h"
#include "match3/board/MatchGlobalConfig.h"
#include "support/game/FixtureLevels.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using TuningTest = LevelTest;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kFarthestRing = 15;
// A ring wave skips a cell whose strength is at most this.
constexpr float kWeakestWave = 0.02f;

std::shared_ptr<MatchGlobalConfig> Load(std::string xml) {
  return MatchGlobalConfig::Load(AssetSource::FromBytes("MatchGlobalConfig", std::move(xml)));
}

TEST_F(TuningTest, TheGamesTuningSpreadsBlastsAcrossTheWholeBoard) {
  Build(Sketch{.rows = {"1 2 3"}});
  const MatchGlobalConfig& tuning = Tuning();
  EXPECT_LT(tuning.ToolBoomOneGridTime, 0.1f);
  // Both ends count, so sixteen rings, 0 to 15, must stay above the strength at which a cell is
  // skipped.
  for (int ring = 0; ring <= kFarthestRing; ++ring) {
    EXPECT_GT(tuning.ExplosionMoveRatioCurve.Evaluate(static_cast<float>(ring)), kWeakestWave) << ring;
  }
  EXPECT_FLOAT_EQ(CellSize(), 1.28f);
}

TEST_F(TuningTest, AnAssetMustNameKnownValuesAndGiveEveryCurve) {
  const auto repository = FixtureLevels::Folder().parent_path().parent_path().parent_path();
  const std::string shipped = Files::Read(repository / "content/data/MatchGlobalConfig.xml").value();
  const std::shared_ptr<MatchGlobalConfig> tuning = Load(shipped);
  EXPECT_FLOAT_EQ(tuning->ButterflyStartBoomEffectDelay, 0);
  EXPECT_FLOAT_EQ(tuning->SameTargetLimit, 55);

  // Gives an empty string when the asset loads after all, so the HasSubstr checks then fail.
  const auto failureOf = [](std::string xml) {
    try {
      Load(std::move(xml));
    } catch (const Error& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  std::string withoutCurve = shipped;
  const std::size_t curve = withoutCurve.find(R"(<set field="bombWaveCurve")");
  // Removes the element up to the end of its line, which relies on the curve standing on one line.
  withoutCurve.erase(curve, withoutCurve.find('\n', curve) - curve);
  EXPECT_THAT(failureOf(withoutCurve), HasSubstr("bombWaveCurve"));

  std::string misspelt = shipped;
  // 16 is the length of the correct name, so the name alone is replaced.
  misspelt.replace(misspelt.find("FallDownMaxSpeed"), 16, "FallDownMaxSped");
  EXPECT_THAT(failureOf(misspelt), HasSubstr("names no tuning value"));
}

TEST(CellInfosTest, EachCellGetsACopyOfTheFirstRecordOfItsKind) {
  const auto infos = CellInfos::Load(AssetSource::FromBytes("CellInfos", R"(<CellInfos CellSize="1.5">
                        <cell cellType="normal" LayerType="middle" HP="1" ScreenOrderLayer="11" Describe="piece"/>
                        <cell cellType="normal" LayerType="middle" HP="7"/>
                      </CellInfos>)"));
  EXPECT_FLOAT_EQ(infos->CellSize, 1.5f);
  // The first record wins, so HP is 1 and not 7. Setting the copy's HP to 3 must leave the stored
  // 1 alone.
  CellInfo copy = infos->GetInfo(CellType::normal).value();
  EXPECT_EQ(copy.HP, 1);
  EXPECT_EQ(copy.LogicLayer, 50);
  EXPECT_TRUE(copy.Describe.empty());
  copy.HP = 3;
  EXPECT_EQ(infos->GetInfo(CellType::normal)->HP, 1);
  EXPECT_EQ(infos->GetScreenOrder(CellType::normal), 11);

  std::vector<std::string> log;
  const Log::Listener listener([&](LogType, std::string_view message) { log.emplace_back(message); });
  // An unknown kind gives an empty result or order 0, and each of the two lookups logs its own
  // error.
  EXPECT_FALSE(infos->GetInfo(CellType::bottle));
  EXPECT_EQ(infos->GetScreenOrder(CellType::bottle), 0);
  EXPECT_THAT(log, ElementsAre("Error  配置中无此枚举值：bottle", "Error  配置中无此枚举值：bottle"));
}

}  // namespace
}  // namespace Zorvik
