// The registry's keys and values, held in memory and written through to one file per user.
//
// File format (text, one record per line): a first line "KESREG 1", then "K <path>" for each key and
// "V <type> <name> <data>" for each value of the key before it; path and name are percent-escaped, data is hex.
// Malformed lines are skipped; lengths and counts are bounded so that a damaged file cannot exhaust memory.
#pragma once

#include "platform/win32/win_types.h"

#include <istream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace KesWin32
{
class RegistryStore
{
public:
    struct Value
    {
        std::string name;
        DWORD type = 0;
        std::vector<BYTE> data;
    };
    struct Key
    {
        std::string path;                    // as first written, for enumeration
        std::map<std::string, Value> values; // key: lower-case name
    };

    static constexpr std::size_t kMaxLine = 1 << 20;
    static constexpr std::size_t kMaxKeys = 65536;
    // A key name (one level of a path) is at most 255 characters; a whole path at most kMaxKeyPath. Creating a key
    // creates all its parents, so an unbounded path would cost the square of its length.
    static constexpr std::size_t kMaxKeyName = 255;
    static constexpr std::size_t kMaxKeyPath = 1024;
    // True for a normalised path (NormaliseKeyPath) that keeps within those bounds.
    static bool IsValidKeyPath(const std::string& normalPath);

    static RegistryStore& Get();
    static std::string FilePath();

    std::mutex& Lock() { return mMutex; }
    // Everything below expects the lock.
    void EnsureLoaded();
    void Forget();
    Key* FindKey(const std::string& path);
    Key& CreateKey(const std::string& path);
    bool DeleteKey(const std::string& path);
    std::vector<std::string> SubKeys(const std::string& path);
    bool Save();

    // Reading a file's content (exposed for tests and the fuzz target).
    void Parse(std::istream& in);
    std::string Serialise() const;
    std::size_t KeyCount() const { return mKeys.size(); }

private:
    RegistryStore() = default;
    std::mutex mMutex;
    bool mLoaded = false;
    std::map<std::string, Key> mKeys; // key: lower-case path
};

std::string NormaliseKeyPath(const std::string& path);
} // namespace KesWin32
