// The base implementation of the engine's file interface: name resolution by category, opening and closing
// Util::File objects, listings and mapping whole files. Category base paths, existence tests and the memory of
// mapped files are left to the derived class (ToolsFileInterface).
#pragma once

#include "engine/base/i_file_interface.h"

namespace Vesk
{
namespace Util
{
class FileInterface : public IFileInterface
{
public:
    // A name that begins with '/' (or '\') or with a drive ("C:/", "C:\") is full already; any other name is
    // joined to the category's base path with one '/' (an empty name gives the base itself).
    Bool GetFullPath(const String& name, IEnums::FileCategory category, String& path) override;
    Bool GetFileNames(const String& name, IEnums::FileCategory category, Array<String>& names) override;
    Bool GetDirectoryNames(const String& name, IEnums::FileCategory category, Array<String>& names) override;
    IFile* OpenFile(const String& name, IEnums::FileCategory category, IEnums::FileAccessMode mode,
                    Bool createPath) override;
    Bool CloseFile(IFile*& file) override;
    Bool MapFileData(const String& name, IEnums::FileCategory category, ConstData& data) override;
    Bool UnmapFileData(ConstData& data) override;

    // Reads the whole file into a new block that the interface remembers until FreeFileData.
    virtual Bool ReadFileData(const String& name, IEnums::FileCategory category, UInt8*& block, UInt64& size) = 0;
    // False for a block the interface did not hand out (or freed already).
    virtual Bool FreeFileData(const void* block) = 0;
    virtual Bool CreateDirectory(const String& path) = 0;
    // The base path of a category; false for a category that is not supported.
    virtual Bool GetAbsolutePath(IEnums::FileCategory category, String& path) = 0;
};
} // namespace Util
} // namespace Vesk
