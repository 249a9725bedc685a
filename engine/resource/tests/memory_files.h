// A file interface over named byte blocks in memory, for the factories that map files: it remembers every name it
// was asked to map, in order, and counts the mappings still open.
#pragma once

#include "engine/base/file_interface.h"

#include <map>
#include <string>
#include <vector>

namespace Vesk::Resource
{
class MemoryFiles : public Util::FileInterface
{
public:
    void Add(const std::string& name, const ConstData& data)
    {
        const UInt8* bytes = data.GetData();
        mFiles[name].assign(bytes, bytes + data.GetByteSize());
    }

    Bool FileExists(const String& name, IEnums::FileCategory) override { return mFiles.count(name.Begin()) != 0; }
    Bool DirectoryExists(const String&, IEnums::FileCategory) override { return false; }
    Bool ReadFileData(const String&, IEnums::FileCategory, UInt8*&, UInt64&) override { return false; }
    Bool FreeFileData(const void*) override { return false; }
    Bool CreateDirectory(const String&) override { return false; }
    Bool GetAbsolutePath(IEnums::FileCategory, String&) override { return false; }
    Bool MapFileData(const String& name, IEnums::FileCategory category, ConstData& data) override
    {
        asked.push_back(name.Begin());
        categories.push_back(category);
        const auto file = mFiles.find(name.Begin());
        if (file == mFiles.end())
        {
            return false;
        }
        data.Assign(file->second.data(), file->second.size());
        ++open;
        return true;
    }
    Bool UnmapFileData(ConstData& data) override
    {
        data.Assign(nullptr, 0);
        --open;
        return true;
    }

    std::vector<std::string> asked;
    std::vector<IEnums::FileCategory> categories;
    int open = 0;

private:
    std::map<std::string, std::vector<UInt8>> mFiles;
};
} // namespace Vesk::Resource
