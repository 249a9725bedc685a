// The interfaces of the state and state-copy nodes. A state node refers to one node of its kind (a camera, a
// light, a material ...) and makes it current at its slot or unit of the pass trackers' state; a state-copy node
// makes current at its slot or unit whatever the state holds at a source slot or unit of the same kind. Each
// interface continues IStateSlot or IStateUnit (the destination), whose setter refuses indices above the kind's
// maximum. The culler interfaces serve the audio and the video cullers alike; the texture interfaces, which have
// a slot and a unit, are written out below the table.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/graph/i_anchor.h"
#include "engine/graph/i_bone.h"
#include "engine/graph/i_camera.h"
#include "engine/graph/i_culler.h"
#include "engine/graph/i_island.h"
#include "engine/graph/i_light.h"
#include "engine/graph/i_listener.h"
#include "engine/graph/i_material.h"
#include "engine/graph/i_parameters.h"
#include "engine/graph/i_state_slot.h"
#include "engine/graph/i_surface.h"
#include "engine/graph/i_texture.h"
#include "engine/graph/i_timeline.h"
#include "engine/graph/node_target.h"

namespace Vesk::Graph
{
// X(name, target interface, index kind Slot or Unit, index type)
// clang-format off
#define VESK_GRAPH_STATE_INTERFACES(X) \
    X(Anchor, IAnchor, Slot, SInt32) \
    X(Culler, ICuller, Slot, SInt32) \
    X(Bone, IBone, Unit, UInt32) \
    X(Camera, ICamera, Slot, SInt32) \
    X(Island, IIsland, Slot, SInt32) \
    X(Light, ILight, Unit, UInt32) \
    X(Listener, IListener, Slot, SInt32) \
    X(Material, IMaterial, Slot, SInt32) \
    X(Parameters, IParameters, Slot, SInt32) \
    X(Surface, ISurface, Slot, SInt32) \
    X(Timeline, ITimeline, Unit, UInt32)

#define VESK_GRAPH_DECLARE_STATE_INTERFACE(Name, Target, Index, IndexType) \
    class I##Name##State : public IState##Index \
    { \
    public: \
        VESK_DECLARE_INTERFACE_ACCESS(INode, Node); \
        virtual IGenericNodeTarget<Target>* Get##Name##NodeTarget() = 0; \
        virtual const IGenericNodeTarget<Target>* Get##Name##NodeTarget() const = 0; \
    }; \
    class I##Name##StateCopy : public IState##Index \
    { \
    public: \
        VESK_DECLARE_INTERFACE_ACCESS(INode, Node); \
        virtual Bool SetSource##Index(IndexType index) = 0; \
        virtual IndexType GetSource##Index() const = 0; \
    };
VESK_GRAPH_STATE_INTERFACES(VESK_GRAPH_DECLARE_STATE_INTERFACE)
#undef VESK_GRAPH_DECLARE_STATE_INTERFACE
// clang-format on

class ITextureState : public IStateSlot, public IStateUnit
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual IGenericNodeTarget<ITexture>* GetTextureNodeTarget() = 0;
    virtual const IGenericNodeTarget<ITexture>* GetTextureNodeTarget() const = 0;
};

class ITextureStateCopy : public IStateSlot, public IStateUnit
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    virtual Bool SetSourceSlot(SInt32 slot) = 0;
    virtual SInt32 GetSourceSlot() const = 0;
    virtual Bool SetSourceUnit(UInt32 unit) = 0;
    virtual UInt32 GetSourceUnit() const = 0;
};

// The layer index of the input and output passes.
class ILayerState
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    // Any value is stored; the range is tested when the node is initialised.
    virtual Bool SetIndex(UInt32 index) = 0;
    virtual UInt32 GetIndex() const = 0;
    virtual ~ILayerState() = default;
};
} // namespace Vesk::Graph
