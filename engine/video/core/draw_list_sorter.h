// Vesk::Video::Frame::DrawListSorter: puts a light stage's draw list into the solid or the transparent order.
//
// Both orders compare up to eleven fields of two items, one of them through a virtual call (the drawable's
// signature) and two by walking a set's entries, so comparing items was most of a frame's cost. The sorter reads
// each item once instead: every field becomes its rank among that field's values in the list (pointers and sets)
// or its distance from the field's smallest value (numbers), and the ranks are packed into one 64-bit key, the
// first field of the order in the highest bits. Comparing two keys as integers then gives the order of their
// items. When a list's fields need more than 64 bits, the key keeps the leading ones and items with equal keys are
// compared field by field, so the order is always exactly that of SolidBefore and TransparentBefore.
//
// The scratch space grows to the longest list and is kept: once it has, sorting allocates nothing.
#pragma once

#include "engine/base/array.h"
#include "engine/base/non_copyable.h"

#include <memory>

namespace Vesk::Video::Frame
{
struct ItemState;

// The two orders, field by field, ascending by the first field that differs. Solid: sort order, program, texture
// set, light set, material, constants, the drawable's signature, vertices, sequence number. Transparent: sort
// order, depth, order, then the solid order from the program on. A set: the same set (or none twice) is equal, none
// comes first, then the smaller count, then the entries from unit 0 up.
Bool SolidBefore(const ItemState* a, const ItemState* b);
Bool TransparentBefore(const ItemState* a, const ItemState* b);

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
