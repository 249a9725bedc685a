// The text conventions of the data blocks: a block is built line by line in a BlockStream and then replaces the
// caller's text. Lines end with "\r\n"; numbers are fixed-point with '.' whatever the locale, in the precision the
// block sets; a field width applies to the next field only.
//
// Alignment keeps the blocks' own rule: AlignLeft and AlignRight only add their flag. A padded field is padded after
// its text while the left flag is set and the right one is not; once AlignRight has been applied, every later padded
// field of the block is padded before its text, also after AlignLeft; before any flag is set fields are padded before.
// Widths count characters (UTF-8 code points), so that columns of texts with umlauts line up.
#pragma once

#include "platform/mfc/cstring.h"

#include <string>

class BlockStream
{
public:
    BlockStream& Width(int width)
    {
        mWidth = width;
        return *this;
    }
    BlockStream& Precision(int precision)
    {
        mPrecision = precision;
        return *this;
    }
    void AlignLeft() { mLeft = true; }
    void AlignRight() { mRight = true; }

    BlockStream& operator<<(const std::string& text);
    BlockStream& operator<<(const char* text) { return *this << std::string(text); }
    BlockStream& operator<<(const CString& text) { return *this << std::string(text.GetString()); }
    BlockStream& operator<<(double value);
    BlockStream& operator<<(int value);

    const std::string& Text() const { return mText; }

private:
    std::string mText;
    int mWidth = 0;
    int mPrecision = 6;
    bool mLeft = false;
    bool mRight = false;
};

// Block texts by id: the unit words for 10927 (speed), 10928 (distance) and 10930 (acceleration), else the string
// resource. BlockLabel adds the colon.
CString BlockText(unsigned id);
CString BlockLabel(unsigned id);

// Conversion factors of the configured unit system for a metric value.
double SpeedFactor();
double DistanceFactor();
double AccelerationFactor();
double MassFactor();
CString DistanceUnitText();
CString MassUnitText();
