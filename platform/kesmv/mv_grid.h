// Background grid of a scene: lines or dots every spacing centimetres over the whole visible area.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvGrid : public CMvObject
{
    DECLARE_SERIAL(CMvGrid)
public:
    enum Style : int
    {
        StyleNone = 0,
        StyleLines = 1,
        StyleDots = 2,
    };

    CMvGrid() { RecalcUnitConversionFac(); }
    CMvGrid(CKesData* pData, const char* name) : CMvObject(pData, name) { RecalcUnitConversionFac(); }
    // The grid's colour is the ground's in 3D.
    bool ShouldRenderAs2DObject() const override { return IsVisible(); }

    void SetGridStyle(int style) { mStyle = style; }
    int GetGridStyle() const { return mStyle; }
    // Hides the grid, keeping its style in `kept`, or shows it again in the kept style (`fallback` where none was
    // kept); either way the grid is repainted.
    void ShowKeptStyle(bool show, int& kept, int fallback);
    // Spacing in centimetres; values below 1 cm are raised to 1 cm.
    void SetSpacing(double cm) { mSpacing = cm < 1.0 ? 1.0 : cm; }
    double GetSpacing() const { return mSpacing; }
    void SetCoordinatesVisible(bool on) { mCoordinates = on; }
    bool GetCoordinatesVisible() const { return mCoordinates; }
    void SetTextsVisible(bool on) { mTexts = on; }
    bool GetTextsVisible() const { return mTexts; }

    // Takes the length unit of the configured units system for the coordinate labels; called when the units
    // system changes.
    void RecalcUnitConversionFac();
    // Shown length units per scene centimetre.
    double GetUnitConversionFac() const { return mUnitFac; }

    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mStyle = StyleNone;
    double mSpacing = 500.0;
    bool mCoordinates = false;
    bool mTexts = false;
    double mUnitFac = 0.01;
    CString mUnit = "m";
};
