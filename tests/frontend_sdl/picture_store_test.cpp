// Pictures decoded on demand: what an atlas reads when it loads, when a picture is decoded
// (drawn, or asked ahead and spread over frames or worker threads), what a frame shows
// meanwhile, and when pixels are given back. The decoder here only pretends, so every decode is
// counted and can be held back.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/graphic.h"
#include "platform/render/picture.h"
#include "platform/render/picture_prefetch.h"
#include "platform/render/picture_store.h"
#include "platform/render/render_module.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_atlas.h"
#include "platform/scene/node.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;
using velmora::testing::TempDir;

// What the pretend decoder did, shared with the test.
struct DecodeLog {
  std::mutex mutex;
  std::condition_variable changed;
  bool held = false;                    // decodes wait until the test lets them go
  std::set<std::string> broken;         // file names that do not decode
  std::vector<std::string> decoded;     // file names, in the order decoded
  std::vector<std::thread::id> threads;

  void Let() {
    {
      std::lock_guard lock(mutex);
      held = false;
    }
    changed.notify_all();
  }
  // Waits until `count` decodes were made; false after a generous while.
  bool WaitForDecodes(std::size_t count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [&] { return decoded.size() >= count; });
  }
  std::vector<std::string> Decoded() {
    std::lock_guard lock(mutex);
    return decoded;
  }
  std::vector<std::thread::id> Threads() {
    std::lock_guard lock(mutex);
    return threads;
  }
};

class PretendDecoder : public PictureDecoder {
 public:
  struct SizePixels : Pixels {
    int width;
    int height;
  };

  explicit PretendDecoder(std::shared_ptr<DecodeLog> log) : log_(std::move(log)) {}

  std::unique_ptr<Pixels> Decode(const std::filesystem::path& file, int width, int height, std::string* error) override {
    std::unique_lock lock(log_->mutex);
    log_->changed.wait(lock, [&] { return !log_->held; });
    const std::string name = file.filename().string();
    log_->decoded.push_back(name);
    log_->threads.push_back(std::this_thread::get_id());
    log_->changed.notify_all();
    if (log_->broken.contains(name)) {
      *error = "cannot decode " + file.string() + ": broken on purpose";
      return nullptr;
    }
    auto pixels = std::make_unique<SizePixels>();
    pixels->width = width;
    pixels->height = height;
    return pixels;
  }
  std::unique_ptr<Texture> Upload(Pixels& pixels, std::string*) override {
    const auto& size = static_cast<SizePixels&>(pixels);
    return std::make_unique<SizeOnlyTexture>(size.width, size.height);
  }
  bool decodesOnAnyThread() const override { return true; }

 private:
  std::shared_ptr<DecodeLog> log_;
};

// The first 24 bytes of a PNG: all the store reads of one.
std::string PngHeader(int width, int height) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  for (const int value : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
  }
  return bytes;
}

// An engine drawing through a store of pretend pictures: the atlas "Sprite/objects" holds
// a (10 x 20), b (30 x 40), c (50 x 60), bad (8 x 8, does not decode) and d (70 x 80).
class Pictures : public ::testing::Test {
 protected:
  explicit Pictures(PictureStore::Options options = {0, 0.0}) {
    for (const auto& [name, w, h] : std::array<std::tuple<const char*, int, int>, 5>{
             {{"a", 10, 20}, {"b", 30, 40}, {"c", 50, 60}, {"bad", 8, 8}, {"d", 70, 80}}}) {
      dir.Write(std::string("Sprite/objects/") + name + ".png", PngHeader(w, h));
    }
    dir.Write("Sprite/objects.json", R"({"folder": "objects"})");
    decodes->broken.insert("bad.png");
    store = std::make_shared<PictureStore>(std::make_unique<PretendDecoder>(decodes), options);
    engine = std::make_unique<Engine>(dir.path());
    InstallRenderModule(*engine, store);
    engine->CreateNode("Camera")->AddComponent<Camera>();
  }
  // Held decodes would keep the workers from stopping.
  ~Pictures() override { decodes->Let(); }

  Node* Show(const std::string& sprite, Node* parent = nullptr) {
    Node* node = engine->CreateNode(sprite, parent);
    node->AddComponent<SpriteRenderer>()->SetSprite(FindSprite(engine->resources(), "Sprite/objects#" + sprite));
    return node;
  }
  Node* Room(std::initializer_list<const char*> sprites) {
    Node* room = engine->CreateNode("Room");
    for (const char* sprite : sprites) Show(sprite, room);
    return room;
  }
  // How many pictures the frame as it is now draws.
  std::size_t Drawn() {
    DrawList list;
    renderer.Build(*engine, list);
    return list.size();
  }
  void Frame() { engine->Tick(1.0f / 60.0f); }

  TempDir dir;
  std::shared_ptr<DecodeLog> decodes = std::make_shared<DecodeLog>();
  std::shared_ptr<PictureStore> store;
  std::unique_ptr<Engine> engine;
  Renderer renderer;
};

TEST_F(Pictures, AnAtlasReadsSizesOnlyAndAPictureIsDecodedWhenFirstDrawn) {
  const auto b = FindSprite(engine->resources(), "Sprite/objects#b");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->sizeInPixels(), (Vec2{30, 40}));
  EXPECT_EQ(engine->resources().Load<SpriteAtlas>("Sprite/objects")->sprites().size(), 5u);
  EXPECT_TRUE(decodes->Decoded().empty()) << "loading the atlas decodes nothing";

  Show("b");
  EXPECT_EQ(Drawn(), 1u) << "drawn in the frame that first shows it";
  EXPECT_EQ(Drawn(), 1u);
  EXPECT_EQ(decodes->Decoded(), (std::vector<std::string>{"b.png"}));
  EXPECT_EQ(store->decodedBytes(), 30u * 40u * 4u);
}

TEST_F(Pictures, PicturesAskedAheadArriveFrameByFrameAndStayOutOfTheFrameUntilThen) {
  Node* room = Room({"a", "b", "c"});
  EXPECT_EQ(PrefetchPictures(*room), 3);
  EXPECT_EQ(Drawn(), 0u) << "asked ahead: left out, not decoded in the frame";
  EXPECT_TRUE(decodes->Decoded().empty());
  Show("d");
  EXPECT_EQ(Drawn(), 1u) << "a picture nobody asked for is decoded at once";
  // No budget: one picture a frame, in the order asked.
  for (std::size_t arrived = 1; arrived <= 3; ++arrived) {
    EXPECT_FALSE(PicturesReady(*room));
    Frame();
    EXPECT_EQ(Drawn(), 1u + arrived);
  }
  EXPECT_TRUE(PicturesReady(*room));
  EXPECT_EQ(decodes->Decoded(), (std::vector<std::string>{"d.png", "a.png", "b.png", "c.png"}));
  EXPECT_EQ(PrefetchPictures(*room), 0) << "nothing left to ask for";
}

TEST_F(Pictures, HiddenPartsAreAskedForToo) {
  Node* room = Room({"a"});
  Node* closeUp = Show("b", room);
  closeUp->SetActive(false);
  closeUp->GetComponent<SpriteRenderer>()->SetEnabled(false);
  EXPECT_EQ(PrefetchPictures(*room), 2);
  store->FinishAll();
  EXPECT_TRUE(PicturesReady(*room));
}

TEST_F(Pictures, ReleaseUnusedGivesBackThePixelsNothingShowsEvenOfAHeldAtlas) {
  const auto atlas = engine->resources().Load<SpriteAtlas>("Sprite/objects");
  Show("a");
  Node* left = Room({"b", "c"});
  EXPECT_EQ(Drawn(), 3u);
  EXPECT_EQ(store->decodedCount(), 3);
  Destroy(*left);
  Frame();
  engine->resources().ReleaseUnused();
  EXPECT_EQ(store->decodedCount(), 1);
  EXPECT_EQ(store->decodedBytes(), 10u * 20u * 4u) << "only what is still shown";
  EXPECT_EQ(atlas->GetSprite("b")->texture->width(), 30) << "the picture keeps its size";

  Show("b");
  EXPECT_EQ(Drawn(), 2u);
  EXPECT_EQ(decodes->Decoded(), (std::vector<std::string>{"a.png", "b.png", "c.png", "b.png"}))
      << "shown again, decoded again";
}

TEST_F(Pictures, APictureThatDoesNotDecodeIsLoggedOnceAndDrawnAsNothing) {
  LogCapture log;
  Node* node = Show("bad");
  EXPECT_EQ(Drawn(), 0u);
  EXPECT_EQ(Drawn(), 0u);
  EXPECT_EQ(log.CountContaining(LogLevel::Error, {"bad.png", "drawn as nothing", "broken on purpose"}), 1) << log.All();
  EXPECT_EQ(decodes->Decoded().size(), 1u) << "not tried again every frame";
  EXPECT_TRUE(PicturesReady(*node)) << "nothing to wait for";
}

TEST_F(Pictures, AFileIsOnePictureWhereverItIsNamedWhileItLives) {
  Show("a");
  EXPECT_EQ(Drawn(), 1u);
  const std::shared_ptr<Texture> shown = FindSprite(engine->resources(), "Sprite/objects#a")->texture;
  EXPECT_EQ(FindSprite(engine->resources(), "Sprite/objects/a")->texture, shown) << "the picture file as a sprite";
  // Nobody holds the atlas: it goes, and comes back with the picture that is still shown.
  EXPECT_GE(engine->resources().ReleaseUnused(), 1);
  EXPECT_EQ(FindSprite(engine->resources(), "Sprite/objects#a")->texture, shown);
  EXPECT_EQ(decodes->Decoded().size(), 1u);
}

TEST(PicturesWithoutPixels, AHeadlessRunHasNothingToWaitFor) {
  Engine engine(VELMORA_TEST_FIXTURES "/gallery");
  InstallRenderModule(engine);
  Node* node = engine.CreateNode("Lamp");
  node->AddComponent<SpriteRenderer>()->SetSprite(FindSprite(engine.resources(), "Sprite/gallery#lamp"));
  EXPECT_EQ(PrefetchPictures(*node), 0);
  EXPECT_TRUE(PicturesReady(*node));
}

class PicturesOnWorkers : public Pictures {
 protected:
  PicturesOnWorkers() : Pictures({2, 1000.0}) {}
};

TEST_F(PicturesOnWorkers, DecodeOffTheMainThreadAndArriveInTheNextFrame) {
  decodes->held = true;
  Node* room = Room({"a", "b", "c"});
  PrefetchPictures(*room);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(Drawn(), 0u) << "the frames go on while the pictures decode";
  EXPECT_FALSE(PicturesReady(*room));
  decodes->Let();
  ASSERT_TRUE(decodes->WaitForDecodes(3));
  // A decode is counted just before its result is handed over: finish them all to be sure.
  store->FinishAll();
  EXPECT_EQ(Drawn(), 3u);
  EXPECT_EQ(store->waitingCount(), 0);
  for (const std::thread::id thread : decodes->Threads()) EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(PicturesOnWorkers, APictureThatGoesWhileOnItsWayIsForgotten) {
  decodes->held = true;
  {
    Node* room = Room({"a", "b"});
    PrefetchPictures(*room);
    Destroy(*room);
    Frame();
  }
  EXPECT_EQ(engine->resources().ReleaseUnused(), 1) << "the atlas went, and its pictures with it";
  decodes->Let();
  store->FinishAll();
  EXPECT_EQ(store->waitingCount(), 0);
  EXPECT_EQ(store->decodedCount(), 0);
}

}  // namespace
}  // namespace velmora::platform
