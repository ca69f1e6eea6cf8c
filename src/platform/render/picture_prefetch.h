#pragma once

namespace velmora::platform {

class Node;

// Asks for the pictures that the sprite components of the subtree show to be decoded over the
// next frames (PictureStore), so that showing the subtree later costs no decoding: a room built
// hidden at the start of a move, a popup's content. Inactive nodes and disabled components count
// too (a close-up view, a state picture shown later). Pictures without pixels to decode (a run
// without a display) need nothing. Returns how many of the components' pictures are not drawable
// yet.
int PrefetchPictures(Node& root);

// Whether every picture the subtree's sprite components show is drawable now, or known never to
// be (a file that does not decode): nothing left to wait for.
bool PicturesReady(Node& root);

}  // namespace velmora::platform
