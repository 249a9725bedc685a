#include "engine/base/paths.h"
#include "testing/vesk/text.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vesk;
using namespace Vesk::Util;

namespace
{
using Vesk::Testing::Std;

struct PathCase
{
    const char* input;
    const char* expected;
};
} // namespace

TEST(Paths, SlashConversions)
{
    EXPECT_EQ(Std(BackslashesToSlashes(String("a\\b\\\\c/d"))), "a/b//c/d");
    EXPECT_EQ(Std(SlashesToBackslashes(String("a/b\\c"))), "a\\b\\c");
    EXPECT_EQ(Std(BackslashesToSlashes(String())), "");
}

TEST(Paths, NormalizePath)
{
    const PathCase cases[] = {
        {"C:\\dir\\..\\x.png", "C:/x.png"},
        {"a/b/", "a/b"},
        {"../a/../b", "../b"},
        {"", ""},
        {"a//b", "a/b"},
        {"a/./b", "a/b"},
        {"x/y/../z", "x/z"},
        // The current folder's parent is "..": a ".." behind a leading "." climbs, it does not cancel the ".".
        {"./../a", "../a"},
        {"./..", ".."},
        {"./x/../../a", "../a"},
        {"./a", "./a"},
        {"a/..", ""},
        {"a/../../b", "../b"},
        {"../../a", "../../a"},
        {"/abs/./x", "/abs/x"},
        // An absolute path stays absolute: ".." does not climb above its root.
        {"/../a", "/a"},
        {"/..", "/"},
        {"/", "/"},
        {"/a/../..", "/"},
        {"C:/../a", "C:/a"},
        {"\\\\server\\share", "/server/share"},
    };
    for (const PathCase& c : cases)
    {
        EXPECT_EQ(Std(NormalizePath(String(c.input))), c.expected) << c.input;
    }
}

TEST(Paths, JoinPaths)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* joined;
    };
    const Case cases[] = {
        {"a/", "/b", "a/b"}, {"a", "b", "a/b"},  {"", "b", "b"},   {"a", "", "a"},
        {"a/", "b", "a/b"},  {"a", "/b", "a/b"}, {"/", "x", "/x"}, {"a//", "//b", "a///b"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Std(JoinPaths(String(c.first), String(c.second))), c.joined) << c.first << " + " << c.second;
    }
}

TEST(Paths, ResolvePath)
{
    struct Case
    {
        const char* path;
        const char* base;
        const char* resolved;
    };
    const Case cases[] = {
        {"/abs", "any/base", "/abs"},     {"C:x", "any", "C:x"},   {"y/../z", "a", "a/z"},
        {"\\abs\\x", "base", "\\abs\\x"}, {"x", "", "x"},          {"../up", "a/b", "a/up"},
        {"../../../up", "/r", "/up"},     {"../up", ".", "../up"}, {"../up", "./b", "./up"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Std(ResolvePath(String(c.path), String(c.base))), c.resolved) << c.path << " in " << c.base;
    }
}

TEST(Paths, GetRelativePath)
{
    struct Case
    {
        const char* path;
        const char* base;
        const char* relative;
    };
    const Case cases[] = {
        {"a/b/c", "a/x", "../b/c"},
        {"C:/data/a.png", "D:/other", "C:/data/a.png"},
        {"C:/data/a.png", "C:/other", "../data/a.png"},
        {"a/b", "a/b", ""},
        {"a/b/c", "a", "b/c"},
        {"a", "a/b/c", "../.."},
        {"x/y", "", "x/y"},
        {"C:\\dir\\f.txt", "C:/dir", "f.txt"},
        // The root "/" is one piece, not a folder below it.
        {"/a/b", "/", "a/b"},
        {"/", "/a", ".."},
        {"/", "/", ""},
        {"/a/b", "c/d", "/a/b"},
        {"\\a", "c", "/a"},
        // The current folder "." adds no level of its own.
        {"a", ".", "a"},
        {"a", "./b", "../a"},
        {"./a/b", "a", "b"},
        {".", ".", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Std(GetRelativePath(String(c.path), String(c.base))), c.relative) << c.path << " from " << c.base;
    }
}

TEST(Paths, FileNameParts)
{
    struct Case
    {
        const char* path;
        const char* name;
        const char* folder;
        const char* extension;
        const char* stripped;
        const char* baseName;
    };
    const Case cases[] = {
        {"dir.old/file", "file", "dir.old", "old/file", "dir", ""},
        {"a/b.tar.gz", "b.tar.gz", "a", "gz", "a/b.tar", "b.tar"},
        {"plain", "plain", "", "", "plain", "plain"},
        {"x.png", "x.png", "", "png", "x", "x"},
        {"dir/", "", "dir", "", "dir/", ""},
        {"/root.txt", "root.txt", "", "txt", "/root", "root"},
        {".hidden", ".hidden", "", "hidden", "", ""},
        {"a\\b.c", "a\\b.c", "", "c", "a\\b", "a\\b"}, // only '/' separates
    };
    for (const Case& c : cases)
    {
        const String path(c.path);
        EXPECT_EQ(Std(GetFileName(path)), c.name) << c.path;
        EXPECT_EQ(Std(GetFilePath(path)), c.folder) << c.path;
        EXPECT_EQ(Std(GetFileExtension(path)), c.extension) << c.path;
        EXPECT_EQ(Std(StripFileExtension(path)), c.stripped) << c.path;
        EXPECT_EQ(Std(GetFileBaseName(path)), c.baseName) << c.path;
    }
}
