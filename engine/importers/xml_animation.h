// Vesk::Resource::XmlAnimation: an animation read from an XML description: the root element "Animation" (Euler
// rotation order, time range) holds either keys directly (one clip at index 0) or "Clip" elements (index, name,
// time range) that hold the keys. Each key element names its track ("AlphaKey", "PositionKey", "RotationKey", ...)
// and carries a time, an interpolation and the track's values. Keys stay in document order; cubic Bezier
// parameters of float keys are pooled in one table; within one clip, rotations use one form only. CreateBinary
// writes the native "ANIM" form.
#pragma once

#include "engine/base/data.h"
#include "engine/resource/animation.h"
#include "engine/resource/xml_parser.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vesk::Resource
{
class XmlAnimation : public Animation
{
public:
    struct ClipEntry
    {
        UInt32 index = 0;
        String name;
        Float startTime = 0;
        Float endTime = 0;
        // The key records of each track, back to back. Vectors, so that appending a key costs no copy of the keys
        // before it.
        std::vector<UInt8> tracks[kAnimationTrackCount];
        std::vector<std::vector<UInt8>> blendFactorKeySets;
    };

    class Parser : public Util::XmlParser
    {
    public:
        explicit Parser(Result& result) : mResult(result) {}
        Bool IsRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnRootElement(const String& name, Util::Attributes* attributes) override;
        Bool OnElement(const String& name, Util::Attributes* attributes) override;
        // Also adds one warning per attribute that no reader asked for.
        void TraceUnusedAttributes(const Util::Attributes& attributes) override;

        const std::vector<std::unique_ptr<ClipEntry>>& GetClips() const { return mClips; }
        std::vector<std::unique_ptr<ClipEntry>> TakeClips() { return std::move(mClips); }
        const std::vector<CubicBezierParameters>& GetBezierParameters() const { return mBezierParameters; }
        UInt32 GetEulerRotationOrder() const { return mEulerRotationOrder; }
        Bool HasRootKeys() const { return mRootClip != nullptr; }

    private:
        Bool ParseClip(Util::Attributes& attributes);
        Bool ParseKey(const String& name, Util::Attributes& attributes, ClipEntry& clip);
        Bool ParseRotationKey(Util::Attributes& attributes, ClipEntry& clip);
        // The interpolation to store: CUBIC_BEZIER becomes a parameter reference on tracks with Bezier, LINEAR on
        // others. False after an error.
        Bool SettleInterpolation(Util::Attributes& attributes, Bool bezier, UInt32& interpolation);

        Result& mResult;
        UInt32 mEulerRotationOrder = 0;
        Float mStartTime = 0;
        Float mEndTime = 0;
        std::vector<std::unique_ptr<ClipEntry>> mClips;
        ClipEntry* mCurrentClip = nullptr;
        ClipEntry* mRootClip = nullptr;
        std::vector<CubicBezierParameters> mBezierParameters;
        std::map<std::string, UInt32> mBezierIndex;
    };

    using Animation::Animation;
    VESK_RESOURCE_READ_KIND(Identify)
    Bool CreateBinary(Data& out) const override;

private:
    // The clip records and key arrays the base's clips point at.
    std::vector<std::unique_ptr<ClipEntry>> mEntries;
    std::vector<CubicBezierParameters> mParameters;
    Bool mRootKeys = false;
};
} // namespace Vesk::Resource
