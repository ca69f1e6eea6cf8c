// Feeds arbitrary bytes to the sprite atlas reader as the atlas Sprite/fuzz.json of a content root
// whose Sprite folder holds the gallery's pictures and two links that lead out of it: a picture
// (leak.png) and a folder (Leak). Besides the sanitizers' checks it aborts when the reader asks for
// a picture outside the atlas folder, asks to draw one at a size it should have refused, or
// gives a sprite without a name or a texture or with a size that is not a finite number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/render/sprite_atlas.h"
#include "platform/render/texture.h"
#include "platform/resources/inside_folder.h"
#include "support/scratch_content.h"

namespace {

using velmora::platform::Texture;

std::filesystem::path AtlasFolder() { return velmora::fuzz::ScratchContentRoot() / "Sprite"; }

// Pictures by their size only, as in a headless run; refuses to look outside the atlas folder.
class GuardedTextures : public velmora::platform::TextureSource {
 public:
  std::shared_ptr<Texture> Load(const std::filesystem::path& file, int width, int height, std::string* error) override {
    static const std::filesystem::path folder = velmora::platform::CanonicalFolder(AtlasFolder());
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !velmora::platform::LiesInside(file, folder)) std::abort();
    if (width < 0 || height < 0 || width > 8192 || height > 8192) std::abort();
    return sizes_.Load(file, width, height, error);
  }

 private:
  velmora::platform::SizeOnlyTextureSource sizes_;
};

// The linked files lie beside the atlas folder, inside the scratch root, which goes away with
// them.
void MakeLinksOut() {
  const std::filesystem::path outside = velmora::fuzz::ScratchContentRoot() / "Outside";
  std::filesystem::create_directories(outside);
  std::filesystem::copy_file(AtlasFolder() / "Gallery/gem.png", outside / "leak.png",
                             std::filesystem::copy_options::overwrite_existing);
  std::error_code ignored;
  std::filesystem::create_symlink(outside / "leak.png", AtlasFolder() / "leak.png", ignored);
  std::filesystem::create_directory_symlink(outside, AtlasFolder() / "Leak", ignored);
}

bool Finite(float value) { return std::isfinite(value); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  velmora::fuzz::SilenceLog();
  MakeLinksOut();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  GuardedTextures textures;
  const auto atlas = velmora::platform::ReadSpriteAtlas(text, AtlasFolder() / "fuzz.json", textures);
  if (!atlas) return 0;
  for (const auto& sprite : atlas->sprites()) {
    if (sprite->name.empty() || !sprite->texture) std::abort();
    if (!(sprite->pixelsPerUnit > 0.0f) || !Finite(sprite->pixelsPerUnit)) std::abort();
    const auto& r = sprite->rect;
    if (!Finite(r.x) || !Finite(r.y) || !Finite(r.w) || !Finite(r.h)) std::abort();
    if (!Finite(sprite->pivot.x) || !Finite(sprite->pivot.y)) std::abort();
    if (atlas->GetSprite(sprite->name) == nullptr) std::abort();
  }
  return 0;
}
