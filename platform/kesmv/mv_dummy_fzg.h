// A vehicle body that follows a simulation instead of a path: the collision view's bodies, run-out positions and
// strobe images. Its outline comes from the vehicle's contour points (centimetres in the body's own coordinates,
// the body's middle at the origin) and it remembers which of the vehicle's outlines it shows (1 before, 2 after
// the collision) and whether a model outline is asked for.
#pragma once

#include "platform/kesmv/mv_fzg.h"

#include <vector>

class CMvDummyFzg : public CMvFzg
{
    DECLARE_SERIAL(CMvDummyFzg)
public:
    CMvDummyFzg() = default;
    CMvDummyFzg(CKesData* pData, int nFzg, const char* name) : CMvFzg(pData, nFzg, name) {}

    // Builds the outline as the closed figure of the contour points; fewer than three points keep the box.
    void BuildKontur(const std::vector<MvPoint>& points);
    // Outline manager state: the outline number shown (1, 2; -1 the contour points) and the model-outline flag.
    void SetUmrissNr(int nr) { mUmrissNr = nr; }
    int GetUmrissNr() const { return mUmrissNr; }
    void SetModellUmriss(bool on) { mModell = on; }
    bool GetModellUmriss() const { return mModell; }
    // Forces an outline: the model flag and the outline number k (the further values are the drawing's quality
    // settings, kept by the caller).
    void ErzwingeUmriss(bool model, int k) { mModell = model, mUmrissNr = k, Invalidate(); }
    // The filled display follows the work mode 0x80 of the body; the outline is drawn again.
    void Update_Filled_Darstellung() { Invalidate(); }

    void Serialize(CArchive& ar) override;

private:
    int mUmrissNr = 1;
    bool mModell = false;
};
