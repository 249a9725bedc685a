// The importers' place in the resource framework: their classes fill the rows the framework keeps for them in the
// object factories' creator lists and the XML package factory's list. BindImporterClasses runs while the program
// starts (and again harmlessly when called by hand, as programs and tests that must be sure of it do), before a
// resource factory is first started.
#pragma once

#include "engine/base/types.h"

namespace Vesk::Resource
{
// True when every importer class took its slot.
Bool BindImporterClasses();
} // namespace Vesk::Resource
