// AnimationSource: turns the XML description of an animation (document element "Animation", read by the engine's
// own XML animation importer) into the native animation file that a package stores. A source that the importer
// only warns about (an attribute no key reads) is refused too, so that mistakes in the shipped sources show.
#pragma once

#include "engine/base/data.h"
#include "engine/base/string.h"

#include <string>

namespace Vesk::Resource::AnimationSource
{
// False with a readable message for a document that is not a clean animation description.
Bool Convert(const ConstData& xml, const String& fileName, Data& out, std::string& error);
} // namespace Vesk::Resource::AnimationSource
