/*
 * Holds the 26 object action ids as compile-time strings, together with a table for code that
 * walks them all. There is no state, and the views point at string literals, so copies stay valid
 * for the whole run. A larger array size than the list has entries would compile and leave empty
 * ids at the end; a smaller one does not compile.
 */
#pragma once

#include <array>
#include <string_view>

namespace velmora {

// The ids of the object actions (drawers pulled out, lids lifted and the like).
struct ActionEvent {
  // The number is padded to three digits, so "ac1" matches nothing and text order equals number
  // order.
  static constexpr std::string_view ACT_EVENT_001 = "ac001";
  static constexpr std::string_view ACT_EVENT_002 = "ac002";
  static constexpr std::string_view ACT_EVENT_003 = "ac003";
  static constexpr std::string_view ACT_EVENT_004 = "ac004";
  static constexpr std::string_view ACT_EVENT_005 = "ac005";
  static constexpr std::string_view ACT_EVENT_006 = "ac006";
  static constexpr std::string_view ACT_EVENT_007 = "ac007";
  static constexpr std::string_view ACT_EVENT_008 = "ac008";
  static constexpr std::string_view ACT_EVENT_009 = "ac009";
  static constexpr std::string_view ACT_EVENT_010 = "ac010";
  static constexpr std::string_view ACT_EVENT_011 = "ac011";
  static constexpr std::string_view ACT_EVENT_012 = "ac012";
  static constexpr std::string_view ACT_EVENT_013 = "ac013";
  static constexpr std::string_view ACT_EVENT_014 = "ac014";
  static constexpr std::string_view ACT_EVENT_015 = "ac015";
  static constexpr std::string_view ACT_EVENT_016 = "ac016";
  static constexpr std::string_view ACT_EVENT_017 = "ac017";
  static constexpr std::string_view ACT_EVENT_018 = "ac018";
  static constexpr std::string_view ACT_EVENT_019 = "ac019";
  static constexpr std::string_view ACT_EVENT_020 = "ac020";
  static constexpr std::string_view ACT_EVENT_021 = "ac021";
  static constexpr std::string_view ACT_EVENT_022 = "ac022";
  static constexpr std::string_view ACT_EVENT_023 = "ac023";
  static constexpr std::string_view ACT_EVENT_024 = "ac024";
  static constexpr std::string_view ACT_EVENT_025 = "ac025";
  // Ends an unbroken run: ALL[i] is "ac" followed by i + 1, so ALL[2] is "ac003". A further id
  // needs its constant, its entry in ALL and a size of 27.
  static constexpr std::string_view ACT_EVENT_026 = "ac026";

  // Every id above, in declaration order.
  static constexpr std::array<std::string_view, 26> ALL = {
      ACT_EVENT_001, ACT_EVENT_002, ACT_EVENT_003, ACT_EVENT_004, ACT_EVENT_005, ACT_EVENT_006, ACT_EVENT_007,
      ACT_EVENT_008, ACT_EVENT_009, ACT_EVENT_010, ACT_EVENT_011, ACT_EVENT_012, ACT_EVENT_013, ACT_EVENT_014,
      ACT_EVENT_015, ACT_EVENT_016, ACT_EVENT_017, ACT_EVENT_018, ACT_EVENT_019, ACT_EVENT_020, ACT_EVENT_021,
      ACT_EVENT_022, ACT_EVENT_023, ACT_EVENT_024, ACT_EVENT_025, ACT_EVENT_026,
  };
};

}  // namespace velmora
