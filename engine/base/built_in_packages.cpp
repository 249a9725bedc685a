#include "engine/base/built_in_packages.h"

#include "engine/base/string_utils.h"

namespace Vesk::Core
{
namespace
{
struct Row
{
    String name;
    ConstData data;
};

Row* GetRows()
{
    static Row rows[BuiltInPackages::kRowCount] = {{"2.f", ConstData()}, {"debug", ConstData()}};
    return rows;
}

} // namespace

const String& BuiltInPackages::GetName(SInt32 index)
{
    return index >= 0 && index < kRowCount ? GetRows()[index].name : Util::GetEmptyString();
}

const ConstData& BuiltInPackages::GetData(SInt32 index)
{
    return index >= 0 && index < kRowCount ? GetRows()[index].data : ConstData::GetEmpty();
}
Bool BuiltInPackages::RegisterData(const String& name, const ConstData& data)
{
    for (SInt32 i = 0; i < kRowCount; ++i)
    {
        Row& row = GetRows()[i];
        if (row.name == name)
        {
            if (row.data.GetData() != nullptr)
            {
                return false;
            }
            row.data = data;
            return true;
        }
    }
    return false;
}
} // namespace Vesk::Core
