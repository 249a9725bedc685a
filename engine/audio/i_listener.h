// Vesk::Audio::IListener: the ear that the playables of a frame are heard from: its volume, distance model and
// world transform. The renderer activates it before the playables submitted under it.
#pragma once

#include "engine/audio/i_object.h"
#include "engine/base/enums.h"
#include "engine/base/interface_access.h"

namespace Vesk::Audio
{
class IView;

class IListener
{
public:
    VESK_DECLARE_INTERFACE_ACCESS(IObject, Object);
    // Makes this listener the device's listener for the playables that follow.
    virtual Bool Activate() = 0;
    virtual Bool Deactivate() = 0;
    virtual Bool SetVolume(Float volume) = 0;
    virtual Float GetVolume() const = 0;
    virtual Bool SetMaxDistance(Float distance) = 0;
    virtual Float GetMaxDistance() const = 0;
    virtual Bool SetDistanceModel(IEnums::DistanceModel model) = 0;
    virtual IEnums::DistanceModel GetDistanceModel() const = 0;
    // Stores the world transform and its inverse. The inverse assumes mutually orthogonal axes (rotation with a
    // scale per axis); a zero-length axis gives a non-finite inverse.
    virtual Bool SetTransform(const Matrix& transform) = 0;
    virtual const Matrix& GetTransform() const = 0;
    virtual const Matrix& GetInverseTransform() const = 0;
    // Whether the back end makes the listener heard.
    virtual Bool IsSupported() const = 0;
    // The view the listener belongs to; not owned, may be null.
    virtual Bool SetView(IView* view) = 0;
    virtual IView* GetView() const = 0;
    virtual ~IListener() = default;
};
} // namespace Vesk::Audio
