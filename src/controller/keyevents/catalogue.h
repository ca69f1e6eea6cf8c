#pragma once

#include "controller/keyevents/key_event_dispatcher.h"

// The scripted events, one entry per dispatched key event id ("ke012A" is CallKeyEvent012A).
// Each returns true when the event fired. They are defined by family, one source file each.
namespace velmora::keyevents {

// Every entry has the shape of KeyEventMethod.
using KeyEventEntry = bool(GameManager& manager, const EventItem& rule, platform::Node* object);

// reveal_events.cpp: an object of a view gives way, no item.
KeyEventEntry CallKeyEvent001;
KeyEventEntry CallKeyEvent026;

// unlock_events.cpp: the selected item opens something, no object check.
KeyEventEntry CallKeyEvent002;
KeyEventEntry CallKeyEvent003;
KeyEventEntry CallKeyEvent004;
KeyEventEntry CallKeyEvent006;
KeyEventEntry CallKeyEvent009;
KeyEventEntry CallKeyEvent036;
KeyEventEntry CallKeyEvent042;

// fade_away_events.cpp: an item used on an object that fades away.
KeyEventEntry CallKeyEvent005;
KeyEventEntry CallKeyEvent011;
KeyEventEntry CallKeyEvent017;
KeyEventEntry CallKeyEvent018;
KeyEventEntry CallKeyEvent039;
KeyEventEntry CallKeyEvent040;

// overlay_events.cpp: an item used on an object hides an overlay picture.
KeyEventEntry CallKeyEvent007;
KeyEventEntry CallKeyEvent014;
KeyEventEntry CallKeyEvent015;
KeyEventEntry CallKeyEvent016;
KeyEventEntry CallKeyEvent024;
KeyEventEntry CallKeyEvent029;
KeyEventEntry CallKeyEvent044;
KeyEventEntry CallKeyEvent045;

// erase_events.cpp: an item used on an object, a linked picture fades after a pause.
KeyEventEntry CallKeyEvent027;
KeyEventEntry CallKeyEvent030;

// bolt_events.cpp: the six bolts.
KeyEventEntry CallKeyEvent012A;
KeyEventEntry CallKeyEvent012B;
KeyEventEntry CallKeyEvent013A;
KeyEventEntry CallKeyEvent013B;
KeyEventEntry CallKeyEvent013C;
KeyEventEntry CallKeyEvent013D;

// door_events.cpp: doors unlocked inside their close-up popups.
KeyEventEntry CallKeyEvent008;
KeyEventEntry CallKeyEvent019;
KeyEventEntry CallKeyEvent022;
KeyEventEntry CallKeyEvent025;
KeyEventEntry CallKeyEvent028;
KeyEventEntry CallKeyEvent031;
KeyEventEntry CallKeyEvent032;
KeyEventEntry CallKeyEvent041;
KeyEventEntry CallKeyEvent043;

// bucket_event.cpp and coin_slot_event.cpp: events of their own.
KeyEventEntry CallKeyEvent010;
KeyEventEntry CallKeyEvent020;

// switch_events.cpp: the two lighting switches, each an on-rule and an off-rule.
KeyEventEntry CallKeyEvent023;
KeyEventEntry CallKeyEvent023S;
KeyEventEntry CallKeyEvent033;
KeyEventEntry CallKeyEvent033S;

// pedestal_events.cpp: the office pedestal and the office door it holds shut.
KeyEventEntry CallKeyEvent034;
KeyEventEntry CallKeyEvent034S;

// heart_machine_events.cpp: the machine's cradle and its switch.
KeyEventEntry CallKeyEvent035;
KeyEventEntry CallKeyEvent035S;

// barcode_events.cpp: the two barcodes lit and put out.
KeyEventEntry CallKeyEvent037;
KeyEventEntry CallKeyEvent037S;
KeyEventEntry CallKeyEvent038;
KeyEventEntry CallKeyEvent038S;

// exit_event.cpp: through the main entrance to the ending.
KeyEventEntry CallKeyEvent041S;

}  // namespace velmora::keyevents
