/*
 * Names the 97 key event ids as compile-time strings and gathers them in one table for code that
 * walks them all. There is no state and nothing to construct, and the views point at string
 * literals, so copies stay valid for the whole run. A new id needs three edits: its constant, its
 * entry in ALL and the array size. Too small a size does not compile, while too large a size
 * compiles and leaves empty ids at the end.
 */
#pragma once

#include <array>
#include <string_view>

namespace velmora {

// The ids of the scripted key events. Each constant is named after its id without the leading "ke".
struct KeyEvent {
  // The id is in small letters although the constant is in capitals, as with KEY_EVENT_ED1 below.
  // Ids such as "ke012A" and "keM01" do carry capitals. String comparison is case sensitive, so
  // "keOP1" would not match this id.
  static constexpr std::string_view KEY_EVENT_OP1 = "keop1";
  // Numbers are padded to three digits, so "ke1" matches nothing. The plain numbers run without a
  // gap from here to "ke045".
  static constexpr std::string_view KEY_EVENT_001 = "ke001";
  static constexpr std::string_view KEY_EVENT_002 = "ke002";
  static constexpr std::string_view KEY_EVENT_003 = "ke003";
  static constexpr std::string_view KEY_EVENT_004 = "ke004";
  static constexpr std::string_view KEY_EVENT_005 = "ke005";
  static constexpr std::string_view KEY_EVENT_006 = "ke006";
  static constexpr std::string_view KEY_EVENT_007 = "ke007";
  static constexpr std::string_view KEY_EVENT_008 = "ke008";
  static constexpr std::string_view KEY_EVENT_009 = "ke009";
  static constexpr std::string_view KEY_EVENT_010 = "ke010";
  static constexpr std::string_view KEY_EVENT_011 = "ke011";
  static constexpr std::string_view KEY_EVENT_012 = "ke012";
  // A letter after the number makes a separate id. "ke012" is also the beginning of "ke012A" and
  // "ke012B", so ids must be compared as whole strings; a prefix test for "ke012" would accept all
  // three.
  static constexpr std::string_view KEY_EVENT_012A = "ke012A";
  static constexpr std::string_view KEY_EVENT_012B = "ke012B";
  static constexpr std::string_view KEY_EVENT_013 = "ke013";
  // How many lettered ids a number has cannot be worked out from the number: 012 stops at B, 013
  // goes on to D, and 017 has none.
  static constexpr std::string_view KEY_EVENT_013A = "ke013A";
  static constexpr std::string_view KEY_EVENT_013B = "ke013B";
  static constexpr std::string_view KEY_EVENT_013C = "ke013C";
  static constexpr std::string_view KEY_EVENT_013D = "ke013D";
  static constexpr std::string_view KEY_EVENT_014 = "ke014";
  // Letters need not start at A: 014, 015 and 016 each have a plain id and an S id with nothing
  // between.
  static constexpr std::string_view KEY_EVENT_014S = "ke014S";
  static constexpr std::string_view KEY_EVENT_015 = "ke015";
  static constexpr std::string_view KEY_EVENT_015S = "ke015S";
  static constexpr std::string_view KEY_EVENT_016 = "ke016";
  static constexpr std::string_view KEY_EVENT_016S = "ke016S";
  static constexpr std::string_view KEY_EVENT_017 = "ke017";
  static constexpr std::string_view KEY_EVENT_018 = "ke018";
  static constexpr std::string_view KEY_EVENT_019 = "ke019";
  static constexpr std::string_view KEY_EVENT_020 = "ke020";
  // GameManager sets this flag when item031 is taken and reads it in CheckAvailableToTouch. Both
  // places spell the id as a literal, so a changed value here has to be changed there as well.
  static constexpr std::string_view KEY_EVENT_021 = "ke021";
  static constexpr std::string_view KEY_EVENT_022 = "ke022";
  static constexpr std::string_view KEY_EVENT_023 = "ke023";
  static constexpr std::string_view KEY_EVENT_023S = "ke023S";
  static constexpr std::string_view KEY_EVENT_024 = "ke024";
  static constexpr std::string_view KEY_EVENT_024S = "ke024S";
  static constexpr std::string_view KEY_EVENT_025 = "ke025";
  static constexpr std::string_view KEY_EVENT_026 = "ke026";
  static constexpr std::string_view KEY_EVENT_027 = "ke027";
  static constexpr std::string_view KEY_EVENT_028 = "ke028";
  static constexpr std::string_view KEY_EVENT_029 = "ke029";
  static constexpr std::string_view KEY_EVENT_030 = "ke030";
  static constexpr std::string_view KEY_EVENT_031 = "ke031";
  static constexpr std::string_view KEY_EVENT_032 = "ke032";
  static constexpr std::string_view KEY_EVENT_033 = "ke033";
  static constexpr std::string_view KEY_EVENT_033S = "ke033S";
  static constexpr std::string_view KEY_EVENT_034 = "ke034";
  static constexpr std::string_view KEY_EVENT_034A = "ke034A";
  static constexpr std::string_view KEY_EVENT_034B = "ke034B";
  static constexpr std::string_view KEY_EVENT_034C = "ke034C";
  // Ids that share a number stand in text order, the plain one first, so S follows A, B and C.
  static constexpr std::string_view KEY_EVENT_034S = "ke034S";
  static constexpr std::string_view KEY_EVENT_035 = "ke035";
  static constexpr std::string_view KEY_EVENT_035A = "ke035A";
  static constexpr std::string_view KEY_EVENT_035B = "ke035B";
  static constexpr std::string_view KEY_EVENT_035C = "ke035C";
  static constexpr std::string_view KEY_EVENT_035D = "ke035D";
  static constexpr std::string_view KEY_EVENT_035E = "ke035E";
  static constexpr std::string_view KEY_EVENT_035S = "ke035S";
  static constexpr std::string_view KEY_EVENT_035T = "ke035T";
  // The suffix here has two characters: "ke035Z1" is seven characters long, "ke035T" six and
  // "ke035" five. Code that splits an id must take everything after the three digits as the
  // suffix, not just one letter.
  static constexpr std::string_view KEY_EVENT_035Z1 = "ke035Z1";
  static constexpr std::string_view KEY_EVENT_035Z2 = "ke035Z2";
  static constexpr std::string_view KEY_EVENT_036 = "ke036";
  static constexpr std::string_view KEY_EVENT_037 = "ke037";
  static constexpr std::string_view KEY_EVENT_037S = "ke037S";
  static constexpr std::string_view KEY_EVENT_038 = "ke038";
  static constexpr std::string_view KEY_EVENT_038S = "ke038S";
  static constexpr std::string_view KEY_EVENT_039 = "ke039";
  static constexpr std::string_view KEY_EVENT_039S = "ke039S";
  static constexpr std::string_view KEY_EVENT_040 = "ke040";
  static constexpr std::string_view KEY_EVENT_041 = "ke041";
  static constexpr std::string_view KEY_EVENT_041S = "ke041S";
  static constexpr std::string_view KEY_EVENT_042 = "ke042";
  static constexpr std::string_view KEY_EVENT_043 = "ke043";
  static constexpr std::string_view KEY_EVENT_044 = "ke044";
  static constexpr std::string_view KEY_EVENT_044S = "ke044S";
  static constexpr std::string_view KEY_EVENT_045 = "ke045";
  static constexpr std::string_view KEY_EVENT_045S = "ke045S";
  // ALL follows this declaration order, which is not text order: "keop1" stands first and "keed1"
  // comes before "keM01", although capitals sort before small letters. A binary search over ALL
  // could therefore miss ids that are in it; go through it entry by entry.
  static constexpr std::string_view KEY_EVENT_ED1 = "keed1";
  // The M ids have two digits after the letter, which makes them five characters long, the same as
  // "ke001". Length alone does not tell the two groups apart; the third character does.
  static constexpr std::string_view KEY_EVENT_M01 = "keM01";
  static constexpr std::string_view KEY_EVENT_M02 = "keM02";
  static constexpr std::string_view KEY_EVENT_M03 = "keM03";
  static constexpr std::string_view KEY_EVENT_M04 = "keM04";
  static constexpr std::string_view KEY_EVENT_M05 = "keM05";
  static constexpr std::string_view KEY_EVENT_M06 = "keM06";
  static constexpr std::string_view KEY_EVENT_M07 = "keM07";
  static constexpr std::string_view KEY_EVENT_M08 = "keM08";
  static constexpr std::string_view KEY_EVENT_M09 = "keM09";
  static constexpr std::string_view KEY_EVENT_M10 = "keM10";
  static constexpr std::string_view KEY_EVENT_M11 = "keM11";
  static constexpr std::string_view KEY_EVENT_M12 = "keM12";
  static constexpr std::string_view KEY_EVENT_M13 = "keM13";
  static constexpr std::string_view KEY_EVENT_M14 = "keM14";
  static constexpr std::string_view KEY_EVENT_M15 = "keM15";
  static constexpr std::string_view KEY_EVENT_M16 = "keM16";
  static constexpr std::string_view KEY_EVENT_M17 = "keM17";
  static constexpr std::string_view KEY_EVENT_M18 = "keM18";
  // The run jumps from "keM18" to "keM20", so there are 19 M ids but no "keM19". A loop that
  // builds ids by counting from 1 to 19 would produce one that is not listed and miss this one;
  // walk ALL instead.
  static constexpr std::string_view KEY_EVENT_M20 = "keM20";

  // Every id above, in declaration order.
  static constexpr std::array<std::string_view, 97> ALL = {
      KEY_EVENT_OP1,   KEY_EVENT_001,  KEY_EVENT_002,  KEY_EVENT_003,  KEY_EVENT_004,  KEY_EVENT_005,
      KEY_EVENT_006,   KEY_EVENT_007,  KEY_EVENT_008,  KEY_EVENT_009,  KEY_EVENT_010,  KEY_EVENT_011,
      KEY_EVENT_012,   KEY_EVENT_012A, KEY_EVENT_012B, KEY_EVENT_013,  KEY_EVENT_013A, KEY_EVENT_013B,
      KEY_EVENT_013C,  KEY_EVENT_013D, KEY_EVENT_014,  KEY_EVENT_014S, KEY_EVENT_015,  KEY_EVENT_015S,
      KEY_EVENT_016,   KEY_EVENT_016S, KEY_EVENT_017,  KEY_EVENT_018,  KEY_EVENT_019,  KEY_EVENT_020,
      KEY_EVENT_021,   KEY_EVENT_022,  KEY_EVENT_023,  KEY_EVENT_023S, KEY_EVENT_024,  KEY_EVENT_024S,
      KEY_EVENT_025,   KEY_EVENT_026,  KEY_EVENT_027,  KEY_EVENT_028,  KEY_EVENT_029,  KEY_EVENT_030,
      KEY_EVENT_031,   KEY_EVENT_032,  KEY_EVENT_033,  KEY_EVENT_033S, KEY_EVENT_034,  KEY_EVENT_034A,
      KEY_EVENT_034B,  KEY_EVENT_034C, KEY_EVENT_034S, KEY_EVENT_035,  KEY_EVENT_035A, KEY_EVENT_035B,
      KEY_EVENT_035C,  KEY_EVENT_035D, KEY_EVENT_035E, KEY_EVENT_035S, KEY_EVENT_035T, KEY_EVENT_035Z1,
      KEY_EVENT_035Z2, KEY_EVENT_036,  KEY_EVENT_037,  KEY_EVENT_037S, KEY_EVENT_038,  KEY_EVENT_038S,
      KEY_EVENT_039,   KEY_EVENT_039S, KEY_EVENT_040,  KEY_EVENT_041,  KEY_EVENT_041S, KEY_EVENT_042,
      KEY_EVENT_043,   KEY_EVENT_044,  KEY_EVENT_044S, KEY_EVENT_045,  KEY_EVENT_045S, KEY_EVENT_ED1,
      KEY_EVENT_M01,   KEY_EVENT_M02,  KEY_EVENT_M03,  KEY_EVENT_M04,  KEY_EVENT_M05,  KEY_EVENT_M06,
      KEY_EVENT_M07,   KEY_EVENT_M08,  KEY_EVENT_M09,  KEY_EVENT_M10,  KEY_EVENT_M11,  KEY_EVENT_M12,
      KEY_EVENT_M13,   KEY_EVENT_M14,  KEY_EVENT_M15,  KEY_EVENT_M16,  KEY_EVENT_M17,  KEY_EVENT_M18,
      KEY_EVENT_M20,
  };
};

}  // namespace velmora
