// Vesk::Graph::IListener: the audio listener whose place the sounds of the frame are heard from. While the passes
// are inside a listener node it occupies its listener slot, and the sound nodes below it are heard by its audio
// listener.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/interface_access.h"
#include "engine/graph/i_state_slot.h"

namespace Vesk::Audio
{
class IListener;
}

namespace Vesk::Graph
{
class INode;
class ISubject;
class IView;
template <class I> class IGenericNodeTarget;

class IListener : public IStateSlot
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(INode, Node);
    VESK_DECLARE_INTERFACE_ACCESS(ISubject, Subject);
    virtual IGenericNodeTarget<IView>* GetViewNodeTarget() = 0;
    virtual const IGenericNodeTarget<IView>* GetViewNodeTarget() const = 0;
    // The setters store without checks; the values reach the audio listener at the next finish-output pass, the
    // distance model only at Init.
    virtual Bool SetVolume(Float volume) = 0;
    virtual Float GetVolume() const = 0;
    virtual Bool SetMaxDistance(Float distance) = 0;
    virtual Float GetMaxDistance() const = 0;
    virtual Bool SetDistanceModel(IEnums::DistanceModel model) = 0;
    virtual IEnums::DistanceModel GetDistanceModel() const = 0;
    virtual UInt32 GetNumberOfListenerObjects() const = 0;
    // The audio listener (null outside Init..DeInit); the index is not looked at.
    virtual Audio::IListener* GetListenerObject(UInt32 index) const = 0;
};
} // namespace Vesk::Graph
