#include "platform/mfc/array.h"
#include "platform/mfc/list.h"
#include "platform/mfc/map.h"

#include <gtest/gtest.h>

TEST(CArray, GrowInsertRemove)
{
    CUIntArray a;
    a.SetAtGrow(3, 7); // fills 0..2 with zero
    EXPECT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[0], 0u);
    a.InsertAt(1, 5, 2);
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a[2], 5u);
    a.RemoveAt(0, 3);
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[2], 7u);
    a.RemoveAt(2, 5); // out of range: ignored
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a.GetUpperBound(), 2);
}

TEST(CList, PositionsWalkAndSurviveOtherRemovals)
{
    CStringList list;
    POSITION b = list.AddTail("b");
    list.AddHead("a");
    list.InsertAfter(b, "c");
    list.InsertBefore(b, "ab");
    std::string joined;
    for (POSITION p = list.GetHeadPosition(); p;)
    {
        joined += list.GetNext(p).Str();
    }
    EXPECT_EQ(joined, "aabbc");
    list.RemoveAt(list.Find("ab"));
    EXPECT_EQ(list.GetAt(b), "b");
    EXPECT_EQ(list.GetAt(list.FindIndex(2)), "c");
    EXPECT_EQ(list.FindIndex(3), nullptr);
    EXPECT_EQ(list.RemoveTail(), "c");
    EXPECT_EQ(list.RemoveHead(), "a");
    EXPECT_EQ(list.GetCount(), 1);
    joined.clear();
    for (POSITION p = list.GetTailPosition(); p;)
    {
        joined += list.GetPrev(p).Str();
    }
    EXPECT_EQ(joined, "b");
}

TEST(CTypedPtrList, CastsElements)
{
    struct Item : CObject
    {
        int value = 3;
    };
    Item item;
    CTypedPtrList<CObList, Item*> list;
    list.AddTail(&item);
    POSITION p = list.GetHeadPosition();
    EXPECT_EQ(list.GetNext(p)->value, 3);
}

TEST(CMap, LookupRemoveAndWalkInInsertionOrder)
{
    CMapStringToString map;
    map.SetAt("one", "1");
    map["two"] = "2";
    map.SetAt("one", "uno");
    CString v;
    EXPECT_TRUE(map.Lookup("one", v));
    EXPECT_EQ(v, "uno");
    EXPECT_FALSE(map.Lookup("three", v));
    std::string walk;
    CString key;
    for (POSITION p = map.GetStartPosition(); p;)
    {
        map.GetNextAssoc(p, key, v);
        walk += key.Str() + "=" + v.Str() + ";";
    }
    EXPECT_EQ(walk, "one=uno;two=2;");
    EXPECT_TRUE(map.RemoveKey("one"));
    EXPECT_FALSE(map.RemoveKey("one"));
    EXPECT_EQ(map.GetCount(), 1);
}
