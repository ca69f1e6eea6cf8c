#pragma once

#include "platform/input/scroll_view.h"
#include "platform/scene/component.h"

namespace velmora {

// A cell of the inventory bar: its button's click ("OnClick") selects the cell's item.
class ListItemButton : public platform::Component {
 public:
  int itemIndex = 0;
  ListItemButton();
  void OnClick();
};

// The bar's scroll view: a released drag snaps to whole cells and sets the scroll arrows.
class PageScrollRect : public platform::ScrollView {
 public:
  float pageWidth = 0.0f;
  // Where the last drag snapped, in cells (0 or negative).
  int pageIndex = 0;
  int prevPageIndex = 0;

  int GetCurrentPageIndex() const { return pageIndex; }
  int GetPageIndex() const { return prevPageIndex; }
  void SetPageIndex(int index) { prevPageIndex = index; }

 protected:
  void Awake() override;
  void OnEndDrag(const platform::UiPointerData& data) override;
};

}  // namespace velmora
