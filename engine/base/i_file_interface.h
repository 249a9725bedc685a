// All engine file access: names are resolved in a file category, opened as IFile objects or read whole into
// memory ("mapped") for the resource loaders. The host supplies the implementation (usually derived from
// Vesk::Util::ToolsFileInterface). Names from outside data must be confined to their base folder by whoever
// reads them before they reach this interface.
#pragma once

#include "engine/base/array.h"
#include "engine/base/data.h"
#include "engine/base/enums_platform.h"
#include "engine/base/string.h"
#include "engine/base/types.h"

namespace Vesk
{
class IFile;

class IFileInterface
{
public:
    // True when the resolved path names an existing file that is not a directory (false when it cannot be
    // resolved).
    virtual Bool FileExists(const String& name, IEnums::FileCategory category) = 0;
    virtual Bool DirectoryExists(const String& name, IEnums::FileCategory category) = 0;
    // False when the category is not supported.
    virtual Bool GetFullPath(const String& name, IEnums::FileCategory category, String& path) = 0;
    // The names (without path) of the files or subdirectories of the resolved directory. True whenever the name
    // resolves, also for a directory that does not exist (the list is then empty).
    virtual Bool GetFileNames(const String& name, IEnums::FileCategory category, Array<String>& names) = 0;
    virtual Bool GetDirectoryNames(const String& name, IEnums::FileCategory category, Array<String>& names) = 0;
    // A new open file, or null. With createPath, a writing mode first creates the missing folders of the path.
    virtual IFile* OpenFile(const String& name, IEnums::FileCategory category, IEnums::FileAccessMode mode,
                            Bool createPath) = 0;
    // Closes and destroys a file of this interface and clears the pointer; returns whether it was open. False,
    // and nothing happens, for null or a file of another kind.
    virtual Bool CloseFile(IFile*& file) = 0;
    // Reads the whole file and points data (which must be exactly a ConstData) at the bytes without copying them.
    virtual Bool MapFileData(const String& name, IEnums::FileCategory category, ConstData& data) = 0;
    // Frees the bytes of a mapped file and empties data.
    virtual Bool UnmapFileData(ConstData& data) = 0;
    virtual ~IFileInterface() = default;
};
} // namespace Vesk
