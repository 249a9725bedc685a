#include "engine/base/file_interface.h"

#include "engine/base/c_runtime.h"
#include "engine/base/error_output.h"
#include "engine/base/file_system.h"
#include "engine/base/paths.h"
#include "engine/base/text_scan.h"
#include "engine/base/util_file.h"

#include <typeinfo>

namespace Vesk
{
namespace Util
{
namespace
{
Bool IsFullPath(const String& name)
{
    if (name.GetLength() > 0 && (name[0] == '/' || name[0] == '\\'))
    {
        return true;
    }
    return name.GetLength() >= 3 && IsAsciiLetter(name[0]) && name[1] == ':' && (name[2] == '/' || name[2] == '\\');
}
} // namespace

Bool FileInterface::GetFullPath(const String& name, IEnums::FileCategory category, String& path)
{
    if (IsFullPath(name))
    {
        path = name;
        return true;
    }
    String base;
    if (!GetAbsolutePath(category, base))
    {
        return false;
    }
    if (name.GetLength() == 0)
    {
        path = base;
        return true;
    }
    path = JoinPaths(base, name);
    return true;
}

Bool FileInterface::GetFileNames(const String& name, IEnums::FileCategory category, Array<String>& names)
{
    String path;
    if (!GetFullPath(name, category, path))
    {
        return false;
    }
    Util::GetFileNames(path, names);
    return true;
}

Bool FileInterface::GetDirectoryNames(const String& name, IEnums::FileCategory category, Array<String>& names)
{
    String path;
    if (!GetFullPath(name, category, path))
    {
        return false;
    }
    Util::GetDirectoryNames(path, names);
    return true;
}

IFile* FileInterface::OpenFile(const String& name, IEnums::FileCategory category, IEnums::FileAccessMode mode,
                               Bool createPath)
{
    String path;
    if (!GetFullPath(name, category, path))
    {
        return nullptr;
    }
    if (createPath && mode != IEnums::FileAccessMode::READ_ONLY)
    {
        // An existing folder is what the caller wants; only a missing one has to be made.
        const String folder = GetFilePath(BackslashesToSlashes(path));
        if (folder.GetLength() > 0 && !IsDirectory(folder) && !CreateDirectory(folder))
        {
            return nullptr;
        }
    }
    File* file = new File(path, mode);
    if (!file->Open())
    {
        delete file;
        return nullptr;
    }
    return file;
}

Bool FileInterface::CloseFile(IFile*& file)
{
    File* own = dynamic_cast<File*>(file);
    if (own == nullptr)
    {
        return false;
    }
    const Bool wasOpen = own->Close();
    delete own;
    file = nullptr;
    return wasOpen;
}

Bool FileInterface::MapFileData(const String& name, IEnums::FileCategory category, ConstData& data)
{
    // The bytes belong to this interface until UnmapFileData; a Data or MutableData would free or write them.
    if (typeid(data) != typeid(ConstData))
    {
        const String text =
            System::PrintToString("IFileInterface::MapFileData(\"%s\") ConstData required", name.Begin());
        System::PrintErrorMessage(text.Begin());
        return false;
    }
    UInt8* block = nullptr;
    UInt64 size = 0;
    if (!ReadFileData(name, category, block, size))
    {
        return false;
    }
    data.Assign(block, size);
    return true;
}

Bool FileInterface::UnmapFileData(ConstData& data)
{
    if (!FreeFileData(data.GetData()))
    {
        return false;
    }
    data.Release();
    return true;
}
} // namespace Util
} // namespace Vesk
