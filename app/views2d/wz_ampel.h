// A traffic light in the path-time diagram: a narrow vertical band at the light's place on the path axis that shows
// the light's signal phases along the time axis, repeating with its cycle. The band's timing is the document's
// traffic-light table (CKesData: durations, reference time, shown flag, solid flag); the object holds only the
// light's index and its band rectangle on the page. Dragging it sideways moves it along the path; dragging it up or
// down shifts the light's cycle in time.
#pragma once

#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_rectangle.h"

#include <vector>

class CMvAxis;

class CWZAmpel : public CMvRectangle
{
    DECLARE_SERIAL(CWZAmpel)
public:
    // The phases of the document's traffic-light table, as the scene's lights know them.
    using Phase = CMvAmpel::Phase;
    using enum CMvAmpel::Phase;
    // One drawn block: from time `lower` up to time `upper` in the colour of phase `colour` (Gruen, Gelb, Rot or
    // RotGelb).
    struct Block
    {
        double upper = 0.0;
        double lower = 0.0;
        int colour = 0;
        bool operator==(const Block& o) const = default;
    };
    // Tag of the diagram's axes in the light's list.
    static constexpr int kAchseTag = 2060;
    // Work-mode bits a light clears at construction (it can be neither turned, nor deleted, nor copied).
    static constexpr DWORD kClearedWorkModes = 0x853;

    CWZAmpel();
    CWZAmpel(CKesData* pData, int nAmpel);

    int GetAmpelNr() const { return m_nAmpel; }
    // "Ampel %i", the naming pattern of the lights.
    static CString GetNamePrefix();
    // The light's letter, "A" to "J"; empty for another index.
    CString GetLetter() const;

    // The light's shown flag in the document; 0 without document data.
    bool IsVisible() const override;
    void SetVisible(BOOL bVisible) override;

    // The blocks the band shows between t_min and t_max for the durations d and the reference time R (the moment
    // at which yellow begins). Empty when all durations are 0.
    static std::vector<Block> WalkPhases(const int d[PhaseCount], double R, double tMin, double tMax);
    // The block rectangle in world coordinates for the times a (upper) and b (lower) on the axes, inside the band.
    MvRect GetPhaseBlockRect(const CMvAxis& axes, double a, double b) const;
    // The axes of the diagram: the sibling with tag 2060 under the light's parent; null without them.
    const CMvAxis* FindAxes() const;

    // A vertical drag shifts the reference time by the drag mapped through the axes; the band moves sideways only.
    void MoveBy(MvPoint sceneDelta, CMvView* pView) override;
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    void PaintPhaseBlock(CMvDC& dc, int colour, const MvRect& world, bool solid) const;

    int m_nAmpel = 0;
};
