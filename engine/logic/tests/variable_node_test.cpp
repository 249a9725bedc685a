// The variable node: constants and variables wired from descriptions, the first value computed at initialisation,
// the wiring and operation checks with their messages, values written from outside with and without auto-reset,
// and data flowing between variables in the logic passes.
#include "engine/logic/tests/logic_test_support.h"
#include "engine/logic/variable.h"
#include "testing/captured_output.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vesk::Testing
{
namespace
{
using Graph::Variable;
using Graph::Testing::Describe;
using Graph::Testing::WithId;

using Attributes = std::vector<const Char*>;

class VariableNodeTest : public TickedSceneTest
{
protected:
    // A scene of variables, one attribute list each, under one namespace.
    static Bool Build(Graph::Testing::DescribedScene& scene, const std::vector<Attributes>& variables)
    {
        auto space = Describe("Namespace", {"id", "n"});
        for (const Attributes& variable : variables)
        {
            space->Add(Describe("Variable", variable));
        }
        return scene.Build(std::move(space));
    }
};

TEST_F(VariableNodeTest, TheFirstValueComesFromInitialisation)
{
    struct Case
    {
        const char* what;
        std::vector<const Char*> attributes;
        Float expected; // read as the output type (SINT32 and BOOL compared as numbers)
    };
    const Case cases[] = {
        {"SINT32 sum of three constants", {"type", "SINT32", "operation", "ADD", "inputConstants", "2,3,4"}, 9.0f},
        {"SINT32 reverse difference",
         {"type", "SINT32", "operation", "SUBTRACT_REVERSE", "inputConstants", "10,3,2"},
         -11.0f},
        {"MAP between breakpoints",
         {"operation", "MAP", "inputConstants", "1.5,1,2,3", "outputConstants", "0,10,20,40"},
         15.0f},
        {"MAP below the first breakpoint extends the first segment",
         {"operation", "MAP", "inputConstants", "0.5,1,2,3", "outputConstants", "0,10,20,40"},
         5.0f},
        {"MAP_CLAMPED below",
         {"operation", "MAP_CLAMPED", "inputConstants", "0.5,1,2,3", "outputConstants", "0,10,20,40"},
         10.0f},
        {"MAP above extends the last segment",
         {"operation", "MAP", "inputConstants", "5,1,2,3", "outputConstants", "0,10,20,40"},
         80.0f},
        {"MAP_CLAMPED above",
         {"operation", "MAP_CLAMPED", "inputConstants", "5,1,2,3", "outputConstants", "0,10,20,40"},
         40.0f},
        {"REAL comparison into BOOL",
         {"inputType", "REAL", "outputType", "BOOL", "operation", "LESS", "inputConstants", "1,2"},
         1.0f},
        {"indexed constants", {"operation", "SUBTRACT", "inputConstant.1", "2", "inputConstant", "7"}, 5.0f},
        {"BOOL XOR folded", {"type", "BOOL", "operation", "XOR", "inputConstants", "true,true,true"}, 1.0f},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Graph::Testing::DescribedScene scene(mEnvironment);
                                 const std::vector<const Char*> attributes = WithId("v", c.attributes);
                                 ASSERT_TRUE(Build(scene, {attributes}));
                                 ASSERT_TRUE(scene.Attach()) << testing::PrintToString(scene.mInitResults);
                                 const Variable* variable = scene.Get<Variable>("v");
                                 Float real = 0.0f;
                                 SInt32 integer = 0;
                                 Bool flag = false;
                                 if (variable->GetValue(real))
                                 {
                                     EXPECT_FLOAT_EQ(c.expected, real);
                                 }
                                 else if (variable->GetValue(integer))
                                 {
                                     EXPECT_EQ(static_cast<SInt32>(c.expected), integer);
                                 }
                                 else
                                 {
                                     ASSERT_TRUE(variable->GetValue(flag));
                                     EXPECT_EQ(c.expected != 0.0f, flag);
                                 }
                             });
}

TEST_F(VariableNodeTest, InitialisationReportsTheFirstFault)
{
    struct Case
    {
        const char* what;
        std::vector<Attributes> variables; // the last one is checked
        std::string message;
    };
    const Attributes real = {"id", "real", "inputConstant", "1"};
    const Attributes flag = {"id", "flag", "type", "BOOL", "inputConstant", "true"};
    const Case cases[] = {
        {"a comparison into REAL",
         {{"id", "v", "operation", "LESS", "inputConstants", "1,2"}},
         "Comparison operator 10 must have output type BOOL."},
        {"both variable and constant at input 0",
         {real, {"id", "v", "inputVariableIds", "real", "inputConstant", "2"}},
         "Cannot define both variable and constant for input 0."},
        {"INVERT of REAL",
         {{"id", "v", "operation", "INVERT", "inputConstant", "2"}},
         "Data type REAL not allowed for unary operator 17."},
        {"a constant that is no SINT32",
         {{"id", "v", "type", "SINT32", "inputConstant", "many"}},
         "Failed to convert input constant string 'many'"},
        {"an output constant that is no REAL",
         {{"id", "v", "operation", "MAP", "inputConstants", "0,1,2", "outputConstants", "0,x,1"}},
         "Failed to convert output constant string 'x'"},
        {"an input variable of another type",
         {flag, {"id", "v", "inputVariableId", "flag"}},
         "Output type 1 of input variable does not match data type for operation 1."},
        {"a gap in the constants", {{"id", "v", "inputConstant.1", "2"}}, "No constant defined for input 0."},
        {"no input at all", {{"id", "v"}}, "Unary operator 1 must have exactly one input."},
        {"a map with fewer outputs than inputs",
         {{"id", "v", "operation", "MAP", "inputConstants", "0,1,2", "outputConstants", "0,1"}},
         "Map operator 8 must have identical number of inputs and outputs."},
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 Graph::Testing::DescribedScene scene(mEnvironment);
                                 ASSERT_TRUE(Build(scene, c.variables));
                                 EXPECT_FALSE(scene.Attach());
                                 const auto& results = scene.mInitResults;
                                 EXPECT_NE(std::find(results.begin(), results.end(), c.message), results.end())
                                     << testing::PrintToString(results);
                             });
}

TEST_F(VariableNodeTest, ValuesWrittenFromOutside)
{
    ASSERT_TRUE(Build(mScene, {{"id", "sum", "operation", "ADD", "inputConstants", "1,2,3"},
                               {"id", "once", "autoReset", "true", "inputConstant", "1"}}));
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    Variable* sum = mScene.Get<Variable>("sum");
    Variable* once = mScene.Get<Variable>("once");
    Float value = 0.0f;

    // Writing input 0 keeps inputs 1 and 2; the value follows at the next evaluation only.
    ASSERT_TRUE(sum->SetInputValue(0, 10.0f));
    ASSERT_TRUE(sum->GetValue(value));
    EXPECT_EQ(6.0f, value);
    ASSERT_TRUE(Step());
    ASSERT_TRUE(sum->GetValue(value));
    EXPECT_EQ(15.0f, value);
    ASSERT_TRUE(sum->GetInputValue(2, value));
    EXPECT_EQ(3.0f, value);

    // With auto-reset a written value serves one evaluation, then the constant is back.
    ASSERT_TRUE(once->SetInputValue(0, 5.0f));
    ASSERT_TRUE(Step());
    ASSERT_TRUE(once->GetValue(value));
    EXPECT_EQ(5.0f, value);
    ASSERT_TRUE(Step());
    ASSERT_TRUE(once->GetValue(value));
    EXPECT_EQ(1.0f, value);
    ASSERT_TRUE(Step());
    ASSERT_TRUE(once->GetValue(value));
    EXPECT_EQ(1.0f, value);

    // Refusals: another type, an index that would wrap, settings once initialised.
    Bool flag = false;
    SInt32 integer = 0;
    EXPECT_FALSE(sum->GetValue(flag));
    EXPECT_FALSE(sum->GetValue(integer));
    EXPECT_FALSE(sum->SetInputValue(0, 3));
    EXPECT_FALSE(sum->SetInputValue(0, true));
    EXPECT_FALSE(sum->SetInputValue(0xFFFFFFFFu, 1.0f));
    EXPECT_FALSE(sum->SetInputValue(1, String("one")));
    EXPECT_TRUE(sum->SetInputValue(1, String("2.5")));
    EXPECT_FALSE(sum->GetInputValue(7, value)) << "beyond the list";
    EXPECT_FALSE(sum->SetOperation(IEnums::AluOperation::MULTIPLY));
    EXPECT_FALSE(sum->SetInputType(IEnums::VariableType::SINT32));
    EXPECT_FALSE(sum->SetOutputType(IEnums::VariableType::SINT32));
    EXPECT_TRUE(sum->SetAutoResetEnabled(true));
}

TEST_F(VariableNodeTest, VariablesFeedEachOtherInTraversalOrder)
{
    // "late" reads "source" after it in the traversal, "early" before it.
    ASSERT_TRUE(Build(
        mScene, {{"id", "source", "inputConstant", "1"},
                 {"id", "late", "operation", "MULTIPLY", "inputVariableIds", "source", "inputConstant.1", "10"}}));
    ASSERT_TRUE(mScene.Attach()) << testing::PrintToString(mScene.mInitResults);
    auto* source = mScene.Get<Variable>("source");
    auto* late = mScene.Get<Variable>("late");
    Float value = 0.0f;
    ASSERT_TRUE(late->GetValue(value));
    EXPECT_EQ(10.0f, value);
    ASSERT_TRUE(source->SetInputValue(0, 2.0f));
    ASSERT_TRUE(Step());
    ASSERT_TRUE(late->GetValue(value));
    EXPECT_EQ(20.0f, value) << "the source was evaluated before it in the same pass";
}

TEST_F(VariableNodeTest, AnOperationOutsideTheTable)
{
    // A description's unknown name fails the node's build with the conversion message.
    Graph::Testing::DescribedScene described(mEnvironment);
    const std::string printed = TestSupport::PrintedToStderr(
        [&] {
            EXPECT_FALSE(Build(described, {{"id", "v", "operation", "SQUARE", "inputConstant", "2"}}));
        });
    EXPECT_NE(printed.find("Failed to get enum value for name 'SQUARE'"), std::string::npos) << printed;

    // Set by code, the fallback value is refused at initialisation.
    ASSERT_TRUE(mScene.Build(Describe("Namespace", {"id", "n"})));
    auto* variable = mScene.Add<Variable>("n", "v");
    ASSERT_TRUE(variable->SetOperation(static_cast<IEnums::AluOperation>(21)));
    ASSERT_TRUE(variable->SetInputValue(0, 1.0f));
    EXPECT_FALSE(mScene.Attach());
    EXPECT_EQ(mScene.mInitResults, (std::vector<std::string>{"Unsupported operation 21."}))
        << testing::PrintToString(mScene.mInitResults);
}
} // namespace
} // namespace Vesk::Testing
