/*
 * Builds a material from XML and keeps its values in a map by property name, where one entry holds
 * the numbers, the texture and the texture's offset and scale together. Setters go through Entry,
 * which adds a missing name. Getters go through Lookup, which does not, so reading a property
 * never changes what DrawsLike compares.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace Engine {

std::shared_ptr<Material> Material::Load(const AssetSource& source) {
  return FromXml(source.Xml());
}

std::shared_ptr<Material> Material::FromXml(const XmlElement& xml) {
  xml.AllowOnly({"name", "shader", "blend"});
  auto material = std::make_shared<Material>();
  xml.Read("name", material->name_);
  xml.Read("shader", material->shader_);
  xml.Read("blend", material->blend_);
  for (const XmlElement& child : xml.children) material->ReadProperty(child);
  return material;
}

void Material::ReadProperty(const XmlElement& xml) {
  const std::string name = xml.Require("name");
  if (xml.tag == "float") {
    SetFloat(name, xml.Require<float>("value"));
  } else if (xml.tag == "vector") {
    SetVector(name, xml.Require<Vec4>("value"));
  } else if (xml.tag == "color") {
    SetColor(name, xml.Require<Color>("value"));
  } else if (xml.tag == "texture") {
    xml.AllowOnly({"name", "value", "offset", "scale", "wrap"});
    Property& property = Entry(name);
    xml.Read("value", property.texture);
    xml.Read("offset", property.offset);
    xml.Read("scale", property.scale);
    // The wrap mode is the texture's own, not the property's, so it also applies wherever else
    // that texture is used. Without the attribute the texture keeps the mode it has.
    if (property.texture) property.texture->SetWrap(xml.Get("wrap", property.texture->Wrap()));
  } else {
    xml.Fail("a material holds only <float>, <vector>, <color> and <texture>");
  }
}

Material::Property& Material::Entry(std::string_view name) {
  const auto found = properties_.find(name);
  // Searches with the view first, so that a string is built only for a new name.
  return found == properties_.end() ? properties_[std::string(name)] : found->second;
}

const Material::Property& Material::Lookup(std::string_view name) const {
  // Static, because a reference to it is returned.
  static const Property kUnset;
  const auto found = properties_.find(name);
  return found == properties_.end() ? kUnset : found->second;
}

}  // namespace Engine
