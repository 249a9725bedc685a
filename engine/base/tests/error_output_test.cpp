#include "engine/base/error_output.h"
#include "engine/base/standard_error_output.h"
#include "engine/base/string.h"
#include "testing/captured_output.h"
#include "testing/vesk/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace Vesk;
using namespace Vesk::System;

namespace
{
// Restores the process-wide settings and gives each test a folder of its own for log files.
class ErrorOutput : public testing::Test
{
protected:
    void SetUp() override
    {
        mFlags = GetSignatureFlags();
        mLevel = GetDebugLevel();
    }

    void TearDown() override
    {
        SetLogFileName(String());
        SetSignatureFlags(mFlags);
        SetDebugLevel(mLevel);
    }

    std::string LogPath(const char* name) const { return mFolder.Path(name); }

    Testing::TemporaryFolder mFolder;
    UInt32 mFlags = 0;
    SInt32 mLevel = 0;
};

struct SignatureCase
{
    UInt32 flags;
    const char* signature;
    UInt32 line;
    const char* expected;
};
} // namespace

TEST_F(ErrorOutput, FormatSignatureKeepsThePartsTheFlagsSelect)
{
    const char* const member = "bool __cdecl Vesk::A::B::F(int) const";
    const char* const create = "class Vesk::Resource::IObject *__cdecl Vesk::Resource::NativeMesh::Create(int,bool)";
    const SignatureCase cases[] = {
        {1023, member, 7, "bool __cdecl Vesk::A::B::F(int) const, line 7"},
        {824, member, 7, "Vesk::A::B::F(), line 7"},
        {0, member, 7, "()"},
        {32, member, 7, "F()"},
        {48, member, 7, "B::F()"},
        {56, member, 7, "Vesk::A::B::F()"},
        {8 | 32, member, 7, "F()"}, // the namespace only together with the class
        {64 | 128, member, 7, "(int) const"},
        {2 | 4, member, 7, "bool __cdecl ()"},
        {824, create, 245, "Vesk::Resource::NativeMesh::Create(), line 245"},
        {511, create, 245,
         "class Vesk::Resource::IObject * __cdecl Vesk::Resource::NativeMesh::Create(int,bool), line 245"},
        {824, "__cdecl Vesk::Resource::Factory::~Factory(void)", 3, "Vesk::Resource::Factory::~Factory(), line 3"},
        {4 | 32, "__cdecl Vesk::Resource::Factory::~Factory(void)", 3, "__cdecl ~Factory()"},
        {824, "bool __cdecl Vesk::Foo(void)", 9, "Vesk::Foo(), line 9"},
        {48, "void Vesk::Array<int>::Add(const int &)", 1, "Array<int>::Add()"},
        {56, "void Vesk::Map<Vesk::String, int>::Add(int)", 1, "Vesk::Map<Vesk::String, int>::Add()"},
        // The compiler's own form: keywords in front, no calling convention.
        {824, "virtual bool Vesk::Core::Engine::Init(Vesk::IApp *)", 5, "Vesk::Core::Engine::Init(), line 5"},
        {825, "virtual bool Vesk::Core::Engine::Init(Vesk::IApp *)", 5, "virtual Vesk::Core::Engine::Init(), line 5"},
        {511, "static Vesk::String Vesk::Util::Foo::Bar() const", 2,
         "static Vesk::String Vesk::Util::Foo::Bar() const, line 2"},
        {3, "static Foo()", 2, "static ()"},
        // The underscore is not part of a name: the name is cut after the last one.
        {824, "void Vesk::Do_It()", 1, "It(), line 1"},
        // Unparsable signatures are kept whole, whatever the flags.
        {824, "Vesk::A::B::F", 7, "Vesk::A::B::F, line 7"},
        {0, "Vesk::A::B::F", 7, "Vesk::A::B::F, line 7"},
        {824, "void Vesk::A<int::F()", 7, "void Vesk::A<int::F(), line 7"},
        {32, "void A::operator<(int)", 7, "void A::operator<(int), line 7"},
        {824, "(anonymous namespace)::F()", 4, "(anonymous namespace)::F(), line 4"},
        {824, "void F)(", 4, "void F)(, line 4"},
        {824, "", 4, ", line 4"},
    };
    for (const SignatureCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.signature) + " flags " + std::to_string(c.flags));
        SetSignatureFlags(c.flags);
        EXPECT_EQ(FormatSignature(String(c.signature), c.line), c.expected);
    }
    EXPECT_EQ(FormatSignatureLine(String(member), 12), "bool __cdecl Vesk::A::B::F(int) const, line 12");
}

TEST_F(ErrorOutput, ErrorLineIsPrefixColonAndTextOnStandardErrorAndInTheLog)
{
    const std::string log = LogPath("vesk.log");
    SetLogFileName(String(log.c_str()));
    EXPECT_EQ(GetLogFileName(), log.c_str());

    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            PrintError("bool __cdecl Vesk::Core::Engine::Init(int)", 245, "Failed to register %s %d", "classes", 3);
            SetSignatureFlags(SIGNATURE_UNCHANGED);
            // A '%' in the signature is text, not a conversion.
            PrintError("int Vesk::Foo::operator%(int)", 3, "value %d", 5);
            PrintError(nullptr, 4, "no signature");
        });

    const std::string expected = "Vesk::Core::Engine::Init(), line 245: Failed to register classes 3\n"
                                 "int Vesk::Foo::operator%(int), line 3: value 5\n"
                                 ", line 4: no signature\n";
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(TestSupport::ReadWholeFile(log), expected);
}

TEST_F(ErrorOutput, WithStandardErrorSwitchedOffLinesGoOnlyToTheLog)
{
    const std::string log = LogPath("quiet.log");
    SetLogFileName(String(log.c_str()));
    SetStandardErrorOutput(false);
    const std::string printed = TestSupport::PrintedToStderr(
        [&]
        {
            PrintError("void Vesk::A::B()", 7, "quiet %d", 1);
            PrintErrorMessage("message");
            EXPECT_EQ(ErrorPrint("low %s", "level"), 9) << "the characters formatted";
        });
    SetStandardErrorOutput(true);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(TestSupport::ReadWholeFile(log), "Vesk::A::B(), line 7: quiet 1\nmessage\n");
    EXPECT_EQ(TestSupport::PrintedToStderr([] { PrintErrorMessage("loud"); }), "loud\n") << "on again";
}

TEST_F(ErrorOutput, ReportMacroPassesTheCallersSignatureAndLine)
{
    // Printed here and not in a lambda, whose signature the macro would take.
    testing::internal::CaptureStderr();
    const UInt32 line = __LINE__ + 1;
    VESK_PRINT_ERROR("Failed to lock mutex.");
    VESK_PRINT_ERROR("%d of %d", 1, 2);
    const std::string printed = testing::internal::GetCapturedStderr();

    const std::string prefix = FormatSignature(String(__PRETTY_FUNCTION__), line).Begin();
    EXPECT_NE(prefix.find(", line " + std::to_string(line)), std::string::npos);
    EXPECT_EQ(printed.substr(0, printed.find('\n')), prefix + ": Failed to lock mutex.");
    EXPECT_NE(printed.find(": 1 of 2\n"), std::string::npos);
}

TEST_F(ErrorOutput, DebugLinesAreFilteredByLevel)
{
    const std::string log = LogPath("debug.log");
    SetLogFileName(String(log.c_str()));
    SetDebugLevel(1);
    EXPECT_EQ(TestSupport::PrintedToStderr([&] { PrintDebug(2, "void A::F()", 1, "too detailed"); }), "");
    EXPECT_FALSE(std::filesystem::exists(log));

    EXPECT_EQ(TestSupport::PrintedToStderr(
                  [&]
                  {
                      PrintDebug(1, "void A::F()", 1, "shown %s", "once");
                      VESK_PRINT_DEBUG(3, "hidden");
                  }),
              "A::F(), line 1: shown once\n");
    EXPECT_EQ(TestSupport::ReadWholeFile(log), "A::F(), line 1: shown once\n");
}

TEST_F(ErrorOutput, MessagesAndLowLevelPrintersWriteTextUnchanged)
{
    const std::string log = LogPath("messages.log");
    SetLogFileName(String(log.c_str()));
    SInt32 errorCount = 0;
    SInt32 debugCount = 0;
    EXPECT_EQ(TestSupport::PrintedToStderr(
                  [&]
                  {
                      PrintErrorMessage(
                          "Physics::Builtin::Simulator::~Simulator(): Not all object classes unregistered");
                      PrintDebugMessage("100% done");
                      errorCount = ErrorPrint("%s=%d", "n", 42);
                      debugCount = DebugPrint("abc");
                  }),
              "Physics::Builtin::Simulator::~Simulator(): Not all object classes unregistered\n100% done\nn=42\nabc\n");
    EXPECT_EQ(errorCount, 4);
    EXPECT_EQ(debugCount, 3);
    // The low-level printers reach standard error only.
    EXPECT_EQ(TestSupport::ReadWholeFile(log),
              "Physics::Builtin::Simulator::~Simulator(): Not all object classes unregistered\n100% done\n");
}

TEST_F(ErrorOutput, LogFileProblemsOnlyDegradeTheOutput)
{
    // Without a name nothing reaches a file.
    EXPECT_EQ(TestSupport::PrintedToStderr([&] { PrintError("void A::F()", 1, "no log"); }),
              "A::F(), line 1: no log\n");
    EXPECT_TRUE(std::filesystem::is_empty(mFolder.Path()));

    // A folder that does not exist: the line still reaches standard error.
    SetLogFileName(String(LogPath("missing/vesk.log").c_str()));
    EXPECT_EQ(TestSupport::PrintedToStderr([&] { PrintError("void A::F()", 2, "still shown"); }),
              "A::F(), line 2: still shown\n");

    // A link planted at the log's name is not followed.
    const std::string target = LogPath("target.txt");
    TestSupport::WriteWholeFile(target, "keep");
    std::filesystem::create_symlink(target, LogPath("linked.log"));
    SetLogFileName(String(LogPath("linked.log").c_str()));
    EXPECT_EQ(TestSupport::PrintedToStderr([&] { PrintError("void A::F()", 3, "not into the link"); }),
              "A::F(), line 3: not into the link\n");
    EXPECT_EQ(TestSupport::ReadWholeFile(target), "keep");
}

TEST_F(ErrorOutput, ChangingTheLogNameSwitchesFiles)
{
    const std::string first = LogPath("first.log");
    const std::string second = LogPath("second.log");
    TestSupport::PrintedToStderr(
        [&]
        {
            SetLogFileName(String(first.c_str()));
            PrintErrorMessage("one");
            SetLogFileName(String(second.c_str()));
            PrintErrorMessage("two");
            SetLogFileName(String(first.c_str()));
            PrintErrorMessage("three");
        });
    EXPECT_EQ(TestSupport::ReadWholeFile(first), "one\nthree\n");
    EXPECT_EQ(TestSupport::ReadWholeFile(second), "two\n");
}

TEST_F(ErrorOutput, SettingsStartAtTheirDefaults)
{
    // Other tests restore what they change, so the process still holds the initial values here.
    EXPECT_EQ(GetDebugLevel(), 1);
    EXPECT_EQ(GetSignatureFlags(), 824u);
    EXPECT_TRUE(GetStandardErrorOutput());
    EXPECT_EQ(GetLogFileName().GetLength(), 0);
}
