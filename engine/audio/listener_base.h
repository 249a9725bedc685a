// Vesk::Audio::ListenerBase: the listener's settings as both back ends keep them (view, transform and its inverse,
// volume, maximum distance, distance model) with the defaults of every listener. A back end adds Activate and
// IsSupported.
#pragma once

#include "engine/audio/i_listener.h"
#include "engine/audio/object.h"

namespace Vesk::Audio
{
class ListenerBase : public ObjectKind<IListener>
{
public:
    using ObjectKind::ObjectKind;

    Bool Deactivate() override { return true; }
    Bool SetVolume(Float volume) override;
    Float GetVolume() const override { return mVolume; }
    Bool SetMaxDistance(Float distance) override;
    Float GetMaxDistance() const override { return mMaxDistance; }
    Bool SetDistanceModel(IEnums::DistanceModel model) override;
    IEnums::DistanceModel GetDistanceModel() const override { return mDistanceModel; }
    Bool SetTransform(const Matrix& transform) override;
    const Matrix& GetTransform() const override { return mTransform; }
    const Matrix& GetInverseTransform() const override { return mInverseTransform; }
    Bool SetView(IView* view) override;
    IView* GetView() const override { return mView; }

private:
    IView* mView = nullptr;
    Matrix mTransform;
    Matrix mInverseTransform;
    Float mVolume = 1.0f;
    Float mMaxDistance = 1.0e37f;
    IEnums::DistanceModel mDistanceModel = IEnums::DistanceModel::INVERSE_CLAMPED;
};
} // namespace Vesk::Audio
