/*
 * Picks the caption once, in Start: Japanese when the service reports that language, English
 * otherwise, also without a service. A node without a label is left alone.
 */
#include "platform/render/localized_text.h"

#include "platform/engine/engine.h"
#include "platform/render/text_label.h"
#include "platform/scene/node.h"
#include "platform/services/app_services.h"

namespace velmora::platform {

void LocalizedText::Start() {
  auto* label = node().GetComponent<TextLabel>();
  if (label == nullptr) return;
  const auto* services = engine().FindService<AppServices>();
  const bool inJapanese = services != nullptr && services->language() == SystemLanguage::Japanese;
  label->text = inJapanese ? japanese : english;
}

}  // namespace velmora::platform
