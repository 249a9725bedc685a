#include "engine/audio/listener_base.h"

namespace Vesk::Audio
{
Bool ListenerBase::SetVolume(Float volume)
{
    mVolume = volume;
    return true;
}

Bool ListenerBase::SetMaxDistance(Float distance)
{
    mMaxDistance = distance;
    return true;
}

Bool ListenerBase::SetDistanceModel(IEnums::DistanceModel model)
{
    mDistanceModel = model;
    return true;
}

Bool ListenerBase::SetTransform(const Matrix& transform)
{
    mTransform = transform;
    mInverseTransform = transform.GetOrthogonalInverse();
    return true;
}

Bool ListenerBase::SetView(IView* view)
{
    mView = view;
    return true;
}

} // namespace Vesk::Audio
