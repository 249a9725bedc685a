// A drawing object of the scene read from a DXF drawing: trees, street furniture, people and bicycles, by kind.
// It keeps a centre point (drawing units) that the placing code sets, so that the drawing can be placed by a
// corner of its box.
#pragma once

#include "platform/kesmv/mv_dxf.h"

#include <array>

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

    // The light of a street lamp in 3D: its range (metres / 100), type (0 a point light, 1 a spot), direction
    // (yaw, pitch and cut-off angle in degrees, for a spot) and spread.
    struct LampLight
    {
        double range = 10.0;
        int type = 0;
        std::array<double, 3> direction{};
        double spread = 1.0;
    };

    int GetKind() const { return mKind; }
    // Whether the lamp is switched on, and its light values; stored from the record version 2.
    void SetLightOn(bool on) { mLightOn = on; }
    bool IsLightOn() const { return mLightOn; }
    void SetLampLight(const LampLight& light) { mLight = light; }
    const LampLight& GetLampLight() const { return mLight; }
    void SetCenterPt(MvPoint centre) { mCentre = centre; }
    MvPoint GetCenterPt() const { return mCentre; }

    void Serialize(CArchive& ar) override;

private:
    int mKind = 0;
    MvPoint mCentre;
    bool mLightOn = false;
    LampLight mLight;
};
