// The graph factory of a started engine holds every built-in scene-graph class: each creatable class makes an object
// of its own class through its record's create function, and the classes without one are exactly the abstract
// ones of the class tree.
#include "engine/core/graph_service_tracker.h"
#include "engine/core/i_graph_factory.h"
#include "engine/graph/i_controller.h"
#include "engine/graph/i_node.h"
#include "engine/host/tests/engine_fixture.h"
#include "engine/reflection/graph_class_tree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::Core::Testing;

namespace
{
class GraphClassRegistryTest : public EngineFixture
{
};

TEST_F(GraphClassRegistryTest, EveryCreatableClassCreatesAnObjectOfItsOwnClassAndOnlyTheAbstractOnesCannot)
{
    ASSERT_TRUE(InitEngine());
    const Graph::IFactory* factory = mEngine->GetAsyncInitTracker()->GetGraphFactory();
    ASSERT_NE(factory, nullptr);

    std::set<std::string> abstract;
    // The outline texture's record is not registered; the text geometry creates its textures through it.
    std::vector<const Graph::NodeClassInfo*> nodeRecords{
        Graph::ClassTree::GetNodeClassInfo(Graph::ClassId::TextGeometryOutlineTexture)};
    for (UInt32 i = 0; i < Graph::kNumberOfNodeClasses; ++i)
    {
        nodeRecords.push_back(Graph::ClassTree::GetRegisteredNodeClassInfo(i));
        ASSERT_NE(nodeRecords.back(), nullptr);
        EXPECT_GE(factory->GetNodeClassIndex(*nodeRecords.back()), 0) << "the engine's factory holds every class";
    }
    for (const Graph::NodeClassInfo* record : nodeRecords)
    {
        ASSERT_NE(record, nullptr);
        const std::string name = record->GetClassName().Begin();
        SCOPED_TRACE(name);
        if (record->GetCreateFunction() == nullptr)
        {
            abstract.insert(name);
            continue;
        }
        Graph::INode* node = record->GetCreateFunction()(factory);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(&node->GetClassInfo(), record);
        EXPECT_TRUE(factory->DestroyGraph(node));
    }

    // Controllers are created for the node that will own them.
    Graph::INode* owner = factory->CreateNode(String("Transform"));
    ASSERT_NE(owner, nullptr);
    for (UInt32 i = 0; i < Graph::kNumberOfControllerClasses; ++i)
    {
        const Graph::ControllerClassInfo* record = Graph::ClassTree::GetRegisteredControllerClassInfo(i);
        ASSERT_NE(record, nullptr);
        const std::string name = record->GetClassName().Begin();
        SCOPED_TRACE(name);
        EXPECT_GE(factory->GetControllerClassIndex(*record), 0) << "the engine's factory holds every class";
        if (record->GetCreateFunction() == nullptr)
        {
            abstract.insert(name);
            continue;
        }
        Graph::IController* controller = record->GetCreateFunction()(factory, owner);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(&controller->GetClassInfo(), record);
        EXPECT_TRUE(factory->DestroyController(controller));
    }
    EXPECT_TRUE(factory->DestroyGraph(owner));

    std::set<std::string> expected;
    for (const char* name :
         {"Collider", "ConstantBufferParameter", "ConstantBufferParameterGroup", "ConstantBufferParameters",
          "Controller", "Culler", "Joint", "LinkController", "NodeLinkController", "Parameters", "Program", "Texture",
          "TimeController", "UniformTimeController", "VariableController"})
    {
        expected.insert(std::string("Vesk::Graph::") + name);
    }
    EXPECT_EQ(abstract, expected);
}
} // namespace
