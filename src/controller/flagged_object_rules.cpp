/*
 * Answers which flag governs the picture of an object in a given view, from a fixed table searched
 * from top to bottom. The lookup goes by object and view together, because one object can follow
 * different flags in different views: object019 follows ke007 in spare010 and ke008 in
 * bg_game02_01. The code here only finds the rule; reading the flags and changing the picture is
 * left to the caller.
 */
#include "controller/flagged_object_rules.h"

#include <array>

namespace velmora {
namespace {

using Kind = SpecialObjectRule::Kind;
// The picture is there from the start and goes once the flag is set, as object001 does with ke001.
constexpr Kind kHidden = Kind::HiddenWhenSet;
// The reverse case. Paired with kHidden on the same flag it swaps two pictures: in spare001,
// setting ke005 hides object013 and reveals object014.
constexpr Kind kShown = Kind::ShownWhenSet;

// The text views point at string literals, which live as long as the program, so a rule copied out
// of the table stays valid.
struct Row {
  std::string_view objectId;
  std::array<std::string_view, 2> views;  // one or two view names; an empty second means one
  // The third value is the gate, left empty in rows that need none. In spare054, object098 stays
  // transparent until ke035A is set, is then visible, and goes when ke035D is set; that same flag
  // reveals object100 and opens the gate of object103.
  SpecialObjectRule rule;
};

// Consulted in this order; the first row naming the object in the view applies.
constexpr std::array kRows = {
    Row{"object001", {"bg_game01_01"}, {"ke001", kHidden, {}}},
    Row{"object013", {"spare001"}, {"ke005", kHidden, {}}},
    Row{"object014", {"spare001"}, {"ke005", kShown, {}}},
    Row{"object008", {"bg_game01_02"}, {"gimmick002", kHidden, {}}},
    Row{"object009", {"bg_game01_02"}, {"gimmick002", kShown, {}}},
    Row{"object017", {"bg_game01_01"}, {"ke006", kHidden, {}}},
    Row{"object019", {"spare010"}, {"ke007", kHidden, {}}},
    Row{"object019", {"bg_game02_01"}, {"ke008", kHidden, {}}},
    Row{"object027", {"bg_game02_03", "spare014"}, {"ke011", kHidden, {}}},
    Row{"object032", {"spare015"}, {"ke014", kHidden, {}}},
    Row{"object033", {"spare015"}, {"ke015", kHidden, {}}},
    Row{"object034", {"spare015"}, {"ke016", kHidden, {}}},
    Row{"object035", {"bg_game02_01"}, {"ke014", kHidden, {}}},
    Row{"object038", {"bg_game02_04"}, {"ke017", kHidden, {}}},
    Row{"object039", {"bg_game03_01", "spare018"}, {"ke018", kHidden, {}}},
    Row{"object041", {"bg_game03_01"}, {"ke019", kHidden, {}}},
    Row{"object048", {"spare023"}, {"ke020", kShown, {}}},
    Row{"object065", {"bg_game03_01"}, {"ke015", kHidden, {}}},
    Row{"object050", {"bg_game03_02"}, {"ke022", kHidden, {}}},
    Row{"object058", {"spare032"}, {"ke023", kHidden, {}}},
    Row{"object052", {"spare026"}, {"ke023", kShown, {}}},
    Row{"object053", {"spare027"}, {"ke023", kShown, {}}},
    Row{"object054", {"spare028"}, {"ke023", kShown, {}}},
    Row{"object055", {"spare029"}, {"ke023", kShown, {}}},
    Row{"object056", {"spare030"}, {"ke023", kShown, {}}},
    Row{"object057", {"spare031"}, {"ke023", kShown, {}}},
    Row{"object061", {"spare034", "bg_game03_05"}, {"ke024", kHidden, {}}},
    Row{"object067", {"bg_game04_07"}, {"ke026", kHidden, {}}},
    Row{"object068", {"spare038"}, {"ke027", kHidden, {}}},
    Row{"object069", {"spare040", "bg_game04_01"}, {"ke028", kHidden, {}}},
    Row{"object071", {"bg_game04_03", "spare041"}, {"ke029", kHidden, {}}},
    Row{"object074", {"spare043"}, {"ke030", kHidden, {}}},
    Row{"object077", {"bg_game04_01"}, {"ke016", kHidden, {}}},
    Row{"object079", {"spare045"}, {"ke014", kHidden, {}}},
    Row{"object080", {"spare045"}, {"ke015", kHidden, {}}},
    Row{"object081", {"spare045"}, {"ke016", kHidden, {}}},
    Row{"object087", {"bg_game04_02"}, {"ke032", kHidden, {}}},
    Row{"object094", {"spare051"}, {"ke033", kHidden, {}}},
    Row{"object088", {"spare026"}, {"ke033", kShown, {}}},
    Row{"object089", {"spare027"}, {"ke033", kShown, {}}},
    Row{"object090", {"spare028"}, {"ke033", kShown, {}}},
    Row{"object091", {"spare029"}, {"ke033", kShown, {}}},
    Row{"object092", {"spare030"}, {"ke033", kShown, {}}},
    Row{"object093", {"spare031"}, {"ke033", kShown, {}}},
    Row{"object098", {"spare053"}, {"ke034A", kShown, {}}},
    Row{"object097", {"spare053"}, {"ke034B", kShown, {}}},
    Row{"object102", {"bg_game04_06"}, {"ke034C", kShown, {}}},
    Row{"object098", {"spare054"}, {"ke035D", kHidden, "ke035A"}},
    Row{"object097", {"spare054"}, {"ke035E", kHidden, "ke035B"}},
    Row{"object100", {"spare054"}, {"ke035D", kShown, {}}},
    Row{"object099", {"spare054"}, {"ke035E", kShown, {}}},
    Row{"object101", {"spare054"}, {"ke035T", kHidden, {}}},
    Row{"object103", {"spare054"}, {"ke035Z1", kHidden, "ke035D"}},
    Row{"object104", {"spare054"}, {"ke035Z2", kHidden, "ke035E"}},
    Row{"object111", {"bg_game04_05", "spare059"}, {"ke039", kHidden, {}}},
    Row{"object112", {"bg_game04_05", "spare059"}, {"ke040", kHidden, {}}},
    Row{"object125", {"bg_game02_02"}, {"ke041", kHidden, {}}},
    Row{"object120", {"spare064", "bg_game03_04"}, {"ke044", kHidden, {}}},
    Row{"object121", {"spare065"}, {"ke044", kHidden, {}}},
    Row{"object128", {"spare065"}, {"ke045", kHidden, {}}},
    Row{"object122", {"bg_game03_04"}, {"ke045", kHidden, {}}},
};

bool NamesView(const Row& row, std::string_view viewName) {
  for (std::string_view view : row.views) {
    // Rows with one view leave the second entry empty. Without the first test, an empty view name
    // would match each of those rows.
    if (!view.empty() && view == viewName) return true;
  }
  return false;
}

}  // namespace

// No pair of object and view occurs twice in the table, so the first match is also the only one. A
// second row for the same pair would have no effect unless it stood above the existing one.
std::optional<SpecialObjectRule> FindSpecialObjectRule(std::string_view objectId, std::string_view viewName) {
  for (const Row& row : kRows) {
    if (row.objectId == objectId && NamesView(row, viewName)) return row.rule;
  }
  // Reached also for an object that has a rule in some other view: object001 asked for in spare001
  // gives no rule.
  return std::nullopt;
}

}  // namespace velmora
