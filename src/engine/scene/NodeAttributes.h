#pragma once

#include <string_view>

namespace Engine {

class Node;
struct XmlElement;

/// The attributes of a template's element that belong to its node and not to its component.
bool IsNodeAttribute(std::string_view name);
void ApplyNodeAttributes(const XmlElement& element, Node& node);

}  // namespace Engine
