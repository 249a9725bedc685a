#include "engine/core/app_configuration.h"

#include "engine/base/relative_orientation.h"
#include "engine/core/i_app.h"

#include <utility>

namespace Vesk::Util
{
Bool AppConfiguration::RegisterApp(IApp* app)
{
    if (mApp != nullptr)
    {
        return false;
    }
    mApp = app;
    return true;
}

Bool AppConfiguration::UnregisterApp(IApp* app)
{
    if (app == nullptr || app != mApp)
    {
        return false;
    }
    mApp = nullptr;
    return true;
}

Bool AppConfiguration::IsUserConfigurationAvailable(const String& name) const
{
    return mApp != nullptr && mApp->IsUserConfigurationAvailable(name);
}

void AppConfiguration::SetScreenOrientation(IEnums::ScreenOrientation value)
{
    mScreenOrientation.Set(value, mChangeCount);
    UpdateDerivedOrientation();
    UpdateDisplayGroup();
}

void AppConfiguration::SetOrientationRotation(IEnums::Orientation value)
{
    mOrientationRotation.Set(value, mChangeCount);
    UpdateDerivedOrientation();
    UpdateOrientationSets();
    UpdateDisplayGroup();
}

void AppConfiguration::SetDisplaySize(UInt32 a, UInt32 b)
{
    mDisplaySize.Set({a, b}, mChangeCount);
    UpdateOrientationSets();
    UpdateDisplayGroup();
}

IEnums::ScreenOrientation AppConfiguration::GetOrientationSetAMember(Bool second) const
{
    return second ? mOrientationSetA.second.Get() : mOrientationSetA.first.Get();
}

Bool AppConfiguration::HasOrientationSetAChanged(UInt32& seenCount) const
{
    return mOrientationSetA.combined.HasChanged(seenCount);
}

IEnums::ScreenOrientation AppConfiguration::GetOrientationSetBMember(Bool second) const
{
    return second ? mOrientationSetB.second.Get() : mOrientationSetB.first.Get();
}

Bool AppConfiguration::HasOrientationSetBChanged(UInt32& seenCount) const
{
    return mOrientationSetB.combined.HasChanged(seenCount);
}

void AppConfiguration::StoreAspectRatio(UInt32 numerator, UInt32 denominator, Float ratio)
{
    if (numerator == mAspectRatioNumerator && denominator == mAspectRatioDenominator)
    {
        return;
    }
    mAspectRatioNumerator = numerator;
    mAspectRatioDenominator = denominator;
    mAspectRatio = ratio;
    ++mAspectRatioCount;
    ++mChangeCount;
}

void AppConfiguration::SetAspectRatio(UInt32 numerator, UInt32 denominator)
{
    StoreAspectRatio(numerator, denominator, static_cast<Float>(numerator) / static_cast<Float>(denominator));
}

void AppConfiguration::SetAspectRatio(Float ratio)
{
    // A negative, NaN or huge ratio has no unsigned numerator; converting it would be undefined, so it is clamped.
    const Double scaled = Double(ratio) * 65536.0;
    UInt32 numerator = 0;
    if (scaled >= 4294967295.0)
    {
        numerator = 0xFFFFFFFFu;
    }
    else if (scaled > 0.0)
    {
        numerator = static_cast<UInt32>(scaled);
    }
    StoreAspectRatio(numerator, 65536, ratio);
}

Bool AppConfiguration::HasAspectRatioChanged(UInt32& seenCount) const
{
    return CheckChangeCount(mAspectRatioCount, seenCount);
}

void AppConfiguration::SetFixedFrames(UInt32 rate, UInt32 count)
{
    mFixedFrameRate.Set(rate, mChangeCount);
    mFixedFrameCount.Set(count, mChangeCount);
}

// Watches both values: a request that only changes the number of fixed frames must reach the clock too.
Bool AppConfiguration::HasFixedFramesChanged(UInt32& seenCount) const
{
    return CheckChangeCount(mFixedFrameRate.GetCount() + mFixedFrameCount.GetCount(), seenCount);
}

void AppConfiguration::UpdateDerivedOrientation()
{
    const UInt32 turned = IEnums::GetRelativeOrientation(static_cast<UInt32>(mOrientationRotation.Get()),
                                                         static_cast<UInt32>(mScreenOrientation.Get()));
    mDerivedScreenOrientation.Set(static_cast<Orientation>(turned), mChangeCount);
}

void AppConfiguration::UpdateOrientationSet(OrientationSet& set, Combined combined, Orientation first,
                                            Orientation second)
{
    set.combined.Set(combined, mChangeCount);
    set.first.Set(first, mChangeCount);
    set.second.Set(second, mChangeCount);
}

void AppConfiguration::UpdateOrientationSets()
{
    using O = Orientation;
    switch (mOrientationRotation.Get())
    {
    case IEnums::Orientation::ROTATE_90_CW:
        UpdateOrientationSet(mOrientationSetA, Combined::LANDSCAPE, O::LANDSCAPE_2, O::LANDSCAPE_1);
        UpdateOrientationSet(mOrientationSetB, Combined::PORTRAIT, O::PORTRAIT_1, O::PORTRAIT_2);
        break;
    case IEnums::Orientation::ROTATE_180:
        UpdateOrientationSet(mOrientationSetA, Combined::PORTRAIT, O::PORTRAIT_2, O::PORTRAIT_1);
        UpdateOrientationSet(mOrientationSetB, Combined::LANDSCAPE, O::LANDSCAPE_2, O::LANDSCAPE_1);
        break;
    case IEnums::Orientation::ROTATE_90_CCW:
        UpdateOrientationSet(mOrientationSetA, Combined::LANDSCAPE, O::LANDSCAPE_1, O::LANDSCAPE_2);
        UpdateOrientationSet(mOrientationSetB, Combined::PORTRAIT, O::PORTRAIT_2, O::PORTRAIT_1);
        break;
    default:
        UpdateOrientationSet(mOrientationSetA, Combined::PORTRAIT, O::PORTRAIT_1, O::PORTRAIT_2);
        UpdateOrientationSet(mOrientationSetB, Combined::LANDSCAPE, O::LANDSCAPE_1, O::LANDSCAPE_2);
        break;
    }
}

void AppConfiguration::UpdateDisplayGroup()
{
    UInt32 width = mDisplaySize.Get(0);
    UInt32 height = mDisplaySize.Get(1);
    const Orientation derived = mDerivedScreenOrientation.Get();
    if (derived == Orientation::LANDSCAPE_1 || derived == Orientation::LANDSCAPE_2)
    {
        std::swap(width, height);
    }
    mOrientedDisplaySize.Set({width, height}, mChangeCount);
    StoreAspectRatio(width, height, static_cast<Float>(width) / static_cast<Float>(height));
}

Bool AppConfiguration::SetConfigurations(IPlatformConfiguration* platformConfiguration,
                                         IEngineConfiguration* engineConfiguration)
{
    mPlatformConfiguration = platformConfiguration;
    mEngineConfiguration = engineConfiguration;
    return true;
}
} // namespace Vesk::Util
