/*
 * Checks that LoadBundle reports to the handlers of the latest call, even for bundles that an
 * earlier call asked for.
 */
#include "core/app/GameDriver.h"
#include "support/game/GameTest.h"

namespace Zorvik {
namespace {

using BundleLoadTest = Drive::GameTest;

TEST_F(BundleLoadTest, ALaterLoadTakesOverTheHandlersOfOneUnderWay) {
  Run("hall");
  std::string journal;
  const auto note = [&journal](std::string text) { return [&journal, text] { journal += text; }; };
  const auto perBundle = [&journal](std::string prefix) {
    return [&journal, prefix](const std::string& url, const std::shared_ptr<Bundle>& bundle) {
      journal += prefix + url + (bundle ? "+" : "0") + " ";
    };
  };

  GameDriver::Instance().LoadBundle({}, perBundle("e:"), note("empty "));
  EXPECT_EQ(journal, "empty ") << "an empty list is done at once";

  journal.clear();
  GameDriver::Instance().LoadBundle({"missing/a", "missing/b"}, perBundle("1:"), note("done1 "));
  GameDriver::Instance().LoadBundle({"missing/c"}, perBundle("2:"), note("done2 "));
  Step(4);
  // A 0 marks a null bundle. The first list's a and b go to the second call's handler and done1
  // never runs; done2 follows c, before b has reported.
  EXPECT_EQ(journal, "2:missing/a0 2:missing/c0 done2 2:missing/b0 ");
}

}  // namespace
}  // namespace Zorvik
