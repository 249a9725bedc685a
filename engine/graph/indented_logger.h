// Vesk::Util::IndentedLogger: a logger with levels and nested blocks. Each line is the prefix and a blank (when
// there is a prefix), the indent (depth times width copies of the indent character), the label and a blank (when
// there is a label) and the message, printed with PrintTextLine. Level 0 prints errors only, 2 also warnings, 3
// also information and blocks; a negative level prints nothing. A logger belongs to one thread.
#pragma once

#include "engine/base/c_runtime.h"
#include "engine/base/string.h"

namespace Vesk::Util
{
class IndentedLogger
{
public:
    IndentedLogger();
    explicit IndentedLogger(const String& prefix);

    // Level 3 or more: prints the message as information; then one level deeper.
    Bool BeginBlock(const String& message);
    Bool BeginBlock(const Char* format, ...) VESK_PRINTF_FORMAT(2, 3);
    Bool Indent();
    // False at depth 0; else one level up, then the message as information at level 3 or more.
    Bool EndBlock(const String& message);
    Bool EndBlock(const Char* format, ...) VESK_PRINTF_FORMAT(2, 3);
    Bool Unindent();
    // False, printing nothing, below the level each needs (3, 2, 0).
    Bool Info(const String& message);
    Bool Info(const Char* format, ...) VESK_PRINTF_FORMAT(2, 3);
    Bool Warning(const String& message);
    Bool Warning(const Char* format, ...) VESK_PRINTF_FORMAT(2, 3);
    Bool Error(const String& message);
    Bool Error(const Char* format, ...) VESK_PRINTF_FORMAT(2, 3);

    // False, unchanged, above 3.
    Bool SetLevel(SInt32 level);
    Bool SetIndentCharacter(Char character);
    Bool SetIndentWidth(SInt32 width);
    Bool SetPrefix(const String& prefix);
    Bool SetInfoLabel(const String& label);
    Bool SetWarningLabel(const String& label);
    Bool SetErrorLabel(const String& label);
    SInt32 GetLevel() const { return mLevel; }
    Char GetIndentCharacter() const { return mIndentCharacter; }
    SInt32 GetIndentWidth() const { return mIndentWidth; }
    UInt32 GetIndentDepth() const { return mDepth; }
    const String& GetIndent() const { return mIndent; }
    const String& GetPrefix() const { return mPrefix; }
    const String& GetInfoLabel() const { return mInfoLabel; }
    const String& GetWarningLabel() const { return mWarningLabel; }
    const String& GetErrorLabel() const { return mErrorLabel; }

private:
    void Print(const String& label, const String& message) const;
    void RebuildIndent();

    SInt32 mLevel = 3;
    Char mIndentCharacter = ' ';
    SInt32 mIndentWidth = 2;
    UInt32 mDepth = 0;
    String mIndent;
    String mPrefix;
    String mInfoLabel;
    String mWarningLabel = "Warning";
    String mErrorLabel = "Error";
};
} // namespace Vesk::Util
