// The class-name registry with explicit names and items its owner changes: entries per name form, the first
// registered keeping its short names, removal of exactly one item's entries, and taking an item back by name.
#include "engine/core/class_name_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Vesk;

namespace
{
struct Item
{
    int value = 0;
};

std::vector<std::string> Names(const Core::ClassNameRegistry<Item>& registry)
{
    std::vector<std::string> names;
    for (UInt32 i = 0; i < registry.GetCount(); ++i)
    {
        names.emplace_back(registry.GetName(i).Begin(), static_cast<size_t>(registry.GetName(i).GetLength()));
    }
    return names;
}
} // namespace

TEST(ClassNameRegistry, ExplicitNamesEnterEveryFormAndTheFirstKeepsTheShortOnes)
{
    Core::ClassNameRegistry<Item> registry;
    Item builtIn;
    Item custom;
    Item bare;
    EXPECT_TRUE(registry.Register(String("Vesk::Graph::Transform"), builtIn));
    EXPECT_TRUE(registry.Register(String("Custom::Transform"), custom));
    EXPECT_FALSE(registry.Register(String("Custom::Transform"), bare)) << "a full name twice";
    EXPECT_FALSE(registry.Register(String("Transform"), bare)) << "a full name that is already a shorter form";
    EXPECT_FALSE(registry.Register(String(), bare));
    EXPECT_EQ(Names(registry), (std::vector<std::string>{"Vesk::Graph::Transform", "Graph::Transform", "Transform",
                                                         "Custom::Transform", "Transform"}));
    EXPECT_EQ(registry.Find(String("Transform")), &builtIn);
    EXPECT_EQ(registry.Find(String("Custom::Transform")), &custom);
    EXPECT_EQ(registry.Find(String("Graph")), nullptr);

    // The registry hands out the items as its owner gave them, changeable.
    registry.Find(String("Custom::Transform"))->value = 7;
    EXPECT_EQ(custom.value, 7);

    std::vector<Item*> visited;
    registry.ForEachItem([&](Item* item) { visited.push_back(item); });
    EXPECT_EQ(visited, (std::vector<Item*>{&builtIn, &custom}));
}

TEST(ClassNameRegistry, TakingByFullNameRemovesThatItemUnderEveryForm)
{
    Core::ClassNameRegistry<Item> registry;
    Item builtIn;
    Item custom;
    registry.Register(String("Vesk::Graph::Transform"), builtIn);
    registry.Register(String("Custom::Transform"), custom);

    EXPECT_EQ(registry.Take(String("Custom::Transform")), &custom);
    EXPECT_EQ(Names(registry), (std::vector<std::string>{"Vesk::Graph::Transform", "Graph::Transform", "Transform"}));
    EXPECT_EQ(registry.Take(String("Custom::Transform")), nullptr);

    EXPECT_EQ(registry.Take(String("Vesk::Graph::Transform")), &builtIn);
    EXPECT_EQ(registry.GetCount(), 0u);
}

TEST(ClassNameRegistry, TakingByAShorterFormChangesNothing)
{
    // Taking the item out under a short form only would leave its longer forms pointing to an item the caller
    // deletes next.
    Core::ClassNameRegistry<Item> registry;
    Item builtIn;
    Item bare;
    registry.Register(String("Vesk::Graph::Transform"), builtIn);
    registry.Register(String("Node"), bare);
    for (const char* shortForm : {"Graph::Transform", "Transform"})
    {
        EXPECT_EQ(registry.Take(String(shortForm)), nullptr) << shortForm;
        EXPECT_EQ(registry.GetCount(), 4u) << shortForm;
        EXPECT_EQ(registry.Find(String("Vesk::Graph::Transform")), &builtIn) << shortForm;
    }
    EXPECT_EQ(registry.Take(String("Node")), &bare) << "a full name without scope is its only form";
    EXPECT_EQ(registry.GetCount(), 3u);
}

TEST(ClassNameRegistry, UnregisteringRemovesOnlyTheGivenItemsEntries)
{
    // The same full name twice (RegisterAlso): each removal takes one item's entries and keeps the other's order.
    Core::ClassNameRegistry<Item> registry;
    Item first;
    Item second;
    EXPECT_TRUE(registry.RegisterAlso(String("Vesk::Resource::Kind"), first));
    EXPECT_TRUE(registry.RegisterAlso(String("Vesk::Resource::Kind"), second));
    EXPECT_EQ(registry.GetCount(), 6u);

    EXPECT_TRUE(registry.Unregister(String("Vesk::Resource::Kind"), first));
    EXPECT_EQ(registry.GetCount(), 3u);
    for (UInt32 i = 0; i < registry.GetCount(); ++i)
    {
        EXPECT_EQ(registry.GetRecord(i), &second) << i;
    }
    EXPECT_TRUE(registry.Unregister(String("Vesk::Resource::Kind"), first)) << "the name is still registered";
    EXPECT_EQ(registry.GetCount(), 3u);
    EXPECT_TRUE(registry.Unregister(String("Vesk::Resource::Kind"), second));
    EXPECT_FALSE(registry.Unregister(String("Vesk::Resource::Kind"), second));
    EXPECT_EQ(registry.GetRecord(0), nullptr);
}
