/*
 * Turns the files of the sound folder into Ogg resources. `PackSound` first collects a recipe for
 * each sound, then makes those that the cache lacks, and last adds the finished files to the
 * output. An `.abc` file becomes looping music, while each sound in an `.xml` file is mixed from
 * synth and score layers. The recipe decides the cache file, so all that shapes a sound has to be
 * in it or be covered by `kVersion`.
 */
#include "pack/Build.h"
#include "pack/sound/Performance.h"

namespace Pack {
namespace {

/// Change it when the same recipe comes to give other bytes.
constexpr int kVersion = 2;
/// Music stays well under the effects that play over it.
constexpr double kLoopLoudness = -22;
constexpr double kLoopStretchSeconds = 3;
constexpr double kEffectLoudness = -15;
constexpr double kEffectStretchSeconds = 0.2;
constexpr int kDefaultTempo = 120;

// `make` runs only if the cache has nothing for `recipe`. `file` is empty until `PackSound` fills
// it in.
struct Sound {
  std::string name;
  std::string place;
  std::string recipe;
  std::function<Wave()> make;
  Path file;
};

Wave MakeMusic(std::string_view abc) {
  auto [wave, seconds] = Performance::Of(abc);
  // Folding adds the ringing tail onto the start and so changes the levels, which is why loudness
  // is set after it.
  wave.FoldIntoLoop(seconds);
  wave.SetLoudness(kLoopLoudness, kLoopStretchSeconds);
  return wave;
}

/// Bare notes get a header; a whole tune only loses its indentation.
std::string TuneOf(const XmlElement& score) {
  std::string tune;
  // `tempo` and `program` matter only for bare notes, since a whole tune brings its own header.
  if (!Engine::Trim(score.text).starts_with("X:")) {
    tune = fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={}\nK:C\n%%MIDI program {}\n", score.Get("tempo", kDefaultTempo),
                       score.Get("program", 0));
  }
  for (const std::string_view line : Engine::Split(score.text, '\n')) {
    // Blank lines have to go, because in ABC an empty line ends the tune.
    if (!Engine::Trim(line).empty()) tune.append(Engine::Trim(line)).append("\n");
  }
  return tune;
}

Wave MakeLayer(const XmlElement& layer) {
  if (layer.tag != "synth" && layer.tag != "score") layer.Fail("is neither a synth nor a score");
  // `delay` is accepted here but read by `MakeEffect`, which places the layer.
  layer.AllowOnly({"delay", "gain", "effects", "tempo", "program"});
  Wave wave = layer.tag == "synth" ? Wave::Synthesize(layer.text) : Performance::Of(TuneOf(layer)).wave;
  wave.Apply(layer.Get("effects", std::string()));
  // After the effects, since `Apply` changes the peak. A layer's gain is the peak it ends up with,
  // not a change: 0 is full scale, -6 about half of it.
  wave.SetPeak(layer.Get("gain", 0.0f));
  return wave;
}

Wave MakeEffect(const XmlElement& sound) {
  if (sound.tag != "Sound") sound.Fail("is not a Sound");
  sound.AllowOnly({"name", "gain", "effects", "loop"});
  Wave wave;
  for (const XmlElement& layer : sound.children) wave.Mix(MakeLayer(layer), layer.Get("delay", 0.0f));
  wave.Apply(sound.Get("effects", std::string()));
  if (sound.Has("loop")) {
    wave.FoldIntoLoop(sound.Require<float>("loop"));
    wave.SetLoudness(kLoopLoudness, kLoopStretchSeconds);
  } else {
    // Trimmed first, so that loudness is measured on what remains.
    wave.TrimSilentEnd();
    wave.SetLoudness(kEffectLoudness, kEffectStretchSeconds);
  }
  // Last, since `SetLoudness` would cancel it. Unlike a layer's gain, this one is relative to the
  // loudness just set.
  wave.Amplify(sound.Get("gain", 0.0f));
  return wave;
}

/// So that moving a recipe in its file does not make it again.
XmlElement WithoutPlaces(XmlElement element) {
  element.place.clear();
  for (XmlElement& child : element.children) child = WithoutPlaces(std::move(child));
  return element;
}

void ReadSounds(const Path& file, const Library& library, std::vector<Sound>& sounds) {
  if (file.extension() == ".abc") {
    const std::string abc = ReadFile(file);
    // The text is captured by value, because `make` runs after this function has returned.
    sounds.push_back({file.stem(), file, abc, [abc] { return MakeMusic(abc); }});
  } else if (file.extension() == ".xml") {
    for (const XmlElement& xml : library.AssetsOf(ReadXml(file))) {
      // The place is kept beside the recipe for error messages, though it is left out of the
      // recipe itself.
      sounds.push_back({xml.Require("name"), xml.place, WithoutPlaces(xml).ToXml(), [xml] { return MakeEffect(xml); }});
    }
  }
}

}  // namespace

void PackSound(Build& build) {
  std::vector<Sound> sounds;
  for (const Path& file : ListFiles(build.content / "sound")) {
    build.work.Try([&] { ReadSounds(file, build.library, sounds); });
  }
  build.work.ForEach(sounds, [&](Sound& sound) {
    sound.file = build.cache.PathOf(fmt::format("sound {} {}", kVersion, sound.recipe));
    build.work.Try([&] { Cache::Ensure(sound.file, [&] { return sound.make().EncodeOgg(); }); }, sound.place);
  });
  // A separate pass, so that resources are added in the order of the files, whatever order they
  // were made in.
  for (const Sound& sound : sounds) {
    // There is no file if making the sound failed.
    if (!exists(sound.file)) continue;
    build.work.Try([&] { build.output.AddResource(fmt::format("Sound/{}.ogg", sound.name), sound.file, sound.place); });
  }
}

}  // namespace Pack
