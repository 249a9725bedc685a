// The typed getters of the attribute list: each reads the entry's text through the String getter (which marks the
// entry used and expands braced expressions) and converts it with the reads that every attribute list shares.
#include "engine/base/attributes.h"

namespace Vesk::Util
{
const Char* Attributes::GetReportName(UInt32 index) const
{
    return mEntries[static_cast<SInt32>(index)].name.Begin();
}

VESK_ATTRIBUTE_DEFINE_BY_INDEX_GETTERS(Attributes, Result)
VESK_ATTRIBUTE_DEFINE_BY_INDEX_GETTERS(Attributes, Bool)
} // namespace Vesk::Util
