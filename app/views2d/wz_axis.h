// The axes and the page grid of the path-time diagram. The axes paint both axes always, label the distance axis
// without signs (a mirrored curve counts distances to the left as positive) and switch their grid lines together
// with the page grid's raster; the grid takes its raster spacing from the axes' tick steps.
#pragma once

#include "platform/kesmv/mv_axis.h"
#include "platform/kesmv/mv_grid.h"

class CWZAxis : public CMvAxis
{
    DECLARE_SERIAL(CWZAxis)
public:
    CWZAxis() = default;
    CWZAxis(CKesData* pData, const char* name);

    void FormatAxisCoordX(CString& text, double x) const override;
    int GetPaintAxisX() const override { return 1; }
    void SetPaintAxisX(int) override {}
    int GetPaintAxisY() const override { return GetPaintAxisX(); }
    void SetPaintAxisY(int value) override { SetPaintAxisX(value); }
    // Shown when the axes' own flag and, under a grid, the grid's raster are on.
    BOOL GetShowGitter() const override;
    // Sets the axes' flag and, under a grid, the grid's raster.
    void SetShowGitter(BOOL value) override;
};

class CWZGrid : public CMvGrid
{
    DECLARE_SERIAL(CWZGrid)
public:
    // Tag of the diagram's axes, whose tick steps are the raster.
    static constexpr int kAchseTag = 2060;

    CWZGrid() = default;
    CWZGrid(CKesData* pData, const char* name) : CMvGrid(pData, name) {}

    // The raster flag: whether the raster lines are shown.
    void SetRasterFlag(int on) { SetGridStyle(on ? StyleLines : StyleNone); }
    int GetRasterFlag() const { return GetGridStyle() != StyleNone ? 1 : 0; }
    int CanChangeGridType() const { return 0; }
    // Unit types of the two axes' values (the scene library's unit numbers); not stored, the diagram sets them.
    void SetUnitTypeX(int type) { mUnitTypeX = type; }
    void SetUnitTypeY(int type) { mUnitTypeY = type; }
    int GetUnitTypeX() const { return mUnitTypeX; }
    int GetUnitTypeY() const { return mUnitTypeY; }
    // The tick steps of the axes (tag 2060) under the grid; 0 without them.
    double GetRasterDx() const;
    double GetRasterDy() const;
    void SetRaster(double dx, double dy);

    // The raster is drawn by the axes at their ticks; the page itself draws nothing.
    void Paint(CMvDC&) const override {}
    void Serialize(CArchive& ar) override;

private:
    CMvAxis* FindAxes() const;

    int mUnitTypeX = 0;
    int mUnitTypeY = 0;
};
