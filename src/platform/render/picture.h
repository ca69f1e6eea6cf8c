#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace velmora::platform {

class PictureStore;

// A picture file whose size is known from its header and whose pixels are decoded only when
// needed: the first time it is drawn (at once, in that frame), or ahead of that when asked
// (Prefetch: over the next frames, see PictureStore). A picture nothing shows gives its pixels
// back when the resource store releases what is unused, and decodes again when next needed.
// Made by a PictureStore; main thread only.
class Picture final : public Texture {
 public:
  enum class State {
    NotDecoded,  // no pixels, nobody asked for them
    Asked,       // asked ahead, on their way
    Ready,       // drawable
    Failed,      // cannot be decoded (logged once); drawn as nothing
  };

  // `key` names the picture in its store's list of live pictures.
  Picture(std::shared_ptr<PictureStore> store, std::string key, std::filesystem::path file, int width, int height);
  ~Picture() override;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int width() const override { return width_; }
  int height() const override { return height_; }
  // The pixels; a picture nobody asked for is decoded now. Null while asked ahead and not yet
  // there, and when it cannot be decoded.
  const Texture* Drawable() override;

  // Asks for the pixels to be decoded over the next frames; nothing when they are there or asked.
  void Prefetch();
  State state() const { return state_; }
  // Drawable, or known never to be: nothing to wait for.
  bool settled() const { return state_ == State::Ready || state_ == State::Failed; }
  const std::filesystem::path& file() const { return file_; }
  // The memory its pixels take (4 bytes a pixel), 0 without them.
  std::size_t decodedBytes() const { return bytes_; }

  // The sprite components showing this picture (SpriteGraphic counts itself in and out).
  void AddUser() { ++users_; }
  void RemoveUser() { --users_; }
  int users() const { return users_; }

 private:
  friend class PictureStore;

  std::shared_ptr<PictureStore> store_;
  std::string key_;
  std::filesystem::path file_;
  int width_;
  int height_;
  State state_ = State::NotDecoded;
  std::unique_ptr<Texture> pixels_;
  std::size_t bytes_ = 0;
  std::uint64_t askId_ = 0;  // the request the pixels are on their way for
  int users_ = 0;
};

}  // namespace velmora::platform
