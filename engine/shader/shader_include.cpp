#include "engine/shader/shader_include.h"

#include "engine/base/i_file.h"
#include "engine/base/paths.h"
#include "engine/base/text_scan.h"
#include "engine/resource/entry_path.h"
#include "engine/shader/shader_source_text.h"

#include <memory>
#include <string>

namespace Vesk::Resource
{
ShaderInclude::Outcome ShaderInclude::Expand(IFileInterface& files, IEnums::FileCategory category, const String& folder,
                                             const String& directive, SInt32 line, const String& fileName,
                                             String& output, String& message)
{
    const SInt32 firstQuote =
        directive.GetLength() >= 8 && Util::IsBlank(directive[7]) ? directive.FindChar('"', 8) : -1;
    const SInt32 lastQuote = firstQuote >= 0 ? directive.FindChar('"', firstQuote + 1) : -1;
    if (lastQuote <= firstQuote + 1)
    {
        message = Format("Malformed #include statement at line %d in file '%s' ", line, fileName.Begin());
        return kMalformed;
    }
    const String name = directive.Mid(firstQuote + 1, lastQuote - firstQuote - 1);
    String path;
    IFile* file = nullptr;
    if (ResolveEntryPath(folder, name, path))
    {
        file = files.OpenFile(path, category, IEnums::FileAccessMode::READ_ONLY, false);
    }
    else
    {
        path = Util::JoinPaths(folder, name);
    }
    if (file == nullptr)
    {
        message =
            Format("Failed to include file '%s' at line %d in source file '%s' ", path.Begin(), line, fileName.Begin());
        return kOpenFailed;
    }
    const UInt64 size = file->GetSize();
    std::unique_ptr<Char[]> buffer(size < 0x7FFFFFFF ? new (std::nothrow) Char[size + 1] : nullptr);
    const Bool read = buffer != nullptr && file->ReadBytes(buffer.get(), size) == size;
    files.CloseFile(file);
    if (!read)
    {
        message = Format("Failed to read %d bytes from file '%s' at line %d in source file '%s' ",
                         static_cast<SInt32>(size), path.Begin(), line, fileName.Begin());
        return kReadFailed;
    }
    buffer[size] = 0;
    output.Append(String(buffer.get()));
    output += '\n';
    return kIncluded;
}
} // namespace Vesk::Resource
