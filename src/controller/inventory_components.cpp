/*
 * Passes taps and drags on the inventory bar to GameManager. A cell's click hands over its index,
 * while the end of a drag snaps the content to a whole cell and then updates the arrows. Awake has
 * to find the grid's pitch first, or drags end without snapping.
 */
#include "controller/inventory_components.h"

#include <cmath>

#include "controller/game_manager.h"
#include "platform/input/grid_layout.h"
#include "platform/ui/rect_transform.h"

namespace velmora {

ListItemButton::ListItemButton() {
  RegisterHandler("OnClick", [this](const platform::Value&) { OnClick(); });
}

void ListItemButton::OnClick() {
  if (GameManager* controller = GameManager::Instance()) controller->TouchItemInList(itemIndex);
}

void PageScrollRect::Awake() {
  platform::Node* cells = content.get();
  const auto* grid = cells ? cells->GetComponent<platform::GridLayout>() : nullptr;
  if (grid) pageWidth = grid->pitchX();
}

void PageScrollRect::OnEndDrag(const platform::UiPointerData& data) {
  platform::ScrollView::OnEndDrag(data);
  StopMovement();
  platform::RectTransform* rect = contentRect();
  if (!rect || pageWidth <= 0.0f) return;
  const platform::Vec2 position = rect->anchoredPosition();
  // Halves go to the even neighbour, as the bar has always snapped.
  pageIndex = static_cast<int>(std::nearbyint(position.x / pageWidth));
  // With a width of 100, a release at -240 gives index -2 and moves the content to -200.
  rect->SetAnchoredPosition({static_cast<float>(pageIndex) * pageWidth, position.y});
  if (GameManager* controller = GameManager::Instance()) controller->OnChangedScrollByScroll(pageIndex);
  prevPageIndex = pageIndex;
}

}  // namespace velmora
