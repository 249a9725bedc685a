// The draw-list sorter against the two orders it stands for, written out field by field here: random lists, sorted
// by both, must come out the same, whether the keys hold every field or only the leading ones, and whatever order
// the list came in.

#include "engine/video/core/draw_list_sorter.h"

#include "engine/video/core/frame_context.h"
#include "engine/video/i_drawable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace Vesk::Video::Frame
{
namespace
{
class SignedDrawable final : public IDrawable
{
public:
    explicit SignedDrawable(UInt32 signature) : mSignature(signature) {}
    IObject* GetObjectInterface() override { return nullptr; }
    const IObject* GetObjectInterface() const override { return nullptr; }
    Bool Draw() override { return true; }
    Bool IsBatchable() const override { return false; }
    Bool HasItems() const override { return true; }
    UInt32 GetNumberOfBones() const override { return 0; }
    UInt32 GetSignatureId() const override { return mSignature; }

private:
    UInt32 mSignature;
};

// Addresses that stand for objects the sorter only compares, never calls.
template <class T> T* Stand(UInt32 index)
{
    static char addresses[8192];
    return reinterpret_cast<T*>(&addresses[index % sizeof(addresses)]);
}

UInt32 SignatureOf(const ItemState* item)
{
    return item->mDrawable == nullptr ? 0 : item->mDrawable->GetSignatureId();
}

template <class T> int Compare(T first, T second)
{
    return first < second ? -1 : (second < first ? 1 : 0);
}

// The solid and the transparent order of one list: numbers as numbers; objects and sets by the smallest sequence
// number of the items that carry them, sets after none and by their count first.
class ReferenceOrder
{
public:
    explicit ReferenceOrder(const Array<ItemState*>& list)
    {
        for (const ItemState* item : list)
        {
            const SInt32 sequence = item->mSequenceNumber;
            Note(mObjects, {Field::Program, item->mProgram}, sequence);
            Note(mObjects, {Field::Material, item->mMaterial}, sequence);
            Note(mObjects, {Field::Constants, item->mConstants}, sequence);
            Note(mObjects, {Field::Vertices, item->mVertices}, sequence);
            Note(mSets, {Field::Textures, Content(item->mTextureSet)}, sequence);
            Note(mSets, {Field::Lights, Content(item->mLightSet)}, sequence);
        }
    }

    bool Solid(const ItemState* a, const ItemState* b) const
    {
        if (const int order = Compare(a->mSortOrder, b->mSortOrder))
        {
            return order < 0;
        }
        return CompareState(a, b) < 0;
    }

    bool Transparent(const ItemState* a, const ItemState* b) const
    {
        for (const int order :
             {Compare(a->mSortOrder, b->mSortOrder), Compare(a->mDepth, b->mDepth), Compare(a->mOrder, b->mOrder)})
        {
            if (order != 0)
            {
                return order < 0;
            }
        }
        return CompareState(a, b) < 0;
    }

private:
    // Each field ranks its own values: two fields may hold the same address.
    enum class Field
    {
        Program,
        Textures,
        Lights,
        Material,
        Constants,
        Vertices
    };
    using SetContent = std::vector<std::uintptr_t>;

    template <class Key> static void Note(std::map<Key, SInt32>& firsts, const Key& key, SInt32 sequence)
    {
        const auto [at, added] = firsts.emplace(key, sequence);
        at->second = added ? sequence : std::min(at->second, sequence);
    }

    // The group (0 for none, else the count + 1), then the entries.
    template <class Set> static SetContent Content(const Set* set)
    {
        if (set == nullptr)
        {
            return {0};
        }
        SetContent content{set->mCount + 1};
        for (UInt32 i = 0; i < set->mCount; ++i)
        {
            content.push_back(reinterpret_cast<std::uintptr_t>(set->mEntries[i]));
        }
        return content;
    }

    int CompareObjects(Field field, const void* first, const void* second) const
    {
        return Compare(mObjects.at({field, first}), mObjects.at({field, second}));
    }

    template <class Set> int CompareSets(Field field, const Set* first, const Set* second) const
    {
        const SetContent firstContent = Content(first);
        const SetContent secondContent = Content(second);
        if (const int group = Compare(firstContent[0], secondContent[0]))
        {
            return group;
        }
        return Compare(mSets.at({field, firstContent}), mSets.at({field, secondContent}));
    }

    int CompareState(const ItemState* a, const ItemState* b) const
    {
        for (const int order :
             {CompareObjects(Field::Program, a->mProgram, b->mProgram),
              CompareSets(Field::Textures, a->mTextureSet, b->mTextureSet),
              CompareSets(Field::Lights, a->mLightSet, b->mLightSet),
              CompareObjects(Field::Material, a->mMaterial, b->mMaterial),
              CompareObjects(Field::Constants, a->mConstants, b->mConstants), Compare(SignatureOf(a), SignatureOf(b)),
              CompareObjects(Field::Vertices, a->mVertices, b->mVertices),
              Compare(a->mSequenceNumber, b->mSequenceNumber)})
        {
            if (order != 0)
            {
                return order;
            }
        }
        return 0;
    }

    std::map<std::pair<Field, const void*>, SInt32> mObjects;
    std::map<std::pair<Field, SetContent>, SInt32> mSets;
};

struct Case
{
    const char* what;
    Bool transparent;
    UInt32 items;
    // Distinct programs, materials, constants, vertices, drawables and set contents to choose from.
    UInt32 distinct;
    // Sort orders and orders lie in -spread .. spread; sequence numbers are a shuffle of 0, step, 2 step, ...
    SInt32 spread;
    SInt32 step;
    // Depths from this many values (with 0 and -0 among them), or all different when 0.
    UInt32 depths;
};

// A failing case names itself (the default printer would dump the structure's bytes, padding included).
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.what;
}

class DrawListSorterTest : public ::testing::TestWithParam<Case>
{
protected:
    // A list of the case's items; sets are copies of shared contents, as frame building makes them.
    void Build(const Case& c)
    {
        std::mt19937 random(c.items * 31 + c.distinct);
        const auto pick = [&](UInt32 count) { return static_cast<UInt32>(random() % count); };
        for (UInt32 i = 0; i < c.distinct; ++i)
        {
            mDrawables.emplace_back(1 + pick(c.distinct));
            TextureSet textures;
            textures.mCount = pick(3);
            for (UInt32 unit = 0; unit < textures.mCount; ++unit)
            {
                textures.mEntries[unit] = Stand<ITexture>(pick(4));
            }
            mTextureContents.push_back(textures);
            LightSet lights;
            lights.mCount = 1 + pick(2);
            lights.mEntries[0] = Stand<ILight>(pick(3));
            mLightContents.push_back(lights);
        }
        std::vector<SInt32> sequences(c.items);
        for (UInt32 i = 0; i < c.items; ++i)
        {
            sequences[i] = static_cast<SInt32>(static_cast<SInt64>(i) * c.step - (c.step > 1 ? 0x7FFFFFFF : 0));
        }
        std::shuffle(sequences.begin(), sequences.end(), random);
        const Float depthValues[] = {-0.0f, 0.0f, -2.5f, 1.0f, -1e9f, 3.0e-8f, 7.0f, -7.0f};
        const auto spread = [&]
        { return static_cast<SInt32>(static_cast<SInt64>(pick(2 * static_cast<UInt32>(c.spread) + 1)) - c.spread); };
        for (UInt32 i = 0; i < c.items; ++i)
        {
            ItemState& item = mItems.emplace_back();
            item.mSequenceNumber = sequences[i];
            item.mSortOrder = spread();
            item.mOrder = spread();
            item.mDepth = c.depths == 0 ? static_cast<Float>(random()) / 1000.0f - 1e6f
                                        : depthValues[pick(std::min<UInt32>(c.depths, 8))];
            item.mProgram = pick(4) == 0 ? nullptr : Stand<IProgram>(pick(c.distinct));
            item.mMaterial = Stand<IMaterial>(1000 + pick(c.distinct));
            item.mConstants = Stand<IConstants>(2000 + pick(c.distinct));
            item.mVertices = Stand<IVertices>(3000 + pick(c.distinct));
            item.mDrawable = pick(8) == 0 ? nullptr : &mDrawables[pick(c.distinct)];
            item.mTextureSet = pick(5) == 0 ? nullptr : Copy(mTextureSets, mTextureContents[pick(c.distinct)]);
            item.mLightSet = pick(2) == 0 ? nullptr : Copy(mLightSets, mLightContents[pick(c.distinct)]);
        }
        for (ItemState& item : mItems)
        {
            mList.Add(&item);
        }
    }

    template <class Set> static const Set* Copy(std::deque<Set>& copies, const Set& content)
    {
        copies.push_back(content);
        return &copies.back();
    }

    std::deque<ItemState> mItems;
    std::deque<SignedDrawable> mDrawables;
    std::vector<TextureSet> mTextureContents;
    std::vector<LightSet> mLightContents;
    std::deque<TextureSet> mTextureSets;
    std::deque<LightSet> mLightSets;
    Array<ItemState*> mList;
};

TEST_P(DrawListSorterTest, SortsAsTheFieldByFieldOrder)
{
    const Case& c = GetParam();
    Build(c);
    std::vector<ItemState*> expected(mList.begin(), mList.end());
    const ReferenceOrder reference(mList);
    std::sort(expected.begin(), expected.end(),
              [&](const ItemState* a, const ItemState* b)
              { return c.transparent ? reference.Transparent(a, b) : reference.Solid(a, b); });

    DrawListSorter sorter;
    // Twice, so that the second list runs on the scratch space the first one left.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        std::shuffle(mList.begin(), mList.end(), std::mt19937(round));
        c.transparent ? sorter.SortTransparent(mList) : sorter.SortSolid(mList);
        ASSERT_EQ(mList.GetCount(), static_cast<SInt32>(expected.size()));
        for (UInt32 i = 0; i < expected.size(); ++i)
        {
            ASSERT_EQ(mList[static_cast<SInt32>(i)], expected[i]) << "at " << i;
        }
    }
}

const Case kCases[] = {
    {"few values: the keys hold every field", false, 3000, 6, 3, 1, 4},
    {"transparent, depths shared, 0 next to -0", true, 3000, 6, 3, 1, 8},
    {"transparent, every depth its own", true, 2000, 6, 3, 1, 0},
    {"every pointer its own: the keys keep the leading fields", false, 4000, 4000, 100000, 1, 0},
    {"wide sort orders and sequence numbers: whole keys, no room for the index", false, 3000, 1, 0x7FFFFFFF, 0x1FFF, 1},
    {"transparent, every field wide", true, 4000, 3000, 0x7FFFFFFF, 0x7FFFF, 0},
    {"a short list", false, 200, 5, 2, 1, 1},
    {"two items", false, 2, 2, 1, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Lists, DrawListSorterTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info)
                         { return "case" + std::to_string(info.index); });

// The keys of a list of few values hold every field, so the sort compares only integers; one with every pointer
// distinct does not fit and compares equal keys field by field.
TEST(DrawListSorter, KeysAreWholeWhenTheFieldsFit)
{
    struct Row
    {
        const char* what;
        UInt32 distinct;
        Bool complete;
    };
    const Row rows[] = {{"few values", 4, true}, {"every value its own", 5000, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::deque<ItemState> items;
        Array<ItemState*> list;
        for (UInt32 i = 0; i < 5000; ++i)
        {
            ItemState& item = items.emplace_back();
            item.mSequenceNumber = static_cast<SInt32>(i);
            item.mProgram = Stand<IProgram>(i % row.distinct);
            item.mMaterial = Stand<IMaterial>(7 * i % row.distinct);
            item.mConstants = Stand<IConstants>(11 * i % row.distinct);
            item.mVertices = Stand<IVertices>(13 * i % row.distinct);
            item.mSortOrder = static_cast<SInt32>(17 * i % row.distinct) * 1000;
            list.Add(&item);
        }
        DrawListSorter sorter;
        sorter.SortSolid(list);
        EXPECT_EQ(sorter.WereLastKeysComplete(), row.complete);
        const ReferenceOrder reference(list);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                                   [&](const ItemState* a, const ItemState* b) { return reference.Solid(a, b); }));
    }
}
} // namespace
} // namespace Vesk::Video::Frame
