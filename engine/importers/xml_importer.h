// What the XML importers share: the type check that opens Create and Identify, the configured parse with its one
// report ("Failed, %s" once the root element was the kind's), and the identification that fills a probe's outputs.
// Each kind keeps its own parser; these functions only run the steps in their fixed order.
#pragma once

#include "engine/base/data.h"
#include "engine/base/enums.h"
#include "engine/base/result.h"
#include "engine/base/string.h"
#include "engine/resource/result_codes.h"
#include "engine/resource/xml_parser.h"

namespace Vesk::Resource::XmlImporter
{
constexpr SInt32 kParsingError = ResultCodes::kParsingError;

// True when the caller asks for any type or for the kind's own.
Bool IsRequestedType(IEnums::ResourceType requested, IEnums::ResourceType kind);

// Parses the whole document. With a log prefix ("Resource::XmlAtlas: File '") the parser traces unread attributes
// under that prefix followed by the file name and "'"; a null prefix leaves the parser's defaults. A failure after
// the root adds PARSING_ERROR "Failed, %s" with the parser's error text; a document of another kind fails silently.
Bool Parse(Util::XmlParser& parser, const ConstData& data, const Char* logPrefix, const String& fileName,
           Result& result);

// The identification steps with a parser made for identifying: the type outputs once the root was the kind's,
// isValid and isSupported when the whole parse succeeded. Every output may be null.
Bool Identify(Util::XmlParser& parser, const ConstData& data, IEnums::ResourceType kind,
              IEnums::ResourceType* resourceType, IEnums::FileType* fileType, Bool* isValid, Bool* isSupported);
} // namespace Vesk::Resource::XmlImporter
