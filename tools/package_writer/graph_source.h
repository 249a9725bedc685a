// GraphSource: turns the XML description of a graph resource (document element "Graph", read by the engine's own
// XML graph importer) into the native graph file that a package stores.
#pragma once

#include "engine/base/data.h"
#include "engine/base/string.h"

#include <string>

namespace Vesk::Resource::GraphSource
{
// False with a readable message for a document that is not a well-formed graph description.
Bool Convert(const ConstData& xml, const String& fileName, Data& out, std::string& error);
} // namespace Vesk::Resource::GraphSource
