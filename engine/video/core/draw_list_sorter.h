// Vesk::Video::Frame::DrawListSorter: puts a light stage's draw list into the solid or the transparent order.
//
// Both orders compare up to eleven fields of two items, ascending by the first field that differs. Solid: sort
// order, program, texture set, light set, material, constants, the drawable's signature, vertices, sequence number.
// Transparent: sort order, depth, order, then the solid order from the program on. Numbers compare as numbers.
// Objects and sets compare by the first item that carries them: the one with the smaller sequence number comes
// first, so that items of one program, material, ... stay together, and a scene pushed in the same order is drawn in
// the same order whatever addresses its objects got (with blending, the same picture in every run and on every back
// end). Sets are equal when they hold the same entries; none comes first, then fewer units before more.
//
// Comparing items field by field was most of a frame's cost (one field through a virtual call, the drawable's
// signature, and two by walking a set's entries), so the sorter reads each item once instead: every field becomes
// its rank among that field's values in the list (objects and sets) or its distance from the field's smallest value
// (numbers), and the ranks are packed into one 64-bit key, the first field of the order in the highest bits.
// Comparing two keys as integers then gives the order of their items. When a list's fields need more than 64 bits,
// the key keeps the leading ones and items with equal keys are compared by all their ranks.
//
// The scratch space grows to the longest list and is kept: once it has, sorting allocates nothing.
#pragma once

#include "engine/base/array.h"
#include "engine/base/non_copyable.h"

#include <memory>

namespace Vesk::Video::Frame
{
struct ItemState;

class DrawListSorter : public NonCopyable
{
public:
    DrawListSorter();
    ~DrawListSorter();

    void SortSolid(Array<ItemState*>& items);
    void SortTransparent(Array<ItemState*>& items);

    // Whether the keys of the last list held every field whole, so that no two items were compared field by field.
    Bool WereLastKeysComplete() const;

private:
    struct Scratch;
    std::unique_ptr<Scratch> mScratch;
};
} // namespace Vesk::Video::Frame
