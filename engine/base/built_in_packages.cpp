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

const Row* GetRows()
{
    static const Row rows[BuiltInPackages::ROW_COUNT] = {{"2.f", ConstData()}, {"debug", ConstData()}};
    return rows;
}

} // namespace

const String& BuiltInPackages::GetName(SInt32 index)
{
    return index >= 0 && index < ROW_COUNT ? GetRows()[index].name : Util::GetEmptyString();
}

const ConstData& BuiltInPackages::GetData(SInt32 index)
{
    return index >= 0 && index < ROW_COUNT ? GetRows()[index].data : ConstData::GetEmpty();
}
} // namespace Vesk::Core
