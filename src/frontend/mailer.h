#pragma once

#include <string>
#include <string_view>

namespace velmora::platform {
class AppServices;
}

namespace velmora {

// The defect report mail: a subject naming the app and its version, and a body that leaves room
// for the player's words above the device's details. On a computer the mail goes to the desktop's
// mail program; when none can be started the player is told where to write instead.
class Mailer {
 public:
  static constexpr std::string_view NEW_LINE_STRING = "\n";
  static constexpr std::string_view CAUTION_STATEMENT = "---------以下の内容はそのままで---------";

  static std::string Subject(const platform::AppServices& app);
  static std::string Body(const platform::AppServices& app);
  // "mailto:" + the support address + the subject and body, percent-encoded.
  static std::string Address(const platform::AppServices& app, std::string_view mailAddress);

  // Opens the report in the mail program, through the current engine's services.
  static void OpenMailer();
};

}  // namespace velmora
