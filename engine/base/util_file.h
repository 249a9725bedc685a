// The engine's file object: a path, an access mode and one low-level stream. The file interface returns it open
// from OpenFile and destroys it in CloseFile.
#pragma once

#include "engine/base/enums_platform.h"
#include "engine/base/file.h"
#include "engine/base/i_file.h"
#include "engine/base/string.h"

namespace Vesk
{
namespace Util
{
class File : public IFile
{
public:
    File(const String& path, IEnums::FileAccessMode mode);

    UInt64 GetPosition() const override;
    Bool SetPosition(UInt64 offset) override;
    UInt64 GetSize() const override;
    UInt64 ReadData(Data& data) override;
    UInt64 ReadBytes(void* buffer, UInt64 count) override;
    UInt64 WriteData(const ConstData& data) override;
    UInt64 WriteBytes(const void* buffer, UInt64 count) override;
    ~File() override = default;

    // Opens the path in the access mode; false when open already or refused.
    Bool Open();
    // Flushes and closes; false when it was not open.
    Bool Close();
    Bool IsOpen() const { return mFile.IsOpen(); }
    const String& GetPath() const { return mPath; }
    IEnums::FileAccessMode GetAccessMode() const { return mMode; }

private:
    String mPath;
    IEnums::FileAccessMode mMode;
    System::File mFile;
};
} // namespace Util
} // namespace Vesk
