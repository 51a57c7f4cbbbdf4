/*
 * Runs the real packing tool on files in a temporary folder and reads its output back through the
 * engine. Write fills the content folder; Pack runs the tool, hands back its error text and
 * reopens the assets, and may be called again after changes to test an incremental run. The tests
 * cover template expansion, error places, rewriting, overlays and bundle requests. Resources keeps
 * its root and overlay between tests, so TearDown has to reset both.
 */
#include "pack/PackTest.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleRequest.h"
#include "engine/assets/RawData.h"
#include "engine/assets/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/World.h"

namespace Engine {

void PackTest::TearDown() {
  EngineTest::TearDown();
  Resources::SetContentRoot({});
  Resources::SetOverlay({});
}

// The path is relative to the content folder; missing parent folders are made first.
void PackTest::Write(std::string_view contentFile, std::string_view text) const {
  const Files::Path file = PathOf("content") / contentFile;
  Files::CreateFolder(file.parent_path());
  Files::Write(file, text);
}

std::string PackTest::Pack() const {
  // The tool is looked for beside the running test program, whose path Linux gives through
  // /proc/self/exe.
  const Files::Path tool = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zorvik-pack");
  // Running inside the temporary folder keeps the paths relative, which is why error places read
  // like content/effects/a.xml:2. The cache folder stays there for the next call.
  const std::string command =
      fmt::format("cd '{}' && '{}' content out --cache cache --jobs 2 2>errors", PathOf("").string(), tool.string());
  const bool hasFailed = std::system(command.c_str()) != 0;
  const std::string errors = *Files::Read(PathOf("errors"));
  // The exit code and the error text must agree: a failure has to say why, and a success has to be
  // silent.
  EXPECT_EQ(hasFailed, !errors.empty()) << errors;
  // What an earlier call opened has to go before the new output is opened.
  World::ShutDown();
  Resources::SetContentRoot(PathOf("out"));
  Assets::OpenAll();
  return errors;
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The tags and attributes of a tree, on one line.
std::string Outline(const XmlElement& element) {
  std::string text = element.tag;
  for (const auto& [name, value] : element.attributes) text += fmt::format(" {}={}", name, value);
  for (const XmlElement& child : element.children) text += fmt::format(" ({})", Outline(child));
  return text;
}

// The Label called mine fills the Slot. Its own style replaces Big, and in "Base Red" the later
// name wins, so the font comes from the local Red and the size from Base. {text} takes the default
// "?", while {0} names no parameter and stays as it is.
TEST_F(PackTest, ExpandsStylesAndPartsAndKeepsTheirPlaces) {
  Write("templates/parts/kit.xml", R"(<Library>
    <Style name="Base" font="a" size="1"/><Style name="Big" style="Base" size="2"/><Style name="Red" font="r"/>
    <Part name="Label" text="?"><Text name="label" style="Big" text="{text} {0}"/></Part>
    <Part name="Frame" title="T"><Image name="frame" pos="0"><Slot/><Label text="{title}"/></Image></Part>
  </Library>)");
  Write("templates/ui/a.xml", R"(<Templates><Style name="Red" font="local"/>
    <Frame name="View" title="Hi" pos="5"><Label name="mine" style="Base Red"/></Frame>
  </Templates>)");
  ASSERT_EQ(Pack(), "");

  const XmlElement view = Bundle::Open(PathOf("out/bundles/templates/ui"))->Entries().at(0).source.Xml();
  EXPECT_EQ(Outline(view),
            "Image name=View pos=5 (Text name=mine text=? {0} font=local size=1) "
            "(Text name=label text=Hi {0} size=2 font=a)");
  EXPECT_EQ(view.place, "content/templates/ui/a.xml:2");
  // The place is where Frame uses Label, on the fourth line, not where Label is defined.
  EXPECT_EQ(view.children[1].place, "content/templates/parts/kit.xml:4");
}

// Each file holds one fault: a name used twice, an unknown style, a part that contains itself, a
// template outside any subfolder, unknown variants and a synth with no length.
TEST_F(PackTest, ReportsEveryErrorWithItsPlaceAndPacksTheRest) {
  Write("effects/a.xml", "<Templates>\n<Node name='twice'/>\n<Node name='twice'/></Templates>");
  Write("effects/b.xml", "<Node name='b'>\n<Node style='Nope'/></Node>");
  Write("effects/c.xml", "<Templates><Part name='P'><P/></Part>\n<P name='c'/></Templates>");
  Write("templates/lost.xml", "<Node name='lost'/>");
  Write("art/a.svg", "<svg>\n<symbol id='a' data-variants='nope' viewBox='0 0 1 1'/></svg>");
  Write("sound/a.xml", "<Sounds>\n<Sound name='endless'><synth>sine 440</synth></Sound></Sounds>");
  const std::string errors = Pack();
  for (const char* expected : {"a.xml:3: Template/twice is already defined at content/effects/a.xml:2", "b.xml:2",
                               "c.xml:2", "lost.xml", "a.svg:2", "sound/a.xml:2"}) {
    EXPECT_THAT(errors, HasSubstr(expected));
  }
  EXPECT_TRUE(Assets::Has("Template", "twice"));
  // Packing again with nothing changed must still report the errors; the cache may not hide them.
  EXPECT_NE(Pack(), "");
}

TEST_F(PackTest, RewritesOnlyWhatChangedAndRemovesWhatIsGone) {
  Write("effects/a.xml", "<Node name='a'/>");
  Write("tables/good.json", "[1]");
  Write("levels/level_001_001.txt", "level");
  ASSERT_EQ(Pack(), "");
  const auto written = last_write_time(PathOf("out/bundles/templates/effect"));
  EXPECT_EQ(Resources::ReadText("Levels/MainMap/level_001_001"), "level");

  Write("tables/good.json", "[2]");
  Files::Remove(PathOf("content/levels/level_001_001.txt"));
  ASSERT_EQ(Pack(), "");
  EXPECT_EQ(Resources::ReadText("Json/good"), "[2]");
  EXPECT_EQ(Resources::ReadText("Levels/MainMap/level_001_001"), std::nullopt);
  // An unchanged write time shows that the effect bundle was left alone while the others changed.
  EXPECT_TRUE(last_write_time(PathOf("out/bundles/templates/effect")) == written);
}

TEST_F(PackTest, AnOverlayReplacesAndAddsResourcesWhateverTheirExtension) {
  Write("books/1/chapter_1.json", "packed");
  // Book 10 begins with the same character as book 1 and must not turn up in the list for folder
  // 1.
  Write("books/10/chapter_1.json", "another book");
  // The three leading bytes are the UTF-8 byte order mark, which must not reach the reader.
  Write("overlay/Json/BookRes/1/chapter_1.txt", "\xEF\xBB\xBFreplaced");
  Write("overlay/Json/BookRes/1/chapter_2.json", "added");
  ASSERT_EQ(Pack(), "");
  Resources::SetOverlay(PathOf("content/overlay/"));
  EXPECT_THAT(Resources::List("Json/BookRes/1"), ElementsAre("Json/BookRes/1/chapter_1", "Json/BookRes/1/chapter_2"));
  EXPECT_EQ(Resources::ReadText("Json/BookRes/1/chapter_1"), "replaced");
  EXPECT_EQ(Resources::Load<RawData>("Json/BookRes/1/chapter_2")->name, "chapter_2");
  // Pack leaves a file called errors two folders above the overlay; a name that climbs out of the
  // roots must not find it.
  EXPECT_EQ(Resources::ReadText("../../errors"), std::nullopt);
}

// The request is taken by value, so the routine holds its own copy while it waits; isDone is a
// reference and must outlive the routine.
Routine Await(BundleRequest request, bool& isDone) {
  co_await request;
  isDone = true;
}

TEST_F(PackTest, ARequestFinishesOnTheNextFrameAndDamageIsAnError) {
  Write("materials/a.xml", "<Data name='a' text='precious'/>");
  ASSERT_EQ(Pack(), "");
  // Pack has opened every bundle already, so without this the asset would be there before the
  // request.
  World::ShutDown();
  const BundleRequest request(PathOf("out/bundles/material")), absent(PathOf("out/bundles/none"));
  bool isDone = false;
  StartRoutine(Owner::Run(), Await(request, isDone));
  EXPECT_FALSE(isDone || Assets::Has("Data", "a"));
  Step();
  // The routine awaited a copy, yet the result is read from the original.
  EXPECT_TRUE(isDone && request.Result()->Load<RawData>("a"));
  EXPECT_THAT(absent.Failure(), HasSubstr("bundles/none"));

  const std::string bytes = *Files::Read(PathOf("out/bundles/material"));
  EXPECT_THROW(Bundle::FromBytes("cut", bytes.substr(0, bytes.size() / 2)), Error);
  // Both words have eight letters, so the layout of the bundle stays intact: it still opens, and
  // the damage shows only when the entry is loaded.
  const auto damaged = Bundle::FromBytes("damaged", ReplaceAll(bytes, "precious", "precioux"));
  EXPECT_THROW(damaged->Load<RawData>("a"), Error);
}

}  // namespace
}  // namespace Engine
