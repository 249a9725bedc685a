// Names that package data uses for files (resource sources, sub-package files, the sources a package manifest
// lists) resolve only inside their package's folder: a name that is absolute, carries a drive or scheme (':'),
// holds a NUL or climbs with ".." is refused, whatever the folder is.
#pragma once

#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Resource
{
// The path of name below folder ('\' read as '/', "." and empty components dropped); false, with path untouched,
// for a name that would leave the folder or names nothing. An empty folder leaves the name relative.
Bool ResolveEntryPath(const String& folder, const String& name, String& path);
} // namespace Vesk::Resource
