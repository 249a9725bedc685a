// The debug printers: hex dumps and the indenting logger.
#include "engine/base/data.h"
#include "engine/graph/debug_text.h"
#include "engine/graph/indented_logger.h"
#include "engine/graph/tests/graph_test_support.h"

namespace Vesk::Util
{
namespace
{
using ::TestSupport::PrintedToStdout;

TEST(DebugTextTest, HexDumpsPadTheLastLine)
{
    const UInt8 bytes[] = {0x41, 0x00, 0x7F};
    const std::string printed = PrintedToStdout([&] { EXPECT_TRUE(HexDump(ConstData(bytes, 3), 2)); });
    EXPECT_EQ(printed, "00000000: 41 00 A.\n"
                       "00000002: 7f    \x7f\n");
    EXPECT_EQ(PrintedToStdout([&] { EXPECT_TRUE(HexDump(ConstData(), 16)); }), "");
    EXPECT_EQ(PrintedToStdout([&] { EXPECT_FALSE(HexDump(ConstData(bytes, 3), 0)); }), "");
}

TEST(DebugTextTest, PrintersWriteTextAndLines)
{
    EXPECT_EQ(PrintedToStdout([] { PrintLine("%d-%s", 7, "x"); }), "7-x");
    EXPECT_EQ(PrintedToStdout([] { PrintTextLine(String("line")); }), "line\n");
}

TEST(IndentedLoggerTest, LevelsLabelsAndBlocks)
{
    IndentedLogger logger(String("P"));
    EXPECT_EQ(PrintedToStdout([&] { EXPECT_FALSE(logger.EndBlock(String("end"))); }), "");
    EXPECT_EQ(PrintedToStdout([&] { logger.BeginBlock("block %d", 1); }), "P block 1\n");
    EXPECT_EQ(PrintedToStdout([&] { logger.Warning(String("W")); }), "P   Warning W\n");
    EXPECT_TRUE(logger.SetLevel(2));
    EXPECT_FALSE(logger.SetLevel(4));
    EXPECT_EQ(PrintedToStdout([&] { EXPECT_FALSE(logger.Info(String("I"))); }), "");
    EXPECT_EQ(PrintedToStdout([&] { EXPECT_TRUE(logger.EndBlock(String("end"))); }), "");
    EXPECT_EQ(PrintedToStdout([&] { logger.Error(String("E")); }), "P Error E\n");
    logger.SetIndentCharacter('.');
    logger.SetIndentWidth(3);
    logger.Indent();
    EXPECT_EQ(Graph::Testing::ToStd(logger.GetIndent()), "...");
    logger.SetLevel(-1);
    EXPECT_EQ(PrintedToStdout([&] { EXPECT_FALSE(logger.Error(String("E"))); }), "");
}
} // namespace
} // namespace Vesk::Util
