// A road of the scene: a polygon of the road's outline that also names the street data record it was made from.
#pragma once

#include "platform/kesmv/mv_poly.h"

class CMvStrasse : public CMvPoly
{
    DECLARE_SERIAL(CMvStrasse)
public:
    explicit CMvStrasse(CKesData* pData = nullptr, const char* name = "") : CMvPoly(pData, name) {}
    // Index of the road's street data record; -1 for none.
    void SetStreetDataIndex(int index) { mStreetData = index; }
    int GetStreetDataIndex() const { return mStreetData; }
    void Serialize(CArchive& ar) override;

private:
    int mStreetData = -1;
};
