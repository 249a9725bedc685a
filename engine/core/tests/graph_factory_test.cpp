#include "engine/core/graph_factory.h"

#include "engine/reflection/graph_class_tree.h"
#include "testing/captured_output.h"

#include <gtest/gtest.h>

#include <string>

namespace Vesk::Graph
{
namespace
{
class GraphFactoryTest : public testing::Test
{
protected:
    void SetUp() override { mFactory = Factory::Create(nullptr); }
    void TearDown() override
    {
        IFactory* registry = mFactory;
        Factory::Destroy(registry);
    }

    Factory* mFactory = nullptr;
};

TEST_F(GraphFactoryTest, InitRegistersEveryNameFormOfTheBuiltInClasses)
{
    mFactory->Init();
    EXPECT_EQ(mFactory->GetNumberOfNodeClasses(), 381u);
    EXPECT_EQ(mFactory->GetNumberOfControllerClasses(), 45u);
    for (const char* name : {"Namespace", "Graph::Namespace", "Vesk::Graph::Namespace"})
    {
        const SInt32 index = mFactory->GetNodeClassIndex(String(name));
        ASSERT_GE(index, 0) << name;
        EXPECT_TRUE(mFactory->GetNodeClassInfo(UInt32(index))->GetClassName() == "Vesk::Graph::Namespace");
    }
    EXPECT_EQ(mFactory->GetNodeClassIndex(String("namespace")), -1);
    EXPECT_GE(mFactory->GetControllerClassIndex(String("WaveUniformTimeController")), 0);
    EXPECT_EQ(mFactory->GetControllerClassIndex(String("Namespace")), -1);
    EXPECT_EQ(mFactory->GetNodeClassInfo(381), nullptr);
    EXPECT_EQ(mFactory->GetControllerClassInfo(45), nullptr);

    mFactory->DeInit();
    EXPECT_EQ(mFactory->GetNumberOfNodeClasses(), 0u);
    EXPECT_EQ(mFactory->GetNumberOfControllerClasses(), 0u);
}

TEST_F(GraphFactoryTest, LaterClassesKeepTheBuiltInShortNames)
{
    mFactory->Init();
    const NodeClassInfo& transform = *ClassTree::FindNodeClassInfo("Transform");
    const NodeClassInfo custom("Custom::Transform", nullptr, &transform, nullptr, nullptr);
    EXPECT_FALSE(mFactory->RegisterNodeClass(transform));
    EXPECT_TRUE(mFactory->RegisterNodeClass(custom));
    EXPECT_EQ(mFactory->GetNumberOfNodeClasses(), 383u);
    EXPECT_EQ(mFactory->GetNodeClassInfo(UInt32(mFactory->GetNodeClassIndex(String("Transform")))), &transform);
    EXPECT_EQ(mFactory->GetNodeClassInfo(UInt32(mFactory->GetNodeClassIndex(String("Custom::Transform")))), &custom);

    EXPECT_TRUE(mFactory->UnregisterNodeClass(custom));
    EXPECT_FALSE(mFactory->UnregisterNodeClass(custom));
    EXPECT_EQ(mFactory->GetNumberOfNodeClasses(), 381u);
    EXPECT_EQ(mFactory->GetNodeClassInfo(UInt32(mFactory->GetNodeClassIndex(String("Transform")))), &transform);
    mFactory->DeInit();
}

TEST_F(GraphFactoryTest, ClassesLeftAtShutdownAreReported)
{
    IFactory* registry = Factory::Create(nullptr);
    static_cast<Factory*>(registry)->Init();
    const std::string printed = TestSupport::PrintedToStderr([&] { EXPECT_TRUE(Factory::Destroy(registry)); });
    EXPECT_NE(printed.find(": Not all node classes unregistered\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find(": Not all controller classes unregistered\n"), std::string::npos) << printed;
    EXPECT_EQ(registry, nullptr);

    // After DeInit nothing is left and nothing is printed.
    registry = Factory::Create(nullptr);
    static_cast<Factory*>(registry)->Init();
    static_cast<Factory*>(registry)->DeInit();
    EXPECT_EQ(TestSupport::PrintedToStderr([&] { EXPECT_TRUE(Factory::Destroy(registry)); }), "");
    EXPECT_FALSE(Factory::Destroy(registry));
}

TEST_F(GraphFactoryTest, KeepsTheRootItIsGiven)
{
    EXPECT_EQ(mFactory->GetRoot(), nullptr);
    auto* root = reinterpret_cast<IRoot*>(0x100);
    EXPECT_TRUE(mFactory->SetRoot(root));
    EXPECT_EQ(mFactory->GetRoot(), root);
    EXPECT_TRUE(mFactory->SetRoot(nullptr));
    EXPECT_EQ(mFactory->GetRoot(), nullptr);
}
} // namespace
} // namespace Vesk::Graph
