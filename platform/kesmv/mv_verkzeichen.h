// A traffic sign of the scene: the sign's picture placed like any picture. Its name is the picture's file name.
// The values its 3D counterpart is made from (the sign number of the catalogue, the size and how it is fixed, the
// pole) are stored after the picture.
#pragma once

#include "platform/kesmv/mv_bitmap.h"

class CMvVerkzeichen : public CMvBitmap
{
    DECLARE_SERIAL(CMvVerkzeichen)
public:
    CMvVerkzeichen() = default;
    CMvVerkzeichen(CKesData* pData, const char* name) : CMvBitmap(pData, name) {}

    void SetSignNumber(int number) { mSignNumber = number; }
    int GetSignNumber() const { return mSignNumber; }
    // Factor on the size that the picture's extent gives.
    void SetSizeFactor(double factor) { mSizeFactor = factor; }
    double GetSizeFactor() const { return mSizeFactor; }
    // Sizes that replace the picture's (centimetres), each with its flag: a fixed width, a fixed width and height,
    // a fixed square size.
    void SetFixedWidth(int on, int width)
    {
        mFixedWidth = on;
        mFixedWidthValue = width;
    }
    int GetFixedWidth() const { return mFixedWidth; }
    int GetFixedWidthValue() const { return mFixedWidthValue; }
    void SetFixedWidthHeight(int on, int width, int height)
    {
        mFixedWidthHeight = on;
        mFixedWidthHeightValues[0] = width;
        mFixedWidthHeightValues[1] = height;
    }
    int GetFixedWidthHeight() const { return mFixedWidthHeight; }
    int GetFixedWidthHeightWidth() const { return mFixedWidthHeightValues[0]; }
    int GetFixedWidthHeightHeight() const { return mFixedWidthHeightValues[1]; }
    void SetFixedSquare(int on, int size)
    {
        mFixedSquare = on;
        mFixedSquareValue = size;
    }
    int GetFixedSquare() const { return mFixedSquare; }
    int GetFixedSquareValue() const { return mFixedSquareValue; }
    void SetShowPole(int show) { mShowPole = show; }
    int GetShowPole() const { return mShowPole; }
    void Serialize(CArchive& ar) override;

private:
    int mSignNumber = 0;
    double mSizeFactor = 1.0;
    int mFixedWidth = 0;
    int mFixedWidthValue = 0;
    int mFixedWidthHeight = 0;
    int mFixedWidthHeightValues[2] = {0, 0};
    int mFixedSquare = 0;
    int mFixedSquareValue = 0;
    int mShowPole = 1;
};
