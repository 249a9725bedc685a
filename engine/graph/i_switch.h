// Vesk::Graph::IIndexed and ISwitch: a node that selects one of a range of indices, and the switch that shows
// exactly one of its children (or none) by selecting it.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Graph
{
class INode;

class IIndexed
{
public:
    // -1 selects none.
    virtual Bool SetIndex(SInt32 index) = 0;
    virtual SInt32 GetIndex() const = 0;
    virtual SInt32 GetFirstIndex() const = 0;
    virtual SInt32 GetNumberOfIndices() const = 0;
    virtual ~IIndexed() = default;
};

class ISwitch : public IIndexed
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // True when a child with the id was selected; an empty id selects none.
    virtual Bool SetSelectedChildId(const String& id) = 0;
    virtual INode* GetSelectedChild() const = 0;
    virtual Bool IsSelectedChildId(const String& id) const = 0;
    virtual Bool IsSelectedChildId(const Char* id) const = 0;
};
} // namespace Vesk::Graph
