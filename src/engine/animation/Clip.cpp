/*
 * Builds a clip from XML, keeping its tracks as unparsed elements until a binding asks `KeysOf`
 * for them in a field's type. Tracks are read before the timeline, because the latest key time is
 * the default for the clip's length.
 */
#include "engine/animation/Clip.h"

#include "engine/animation/KeyReader.h"
#include "engine/assets/Assets.h"

namespace Engine {
namespace {

// Reads the keys as plain text, since their times matter here but their type is unknown. Each path
// after the first starts one stagger later: keys ending at 0.5 with three paths and a stagger of
// 0.1 give 0.5 + 2 * 0.1 = 0.7.
float LastKeyTime(const XmlElement& track) {
  KeyReader reader(track, Ease::Linear);
  KeyFrames<std::string> keys;
  for (const auto& attribute : track.attributes) {
    if (Clip::HoldsKeys(attribute.name)) reader.Read(attribute.name, keys);
  }
  const auto followers = std::max<int>(std::ssize(track.Get("path", std::vector<std::string>())) - 1, 0);
  return reader.LastKeyTime() + followers * track.Get("stagger", 0.0f);
}

}  // namespace

std::shared_ptr<Clip> Clip::Load(const AssetSource& source) {
  return FromXml(source.Xml());
}

std::shared_ptr<Clip> Clip::FromXml(const XmlElement& xml) {
  xml.AllowOnly({"name", "length", "loop", "ease"});
  auto clip = std::make_shared<Clip>();
  xml.Read("loop", clip->loop);
  xml.Read("ease", clip->ease);

  float lastKeyTime = 0;
  for (const XmlElement& child : xml.children) {
    if (child.tag == "event") continue;
    if (child.tag != "track") child.Fail("does not belong in a clip");
    lastKeyTime = std::max(lastKeyTime, LastKeyTime(child));
    clip->tracks.push_back(child);
  }
  clip->ReadTimeline(xml, lastKeyTime);
  return clip;
}

bool Clip::HoldsKeys(std::string_view trackAttribute) {
  constexpr std::string_view kSettings[] = {"path", "component", "relative", "ease", "delay", "stagger"};
  return std::ranges::count(kSettings, trackAttribute) == 0;
}

}  // namespace Engine
