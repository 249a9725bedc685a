// The logic state's own services: the debug text and the resource strings.
#include "engine/logic/tests/logic_test_support.h"

#include <gtest/gtest.h>

namespace Vesk::Testing
{
namespace
{
TEST(StateTest, DebugTextAndResourceStringsWithoutACollection)
{
    Logic::State state = MakeBareState();
    const Logic::IState* face = &state;
    EXPECT_EQ(face->GetResourceString(String("pkg:text")).GetLength(), 0);
    face->SetUserDebugMessage(String("fps "));
    face->AddUserDebugMessage(String("60"));
    EXPECT_EQ(face->GetUserDebugMessage(), String("fps 60"));
    face->SetUserDebugMessage(String("x"));
    EXPECT_EQ(face->GetUserDebugMessage(), String("x"));
    int marker = 0;
    state.SetAuxiliaryObject(&marker);
    EXPECT_EQ(face->GetAuxiliaryObject(), &marker);
    state.SetCurrentTickTime(2.5);
    EXPECT_EQ(face->GetCurrentTickTime(), 2.5);
    EXPECT_TRUE(state.Lock());
    EXPECT_TRUE(state.Lock());
    EXPECT_TRUE(state.Unlock());
    EXPECT_TRUE(state.Unlock());
    EXPECT_EQ(state.GetState(), face);
}
} // namespace
} // namespace Vesk::Testing
