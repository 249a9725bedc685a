// The CreateObject of the registries that make, from a class record, only objects of their own class.
#pragma once

#include "engine/base/error_output.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk::Core
{
// The object that the record's create function makes for owner, when it is an Own. Null for a missing record or a
// record without a create function; an object of another class is deleted (nobody else could free it) after the
// error "<caller>: Class '<className>' is not derived from <ownName>".
template <class Own, class Record, class Owner>
auto CreateAs(const Record* record, Owner* owner, const String& className, const Char* caller, const Char* ownName)
    -> decltype(record->GetCreateFunction()(owner))
{
    if (record == nullptr || record->GetCreateFunction() == nullptr)
    {
        return nullptr;
    }
    auto* object = record->GetCreateFunction()(owner);
    if (object == nullptr || dynamic_cast<Own*>(object) != nullptr)
    {
        return object;
    }
    String text(caller);
    text.Append(String(": Class '")).Append(className).Append(String("' is not derived from ")).Append(String(ownName));
    System::PrintErrorMessage(text.Begin());
    delete object;
    return nullptr;
}
} // namespace Vesk::Core
