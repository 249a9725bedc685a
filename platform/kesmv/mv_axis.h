// The axes of a diagram: a data range shown in a clip rectangle of the page, with tick steps, tick labels, grid lines
// and the two legends. The axes' children (curves, ruler) are given in data units; the diagram view places the axes
// so that the data range fills the clip rectangle (CMvTransf::MapRects of the two), and clips the children to it.
//
// Ranges are CDRect values: left and right along x, top and bottom along y with top the smaller value, as the
// diagram dialogs and the zoom steps count them.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvList;

// A rectangle of data values: x from left to right, y from top to bottom (top is the smaller y).
struct CDRect
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    bool operator==(const CDRect& o) const = default;
    // The same rectangle as a scene extent (y upwards).
    MvRect ToMvRect() const;
};

class CMvAxis : public CMvObject
{
    DECLARE_SERIAL(CMvAxis)
public:
    CMvAxis();
    CMvAxis(CKesData* pData, const char* name);

    // The clip rectangle on the page (in the parent's coordinates).
    void SetClipRect(const CDRect& rect) { mClip = rect; }
    const CDRect& GetClipRect() const { return mClip; }
    bool HasClipRect() const { return mClip.Width() != 0.0 && mClip.Height() != 0.0; }

    // The data range shown and its tick steps.
    const CDRect& GetRange() const { return mRange; }
    MvPoint GetStep() const { return mStep; }
    void SetStep(double dx, double dy);
    // Takes the range, ordered and widened by marginPercent of its width and height on every side, and chooses
    // tick steps of 1, 2 or 5 times a power of ten that give four to ten ticks along each axis. A range of zero
    // width or height is widened to one unit first.
    void CalcBestSteps(const CDRect& range, double marginPercent);
    // The placement that maps the data range onto the clip rectangle.
    CMvTransf RangeToClipTransf() const;
    // The range follows the curves (the diagram's automatic scaling); kept with the axes, so that a range set by
    // hand is still the range when the diagram opens again. Axes stored without it follow the curves.
    void SetAutoRange(bool on) { mAutoRange = on; }
    bool IsAutoRange() const { return mAutoRange; }

    // Legends: the positions are percent of the clip rectangle from its lower left corner.
    void SetLegends(double xPos, double yPos, const char* xLegend, double yxPos, double yyPos, const char* yLegend);
    const CString& GetLegendX() const { return mLegendX; }
    const CString& GetLegendY() const { return mLegendY; }
    // Where the axes cross and where their labels stand; 2.718281828459045 stands for "at the range's edge".
    void SetAxisFixPos(double x, double y) { mFixPos = MvPoint{x, y}; }
    void SetAxisTextPos(double x, double y) { mTextPos = MvPoint{x, y}; }
    MvPoint GetAxisFixPos() const { return mFixPos; }
    MvPoint GetAxisTextPos() const { return mTextPos; }
    // Puts the Y axis caption to the left of the axis, at the top-left when there is no room beside it.
    void SetY_Caption_LeftSideOrTopLeft_Dynamic(bool on) { mYCaptionLeft = on; }
    void SetFontName(const char* name) { mFontName = name; }
    const CString& GetFontName() const { return mFontName; }

    // Tick label texts.
    virtual void FormatAxisCoordX(CString& text, double x) const;
    virtual void FormatAxisCoordY(CString& text, double y) const;
    // Whether each axis (line, ticks, labels) is painted.
    virtual int GetPaintAxisX() const { return mPaintX; }
    virtual void SetPaintAxisX(int value) { mPaintX = value; }
    virtual int GetPaintAxisY() const { return mPaintY; }
    virtual void SetPaintAxisY(int value) { mPaintY = value; }
    // Grid lines at the ticks.
    virtual BOOL GetShowGitter() const { return mShowGitter; }
    virtual void SetShowGitter(BOOL value) { mShowGitter = value != FALSE; }

    // The axes as plain objects for an export: the lines (outlines named after the axes) and the tick labels and
    // legends (labels), in world places, each a child of `group`, appended to the list.
    void PaintToList(CMvList& list, CMvObject* group) const;

    // The axes' extent is the data range; in data units.
    MvRect GetMaxRect() const override { return mRange.ToMvRect(); }
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

    // The nice step (1, 2 or 5 times a power of ten) for a span to be cut into about `ticks` pieces.
    static double NiceStep(double span, double ticks);

private:
    CDRect mRange{-10.0, -5.0, 10.0, 5.0};
    MvPoint mStep{5.0, 1.0};
    CDRect mClip;
    bool mShowGitter = false;
    int mPaintX = 1;
    int mPaintY = 1;
    CString mLegendX;
    CString mLegendY;
    MvPoint mLegendXPos{50.0, -13.0};
    MvPoint mLegendYPos{-3.0, 56.0};
    MvPoint mFixPos;
    MvPoint mTextPos;
    bool mYCaptionLeft = false;
    CString mFontName;
    bool mAutoRange = true;
};
