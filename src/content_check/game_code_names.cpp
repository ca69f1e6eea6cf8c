// The names the game's code looks up in the content. Where the code keeps a list of its own (the
// key event ids, the dispatched events, the object actions, the room-entry messages, the ending
// pictures) it is taken from there; the rest is listed here, by family, and
// tests/content_check keeps the list equal to what the sources name.
#include <string_view>

#include "content_check/code_names.h"
#include "controller/keyevents/key_event_dispatcher.h"
#include "controller/room_entry_messages.h"
#include "frontend/notice_dialog.h"
#include "gimmicks/gimmick_catalogue.h"
#include "data/ids/action_event.h"
#include "data/ids/key_event.h"
#include "hints_story/ending_choice.h"

namespace velmora::content_check {
namespace {

CodeNames MakeGameCodeNames() {
  CodeNames code;
  // Items given, taken, checked or combined by the controller, the key events and the endings.
  code.items = {
      "item001", "item002", "item005", "item009", "item010", "item011", "item012", "item013", "item015",
      "item016", "item017", "item018", "item019", "item020", "item021", "item023", "item026", "item028",
      "item029", "item030", "item031", "item032", "item033", "item034", "item035", "item036", "item037",
      "item038", "item039", "item040", "item041", "item042", "item043", "item044", "item045", "item046",
      "item047", "item050", "item051", "item052", "item053", "item054",
  };
  // Objects whose pictures or remarks the key events and the special-object rules use.
  code.objects = {
      "object001", "object008", "object009", "object013", "object014", "object017", "object019", "object020",
      "object027", "object030", "object032", "object033", "object034", "object035", "object038", "object039",
      "object041", "object048", "object050", "object052", "object053", "object054", "object055", "object056",
      "object057", "object058", "object061", "object064", "object065", "object067", "object068", "object069",
      "object071", "object074", "object077", "object079", "object080", "object081", "object083", "object087",
      "object088", "object089", "object090", "object091", "object092", "object093", "object094", "object097",
      "object098", "object099", "object100", "object101", "object102", "object103", "object104", "object111",
      "object112", "object117", "object120", "object121", "object122", "object125", "object126", "object127",
      "object128",
  };
  // Close-up popups the key events and the special-object rules name.
  code.spares = {
      "spare001", "spare009", "spare010", "spare014", "spare015", "spare018", "spare019", "spare023", "spare024",
      "spare026", "spare027", "spare028", "spare029", "spare030", "spare031", "spare032", "spare034", "spare036",
      "spare038", "spare040", "spare041", "spare043", "spare045", "spare046", "spare050", "spare051", "spare053",
      "spare054", "spare059", "spare061", "spare064", "spare065", "spare067",
  };
  // The nineteen puzzle screens.
  code.gimmicks = {
      "gimmick001", "gimmick002", "gimmick003", "gimmick004", "gimmick005", "gimmick006", "gimmick007",
      "gimmick008", "gimmick009", "gimmick010", "gimmick011", "gimmick012", "gimmick013", "gimmick014",
      "gimmick015", "gimmick016", "gimmick017", "gimmick018", "gimmick019",
  };
  // The main views: the start view, the special-object rules and the room-entry messages.
  code.views = {
      "bg_game01_01", "bg_game01_02", "bg_game01_03", "bg_game02_01", "bg_game02_02", "bg_game02_03", "bg_game02_04",
      "bg_game03_01", "bg_game03_02", "bg_game03_03", "bg_game03_04", "bg_game03_05", "bg_game03_06", "bg_game04_01",
      "bg_game04_02", "bg_game04_03", "bg_game04_04", "bg_game04_05", "bg_game04_06", "bg_game04_07",
  };
  for (const RoomEntryMessage& message : RoomEntryMessages()) code.views.emplace(message.roomId);
  code.keyEventFlags = {KeyEvent::ALL.begin(), KeyEvent::ALL.end()};
  for (const auto& [id, method] : DispatchedKeyEvents()) code.dispatchedKeyEvents.emplace(id);
  code.actions = {ActionEvent::ALL.begin(), ActionEvent::ALL.end()};
  // Every effect the controller, the key events and the puzzle screens play ("se_gimmick": a
  // puzzle solved).
  code.soundEffects = {
      "se_barcode",    "se_breakglass", "se_breakwall",  "se_brush",      "se_bt_menu",   "se_bucket",    "se_button1",
      "se_coins",      "se_curtain",    "se_doorlocked", "se_dooropen",   "se_getitem",   "se_gimmick",   "se_horror",
      "se_key1",       "se_key2",       "se_liquid",     "se_manhole",    "se_move_main", "se_move_sub",  "se_openbox1",
      "se_openbox2",   "se_opendrawer", "se_openitem",   "se_opentoilet", "se_polish",    "se_putstep",   "se_screw",
      "se_selectitem", "se_steam",      "se_switch1",    "se_switch2",    "se_synthitem", "se_water_off", "se_water_on",
  };
  code.music = {"bgm_main", "bgm_game01", "bgm_game02"};
  code.animations = {"CurtainOpen", "CurtainClosure"};
  // The scene gives the controller these atlases (docs/game/README.md, "Pictures").
  code.objectAtlas = "Sprite/objects";
  code.templates = {NoticeDialog::kTemplate};
  code.itemAtlas = "Sprite/items";
  code.backgroundAtlas = "Sprite/backgrounds";
  code.pictures = {
      {"Sprite/parts", "bg_item01", "an inventory cell without its item"},
      {"Sprite/parts", "bg_item02", "an inventory cell holding an item"},
      {"Sprite/parts", "bt_sound_on", "the sound buttons while the sound is on"},
      {"Sprite/parts", "bt_sound_off", "the sound buttons while the sound is off"},
  };
  // The faces a dial's parts turn through when they are pictures: the screen's template shows
  // only the first.
  for (const DialGimmick* dial : {&kGimmick001, &kGimmick004, &kGimmick006, &kGimmick009, &kGimmick010, &kGimmick011,
                                  &kGimmick012, &kGimmick013, &kGimmick015, &kGimmick016, &kGimmick017, &kGimmick018}) {
    if (dial->face != DialFace::Picture) continue;
    for (const std::string& face : dial->states) {
      code.pictures.push_back({"Sprite/gimmicks", face, "the parts of " + GimmickId(dial->number) + " as they turn"});
    }
  }
  const std::string endingBackground(kEndingStoryBackground);
  code.stories = {
      {"story001", {"bg_opening"}},
      {"story002", {endingBackground, "bg_ending02"}},
      {"story003", {endingBackground, "bg_ending03"}},
      {"story004", {endingBackground, "bg_ending04"}},
  };
  return code;
}

}  // namespace

const CodeNames& GameCodeNames() {
  static const CodeNames names = MakeGameCodeNames();
  return names;
}

}  // namespace velmora::content_check
