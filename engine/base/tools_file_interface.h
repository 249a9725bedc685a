// The file interface of the engine's tools and the base of the host's: names resolve against the current folder
// (DEFAULT, CURRENT) or the file-system root (ROOT); other categories are not supported. It owns the blocks that
// ReadFileData hands out and frees those still held when it is destroyed.
//
// Not locked: callers that share one instance between threads keep ReadFileData, FreeFileData and destruction
// from running at the same time.
#pragma once

#include "engine/base/file_interface.h"
#include "engine/base/key_index.h"

namespace Vesk
{
namespace Util
{
class ToolsFileInterface : public FileInterface
{
public:
    ToolsFileInterface() = default;
    ToolsFileInterface(const ToolsFileInterface&) = delete;
    ToolsFileInterface& operator=(const ToolsFileInterface&) = delete;
    ~ToolsFileInterface() override;

    Bool FileExists(const String& name, IEnums::FileCategory category) override;
    Bool DirectoryExists(const String& name, IEnums::FileCategory category) override;
    Bool ReadFileData(const String& name, IEnums::FileCategory category, UInt8*& block, UInt64& size) override;
    Bool FreeFileData(const void* block) override;
    Bool CreateDirectory(const String& path) override;
    Bool GetAbsolutePath(IEnums::FileCategory category, String& path) override;

private:
    KeyIndex<const void*> mBlocks;
};
} // namespace Util
} // namespace Vesk
