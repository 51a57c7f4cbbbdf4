// The native layer's answers: to a payment, "code,productId", and the store's products, a JSON list; each parsed as
// the bridge and the pay manager receive it.

#include "bridge/Purchases.h"
#include "economy/pay/PayManager.h"
#include "engine/json/Json.h"
#include "support/FuzzInput.h"

using namespace Zorvik;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = Fuzz::Text(data, size);
  if (const auto answer = PayAnswer::Parse(text)) (void)answer->IsSuccess();
  Fuzz::Refusable([&] { (void)Engine::Json::Read<std::vector<ProductData>>(text, "the store's products"); });
  return 0;
}
