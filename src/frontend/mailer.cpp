/*
 * Builds a "mailto:" address that carries a prefilled defect report and asks the system to open
 * it. OpenMailer takes the recipient from the settings, and Address joins it with the encoded
 * results of Subject and Body. When opening fails, the recipient goes to the log, the clipboard
 * and a notice instead.
 */
#include "frontend/mailer.h"

#include "data/ids/define.h"
#include "frontend/notice_dialog.h"
#include "frontend/percent_encoding.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/services/app_services.h"

namespace velmora {
namespace {

bool IsJapanese(const platform::AppServices& app) { return app.language() == platform::SystemLanguage::Japanese; }

}  // namespace

std::string Mailer::Subject(const platform::AppServices& app) {
  return (IsJapanese(app) ? "不具合報告：脱出ゲーム ヴェルモラ(" : "Defect Report：Escape Game - Velmora(") + app.version() + ")";
}

std::string Mailer::Body(const platform::AppServices& app) {
  std::string body;
  // Ends each piece with a line break, so line("") leaves a blank line.
  const auto line = [&body](std::string_view text) {
    body += text;
    body += NEW_LINE_STRING;
  };
  line("");
  line("");
  line(CAUTION_STATEMENT);
  line("");
  line("Device   : " + app.deviceModel());
  line("OS       : " + app.operatingSystem());
  line("Ver      : " + app.version());
  line("Language : " + std::string(app.languageName()));
  return body;
}

// Subject and body are encoded so that their own spaces, "&" or line breaks cannot split the
// query: a line break travels as "%0A". The recipient is inserted as it stands.
std::string Mailer::Address(const platform::AppServices& app, std::string_view mailAddress) {
  return "mailto:" + std::string(mailAddress) + "?subject=" + PercentEncode(Subject(app)) +
         "&body=" + PercentEncode(Body(app));
}

void Mailer::OpenMailer() {
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr) return;
  auto& app = engine->Service<platform::AppServices>();
  const std::string& mailAddress = Define::Settings().MAIL_ADRESS;
  if (app.OpenAddress(Address(app, mailAddress))) return;
  platform::LogWarning("Report mail: no mail program could be started; the player is shown " + mailAddress);
  // Filled before the notice appears, since its text says the address is already on the clipboard.
  app.SetClipboardText(mailAddress);
  NoticeDialog::Show(*engine, IsJapanese(app) ? "メールソフトを開けませんでした。\n不具合のご報告は次のアドレスまでお送りください"
                                                "（クリップボードにコピーしました）。\n" + mailAddress
                                              : "No mail program could be opened.\nPlease send your report to this "
                                                "address (it is on the clipboard):\n" + mailAddress);
}

}  // namespace velmora
