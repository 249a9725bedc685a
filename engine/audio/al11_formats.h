// How the engine's sample formats and distance models map onto OpenAL's.
#pragma once

#include "engine/base/enums.h"

#include <AL/al.h>

namespace Vesk::Audio::Al11
{
// MONO_16_BIT, STEREO_8_BIT and STEREO_16_BIT as they are; every other value as 8-bit mono.
ALenum GetOpenAlFormat(IEnums::SampleFormat format);
// INVERSE_CLAMPED for INVERSE_CLAMPED and for any value outside the enumeration.
ALenum GetOpenAlDistanceModel(IEnums::DistanceModel model);
} // namespace Vesk::Audio::Al11
