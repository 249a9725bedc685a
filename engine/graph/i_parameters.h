// Vesk::Graph::IParameters: a set of shader parameters that geometry bound to its parameters slot (0 to 255) is
// drawn with. A parameters node makes itself the current parameters of its slot for the nodes below it; a parameters
// state node or a group node binds it elsewhere.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_state_slot.h"

namespace Vesk::Video
{
class IObject;
}

namespace Vesk::Graph
{
class INode;
template <class I> class IGenericNodeTarget;

class IParameters : public IStateSlot
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // The member nodes of a group node of several parameters; null for a single parameters node.
    virtual IGenericNodeTarget<IParameters>* GetParametersNodeTarget() = 0;
    virtual const IGenericNodeTarget<IParameters>* GetParametersNodeTarget() const = 0;
    virtual UInt32 GetNumberOfParametersSets() const = 0;
    virtual UInt32 GetNumberOfParametersObjects() const = 0;
    // A single parameters node answers its video parameters object for index 0 and null for any other index; the
    // selector is handed on by group nodes.
    virtual Video::IObject* GetParametersObject(UInt32 selector, UInt32 index) const = 0;
};
} // namespace Vesk::Graph
