/*
 * Builds a shader's passes from XML or from a single piece of code. Both ways go through AddPass,
 * which also notes whether a pass mentions the uniform for the sprite's corners.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Assets.h"

namespace Engine {

std::shared_ptr<Shader> Shader::Load(const AssetSource& source) {
  return std::make_shared<Shader>(source.Xml());
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  return Assets::Find<Shader>(name);
}

Shader::Shader(const XmlElement& xml) : name_(xml.Require("name")) {
  std::string common;
  for (const XmlElement& child : xml.children) {
    if (child.tag == "common") {
      // Reaches only the passes after it: with common A, pass 0, common B, pass 1, the first pass
      // gets A and the second A and B. The line break keeps one block's last line apart from what
      // follows.
      common += child.text + '\n';
    } else if (child.tag == "pass") {
      child.AllowOnly({"blend"});
      AddPass({common + child.text, child.Get<std::optional<BlendMode>>("blend", {})});
    } else {
      child.Fail("a shader holds only <common> and <pass>");
    }
  }
  if (passes_.empty()) xml.Fail("needs a <pass>");
}

Shader::Shader(std::string name, std::string code) : name_(std::move(name)) {
  AddPass({std::move(code)});
}

void Shader::AddPass(Pass pass) {
  // Has to come before the move, which takes the code away.
  readsSpriteRect_ |= Contains(pass.code, kSpriteRect);
  passes_.push_back(std::move(pass));
}

const Shader::Pass& Shader::GetPass(int index) const {
  if (index < 0 || index >= PassCount()) throw Error("shader \"{}\" has no pass {}", name_, index);
  return passes_[index];
}

}  // namespace Engine
