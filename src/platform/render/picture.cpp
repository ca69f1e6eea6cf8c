/*
 * Hands decoding to the store and only when the state is NotDecoded, so a picture asked ahead is
 * not decoded a second time by being drawn, and a failed one is not retried.
 */
#include "platform/render/picture.h"

#include "platform/render/picture_store.h"

namespace velmora::platform {

Picture::Picture(std::shared_ptr<PictureStore> store, std::string key, std::filesystem::path file, int width, int height)
    : store_(std::move(store)), key_(std::move(key)), file_(std::move(file)), width_(width), height_(height) {}

Picture::~Picture() { store_->Forget(*this); }

const Texture* Picture::Drawable() {
  if (state_ == State::NotDecoded) store_->DecodeNow(*this);
  return pixels_.get();
}

void Picture::Prefetch() {
  if (state_ == State::NotDecoded) store_->Ask(*this);
}

}  // namespace velmora::platform
