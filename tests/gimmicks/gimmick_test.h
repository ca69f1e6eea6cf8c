#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gimmicks/gimmick_game.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace velmora::testing {

// A test with its own content root, preferences and save folders, and the game over them.
// Restart() ends the game and starts it again over the same folders.
class GimmickTest {
 public:
  GimmickTest() {
    WriteGimmickContent(content_);
    Start();
  }

  GimmickGame& game() { return *game_; }
  void Restart(platform::SystemLanguage language = platform::SystemLanguage::English) {
    game_.reset();
    Start(language);
  }
  const TempDir& content() const { return content_; }
  LogCapture& log() { return log_; }

 private:
  void Start(platform::SystemLanguage language = platform::SystemLanguage::English) {
    game_ =
        std::make_unique<GimmickGame>(GimmickGame::Folders{content_.path(), config_.path(), data_.path()}, language);
  }

  LogCapture log_;
  TempDir content_;
  TempDir config_;
  TempDir data_;
  std::unique_ptr<GimmickGame> game_;
};

class GimmickFixture : public ::testing::Test, public GimmickTest {};

}  // namespace velmora::testing
