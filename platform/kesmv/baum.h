// A drawing object of the scene read from a DXF drawing: trees, street furniture, people and bicycles, by kind.
// It keeps a centre point (drawing units) that the placing code sets, so that the drawing can be placed by a
// corner of its box.
#pragma once

#include "platform/kesmv/mv_dxf.h"

class CBaum : public CMvDxf
{
    DECLARE_SERIAL(CBaum)
public:
    enum Kind : int
    {
        KindPerson = 12,
        KindFahrrad = 13,
    };

    CBaum() = default;
    // Reads the drawing at once (IsValid tells whether that worked); the flags are kept for the caller.
    CBaum(int kind, CKesData* pData, const char* name, const char* path, int flag1 = 0, int flag2 = 0,
          const CMvTransf* pTransf = nullptr)
        : CMvDxf(pData, name, path, flag1, flag2, pTransf), mKind(kind)
    {
    }

    int GetKind() const { return mKind; }
    void SetCenterPt(MvPoint centre) { mCentre = centre; }
    MvPoint GetCenterPt() const { return mCentre; }

    void Serialize(CArchive& ar) override;

private:
    int mKind = 0;
    MvPoint mCentre;
};
