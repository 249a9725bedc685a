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
    mInverseTransform = GetOrthogonalInverse(transform);
    return true;
}

Bool ListenerBase::SetView(IView* view)
{
    mView = view;
    return true;
}

Matrix ListenerBase::GetOrthogonalInverse(const Matrix& transform)
{
    Matrix inverse;
    for (UInt32 i = 0; i < 3; ++i)
    {
        const Float cx = transform.Get(0, i);
        const Float cy = transform.Get(1, i);
        const Float cz = transform.Get(2, i);
        const Float scale = 1.0f / (cx * cx + cy * cy + cz * cz);
        inverse.Set(i, 0, cx * scale);
        inverse.Set(i, 1, cy * scale);
        inverse.Set(i, 2, cz * scale);
        const Float dot = cx * transform.Get(0, 3) + cy * transform.Get(1, 3) + cz * transform.Get(2, 3);
        inverse.Set(i, 3, -dot * scale);
        inverse.Set(3, i, 0.0f);
    }
    inverse.Set(3, 3, 1.0f);
    inverse.SetFlags(transform.GetFlags());
    return inverse;
}
} // namespace Vesk::Audio
