#include "engine/audio/al11_formats.h"

namespace Vesk::Audio::Al11
{
ALenum GetOpenAlFormat(IEnums::SampleFormat format)
{
    switch (format)
    {
    case IEnums::SampleFormat::MONO_16_BIT:
        return AL_FORMAT_MONO16;
    case IEnums::SampleFormat::STEREO_8_BIT:
        return AL_FORMAT_STEREO8;
    case IEnums::SampleFormat::STEREO_16_BIT:
        return AL_FORMAT_STEREO16;
    default:
        return AL_FORMAT_MONO8;
    }
}

ALenum GetOpenAlDistanceModel(IEnums::DistanceModel model)
{
    switch (model)
    {
    case IEnums::DistanceModel::INVERSE:
        return AL_INVERSE_DISTANCE;
    case IEnums::DistanceModel::LINEAR:
        return AL_LINEAR_DISTANCE;
    case IEnums::DistanceModel::LINEAR_CLAMPED:
        return AL_LINEAR_DISTANCE_CLAMPED;
    case IEnums::DistanceModel::EXPONENT:
        return AL_EXPONENT_DISTANCE;
    case IEnums::DistanceModel::EXPONENT_CLAMPED:
        return AL_EXPONENT_DISTANCE_CLAMPED;
    default:
        return AL_INVERSE_DISTANCE_CLAMPED;
    }
}
} // namespace Vesk::Audio::Al11
