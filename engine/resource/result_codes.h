// The result codes the readers and importers add to a result list, as the SInt32 the list holds.
#pragma once

#include "engine/base/enums.h"
#include "engine/base/types.h"

namespace Vesk::Resource::ResultCodes
{
inline constexpr SInt32 kError = static_cast<SInt32>(IEnums::ResultCode::UNSPECIFIED_ERROR);
inline constexpr SInt32 kParsingError = static_cast<SInt32>(IEnums::ResultCode::PARSING_ERROR);
inline constexpr SInt32 kFileError = static_cast<SInt32>(IEnums::ResultCode::FILE_ERROR);
inline constexpr SInt32 kVersionError = static_cast<SInt32>(IEnums::ResultCode::VERSION_ERROR);
inline constexpr SInt32 kWarning = static_cast<SInt32>(IEnums::ResultCode::UNSPECIFIED_WARNING);
inline constexpr SInt32 kInfo = static_cast<SInt32>(IEnums::ResultCode::UNSPECIFIED_INFO);
} // namespace Vesk::Resource::ResultCodes
