/*
 * Checks how the component registry names types, creates them and reads their fields from JSON.
 * The fixture registers the test components, puts one probe on a node and feeds single values
 * through the registered field readers; a reader reports a bad value by adding to an error list. A
 * separate test registers the same name twice and looks at the version, field list and factory
 * that result.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/component_registry.h"
#include "test_components.h"

namespace velmora::platform {
namespace {

using testing::Probe;

// Reads one field of a Probe from a JSON text through the registry, as a template would.
class FieldKinds : public ::testing::Test {
 protected:
  FieldKinds() {
    // Must come before Read is called, which looks up "Probe" and uses the result without a null
    // check.
    testing::RegisterTestComponents(engine.registry());
    node = engine.CreateNode("Host");
    probe = node->AddComponent<Probe>();
  }

  std::vector<std::string> Read(const std::string& field, const std::string& jsonText) {
    // The lists are new on each call, so the returned errors belong to this one value; missing
    // assets and pending references are not returned.
    std::vector<std::string> errors;
    std::vector<std::string> missingAssets;
    std::vector<FieldContext::PendingReference> references;
    FieldContext ctx(engine, "Templates/Test.json", errors, missingAssets, references);
    // The node entered here and the label set below supply the place named in error messages: node
    // "Host", field "Probe.count".
    ctx.Enter(*node, node, "Host");
    const std::string label = "Probe." + field;
    ctx.SetField(label);
    const FieldInfo* info = engine.registry().Find("Probe")->FindField(field);
    EXPECT_NE(info, nullptr) << field;
    // EXPECT_NE does not stop the test, so an unknown field must be skipped here. The text has to
    // be well-formed JSON, or parse throws before the reader runs.
    if (info) info->read(*probe, nlohmann::json::parse(jsonText), ctx);
    return errors;
  }

  Engine engine{VELMORA_SCENE_FIXTURES};
  Node* node = nullptr;
  Probe* probe = nullptr;
};

TEST_F(FieldKinds, AcceptTheirFormsAndRefuseOthersNamingTheField) {
  struct Case {
    const char* field;
    const char* json;
    bool ok;
  };
  // Types are strict: 1 is no flag and "4" is no count. 4294967296 is 2 to the 32nd, too big for a
  // 32-bit integer. An offset takes exactly two numbers, a target two or three, a tint three or
  // four or a hex string, and "#00ff0" is one digit short.
  const Case cases[] = {
      {"flag", "true", true},         {"flag", "1", false},
      {"count", "42", true},          {"count", "4.5", false},        {"count", "\"4\"", false},
      {"count", "4294967296", false}, {"speed", "3", true},           {"speed", "null", false},
      {"label", "\"x\"", true},       {"label", "3", false},          {"offset", "[1, 2]", true},
      {"offset", "[1]", false},       {"offset", "[1, 2, 3]", false}, {"target", "[1, 2]", true},
      {"target", "[1, 2, 3]", true},  {"target", "[1, \"2\"]", false}, {"tint", "[1, 0, 0]", true},
      {"tint", "[1, 0, 0, 0.5]", true}, {"tint", "\"#00ff00\"", true}, {"tint", "\"#00ff0\"", false},
      {"tint", "\"red\"", false},     {"numbers", "[1, 2]", true},    {"numbers", "[1, true]", false},
      {"numbers", "1", false},        {"switches", "[false]", true},  {"buddy", "null", true},
      {"buddy", "3", false},          {"spawn", "\"Lamp\"", true},    {"spawn", "\"Nope\"", false},
  };
  for (const Case& c : cases) {
    const auto errors = Read(c.field, c.json);
    EXPECT_EQ(errors.empty(), c.ok) << c.field << " = " << c.json;
    if (!errors.empty()) {
      // The first error has to name the file, the node and the field, so that a mistake in a
      // template can be found from the message alone.
      EXPECT_NE(errors[0].find("Templates/Test.json: node \"Host\": field \"Probe." + std::string(c.field) + "\""),
                std::string::npos)
          << errors[0];
    }
  }
}

TEST_F(FieldKinds, ValuesLandInTheMembers) {
  Read("tint", "\"#00FF0080\"");
  EXPECT_EQ(probe->tint.g, 1.0f);
  EXPECT_EQ(probe->tint.r, 0.0f);
  // The last hex pair is alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(probe->tint.a, 0.502f, 0.001f);
  Read("target", "[1, 2]");
  // Two numbers fill x and y and leave z at 0.
  EXPECT_EQ(probe->target, Vec3(1, 2, 0));
  Read("switches", "[true, false]");
  EXPECT_EQ(probe->switches, (std::vector<bool>{true, false}));
  EXPECT_EQ(probe->count, 7) << "a refused value leaves the default";
}

TEST(ComponentRegistry, NamesTypesAndReRegistersByName) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  ComponentRegistry& registry = engine.registry();
  testing::RegisterTestComponents(registry);
  Node* node = engine.CreateNode("N");
  EXPECT_EQ(registry.NameOf(*node->AddComponent<Probe>()), "Probe");
  // The base class was not registered, so the registry answers with a placeholder instead of
  // failing.
  EXPECT_EQ(registry.NameOf(*node->AddComponent<Component>()), "(unregistered)");
  EXPECT_EQ(registry.Find("Nope"), nullptr);

  const int before = registry.version();
  // Registers the same name with a single field; the earlier fields must be gone afterwards, not
  // merged.
  registry.Register<Probe>("Probe").Field("count", &Probe::count);
  EXPECT_GT(registry.version(), before);
  EXPECT_EQ(registry.Find("Probe")->fields.size(), 1u) << "registering again replaces the field list";
  auto made = registry.Find("Probe")->create();
  EXPECT_NE(dynamic_cast<Probe*>(made.get()), nullptr);
}

}  // namespace
}  // namespace velmora::platform
