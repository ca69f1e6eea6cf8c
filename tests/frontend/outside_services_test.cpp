// What leaves the game for a moment: the report mail, store pages, sharing, the leaderboard, and
// the notice that tells the player when the computer could not do it.
#include <string>
#include <vector>

#include "data/ids/define.h"
#include "frontend/ios_ranking_utility.h"
#include "frontend/mailer.h"
#include "frontend/notice_dialog.h"
#include "frontend/percent_encoding.h"
#include "frontend/share_game.h"
#include "frontend/web_pages.h"
#include "frontend_content.h"
#include "platform/time/sequence_runner.h"
#include "platform/ui/rect_transform.h"
#include "support/named_case.h"

namespace velmora::testing {
namespace {

using platform::SystemLanguage;

// The NamedCase base supplies the name that the suite's lambda turns into the test's suffix, which
// is why a case opens with an inner pair of braces. GoogleTest needs these names to be unique
// within a suite and made of characters valid in an identifier.
struct EncodingCase : NamedCase {
  std::string text;
  std::string encoded;
};

class PercentEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(PercentEncoding, EscapesEverythingButTheUnreservedCharacters) {
  EXPECT_EQ(PercentEncode(GetParam().text), GetParam().encoded);
}

// Escaping works on bytes, not characters: 報 is E5 A0 B1 in UTF-8 and becomes %E5%A0%B1. A space
// becomes %20 rather than the plus sign of form encoding, and a plus in the text is itself escaped
// to %2B. The percent sign is escaped too, so text that is already encoded would be encoded a
// second time.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentEncoding,
    ::testing::Values(EncodingCase{{"Unreserved"}, "AZaz09-_.~", "AZaz09-_.~"},
                      EncodingCase{{"SpacesAndLineFeeds"}, "a b\nc", "a%20b%0Ac"},
                      EncodingCase{{"AddressCharacters"}, "?&=+/:#%", "%3F%26%3D%2B%2F%3A%23%25"},
                      EncodingCase{{"JapaneseAsUtf8"}, "報告：", "%E5%A0%B1%E5%91%8A%EF%BC%9A"},
                      EncodingCase{{"Empty"}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class OutsideTest : public FrontendTest {
 protected:
  // Where the notice's close button stands across the 750-pixel screen.
  float CloseButtonCentreX() {
    const platform::Rect box =
        At("NoticeDialog/Container/CloseButton").GetComponent<platform::RectTransform>()->screenRect();
    // The rectangle's x is its left edge, so half the width is added. A centred button gives 375,
    // the value the tests below compare with.
    return box.x + box.w / 2.0f;
  }
};

TEST_F(OutsideTest, TheReportMailNamesTheAppAndCarriesTheDevicesDetails) {
  EXPECT_EQ(Mailer::Subject(app()), "Defect Report：Escape Game - Velmora(1.0.0)");
  EXPECT_EQ(Mailer::Body(app()),
            "\n\n---------以下の内容はそのままで---------\n\n"
            "Device   : Test device\nOS       : Test OS 1\nVer      : 1.0.0\nLanguage : English\n");
  // Changing the language on the running fake is enough, because the subject is chosen anew at
  // each call. In the body only the value on the Language line follows it; the Japanese
  // instruction line appears under English as well.
  app().languageValue = SystemLanguage::Japanese;
  EXPECT_EQ(Mailer::Subject(app()), "不具合報告：脱出ゲーム ヴェルモラ(1.0.0)");
  EXPECT_TRUE(Mailer::Body(app()).ends_with("Language : Japanese\n")) << "the body is the same in both languages";

  Mailer::OpenMailer();
  ASSERT_EQ(app().openedAddresses.size(), 1u);
  // The expected address is built with the same functions, so this checks how the parts are
  // joined; their exact text is pinned above. Both parts must be encoded, since the subject holds
  // spaces and the body line feeds, which cannot stand raw in a mailto address.
  EXPECT_EQ(app().openedAddresses[0], "mailto:" + Define::Settings().MAIL_ADRESS + "?subject=" +
                                          PercentEncode(Mailer::Subject(app())) + "&body=" +
                                          PercentEncode(Mailer::Body(app())));
  EXPECT_EQ(NoticeDialog::Shown(engine_), nullptr);
}

TEST_F(OutsideTest, WithoutAMailProgramThePlayerIsToldWhereToWrite) {
  // The fake now reports that the address could not be opened, which sends OpenMailer down its
  // fallback: a notice with the address, one copy of it on the clipboard and one warning in the
  // log.
  app().openSucceeds = false;
  Mailer::OpenMailer();
  NoticeDialog* notice = NoticeDialog::Shown(engine_);
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(notice->text().find(Define::Settings().MAIL_ADRESS), std::string::npos) << notice->text();
  EXPECT_EQ(app().clipboardTexts, std::vector<std::string>{Define::Settings().MAIL_ADRESS});
  EXPECT_EQ(log_.CountContaining(platform::LogLevel::Warning, {"no mail program"}), 1);
}

TEST_F(OutsideTest, APageThatCannotBeOpenedIsShownWithItsAddress) {
  EXPECT_TRUE(OpenWebPage(engine_, "https://velmora.example/"));
  EXPECT_EQ(NoticeDialog::Shown(engine_), nullptr);
  app().openSucceeds = false;
  // The language has to be switched before the second call, because the notice takes its text when
  // it is shown.
  app().languageValue = SystemLanguage::Japanese;
  EXPECT_FALSE(OpenWebPage(engine_, "https://velmora.example/apps"));
  NoticeDialog* notice = NoticeDialog::Shown(engine_);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->text().starts_with("ページを開けませんでした。")) << notice->text();
  EXPECT_TRUE(notice->text().ends_with("https://velmora.example/apps"));
  // The button is switched off rather than absent: At() would record a failure if the node did not
  // exist.
  EXPECT_FALSE(At("NoticeDialog/Container/ActionButton").activeSelf()) << "nothing to offer but the address";
  EXPECT_NEAR(CloseButtonCentreX(), 375.0f, 1.0f) << "alone, the close button stands in the middle";
}

TEST_F(OutsideTest, TheShareMessageIsInThePlayersLanguage) {
  EXPECT_EQ(ShareCaption(SystemLanguage::English), "App Share");
  EXPECT_EQ(ShareCaption(SystemLanguage::Japanese), "アプリをシェアする");
  // The address goes between the slogan and the hashtags, each on a line of its own. The English
  // message is checked through the title's Share button in the title tests.
  EXPECT_EQ(ShareMessage(SystemLanguage::Japanese, "https://x.example/"),
            "ヴェルモラから逃げ出そう！『脱出ゲーム ヴェルモラ～閉ざされた病棟～』\nhttps://x.example/"
            "\n#脱出ゲーム #ヴェルモラ #脱出 #拡散希望");
}

// A component to start the share on, as the screens' controllers do.
class Owner : public platform::Component {};

TEST_F(OutsideTest, AShareLeftInAFolderIsShownAFrameLaterWithTheStorePage) {
  // Setting leftFiles makes the share end as files in a folder instead of in a system sheet, so
  // there is something the player must be told.
  share().leftFiles = platform::SharedFiles{"/home/player/share", "/home/player/share/share.txt",
                                            "/home/player/share/share.png"};
  auto* owner = engine_.CreateNode("Owner")->AddComponent<Owner>();
  platform::StartSequence(*owner, ShareGame(engine_));
  // No frame has run yet, so StartSequence carries the sequence up to its first wait at once: the
  // share is already recorded while the notice is still to come.
  ASSERT_EQ(share().shared.size(), 1u);
  EXPECT_EQ(NoticeDialog::Shown(engine_), nullptr) << "the picture of the screen is taken before the notice covers it";
  Frames(1);
  NoticeDialog* notice = NoticeDialog::Shown(engine_);
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(notice->text().find("/home/player/share"), std::string::npos) << notice->text();
  EXPECT_NE(notice->text().find("a picture of the screen"), std::string::npos);
  EXPECT_NE(notice->text().find(Define::Settings().GOOGLE_PLAY_URL), std::string::npos);
  EXPECT_GT(CloseButtonCentreX(), 375.0f) << "beside the action, the close button stands on the right";
  // One press does two things: it opens the store page and closes the notice.
  Press("NoticeDialog/Container/ActionButton");
  EXPECT_EQ(app().openedAddresses, std::vector<std::string>{Define::Settings().GOOGLE_PLAY_URL});
  EXPECT_EQ(NoticeDialog::Shown(engine_), nullptr);
}

TEST_F(OutsideTest, AShareTheSystemsSheetTookNeedsNoNotice) {
  auto* owner = engine_.CreateNode("Owner")->AddComponent<Owner>();
  platform::StartSequence(*owner, ShareGame(engine_));
  // Two frames are one more than the notice needed in the test above, so its absence here is not a
  // matter of looking too early.
  Frames(2);
  EXPECT_EQ(share().shared.size(), 1u);
  EXPECT_EQ(NoticeDialog::Shown(engine_), nullptr);
}

TEST_F(OutsideTest, APictureOfTheContentIsCopiedToTheTemporaryFolderAndShared) {
  // The picture's path is relative to the content root. The copy gets a fixed file name whatever
  // the source is called, so the comparison below is on the bytes.
  SharePicture(engine_, "Look", "https://x.example/", "Sprite/title/bt_share.png");
  ASSERT_EQ(share().shared.size(), 1u);
  const auto& shared = share().shared[0];
  EXPECT_EQ(shared.text, "Look");
  EXPECT_EQ(shared.address, "https://x.example/");
  EXPECT_EQ(shared.image.filename(), "shareimage.png");
  EXPECT_EQ(ReadFile(shared.image), ReadFile(FrontendContent().root() / "Sprite/title/bt_share.png"));

  // A picture that does not exist and a path that climbs out of the root end the same way: an
  // error is logged and nothing is shared, so the count stays at the one share made above.
  SharePicture(engine_, "Look", "https://x.example/", "Sprite/title/missing.png");
  SharePicture(engine_, "Look", "https://x.example/", "../outside.png");
  EXPECT_EQ(share().shared.size(), 1u);
  EXPECT_EQ(log_.CountContaining(platform::LogLevel::Error, {"Share: no picture"}), 2);
}

TEST_F(OutsideTest, TheNoticeClosesWithItsButtonOrTheBackKeyAndIsMadeOncePerScene) {
  NoticeDialog* first = NoticeDialog::Show(engine_, "One");
  ASSERT_NE(first, nullptr);
  Press("NoticeDialog/Container/CloseButton");
  EXPECT_EQ(NoticeDialog::Shown(engine_), nullptr);
  // Getting the same pointer back shows that closing only hides the dialog. The next Show fills in
  // the new text and brings it up again, so a caller must not expect a separate notice for each
  // message.
  EXPECT_EQ(NoticeDialog::Show(engine_, "Two"), first);
  EXPECT_EQ(first->text(), "Two");
  // The key is followed by a frame before the check, whereas the button's press above is checked
  // straight away.
  app().NotifyBackKey();
  Frames(1);
  EXPECT_EQ(NoticeDialog::Shown(engine_), nullptr);
}

// The lines are the expected log texts for sign-in, score and progress, and each must appear
// exactly once.
struct BoardCase : NamedCase {
  bool succeeds;
  std::vector<std::string> lines;
};

// WithParamInterface is used instead of TestWithParam because FrontendTest already derives from
// ::testing::Test, and a second Test base would make its members ambiguous.
class RankingTest : public FrontendTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(RankingTest, CallsWithoutACallbackLogTheirOutcome) {
  // The cast is unchecked and relies on the test services having installed a ScriptedLeaderboard.
  // The fixture's own Service helper is private, so it cannot be used here.
  auto& board = static_cast<platform::ScriptedLeaderboard&>(engine_.Service<platform::Leaderboard>());
  board.succeeds = GetParam().succeeds;
  iOSRankingUtility::Auth();
  iOSRankingUtility::ReportScore("escape", 42);
  iOSRankingUtility::ReportProgress("first", 50.0f);
  for (const std::string& line : GetParam().lines) EXPECT_EQ(log_.CountContaining(platform::LogLevel::Info, {line}), 1) << line;
  // The score and the progress are recorded in the failing case too: the scripted outcome changes
  // what is reported back, not what was sent.
  EXPECT_EQ(board.scores, (std::vector<std::pair<std::string, std::int64_t>>{{"escape", 42}}));
  EXPECT_EQ(board.progress, (std::vector<std::pair<std::string, float>>{{"first", 50.0f}}));

  std::vector<bool> heard;
  // The callback has run by the time Auth returns, as the list is read on the next line with no
  // frame between, and it is called exactly once.
  iOSRankingUtility::Auth([&](bool ok) { heard.push_back(ok); });
  EXPECT_EQ(heard, std::vector<bool>{GetParam().succeeds});
  iOSRankingUtility::ShowLeaderboardUI();
  iOSRankingUtility::ShowAchievementsUI();
  EXPECT_EQ(board.boardsShown, 1);
  EXPECT_EQ(board.achievementsShown, 1);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RankingTest,
                         ::testing::Values(BoardCase{{"Succeeded"}, true, {"認証成功", "スコア送信成功", "進捗送信成功"}},
                                           BoardCase{{"Failed"}, false, {"認証失敗", "スコア送信失敗", "進捗送信失敗"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora::testing
