#include "engine/reflection/graph_class_tree.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Vesk::Graph;

TEST(ClassTree, Smoke)
{
    EXPECT_EQ(ClassTree::GetNodeClassInfo(ClassId::Aligner)->GetClassName(), "Vesk::Graph::Aligner");
}
