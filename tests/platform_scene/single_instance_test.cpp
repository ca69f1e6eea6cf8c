/*
 * Checks which component SingleInstance picks when several of one type exist, in one engine or
 * across two. The tests register Director with an engine before adding it to nodes, then compare
 * three questions: Instance() asks the current engine, InstanceIn() a given one, and
 * IsTheInstance() the component's own. Creating an engine makes it current, so the order in which
 * engines and nodes are made decides the expected answers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/single_instance.h"

namespace velmora::platform {
namespace {

class Director : public SingleInstance<Director> {};

TEST(SingleInstance, FindsCachesAndForgetsAfterDestruction) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  engine.registry().Register<Director>("Director");
  Node* first = engine.CreateNode("First");
  Director* director = first->AddComponent<Director>();
  Node* second = engine.CreateNode("Second");
  Director* copy = second->AddComponent<Director>();

  EXPECT_EQ(Director::Instance(), director);
  EXPECT_TRUE(director->IsTheInstance());
  EXPECT_FALSE(copy->IsTheInstance());

  // No tick comes between this and the lookup, so the copy must take over as soon as destruction
  // is requested.
  Destroy(*first);
  EXPECT_EQ(Director::Instance(), copy) << "a component on its way out is no longer the instance";
  engine.Tick(0.016f);
  Destroy(*second);
  engine.Tick(0.016f);
  EXPECT_EQ(Director::Instance(), nullptr);
}

TEST(SingleInstance, KeptOriginalWinsOverACopyArrivingWithAScene) {
  Engine engine(VELMORA_SCENE_FIXTURES);
  engine.registry().Register<Director>("Director");
  Node* copyNode = engine.CreateNode("Copy");
  // The copy arrives first and would win by order, as in the test above; only KeepAcrossScenes on
  // the other node turns the choice.
  copyNode->AddComponent<Director>();
  Node* originalNode = engine.CreateNode("Original");
  Director* original = originalNode->AddComponent<Director>();
  engine.scenes().KeepAcrossScenes(*originalNode);
  EXPECT_EQ(Director::Instance(), original);
}

TEST(SingleInstance, EachEngineHasItsOwnInstance) {
  auto first = std::make_unique<Engine>(VELMORA_SCENE_FIXTURES);
  first->registry().Register<Director>("Director");
  Director* fromFirst = first->CreateNode("First")->AddComponent<Director>();
  EXPECT_EQ(Director::Instance(), fromFirst);

  auto second = std::make_unique<Engine>(VELMORA_SCENE_FIXTURES);
  second->registry().Register<Director>("Director");
  EXPECT_EQ(Director::Instance(), nullptr) << "the current engine has no Director yet";
  Director* fromSecond = second->CreateNode("Second")->AddComponent<Director>();
  EXPECT_EQ(Director::Instance(), fromSecond);
  EXPECT_EQ(Director::InstanceIn(*first), fromFirst);
  EXPECT_TRUE(fromFirst->IsTheInstance()) << "each component asks its own engine";
  EXPECT_TRUE(fromSecond->IsTheInstance());
  EXPECT_EQ(Director::Instance(), fromSecond);

  // Destroying the newer engine makes the older one current again, with its Director still in
  // place.
  second.reset();
  EXPECT_EQ(Director::Instance(), fromFirst);
}

}  // namespace
}  // namespace velmora::platform
