#include "platform/win32/process_output.h"
#include "platform/win32/registry_store.h"
#include "platform/win32/tests/process_exit.h"
#include "platform/win32/windows.h"
#include "testing/desktop/recording_launcher.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
std::string Repeat(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
    {
        result += text;
    }
    return result;
}

TEST(Registry, ValuesSurviveARestartAndBuffersAreChecked)
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Kestro\\Kestrova Version 23.0\\Recent File List", 0,
                              nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    const char file[] = "C:\\Akten\\Fall 1.kes";
    ASSERT_EQ(RegSetValueExA(key, "File1", 0, REG_SZ, reinterpret_cast<const BYTE*>(file), sizeof(file)),
              ERROR_SUCCESS);
    const DWORD colour = RGB(1, 2, 3);
    ASSERT_EQ(RegSetValueExA(key, "Farbe", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&colour), sizeof(colour)),
              ERROR_SUCCESS);
    RegCloseKey(key);

    const std::string longName = "Software\\Kestro\\" + std::string(256, 'x');
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, longName.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              &disposition),
              ERROR_INVALID_PARAMETER);

    const std::string path = std::string(std::getenv("XDG_CONFIG_HOME")) + "/kestrova/registry";
    EXPECT_NE(TestSupport::ReadWholeFile(path).find("File1"), std::string::npos);
    KesWin32::ReloadRegistry(); // what a restart does

    ASSERT_EQ(
        RegOpenKeyExA(HKEY_CURRENT_USER, "software/kestro/KESTROVA VERSION 23.0/recent file list", 0, KEY_READ, &key),
        ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 4;
    char small[4];
    EXPECT_EQ(RegQueryValueExA(key, "file1", nullptr, &type, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, sizeof(file));
    char text[64];
    size = sizeof(text);
    ASSERT_EQ(RegQueryValueExA(key, "File1", nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_STREQ(text, file);
    DWORD read = 0;
    size = sizeof(read);
    ASSERT_EQ(RegQueryValueExA(key, "Farbe", nullptr, &type, reinterpret_cast<BYTE*>(&read), &size), ERROR_SUCCESS);
    EXPECT_EQ(read, colour);
    EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);

    HKEY parent = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Kestro\\Kestrova Version 23.0", 0, KEY_READ, &parent),
              ERROR_SUCCESS);
    char name[64];
    DWORD nameSize = sizeof(name);
    ASSERT_EQ(RegEnumKeyExA(parent, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Recent File List");
    nameSize = sizeof(name);
    EXPECT_EQ(RegEnumKeyExA(parent, 1, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    ASSERT_EQ(RegDeleteKeyA(parent, "Recent File List"), ERROR_SUCCESS);
    RegCloseKey(parent);
    KesWin32::ReloadRegistry();
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Kestro\\Kestrova Version 23.0\\Recent File List", 0, KEY_READ,
                            &key),
              ERROR_FILE_NOT_FOUND);
}

TEST(Registry, EnumeratedNamesNeedRoomForTheTerminatorAndDataReportsItsSize)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Software\\Kestro\\EnumTest\\Sub", &key), ERROR_SUCCESS);
    const BYTE data[] = {1, 2, 3, 4, 5};
    ASSERT_EQ(RegSetValueExA(key, "Werte", 0, REG_BINARY, data, sizeof(data)), ERROR_SUCCESS);

    char name[8];
    DWORD nameSize = 5; // "Werte" fits only with its terminator
    DWORD type = 0;
    BYTE buffer[8]{};
    DWORD size = sizeof(buffer);
    EXPECT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, &type, buffer, &size), ERROR_MORE_DATA);
    nameSize = sizeof(name);
    size = 2;
    EXPECT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, &type, buffer, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, sizeof(data));
    EXPECT_STREQ(name, "Werte");
    EXPECT_EQ(nameSize, 5u);
    nameSize = sizeof(name);
    size = 0;
    ASSERT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, sizeof(data)); // no buffer: only the size is asked for
    nameSize = sizeof(name);
    size = sizeof(buffer);
    ASSERT_EQ(RegEnumValueA(key, 0, name, &nameSize, nullptr, &type, buffer, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(size, sizeof(data));
    EXPECT_EQ(std::memcmp(buffer, data, sizeof(data)), 0);
    nameSize = sizeof(name);
    EXPECT_EQ(RegEnumValueA(key, 1, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(RegQueryValueExA(key, "Werte", nullptr, nullptr, buffer, nullptr), ERROR_INVALID_PARAMETER);
    RegCloseKey(key);

    HKEY parent = nullptr;
    ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Software\\Kestro\\EnumTest", &parent), ERROR_SUCCESS);
    nameSize = 3; // "Sub" without room for its terminator
    EXPECT_EQ(RegEnumKeyExA(parent, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    nameSize = 4;
    ASSERT_EQ(RegEnumKeyExA(parent, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Sub");
    EXPECT_EQ(nameSize, 3u);
    EXPECT_EQ(RegDeleteKeyA(parent, "Sub"), ERROR_SUCCESS);
    RegCloseKey(parent);
    EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Kestro\\EnumTest"), ERROR_SUCCESS);
}

TEST(Registry, DamagedFilesLoseOnlyTheirBadLines)
{
    struct Case
    {
        const char* what;
        std::string content;
        std::size_t keys;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"wrong header", "REGEDIT4\nK HKEY_CURRENT_USER\\A\n", 0},
        {"good key with parents", "KESREG 1\nK HKEY_CURRENT_USER\\A\\B\nV 1 n 4100\n", 3},
        {"bad escape and bad hex are skipped", "KESREG 1\nK HKEY%ZZ\nK R\\S\nV 4 n 1\nV x n 00\nV 4 %4 00\n", 2},
        {"value before any key", "KESREG 1\nV 1 n 00\n", 0},
        {"binary noise", std::string("KESREG 1\n\0\xff\nK \xff\n", 16), 1},
        {"key name over 255 characters",
         "KESREG 1\nK R\\" + std::string(256, 'n') + "\nV 1 n 00\nK R\\" + std::string(255, 'n') + "\n", 2},
        {"path over 1024 characters, 600 levels deep", "KESREG 1\nK R" + Repeat("\\a", 600) + "\n", 0},
    };
    for (const Case& c : cases)
    {
        KesWin32::RegistryStore& store = KesWin32::RegistryStore::Get();
        std::lock_guard<std::mutex> lock(store.Lock());
        store.Forget();
        std::istringstream in(c.content);
        store.Parse(in);
        EXPECT_EQ(store.KeyCount(), c.keys) << c.what;
        std::istringstream again(store.Serialise()); // what is kept reads back the same
        store.Forget();
        store.Parse(again);
        EXPECT_EQ(store.KeyCount(), c.keys) << c.what;
        store.Forget();
    }
}

using TestSupport::RecordingLauncher;

TEST(Processes, CommandLinesSplitByTheQuotingRules)
{
    struct Case
    {
        const char* line;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"notepad.exe LayerList.txt", {"notepad.exe", "LayerList.txt"}},
        {"  a\t b  ", {"a", "b"}},
        {"\"C:\\Program Files\\x.exe\" \"a b\"", {"C:\\Program Files\\x.exe", "a b"}},
        {"a\\\\\\\"b", {"a\\\"b"}},             // 3 backslashes and a quote: one backslash and a literal quote
        {"a\\\\\"b c\"", {"a\\b c"}},           // 2 backslashes and a quote: one backslash, quote groups
        {"path\\to\\file", {"path\\to\\file"}}, // backslashes before other characters stay
        {"\"\"", {""}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(KesWin32::SplitCommandLine(c.line), c.args) << c.line;
    }
}

TEST(Processes, StartsByArgumentVectorWithoutAShell)
{
    const std::string out = std::string(std::getenv("XDG_CONFIG_HOME")) + "/args.txt";
    const std::vector<std::string> args{"a b", "; rm -rf x", "$(echo no)", "\"quoted\""};
    std::vector<std::string> argv{KES_WIN32_TEST_HELPER, "argv", out};
    argv.insert(argv.end(), args.begin(), args.end());
    HANDLE process = KesWin32::StartProcess(argv);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(Win32Test::ExitCodeOf(process), 7u);
    EXPECT_EQ(TestSupport::ReadWholeFile(out), "a b\n; rm -rf x\n$(echo no)\n\"quoted\"\n");

    // A program that is neither absolute nor in the program's folder is never looked for in the current folder.
    EXPECT_EQ(KesWin32::ResolveProgram("sub\\tool.exe"), "");
    EXPECT_EQ(KesWin32::ResolveProgram("C:\\Programme\\x.exe"), "");
    EXPECT_EQ(KesWin32::ResolveProgram("\\usr\\bin\\env"), "/usr/bin/env");
    EXPECT_LE(WinExec("C:\\Programme\\Adobe\\AcroRd32.exe manual.pdf", SW_SHOW), 31u);
    EXPECT_LE(WinExec("/no/such/program", SW_SHOW), 31u);
    EXPECT_GT(WinExec((std::string(KES_WIN32_TEST_HELPER) + " nothing").c_str(), SW_SHOW), 31u);

    // A program that cannot be started is a failure to the callers' test (31 or less) whatever the reason.
    const std::string notAProgram = std::string(std::getenv("XDG_CONFIG_HOME")) + "/not-a-program";
    std::ofstream(notAProgram) << "no program\n";
    ASSERT_EQ(chmod(notAProgram.c_str(), 0755), 0);
    EXPECT_LE(WinExec(notAProgram.c_str(), SW_SHOW), 31u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_FORMAT));
    RecordingLauncher failing;
    failing.mResult = ERROR_NOT_SUPPORTED;
    KesWin32::SetProcessLauncher(&failing);
    EXPECT_LE(WinExec(notAProgram.c_str(), SW_SHOW), 31u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    KesWin32::SetProcessLauncher(nullptr);
}

TEST(Processes, StartedWithOutputTheirStandardOutputAndErrorArriveOnOnePipe)
{
    int output = -1;
    HANDLE process =
        KesWin32::StartProcessWithOutput({KES_WIN32_TEST_HELPER, "print", "a b; $(x)"}, std::string(), &output);
    ASSERT_NE(process, nullptr);
    ASSERT_GE(output, 0);
    std::string text;
    char buffer[256];
    for (;;)
    {
        const ssize_t got = read(output, buffer, sizeof(buffer));
        if (got > 0)
        {
            text.append(buffer, static_cast<std::size_t>(got));
        }
        else if (got == 0)
        {
            break; // every writer has gone
        }
        else if (errno == EAGAIN)
        {
            pollfd wait{output, POLLIN, 0};
            poll(&wait, 1, 1000);
        }
        else
        {
            break;
        }
    }
    close(output);
    EXPECT_EQ(Win32Test::ExitCodeOf(process), 5u);
    EXPECT_EQ(text, "out: a b; $(x)\nerr: a b; $(x)\n");

    EXPECT_EQ(KesWin32::StartProcessWithOutput({"/no/such/program"}, std::string(), &output), nullptr);
    EXPECT_EQ(output, -1);
    EXPECT_EQ(KesWin32::StartProcessWithOutput({"relative/program"}, std::string(), &output), nullptr);
    EXPECT_EQ(output, -1);
}

TEST(Processes, ShellExecuteOpensDocumentsThroughTheOpener)
{
    RecordingLauncher launcher;
    KesWin32::SetProcessLauncher(&launcher);
    KesWin32::SetDocumentOpener("/usr/bin/opener");
    const std::string doc = std::string(std::getenv("XDG_CONFIG_HOME")) + "/report.pdf";
    std::ofstream(doc) << "pdf";
    auto code = [](HINSTANCE h) { return reinterpret_cast<UINT_PTR>(h); };
    EXPECT_GT(code(ShellExecuteA(nullptr, "open", doc.c_str(), nullptr, nullptr, SW_SHOW)), 32u);
    EXPECT_GT(code(ShellExecuteA(nullptr, "open", "https://example.org/x?a=1;b", nullptr, nullptr, SW_SHOW)), 32u);
    EXPECT_EQ(code(ShellExecuteA(nullptr, "open", "/no/such/file.pdf", nullptr, nullptr, SW_SHOW)),
              static_cast<UINT_PTR>(SE_ERR_FNF));
    EXPECT_EQ(code(ShellExecuteA(nullptr, "print", doc.c_str(), nullptr, nullptr, SW_SHOW)),
              static_cast<UINT_PTR>(SE_ERR_NOASSOC));
    // An executable file is a document to "open" and to no verb; only "runas" starts it, with its parameters.
    const std::string program = KES_WIN32_TEST_HELPER;
    EXPECT_GT(code(ShellExecuteA(nullptr, "open", program.c_str(), "nothing", nullptr, SW_SHOW)), 32u);
    EXPECT_GT(code(ShellExecuteA(nullptr, nullptr, program.c_str(), "nothing", nullptr, SW_SHOW)), 32u);
    EXPECT_GT(code(ShellExecuteA(nullptr, "runas", program.c_str(), "nothing", nullptr, SW_SHOW)), 32u);
    launcher.mResult = ERROR_FILE_NOT_FOUND; // no opener installed
    EXPECT_LE(code(ShellExecuteA(nullptr, "open", doc.c_str(), nullptr, nullptr, SW_SHOW)), 32u);
    const std::vector<std::vector<std::string>> expected{
        {"/usr/bin/opener", doc},     {"/usr/bin/opener", "https://example.org/x?a=1;b"},
        {"/usr/bin/opener", program}, {"/usr/bin/opener", program},
        {program, "nothing"},         {"/usr/bin/opener", doc}};
    EXPECT_EQ(launcher.mStarted, expected);
    KesWin32::SetProcessLauncher(nullptr);
    KesWin32::SetDocumentOpener("/usr/bin/xdg-open");
}

TEST(NamedMutex, IsRecursiveForItsOwnerAndHeldAgainstOtherProcesses)
{
    HANDLE mutex = CreateMutexA(nullptr, TRUE, "Kestro\\Test");
    ASSERT_NE(mutex, nullptr);
    EXPECT_EQ(WaitForSingleObject(mutex, 0), WAIT_OBJECT_0); // owner locks again
    HANDLE same = CreateMutexA(nullptr, FALSE, "Kestro\\Test");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // The lock file is held: another open file description cannot lock it.
    const std::string lock = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/kestrova/mutex-Kestro%5CTest.lock";
    const int fd = open(lock.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_NE(flock(fd, LOCK_EX | LOCK_NB), 0);
    bool otherThreadGotIt = true;
    std::thread([&] { otherThreadGotIt = WaitForSingleObject(same, 0) == WAIT_OBJECT_0; }).join();
    EXPECT_FALSE(otherThreadGotIt);
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_TRUE(ReleaseMutex(mutex));
    EXPECT_FALSE(ReleaseMutex(mutex));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0); // free now
    flock(fd, LOCK_UN);
    close(fd);
    CloseHandle(same);
    CloseHandle(mutex);
}

TEST(Files, SearchCopyAndTimes)
{
    const std::string folder = std::string(std::getenv("XDG_CONFIG_HOME")) + "/files";
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string a = folder + "\\~Kesvol.kes"; // backslashes are accepted
    HANDLE file = CreateFileA(a.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_FLAG_WRITE_THROUGH, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, "abcdef", 6, &written, nullptr);
    SetFilePointer(file, 3, nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    EXPECT_EQ(GetFileSize(file, nullptr), 3u);
    CloseHandle(file);
    EXPECT_TRUE(CopyFileA(a.c_str(), (folder + "/b.kes").c_str(), TRUE));
    EXPECT_FALSE(CopyFileA(a.c_str(), (folder + "/b.kes").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_TRUE(CopyFileA(a.c_str(), (folder + "/c.txt").c_str(), FALSE));
    // A copy onto the source itself, by another spelling or through a hard link, fails and leaves it whole.
    ASSERT_EQ(link((folder + "/~Kesvol.kes").c_str(), (folder + "/hard.lnk").c_str()), 0);
    for (const std::string& same : {folder + "/~Kesvol.kes", folder + "/./hard.lnk"})
    {
        EXPECT_FALSE(CopyFileA(a.c_str(), same.c_str(), FALSE)) << same;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION)) << same;
        EXPECT_EQ(TestSupport::ReadWholeFile(folder + "/~Kesvol.kes"), "abc") << same;
    }
    EXPECT_TRUE(DeleteFileA((folder + "/hard.lnk").c_str()));

    WIN32_FIND_DATAA data{};
    HANDLE find = FindFirstFileA((folder + "\\*.kes").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    std::vector<std::string> names{data.cFileName};
    while (FindNextFileA(find, &data))
    {
        names.push_back(data.cFileName);
    }
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    FindClose(find);
    EXPECT_EQ(names, (std::vector<std::string>{"b.kes", "~Kesvol.kes"}));
    EXPECT_EQ(data.nFileSizeLow, 3u);

    // File times against the C library's calendar: 4 March 2026 09:05:03 UTC.
    SYSTEMTIME when{2026, 3, 0, 4, 9, 5, 3, 250};
    FILETIME stamp{};
    ASSERT_TRUE(SystemTimeToFileTime(&when, &stamp));
    const std::uint64_t value = (static_cast<std::uint64_t>(stamp.dwHighDateTime) << 32) | stamp.dwLowDateTime;
    EXPECT_EQ(value, 116444736000000000ull + 1772615103ull * 10000000ull + 2500000ull);
    SYSTEMTIME back{};
    ASSERT_TRUE(FileTimeToSystemTime(&stamp, &back));
    EXPECT_EQ(back.wDayOfWeek, 3); // a Wednesday
    EXPECT_EQ(back.wMilliseconds, 250);
    EXPECT_EQ(back.wSecond, 3);

    char temp[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof(temp), temp);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(temp[length - 1], '/');
    EXPECT_EQ(GetTempPathA(1, temp), length + 1); // too small: the size needed
    EXPECT_TRUE(DeleteFileA(a.c_str()));
    EXPECT_FALSE(DeleteFileA(a.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(SystemServices, ClipboardTextConversionAndMessageBoxes)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    const char text[] = "Weg 12,5 m";
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(text) + 10);
    std::memcpy(GlobalLock(memory), text, sizeof(text));
    GlobalUnlock(memory);
    EXPECT_EQ(SetClipboardData(CF_TEXT, memory), memory);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr); // only while open
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT))), text);
    GlobalUnlock(GetClipboardData(CF_TEXT));
    CloseClipboard();

    const std::string utf8 = "Größe \xF0\x9F\x9A\x97";
    wchar_t wide[16];
    const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide, 16);
    ASSERT_EQ(count, 8); // seven characters and the NUL
    EXPECT_EQ(wide[2], L'\u00F6');
    EXPECT_EQ(static_cast<char32_t>(wide[6]), U'\U0001F697');
    char back[32];
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide, -1, back, sizeof(back), nullptr, nullptr),
              static_cast<int>(utf8.size() + 1));
    EXPECT_EQ(utf8, back);
    EXPECT_EQ(KesWin32::Utf8ToWide("a\xC3"), std::wstring(L"a\uFFFD")); // a cut sequence is replaced, not read past

    struct Case
    {
        UINT type;
        int answer;
    };
    const Case defaults[] = {{MB_OK, IDOK}, {MB_YESNO, IDNO}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNOCANCEL, IDCANCEL}};
    for (const Case& c : defaults)
    {
        EXPECT_EQ(MessageBoxA(nullptr, "?", "Kestrova", c.type), c.answer);
    }
    KesWin32::PushMessageBoxAnswer(IDYES);
    EXPECT_EQ(MessageBoxA(nullptr, "Sollen alte Einstellungen übernommen werden ?", "Kestrova", MB_YESNO), IDYES);
    const auto shown = KesWin32::TakeMessageBoxes();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.back().text, "Sollen alte Einstellungen übernommen werden ?");

    KesWin32::SetKeyDown(VK_LSHIFT, true);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    KesWin32::ResetKeyboard();
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);

    char user[256];
    DWORD userSize = sizeof(user);
    EXPECT_TRUE(GetUserNameA(user, &userSize));
    EXPECT_GT(userSize, 1u);
    char error[128];
    EXPECT_GT(
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_ACCESS_DENIED, 0, error, sizeof(error), nullptr), 0u);
    EXPECT_STREQ(error, "Access is denied.\r\n");
}
} // namespace

// The temporary folder is the user's own, as on the desktop this layer stands in for: $TMPDIR when the user set one,
// else a private folder in /tmp, never the shared /tmp itself, where others could read the program's files or plant
// links under their fixed names.
TEST(SystemServices, TheTemporaryFolderIsTheUsersOwn)
{
    const char* saved = std::getenv("TMPDIR");
    const std::string previous = saved != nullptr ? saved : "";
    const std::string own = "/tmp/kestrova-" + std::to_string(getuid()) + "/";
    struct Case
    {
        const char* tmpdir; // null: not set
        std::string expected;
    } const cases[] = {
        {"/data/scratch/", "/data/scratch/"}, // the user's choice, as given
        {"/data/scratch", "/data/scratch/"},
        {nullptr, own},
        {"relative/folder", own}, // not a folder anybody could rely on
    };
    for (const Case& c : cases)
    {
        if (c.tmpdir != nullptr)
        {
            setenv("TMPDIR", c.tmpdir, 1);
        }
        else
        {
            unsetenv("TMPDIR");
        }
        char temp[MAX_PATH];
        const DWORD length = GetTempPathA(sizeof(temp), temp);
        EXPECT_EQ(std::string(temp, length), c.expected) << (c.tmpdir != nullptr ? c.tmpdir : "(unset)");
    }
    struct stat info
    {
    };
    ASSERT_EQ(lstat(own.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, getuid());
    EXPECT_EQ(info.st_mode & 077, 0u);
    if (saved != nullptr)
    {
        setenv("TMPDIR", previous.c_str(), 1);
    }
    else
    {
        unsetenv("TMPDIR");
    }
}
