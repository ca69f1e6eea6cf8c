/*
 * Gives code under test a device whose answers can be changed at any moment: the getters read the
 * fields on each call and cache nothing, so a new value shows at the next call. The two lists grow
 * in call order and are not cleared here.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/design_screen.h"
#include "platform/services/app_services.h"

namespace velmora::platform {

// App services for tests: every answer is a public field; opened addresses and clipboard
// texts are recorded.
class FakeAppServices : public AppServices {
 public:
  SystemLanguage languageValue = SystemLanguage::English;
  std::string platformValue = "Test";
  std::string versionValue = "1.0.0";
  std::string deviceValue = "Test device";
  std::string osValue = "Test OS 1";
  // Size and safe area are separate fields; a test that changes one must set the other too if they
  // are to agree.
  Vec2 screenSizeValue = DesignScreenSize();
  Rect safeAreaValue{0.0f, 0.0f, kDesignScreenWidth, kDesignScreenHeight};
  bool openSucceeds = true;

  std::vector<std::string> openedAddresses;
  std::vector<std::string> clipboardTexts;

  SystemLanguage language() const override { return languageValue; }
  std::string platformName() const override { return platformValue; }
  std::string version() const override { return versionValue; }
  std::string deviceModel() const override { return deviceValue; }
  std::string operatingSystem() const override { return osValue; }
  Vec2 screenSize() const override { return screenSizeValue; }
  Rect safeArea() const override { return safeAreaValue; }
  // The address is recorded even when openSucceeds is false, so refused attempts can be counted as
  // well.
  bool OpenAddress(std::string_view address) override {
    openedAddresses.emplace_back(address);
    return openSucceeds;
  }
  void SetClipboardText(std::string_view text) override { clipboardTexts.emplace_back(text); }
};

}  // namespace velmora::platform
