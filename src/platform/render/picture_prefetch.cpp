/*
 * Walks a subtree for the on-demand pictures its sprite components show, and either asks for their
 * pixels or checks that they have settled. PicturesReady asks for nothing itself, so a picture
 * nobody prefetches or draws keeps it false.
 */
#include "platform/render/picture_prefetch.h"

#include "platform/render/graphic.h"
#include "platform/render/picture.h"
#include "platform/scene/node.h"

namespace velmora::platform {
namespace {

// Calls `visit` with every picture decoded on demand that a sprite component of the subtree shows.
template <class Visit>
void ForEachPicture(Node& node, Visit& visit) {
  for (const auto& component : node.components()) {
    const auto* graphic = dynamic_cast<const SpriteGraphic*>(component.get());
    if (graphic == nullptr || !graphic->sprite()) continue;
    if (auto* picture = dynamic_cast<Picture*>(graphic->sprite()->texture.get())) visit(*picture);
  }
  for (int i = 0; i < node.childCount(); ++i) ForEachPicture(*node.child(i), visit);
}

}  // namespace

int PrefetchPictures(Node& root) {
  int waiting = 0;
  auto ask = [&](Picture& picture) {
    picture.Prefetch();
    // Counts components, not pictures: one unsettled picture shown by two of them is asked for
    // once but adds 2. Failed pictures add nothing.
    if (!picture.settled()) ++waiting;
  };
  ForEachPicture(root, ask);
  return waiting;
}

bool PicturesReady(Node& root) {
  bool ready = true;
  auto check = [&](Picture& picture) { ready = ready && picture.settled(); };
  ForEachPicture(root, check);
  return ready;
}

}  // namespace velmora::platform
