/*
 * Checks sending a named message to a node and the value type that carries its argument.
 * Components register handlers by name, and SendMessage calls the matching ones in the order the
 * components were added, returning whether one was found.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "support/log_capture.h"

namespace velmora::platform {
namespace {

using velmora::testing::LogCapture;

// Registers handlers that write what they got into a shared list.
class Listener : public Component {
 public:
  Listener(std::vector<std::string>* heard, std::string label) {
    // The label is copied into the handler but the list is held by raw pointer, so the list must
    // outlive the component. Registering in the constructor makes the handler reachable without a
    // Tick.
    RegisterHandler("SetValue", [heard, label](const Value& v) { heard->push_back(label + "=" + v.ToString()); });
    RegisterHandler("OnCompleteHandler", [heard, label](const Value&) { heard->push_back(label + " done"); });
  }
};

TEST(SendMessage, ReachesEveryComponentWithTheHandlerInOrder) {
  std::vector<std::string> heard;
  Engine engine(VELMORA_SCENE_FIXTURES);
  Node* node = engine.CreateNode("Fader");
  node->AddComponent<Listener>(&heard, "first");
  // A component without handlers between the two listeners must neither stop the delivery nor
  // appear in the result.
  node->AddComponent<Component>();
  node->AddComponent<Listener>(&heard, "second");

  EXPECT_TRUE(node->SendMessage("SetValue", 0.5f));
  EXPECT_TRUE(node->SendMessage("OnCompleteHandler"));
  EXPECT_EQ(heard, (std::vector<std::string>{"first=0.5", "second=0.5", "first done", "second done"}));
}

TEST(SendMessage, WithoutReceiverWarnsAndReportsFalse) {
  std::vector<std::string> heard;
  Engine engine(VELMORA_SCENE_FIXTURES);
  LogCapture log;
  Node* node = engine.CreateNode("Fader");
  Listener* listener = node->AddComponent<Listener>(&heard, "l");
  EXPECT_FALSE(node->SendMessage("NoSuchHandler", 1));
  EXPECT_TRUE(log.Contains("SendMessage \"NoSuchHandler\" found no handler on \"Fader\""));
  log.Clear();
  // Optional silences the warning but not the result, which is still false.
  EXPECT_FALSE(node->SendMessage("Quiet", 1, Node::Receiver::Optional));
  EXPECT_TRUE(log.lines().empty());

  // No Tick follows, so the listener must stop receiving as soon as Destroy is called.
  Destroy(*listener);
  EXPECT_FALSE(node->SendMessage("SetValue", 1)) << "a component on its way out takes no messages";
  EXPECT_TRUE(heard.empty());
}

TEST(SendMessage, ValueConversions) {
  EXPECT_EQ(Value(3).AsFloat(), 3.0f);
  // Conversion to an integer cuts the fraction off: 2.75 gives 2, not 3.
  EXPECT_EQ(Value(2.75f).AsInt(), 2);
  // Text that is not a number yields the fallback passed in.
  EXPECT_EQ(Value("x").AsFloat(9.0f), 9.0f);
  EXPECT_TRUE(Value().IsNone());
  EXPECT_EQ(Value(Vec2{1, 2}).ToString(), "(1, 2)");
  EXPECT_EQ(Value(true).AsBool(), true);
  EXPECT_EQ(Value(std::string("name")).AsString(), "name");
}

}  // namespace
}  // namespace velmora::platform
