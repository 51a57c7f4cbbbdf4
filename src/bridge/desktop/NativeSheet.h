#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Zorvik {

/// A screen of the desktop's native layer. It lies over every window but is none, so that neither a scene change nor
/// the closing of all windows can take it away unanswered. Its button "closeBtn" declines.
class NativeSheet : public Component {
public:
  /// Empty when there is no such template.
  template <class T>
  static Ref<T> Open(std::string_view templateName) {
    const Ref<Node> node = Instantiate(templateName);
    return node ? node->Get<T>() : nullptr;
  }

  bool IsAnswered() const { return isAnswered_; }
  bool IsAccepted() const { return isAccepted_; }

protected:
  /// An override calls this.
  void Awake() override;
  /// Only the first answer counts.
  void Answer(bool isAccepted);
  void BindAnswer(std::string_view buttonName, bool isAccepted);

private:
  static Ref<Node> Instantiate(std::string_view templateName);

  bool isAnswered_ = false;
  bool isAccepted_ = false;
};

}  // namespace Zorvik
