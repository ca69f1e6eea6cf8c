/*
 * Connects the controller's C++ code to the names used for it in scene data. Two separate paths do
 * this: RegisterControllerComponents describes component types and their fields to a registry,
 * while the GameManager constructor binds button handler names to the instance being built. Both
 * work with plain strings, so renaming a member in C++ does not rename it for the scene, and a
 * string changed here has to be changed there as well.
 */
#include "controller/controller_components.h"

#include "controller/game_gesture_manager.h"
#include "controller/game_manager.h"
#include "controller/inventory_components.h"
#include "controller/room_manager.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/text_label.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_codec.h"

namespace velmora {
namespace {

// Every handler a button of the game scene may name, reached through the controller's node.
void RegisterButtonHandlers(GameManager& manager) {
  using Handler = void (GameManager::*)();
  // A new button method needs a row here before it can be reached by name. The Handler type admits
  // only GameManager methods that take nothing and return nothing, and they have to be public,
  // because the table sits in a free function outside the class.
  static constexpr std::pair<const char*, Handler> kHandlers[] = {
      {"ButtonClickForClose", &GameManager::ButtonClickForClose},
      {"ButtonClickForHint", &GameManager::ButtonClickForHint},
      {"ButtonClickForHintClose", &GameManager::ButtonClickForHintClose},
      {"ButtonClickForMenu", &GameManager::ButtonClickForMenu},
      {"ButtonClickForMenuClose", &GameManager::ButtonClickForMenuClose},
      {"ButtonClickForHome", &GameManager::ButtonClickForHome},
      {"ButtonClickForStart", &GameManager::ButtonClickForStart},
      {"ButtonClickForContinue", &GameManager::ButtonClickForContinue},
      {"ButtonClickForInitOk", &GameManager::ButtonClickForInitOk},
      {"ButtonClickForInitCancel", &GameManager::ButtonClickForInitCancel},
      {"ButtonClickForFinish", &GameManager::ButtonClickForFinish},
      {"ButtonClickForFinishOk", &GameManager::ButtonClickForFinishOk},
      {"ButtonClickForFinishCancel", &GameManager::ButtonClickForFinishCancel},
      {"ButtonClickForSound", &GameManager::ButtonClickForSound},
      {"ButtonClickForShare", &GameManager::ButtonClickForShare},
      {"ButtonClickForReview", &GameManager::ButtonClickForReview},
      {"ButtonClickForPR", &GameManager::ButtonClickForPR},
      {"ButtonClickForMoreApps", &GameManager::ButtonClickForMoreApps},
      {"ButtonClickForReport", &GameManager::ButtonClickForReport},
      {"ButtonClickForLeft", &GameManager::ButtonClickForLeft},
      {"ButtonClickForBack", &GameManager::ButtonClickForBack},
      {"ButtonClickForRight", &GameManager::ButtonClickForRight},
  };
  for (const auto& [name, handler] : kHandlers) {
    // The lambda copies the method pointer but holds the manager by reference, so it may be called
    // only while that manager is alive. The value passed to it is dropped, since the button
    // methods take no argument. For the row ButtonClickForHome the call amounts to
    // manager.ButtonClickForHome(); the brackets around manager.*handler are needed because a call
    // binds more tightly than the member pointer operator.
    manager.RegisterHandler(name, [&manager, handler](const platform::Value&) { (manager.*handler)(); });
  }
}

}  // namespace

// Binding in the constructor has the names in place before Awake or Start can run on the object.
// Only the methods are bound here; the node fields they use are read later, when a button is
// pressed.
GameManager::GameManager() { RegisterButtonHandlers(*this); }

void RegisterControllerComponents(platform::ComponentRegistry& registry) {
  // Only the fields listed in this chain are offered to the scene. Others, such as curtain and
  // mainCamera, are public too but absent here, so they have to be filled by code. A new field
  // that the scene should set needs both its declaration in the class and an entry here.
  registry.Register<GameManager>("GameManager")
      .Field("AutoSave", &GameManager::AutoSave)
      .Field("DebugAllInit", &GameManager::DebugAllInit)
      .Field("DebugMode", &GameManager::DebugMode)
      .Field("DebugSoundOff", &GameManager::DebugSoundOff)
      .Field("HeaderArea", &GameManager::HeaderArea)
      .Field("FooterArea", &GameManager::FooterArea)
      .Field("popupBackground", &GameManager::popupBackground)
      .Field("popupDialog1", &GameManager::popupDialog1)
      .Field("popupDialog2", &GameManager::popupDialog2)
      .Field("popupDialog3", &GameManager::popupDialog3)
      .Field("MessageArea", &GameManager::MessageArea)
      .Field("CloseButton", &GameManager::CloseButton)
      .Field("fadeDialog1", &GameManager::fadeDialog1)
      .Field("soundButtonForMenu", &GameManager::soundButtonForMenu)
      .Field("soundButton", &GameManager::soundButton)
      .Field("topView", &GameManager::topView)
      .Field("finishDialog", &GameManager::finishDialog)
      .Field("initDialog", &GameManager::initDialog)
      .Field("EndingDialog", &GameManager::EndingDialog)
      .Field("StoryDialog", &GameManager::StoryDialog)
      .Field("MenuDialog", &GameManager::MenuDialog)
      .Field("HintDialog", &GameManager::HintDialog)
      .Field("RoomNameText", &GameManager::RoomNameText)
      .Field("arrowLeft", &GameManager::arrowLeft)
      .Field("arrowRight", &GameManager::arrowRight)
      .Field("headerScrollContent", &GameManager::headerScrollContent)
      .Field("effectCamera", &GameManager::effectCamera)
      .Field("LeftButton", &GameManager::LeftButton)
      .Field("BackButton", &GameManager::BackButton)
      .Field("RightButton", &GameManager::RightButton)
      .Field("content", &GameManager::content)
      .Field("InterAdArea", &GameManager::InterAdArea)
      .Field("HeaderAdArea", &GameManager::HeaderAdArea)
      .Field("FooterAdArea", &GameManager::FooterAdArea)
      .Field("MenuAdArea", &GameManager::MenuAdArea)
      .Field("spriteAtlasItem", &GameManager::spriteAtlasItem)
      .Field("spriteAtlasObject", &GameManager::spriteAtlasObject)
      .Field("spriteAtlasBackground", &GameManager::spriteAtlasBackground)
      .Field("spriteAtlasParts", &GameManager::spriteAtlasParts)
      .Field("tapEffect", &GameManager::tapEffect)
      .Field("newItemEffect", &GameManager::newItemEffect)
      .Field("timeForDisplayInterAd", &GameManager::timeForDisplayInterAd);
  registry.Register<RoomManager>("RoomManager")
      .Field("BaseRoom", &RoomManager::BaseRoom)
      .Field("CurrentParentRoom", &RoomManager::CurrentParentRoom);
  // No fields are offered, as the one member this class declares, registered_, is private state
  // that it maintains itself.
  registry.Register<GameGestureManager>("GameGestureManager");
  registry.Register<ListItemButton>("ListItemButton").Field("itemIndex", &ListItemButton::itemIndex);
  // The scroll view's own fields, as members of the derived type.
  using Scroll = PageScrollRect;
  // The address of an inherited member has the type of the base class that declares it, even when
  // it is written as &Scroll::content. The casts turn these into pointers to members of
  // PageScrollRect, so that each has the same class type as the component being registered.
  registry.Register<PageScrollRect>("PageScrollRect")
      .Field("content", static_cast<platform::Ref<platform::Node> Scroll::*>(&Scroll::content))
      .Field("horizontal", static_cast<bool Scroll::*>(&Scroll::horizontal))
      .Field("vertical", static_cast<bool Scroll::*>(&Scroll::vertical))
      .Field("inertia", static_cast<bool Scroll::*>(&Scroll::inertia))
      .Field("decelerationRate", static_cast<float Scroll::*>(&Scroll::decelerationRate));
}

}  // namespace velmora
