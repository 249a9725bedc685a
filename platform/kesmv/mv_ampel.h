// A traffic light of the movie scene: a housing with a red, a yellow and a green lamp, lit by the light's phase at
// the view's time. The timing is the document's traffic-light table (CKesData: seven phase durations and the
// reference time at which yellow begins, per light A to J); the object holds only the light's index and what it
// showed at the last time it was told. The scene keeps the lights at ids 2080 + index.
#pragma once

#include "platform/kesmv/mv_object.h"

class CMvAmpel : public CMvObject
{
    DECLARE_SERIAL(CMvAmpel)
public:
    // Phases in the order they follow one another toward smaller times.
    enum Phase : int
    {
        Gruen = 0,
        GruenBlink = 1,
        Aus = 2,
        Gelb = 3,
        Rot = 4,
        RotGelb = 5,
        GelbBlink = 6,
        PhaseCount = 7,
    };
    // Lamp bits of what a light shows.
    enum Lamp : int
    {
        LampRot = 0x1,
        LampGelb = 0x2,
        LampGruen = 0x4,
    };
    static constexpr int kObjIdFirst = 2080;
    static constexpr int kAmpeln = 10;
    // Housing of the symbol in scene centimetres.
    static constexpr double kWidth = 100.0;
    static constexpr double kHeight = 260.0;

    CMvAmpel() = default;
    CMvAmpel(CKesData* pData, int nAmpel);

    int GetAmpelNr() const { return m_nAmpel; }
    // The phase of the durations d and the reference time R at time t; -1 when all durations are 0. `lit` tells
    // whether a flashing phase is in its lit half-second (the lower-time half of each of its seconds).
    static int PhaseAt(const int d[PhaseCount], double R, double t, bool* lit = nullptr);
    // The lamps a phase shows (flashing phases only while lit).
    static int LampsOf(int phase, bool lit);

    // The light's own update: takes light n of the document's table (a valid index also becomes the light's index)
    // and shows its phase at the time last told.
    void UpdateAmpel(int n);
    int GetLamps() const { return mLamps; }
    double GetTime() const { return mTime; }
    void OnTimeChanged(CMvView* pView) override;

    // Places a new light at the scene point under the view's background object, with the first index whose id is
    // free in the view's list; null when all ten are placed or the view has no list.
    static CMvAmpel* Place(CMvView* pView, MvPoint scenePoint);

    // The housing of the light's 3D counterpart (metres): length along the light's x, width along its y, height;
    // the diameter of its lamps and whether it stands on a pole. Stored from the record version 2.
    void SetHousingSize(double length, double width)
    {
        mHousingLength = length;
        mHousingWidth = width;
    }
    double GetHousingLength() const { return mHousingLength; }
    double GetHousingWidth() const { return mHousingWidth; }
    void SetHeightValue(double metres) { mHousingHeight = metres; }
    double GetHeightValue() const override { return mHousingHeight; }
    void SetLampDiameter(double metres) { mLampDiameter = metres; }
    double GetLampDiameter() const { return mLampDiameter; }
    void SetShowPole(int show) { mShowPole = show; }
    int GetShowPole() const { return mShowPole; }

    MvRect GetMaxRect() const override;
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int m_nAmpel = 0;
    double mHousingLength = 0.3;
    double mHousingWidth = 0.3;
    double mHousingHeight = 0.9;
    double mLampDiameter = 0.2;
    int mShowPole = 1;
    double mTime = 0.0;
    int mLamps = 0;
};
