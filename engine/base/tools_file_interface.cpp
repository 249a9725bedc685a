#include "engine/base/tools_file_interface.h"

#include "engine/base/enum.h"
#include "engine/base/error_output.h"
#include "engine/base/file_system.h"
#include "engine/base/i_file.h"

#include <new>

namespace Vesk
{
namespace Util
{
ToolsFileInterface::~ToolsFileInterface()
{
    for (SInt32 i = 0; i < mBlocks.GetCount(); ++i)
    {
        delete[] static_cast<const UInt8*>(mBlocks.GetKey(i));
    }
}

Bool ToolsFileInterface::FileExists(const String& name, IEnums::FileCategory category)
{
    String path;
    return GetFullPath(name, category, path) && IsFile(path);
}

Bool ToolsFileInterface::DirectoryExists(const String& name, IEnums::FileCategory category)
{
    String path;
    return GetFullPath(name, category, path) && IsDirectory(path);
}

Bool ToolsFileInterface::ReadFileData(const String& name, IEnums::FileCategory category, UInt8*& block, UInt64& size)
{
    IFile* file = OpenFile(name, category, IEnums::FileAccessMode::READ_ONLY, false);
    if (file == nullptr)
    {
        return false;
    }
    const UInt64 fileSize = file->GetSize();
    if (fileSize == 0)
    {
        CloseFile(file);
        return false;
    }
    UInt8* bytes = new (std::nothrow) UInt8[fileSize];
    if (bytes == nullptr)
    {
        CloseFile(file);
        return false;
    }
    if (file->ReadBytes(bytes, fileSize) != fileSize)
    {
        delete[] bytes;
        CloseFile(file);
        return false;
    }
    CloseFile(file);
    mBlocks.Add(bytes);
    block = bytes;
    size = fileSize;
    return true;
}

Bool ToolsFileInterface::FreeFileData(const void* block)
{
    if (block == nullptr)
    {
        return false;
    }
    const SInt32 index = mBlocks.Find(block);
    if (index < 0)
    {
        return false;
    }
    mBlocks.Remove(index);
    delete[] static_cast<const UInt8*>(block);
    return true;
}

Bool ToolsFileInterface::CreateDirectory(const String& path)
{
    return Util::CreateDirectory(path);
}

Bool ToolsFileInterface::GetAbsolutePath(IEnums::FileCategory category, String& path)
{
    switch (category)
    {
    case IEnums::FileCategory::DEFAULT:
    case IEnums::FileCategory::CURRENT:
        path = String();
        return true;
    case IEnums::FileCategory::ROOT:
        path = String("/");
        return true;
    default:
        VESK_PRINT_ERROR("Category '%s' is not supported.",
                         IEnums::GetEnum<IEnums::FileCategory>().GetName(category).Begin());
        return false;
    }
}
} // namespace Util
} // namespace Vesk
