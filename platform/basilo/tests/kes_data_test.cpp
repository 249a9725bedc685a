#include "platform/basilo/archive_fields.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/version_tag.h"
#include "platform/mfc/mem_file.h"
#include "testing/desktop/stored_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using TestSupport::Loaded;
using TestSupport::Stored;

using TestSupport::ArchiveCause;

// Sets every stored member, by name, to a value that differs from its default and from vehicle to vehicle.
void FillEverything(CKesData& d)
{
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        const double x = n + 0.25;
        CKfzDaten& k = d.KfzDat(n);
        d.mSichtLin.VehicleCameraX[n] = 10.0 * x;
        d.mSichtLin.VehicleCameraY[n] = -x;
        d.mSichtLin.VehicleCameraZ[n] = 120.0 + x;
        d.mSichtLin.VehicleCameraRot[n][2] = 15.0 + x;
        d.mSichtLin.VehicleCameraViewAngle[n] = 40.0 + x;
        k.mRadPos[6][0] = -x;
        k.mName = "Partei";
        k.mHersteller = "Werk";
        k.mTyp = "Typ";
        k.mKennzeichen = "K-AB 12";
        k.mFreiText = "frei";
        k.mFzgArt = n + 1;
        k.mDxfDatei = "C:\\dxf\\a.dxf";
        k.mDxfDatei2 = "C:\\dxf\\b.dxf";
        k.mModellDatei = "modell.mdl";
        double* doubles[] = {&k.mLaenge,
                             &k.mBreite,
                             &k.mHoehe,
                             &k.mRadstand,
                             &k.mUeberhangVorn,
                             &k.mUeberhangHinten,
                             &k.mSpurVorn,
                             &k.mSpurHinten,
                             &k.mRadRadiusVorn,
                             &k.mRadRadiusHinten,
                             &k.mRadBreiteVorn,
                             &k.mRadBreiteHinten,
                             &k.mSchwerpunktAbstand,
                             &k.mSchwerpunktHoehe,
                             &k.mLeerMasse,
                             &k.mGesamtMasse,
                             &k.mZusatzMasse,
                             &k.mEesMasse,
                             &k.mEesWert,
                             &k.mTraegheitsmoment,
                             &k.mDachlast,
                             &k.mDachlastHoehe,
                             &k.mLadungAbstand};
        int i = 0;
        for (double* p : doubles)
        {
            *p = x * 10.0 + ++i;
        }
        for (double& z : k.mZuladung)
        {
            z = x + ++i;
        }
        for (int wheel = 0; wheel < 4; ++wheel)
        {
            for (int p = 0; p < CKfzDaten::kRadPhasen; ++p)
            {
                k.mReibwert[wheel][p] = x + wheel + 0.1 * p;
            }
        }
        k.mLenkradWinkel[CKfzDaten::kLenkPhasen - 1] = -x;
        k.mRadLenkWinkel[CKfzDaten::HR][3] = x;
        k.mSimuZahl[1] = n + 7;
        k.mKursverfolgung = 1;
        k.BrakeLightGeometry = {x, -x, 2 * x, 20.0, 10.0, 30.0 + x, 20.0, 0};
        k.RearSignalGeometryA.ShiftZ = -x;
        k.FrontSignalGeometryB.Depth = x;
        k.RearSignalGeometryB.On = 0;
        k.m3DMaterial[2].mHelligkeit = x;
        double shapeX[CKfzDaten::kKonturPunkte];
        double shapeY[CKfzDaten::kKonturPunkte];
        for (int p = 0; p < CKfzDaten::kKonturPunkte; ++p)
        {
            shapeX[p] = x / (p + 1), shapeY[p] = -x / (p + 2);
        }
        k.SetShapeRadii(shapeX, shapeY, false);

        CWegZeitDat& w = d.WZDat(n);
        for (int p = 0; p < CWegZeitDat::kPhasen; ++p)
        {
            w.SetPhase(p, p % 5 + 1, x + p, -0.5 * p, 0.1 + p);
        }
        w.mStartZeit = x;
        w.mStartWeg = -x;
        w.mRichtung = -1;

        CWegZeitRechDat& r = d.WZRechDat(n);
        for (int c = 0; c < CWegZeitRechDat::kSpalten; ++c)
        {
            r.m_nArt[c] = c + 2;
            r.mZeit[c] = x * c;
            r.mWeg[c] = x + c;
            r.mV[c] = x - c;
            r.mA[c] = -x;
        }
        r.mFall = n + 3;

        CUBEParameter& u = d.UPa(n);
        u.mEin = 0;
        u.mSichtbar = 0;
        u.mZeitOffset = x;
        u.mWegOffset = -x;
        u.mFahrauftrag = 1;
        u.mFahrauftragAngewendet = 0;
        u.mFahrauftragNeuAufbau = 1;
        u.mFahrauftragWert = 7;
        u.mModus = 2;
        u.mFixOrt = x * 2;
        u.mZeitspanne = 1;
        u.mLinksRechts = 1;
        u.mKurveGeaendert = 1;
        u.mKpKonvertieren = 1;
        u.mSimulation = 0;
        u.mMovie = 0;
        u.mKollision = 0;
        u.mWegZeit = 0;
        u.mBremslicht = 1;
        u.mBlinkerLinks = 1;
        u.mBlinkerRechts = 1;
        u.mStartWegGegeben = 1;
        u.mStartZeitGegeben = 1;

        d.mKurvenradius[n] = 100.0 + n;
        d.mSpurBelegt[n][n] = 1;
        d.mSpurArt[n][n] = CKesData::SpurAuslaufEnde;
        d.mSpurWerte[n][n][CKesData::SpurGierWinkelVorher] = x;
        d.mKolliVersatz[n][CKesData::VersatzWeg] = -x;
        d.mKolliVersatz[n][CKesData::VersatzZeit] = x;
        d.mFzgFarbe[n] = 0x010203u * (n + 1);
        d.mRadFarbe[n] = 0x030201u * (n + 1);
        for (int j = 0; j < CKesData::kFahrzeuge; ++j)
        {
            d.mSichtlinien[n][j] = (n + j) % 2;
        }
    }
    d.mDokName = "Unfall";
    d.mTextDateiPfad = "Unfall.txt";
    d.mKolliAnsichtModus = 2;
    d.mArbeitszeit = 1234567890123LL;
    d.m3DQuelle = 1;
    d.mKameraOffsetX = -12.5;
    d.mKameraOffsetY = -7.5;
    d.mKameraRichtung = 1.25;
    d.mKameraGezeigt = 1;
    d.mSonnenRotation = 0.75;
    d.mAusgewaehltesFzg = 5;
    d.mAktiverLayer = 3;
    for (int l = 0; l < CKesData::kLayer; ++l)
    {
        d.mLayerSichtbar[l] = l % 2;
    }
    d.m_dAktZeit = 1.25;
    d.mStartZeit = 6.0;
    d.mEndZeit = -1.5;
    for (int a = 0; a < CKesData::kAmpeln; ++a)
    {
        d.mAmpelSchalter[a] = 1;
    }
    d.mSichtlinienAnzeigen = 1;
    d.mSteigung = 4.0;
    d.mQuerneigung = 2.5;
    d.mLuftdichte = 1.1;
    d.m_dKolliDeltaT = 0.002;
    d.m_dKolliEndZeit = -3.0;
    d.m_dKolliZeitlupe = 4.0;
    d.m_dKolliAnzeigeZeit = 0.5;
    d.m_dKolliStroboDeltaT = 0.2;
    d.m_dKolliLaufEnde = -0.7;
    d.m_bKolliAutoSK = 1;
    d.m_nRechenweise = 1;
    d.m_bKolliSpuren = 1;
    d.mMassstab = 200.0;
}

void ExpectStoredEqual(const CKesData& a, const CKesData& b)
{
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        EXPECT_TRUE(a.KfzDat(n) == b.KfzDat(n)) << n;
        EXPECT_TRUE(a.WZDat(n) == b.WZDat(n)) << n;
        EXPECT_TRUE(a.WZRechDat(n) == b.WZRechDat(n)) << n;
        EXPECT_TRUE(a.UPa(n) == b.UPa(n)) << n;
        EXPECT_EQ(a.mKurvenradius[n], b.mKurvenradius[n]);
        EXPECT_EQ(a.mSpurBelegt[n][n], b.mSpurBelegt[n][n]);
        EXPECT_EQ(a.mSpurArt[n][n], b.mSpurArt[n][n]);
        EXPECT_EQ(a.mSpurWerte[n][n][CKesData::SpurGierWinkelVorher],
                  b.mSpurWerte[n][n][CKesData::SpurGierWinkelVorher]);
        EXPECT_EQ(a.mKolliVersatz[n][CKesData::VersatzWeg], b.mKolliVersatz[n][CKesData::VersatzWeg]);
        EXPECT_EQ(a.mKolliVersatz[n][CKesData::VersatzZeit], b.mKolliVersatz[n][CKesData::VersatzZeit]);
        EXPECT_EQ(a.mSichtLin.VehicleCameraX[n], b.mSichtLin.VehicleCameraX[n]);
        EXPECT_EQ(a.mSichtLin.VehicleCameraY[n], b.mSichtLin.VehicleCameraY[n]);
        EXPECT_EQ(a.mSichtLin.VehicleCameraZ[n], b.mSichtLin.VehicleCameraZ[n]);
        EXPECT_EQ(a.mSichtLin.VehicleCameraRot[n][2], b.mSichtLin.VehicleCameraRot[n][2]);
        EXPECT_EQ(a.mSichtLin.VehicleCameraViewAngle[n], b.mSichtLin.VehicleCameraViewAngle[n]);
        EXPECT_EQ(a.GetColor(KES_COLOR_FZG_FIRST + n), b.GetColor(KES_COLOR_FZG_FIRST + n));
        EXPECT_EQ(a.GetColor(KES_COLOR_RAD_FIRST + n), b.GetColor(KES_COLOR_RAD_FIRST + n));
        for (int j = 0; j < CKesData::kFahrzeuge; ++j)
        {
            EXPECT_EQ(a.mSichtlinien[n][j], b.mSichtlinien[n][j]);
        }
    }
    EXPECT_EQ(a.mDokName, b.mDokName);
    EXPECT_EQ(a.mTextDateiPfad, b.mTextDateiPfad);
    EXPECT_EQ(a.mKolliAnsichtModus, b.mKolliAnsichtModus);
    EXPECT_EQ(a.mArbeitszeit, b.mArbeitszeit);
    EXPECT_EQ(a.m3DQuelle, b.m3DQuelle);
    EXPECT_EQ(a.mKameraOffsetX, b.mKameraOffsetX);
    EXPECT_EQ(a.mKameraOffsetY, b.mKameraOffsetY);
    EXPECT_EQ(a.mKameraRichtung, b.mKameraRichtung) << "the 3D camera's heading belongs to its stored position";
    EXPECT_EQ(a.mKameraGezeigt, b.mKameraGezeigt);
    EXPECT_EQ(a.mSonnenRotation, b.mSonnenRotation);
    EXPECT_EQ(a.mAusgewaehltesFzg, b.mAusgewaehltesFzg);
    EXPECT_EQ(a.mAktiverLayer, b.mAktiverLayer);
    for (int l = 0; l < CKesData::kLayer; ++l)
    {
        EXPECT_EQ(a.mLayerSichtbar[l], b.mLayerSichtbar[l]);
    }
    EXPECT_EQ(a.m_dAktZeit, b.m_dAktZeit);
    EXPECT_EQ(a.mStartZeit, b.mStartZeit);
    EXPECT_EQ(a.mEndZeit, b.mEndZeit);
    for (int i = 0; i < CKesData::kAmpeln; ++i)
    {
        EXPECT_EQ(a.mAmpelSchalter[i], b.mAmpelSchalter[i]);
    }
    EXPECT_EQ(a.mSichtlinienAnzeigen, b.mSichtlinienAnzeigen);
    EXPECT_EQ(a.mSteigung, b.mSteigung);
    EXPECT_EQ(a.mQuerneigung, b.mQuerneigung);
    EXPECT_EQ(a.mLuftdichte, b.mLuftdichte);
    EXPECT_EQ(a.m_dKolliDeltaT, b.m_dKolliDeltaT);
    EXPECT_EQ(a.m_dKolliEndZeit, b.m_dKolliEndZeit);
    EXPECT_EQ(a.m_dKolliZeitlupe, b.m_dKolliZeitlupe);
    EXPECT_EQ(a.m_dKolliAnzeigeZeit, b.m_dKolliAnzeigeZeit);
    EXPECT_EQ(a.m_dKolliStroboDeltaT, b.m_dKolliStroboDeltaT);
    EXPECT_EQ(a.m_dKolliLaufEnde, b.m_dKolliLaufEnde);
    EXPECT_EQ(a.m_bKolliAutoSK, b.m_bKolliAutoSK);
    EXPECT_EQ(a.m_nRechenweise, b.m_nRechenweise);
    EXPECT_EQ(a.m_bKolliSpuren, b.m_bKolliSpuren);
    EXPECT_EQ(a.mMassstab, b.mMassstab);
}

TEST(KesData, EveryStoredMemberSurvivesAnArchiveRoundTrip)
{
    CKesData written;
    FillEverything(written);
    const CKesData defaults;
    EXPECT_FALSE(written.KfzDat(0) == defaults.KfzDat(0));
    EXPECT_FALSE(written.UPa(15) == defaults.UPa(15));

    const auto bytes = Stored([&](CArchive& ar) { written.Serialize(ar); });
    CKesData read;
    Loaded(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    ExpectStoredEqual(written, read);
    EXPECT_FALSE(read.IsModified());

    // Writing what was read gives the same bytes: nothing is lost or reordered.
    EXPECT_EQ(Stored([&](CArchive& ar) { read.Serialize(ar); }), bytes);
}

TEST(KesData, ATruncatedOrNewerFileIsRefusedAndLeavesTheDataAlone)
{
    CKesData written;
    FillEverything(written);
    auto bytes = Stored([&](CArchive& ar) { written.Serialize(ar); });

    CKesData target;
    target.mDokName = "unchanged";
    auto truncated = bytes;
    truncated.resize(bytes.size() / 2);
    EXPECT_EQ(ArchiveCause([&] { Loaded(truncated, [&](CArchive& ar) { target.Serialize(ar); }); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(target.mDokName, "unchanged");
    EXPECT_EQ(target.KfzDat(0).mFzgArt, CKfzDaten::Pkw);

    const auto newer = Stored([&](CArchive& ar) { PutVersion(ar, CKesData::kVersion + 1); });
    EXPECT_EQ(ArchiveCause([&] { Loaded(newer, [&](CArchive& ar) { target.Serialize(ar); }); }),
              CArchiveException::badSchema);
    EXPECT_EQ(target.mDokName, "unchanged");
}

// Values that no dialog accepts but a file can hold are refused when the case is read, as a damaged file is, and
// leave the data as they were.
TEST(KesData, ValuesNoDialogAcceptsAreRefusedOnReading)
{
    const struct
    {
        const char* what;
        void (*damage)(CKesData&);
    } rows[] = {
        {"a negative empty mass", [](CKesData& d) { d.KfzDat(3).mLeerMasse = -1400.0; }},
        {"a speed that is not a number", [](CKesData& d) { d.WZDat(2).mV0[0] = std::nan(""); }},
        {"an infinite duration", [](CKesData& d) { d.WZDat(0).mDauer[1] = HUGE_VAL; }},
        {"a negative speed", [](CKesData& d) { d.WZDat(5).mV0[3] = -20.0; }},
        {"a negative length", [](CKesData& d) { d.KfzDat(1).mLaenge = -4.5; }},
        {"an infinite wheelbase", [](CKesData& d) { d.KfzDat(0).mRadstand = -HUGE_VAL; }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        CKesData written;
        written.WZDat(0).SetPhase(0, 2, 36.0, 5.0, 1.0);
        written.WZDat(0).SetPhase(1, 7, 54.0, 0.0, 1.0);
        written.WZDat(2).SetPhase(0, 7, 50.0, 0.0, 2.0);
        written.WZDat(5).SetPhase(3, 7, 50.0, 0.0, 2.0);
        row.damage(written);
        const auto bytes = Stored([&](CArchive& ar) { written.Serialize(ar); });
        CKesData target;
        target.mDokName = "unchanged";
        EXPECT_EQ(ArchiveCause([&] { Loaded(bytes, [&](CArchive& ar) { target.Serialize(ar); }); }),
                  CArchiveException::badSchema);
        EXPECT_EQ(target.mDokName, "unchanged");
    }
    // A mass of 0 is what the vehicle dialog takes (and names); the case reads.
    CKesData written;
    written.KfzDat(4).mLeerMasse = 0.0;
    CKesData read;
    Loaded(Stored([&](CArchive& ar) { written.Serialize(ar); }), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.KfzDat(4).mLeerMasse, 0.0);
}

// Every value a member list names, in list order, as text: two data compare field by field through it.
struct DumpMembers
{
    std::vector<std::string>& out;
    template <class T> void operator()(T& member, int) { Add(member); }
    template <class T, std::size_t N> void Add(T (&values)[N])
    {
        for (T& value : values)
        {
            Add(value);
        }
    }
    void Add(const CString& v) { out.push_back(std::string("s:") + v.GetString()); }
    void Add(bool v) { out.push_back(v ? "b:1" : "b:0"); }
    void Add(BYTE v) { out.push_back("B:" + std::to_string(v)); }
    void Add(int v) { out.push_back("i:" + std::to_string(v)); }
    void Add(LONGLONG v) { out.push_back("L:" + std::to_string(v)); }
    void Add(DWORD v) { out.push_back("D:" + std::to_string(v)); }
    void Add(double v)
    {
        char text[64];
        std::snprintf(text, sizeof text, "d:%.17g", v);
        out.push_back(text);
    }
};

// Moves every member a member list names away from its value, each by a different amount.
struct ChangeMembers
{
    int step = 0;
    template <class T> void operator()(T& member, int) { Change(member); }
    template <class T, std::size_t N> void Change(T (&values)[N])
    {
        for (T& value : values)
        {
            Change(value);
        }
    }
    void Change(CString& v) { v += "x" + std::to_string(++step % 7); }
    void Change(bool& v) { v = !v; }
    void Change(BYTE& v) { v = static_cast<BYTE>(v + 1 + ++step % 200); }
    void Change(int& v) { v += 1 + ++step; }
    void Change(LONGLONG& v) { v += 1 + ++step; }
    void Change(DWORD& v) { v += 1 + static_cast<DWORD>(++step); }
    void Change(double& v) { v += 0.5 + ++step; }
};

// Shows the visitor every stored member of the data: the vehicles' records, then the data's own members.
template <typename Visitor> void VisitStoredMembers(CKesData& d, Visitor& visit)
{
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        d.KfzDat(n).VisitMembers(visit);
        d.WZDat(n).VisitMembers([&](auto& m, int since) { visit(m, since); });
        d.WZRechDat(n).VisitMembers([&](auto& m, int since) { visit(m, since); });
        d.UPa(n).VisitMembers([&](auto& m, int since) { visit(m, since); });
    }
    d.VisitMembers(visit);
}

// The values of every stored member of the data, in the order VisitStoredMembers shows them.
std::vector<std::string> StoredValues(CKesData& d)
{
    std::vector<std::string> values;
    DumpMembers dump{values};
    VisitStoredMembers(d, dump);
    return values;
}

// Every member that the member lists name, each moved off its default, comes back from a file field by field; a
// member that a reader skipped or read in another place would show here.
TEST(KesData, EveryListedMemberMovedOffItsDefaultSurvivesARoundTrip)
{
    CKesData written;
    ChangeMembers change;
    VisitStoredMembers(written, change);
    CKesData defaults;
    const std::vector<std::string> expected = StoredValues(written);
    const std::vector<std::string> untouched = StoredValues(defaults);
    ASSERT_EQ(expected.size(), untouched.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        ASSERT_NE(expected[i], untouched[i]) << "member value " << i << " kept its default";
    }

    const auto bytes = Stored([&](CArchive& ar) { written.Serialize(ar); });
    CKesData read;
    Loaded(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    const std::vector<std::string> got = StoredValues(read);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(got[i], expected[i]) << "member value " << i;
    }
}

// The defined point of the play bar is stored with the case; a file of the data version before it (8) reads with no
// point defined.
TEST(KesData, TheDefinedPointIsStoredAndOlderFilesReadNoPoint)
{
    CKesData written;
    FillEverything(written);
    written.mSonderPunkt = {1, 12598, 7, 3, 1, 2.75};
    CKesData read;
    Loaded(Stored([&](CArchive& ar) { written.Serialize(ar); }), [&](CArchive& ar) { read.Serialize(ar); });
    const CKesData::SonderPunkt& p = read.mSonderPunkt;
    EXPECT_EQ(p.mDefiniert, 1);
    EXPECT_EQ(p.mModus, 12598);
    EXPECT_EQ(p.mFahrzeug, 7);
    EXPECT_EQ(p.mPhase, 3);
    EXPECT_EQ(p.mDatenEnde, 1);
    EXPECT_EQ(p.mZeit, 2.75);

    // Written as version 8 did: the vehicles' records, then the members that version had.
    const auto old = Stored(
        [&](CArchive& ar)
        {
            PutVersion(ar, 8);
            for (int n = 0; n < CKesData::kFahrzeuge; ++n)
            {
                written.KfzDat(n).Serialize(ar);
                written.WZDat(n).Serialize(ar);
                written.WZRechDat(n).Serialize(ar);
                written.UPa(n).Serialize(ar);
            }
            written.VisitMembers(
                [&](auto& member, int since)
                {
                    if (since <= 8)
                    {
                        Basilo::ArchiveField(ar, member);
                    }
                });
        });
    CKesData fromOld;
    fromOld.mSonderPunkt.mDefiniert = 1;
    Loaded(old, [&](CArchive& ar) { fromOld.Serialize(ar); });
    EXPECT_EQ(fromOld.mSonderPunkt.mDefiniert, 0);
    EXPECT_EQ(fromOld.mSonderPunkt.mModus, CKesData::SonderPunkt{}.mModus);
    EXPECT_EQ(fromOld.mKameraRichtung, written.mKameraRichtung) << "the rest of the old file reads whole";
}

// A file cut off anywhere is refused and leaves the data as they were.
TEST(KesData, AFileCutAnywhereIsRefusedAndChangesNothing)
{
    CKesData written;
    FillEverything(written);
    const auto bytes = Stored([&](CArchive& ar) { written.Serialize(ar); });
    CKesData target;
    target.mDokName = "unchanged";
    target.KfzDat(15).mName = "Zeuge";
    target.WZDat(3).SetPhase(0, 1, 30.0, 0.0, 2.0);
    const CWegZeitDat path = target.WZDat(3);
    constexpr size_t kCuts = 64;
    for (size_t k = 0; k <= kCuts; ++k)
    {
        auto cut = bytes;
        cut.resize(k == kCuts ? bytes.size() - 1 : bytes.size() * k / kCuts);
        EXPECT_EQ(ArchiveCause([&] { Loaded(cut, [&](CArchive& ar) { target.Serialize(ar); }); }),
                  CArchiveException::endOfFile)
            << cut.size() << " of " << bytes.size() << " bytes";
        EXPECT_EQ(target.mDokName, "unchanged");
        EXPECT_EQ(target.KfzDat(15).mName, "Zeuge");
        EXPECT_TRUE(target.WZDat(3) == path);
    }
}

// A vehicle as a program of an older data version wrote it: the members that version had.
std::vector<BYTE> StoreAtVersion(CKfzDaten& old, int version)
{
    return Stored(
        [&](CArchive& ar)
        {
            PutVersion(ar, version);
            old.VisitMembers(
                [&](auto& member, int since)
                {
                    if (since <= version)
                    {
                        Basilo::ArchiveField(ar, member);
                    }
                });
        });
}

// A vehicle written before the simulation inputs were kept (data version 3) reads with its own members and the
// simulation defaults.
TEST(KesData, AVehicleOfTheDataVersionBeforeTheSimulationInputsStillReads)
{
    CKfzDaten old;
    old.mName = "vorher";
    old.mLenkradMax = 480.0;
    const auto bytes = StoreAtVersion(old, 3);
    CKfzDaten read;
    Loaded(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read, old);
    EXPECT_EQ(read.mReibwert[CKfzDaten::VL][0], 0.8);
    EXPECT_EQ(read.mReifenzustand[CKfzDaten::HR][4], 1.0);
}

// A vehicle written before the lamp groups and model materials were kept (data version 4) reads with its own
// members, lamp groups that are shown and sized by the 3D view, and neutral materials.
TEST(KesData, AVehicleOfTheDataVersionBeforeTheLampGroupsStillReads)
{
    CKfzDaten old;
    old.mName = "vorher";
    old.mBremspedal[2] = 40.0;
    const auto bytes = StoreAtVersion(old, 4);
    CKfzDaten read;
    Loaded(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read, old);
    EXPECT_EQ(read.BrakeLightGeometry.On, 1);
    EXPECT_EQ(read.BrakeLightGeometry.Width, 0.0);
    EXPECT_EQ(read.m3DMaterial[0], CModellMaterial{});
}

// A two-wheeler's shape radii are stored with the vehicle; one written before they were kept (data version 5)
// reads with its own members and no shape radii.
TEST(KesData, ShapeRadiiAreStoredAndAnOlderVehicleReadsWithoutThem)
{
    CKfzDaten written;
    written.mFzgArt = CKfzDaten::Motorrad;
    double x[CKfzDaten::kKonturPunkte];
    double y[CKfzDaten::kKonturPunkte];
    for (int i = 0; i < CKfzDaten::kKonturPunkte; ++i)
    {
        x[i] = 1.0 / (i + 1), y[i] = -0.5 / (i + 1);
    }
    written.SetShapeRadii(x, y, false);
    CKfzDaten read;
    Loaded(Stored([&](CArchive& ar) { written.Serialize(ar); }), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.mShapeRadiiX[95], 1.0 / 96);
    EXPECT_EQ(read.mShapeRadiiY[0], -0.5);
    EXPECT_EQ(read, written);

    CKfzDaten fromOld;
    Loaded(StoreAtVersion(written, 5), [&](CArchive& ar) { fromOld.Serialize(ar); });
    CKfzDaten expected = written;
    std::fill(std::begin(expected.mShapeRadiiX), std::end(expected.mShapeRadiiX), 0.0);
    std::fill(std::begin(expected.mShapeRadiiY), std::end(expected.mShapeRadiiY), 0.0);
    EXPECT_EQ(fromOld, expected);
}

// A vehicle written before the wheel places were kept (data version 6) reads with its wheels on its own axles,
// not where a new vehicle has them.
TEST(KesData, AVehicleFromBeforeTheWheelPlacesGetsThemFromItsAxles)
{
    CKfzDaten old;
    old.mRadstand = 5.0;
    old.mSpurHinten = 2.0;
    CKfzDaten read;
    Loaded(StoreAtVersion(old, 6), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.mRadPos[1][0], -2.5);
    EXPECT_EQ(read.mRadPos[2][1], -1.0);
    EXPECT_EQ(read.mRadPos[0][0], 2.5);
}

// The movie's drawing switch and lying side are stored with the vehicle; a vehicle written before them (data
// version 7) reads 0 for both: upright, drawn as before.
TEST(KesData, DrawingSwitchAndLyingSideAreStoredAndOlderVehiclesReadZero)
{
    CKfzDaten written;
    written.mZeichnungsSchalter = 1;
    written.mLiegeSeite = 2;
    CKfzDaten read;
    Loaded(Stored([&](CArchive& ar) { written.Serialize(ar); }), [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.mZeichnungsSchalter, 1);
    EXPECT_EQ(read.mLiegeSeite, 2);

    CKfzDaten fromOld;
    Loaded(StoreAtVersion(written, 7), [&](CArchive& ar) { fromOld.Serialize(ar); });
    EXPECT_EQ(fromOld.mZeichnungsSchalter, 0);
    EXPECT_EQ(fromOld.mLiegeSeite, 0);
}

TEST(KesData, VersionTagRoundTripsAndRejectsGarbage)
{
    const auto tag = Stored([](CArchive& ar) { PutVersion(ar, 3); });
    int version = 0;
    Loaded(tag, [&](CArchive& ar) { version = CheckVersion(ar, 3); });
    EXPECT_EQ(version, 3);
    for (const auto& bytes :
         {std::vector<BYTE>{0x56, 0x54, 0, 0}, std::vector<BYTE>{1, 2, 3, 0}, std::vector<BYTE>{0x56, 0x54, 4, 0}})
    {
        EXPECT_NE(ArchiveCause([&] { Loaded(bytes, [](CArchive& ar) { CheckVersion(ar, 3); }); }), -1);
    }
}

TEST(KesData, VehicleIndexOutsideTheRangeIsClamped)
{
    CKesData d;
    d.KfzDat(0).mName = "first";
    d.KfzDat(15).mName = "last";
    EXPECT_EQ(d.KfzDat(-1).mName, "first");
    EXPECT_EQ(d.KfzDat(16).mName, "last");
    EXPECT_EQ(d.GetColor(KES_COLOR_FZG_FIRST - 1), 0u);
    EXPECT_EQ(d.GetColor(KES_COLOR_RAD_FIRST + 16), 0u);
}

TEST(KesData, SavingNeedsDataAndAPath)
{
    CKesData d;
    EXPECT_TRUE(CKesData::CanSaveDocument(&d, "a.kes", 0));
    EXPECT_FALSE(CKesData::CanSaveDocument(&d, "", 0));
    EXPECT_FALSE(CKesData::CanSaveDocument(nullptr, "a.kes", 1));
    EXPECT_TRUE(d.GetKolliVWRWUndefined());
    d.m_nRechenweise = 0;
    EXPECT_FALSE(d.GetKolliVWRWUndefined());
}
} // namespace

namespace
{
// Windows of the desktop model that count what they receive.
struct Received
{
    HWND hWnd;
    UINT msg;
    WPARAM wParam;
};
std::vector<Received> gReceived;
CKesData* gDataOfReceiver = nullptr;
HWND gUnregisterOnReceive = nullptr;

LRESULT CALLBACK CountingProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg >= WM_USER)
    {
        gReceived.push_back({hWnd, msg, wParam});
        if (gDataOfReceiver != nullptr && gUnregisterOnReceive != nullptr)
        {
            gDataOfReceiver->UnregisterBroadcastWnd(gUnregisterOnReceive);
        }
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

HWND MakeWindow()
{
    static const bool registered = []
    {
        WNDCLASSA cls{};
        cls.lpfnWndProc = CountingProc;
        cls.lpszClassName = "KesDataTestWindow";
        return RegisterClassA(&cls) != 0;
    }();
    EXPECT_TRUE(registered);
    return CreateWindowExA(0, "KesDataTestWindow", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

// Two counting windows registered, in this order, for the broadcasts of a case's data, with what was received so far
// forgotten; the windows go with the object.
struct BroadcastReceivers
{
    explicit BroadcastReceivers(CKesData& data)
    {
        gReceived.clear();
        data.RegisterBroadcastWnd(first);
        data.RegisterBroadcastWnd(second);
    }
    ~BroadcastReceivers()
    {
        DestroyWindow(first);
        DestroyWindow(second);
    }
    BroadcastReceivers(const BroadcastReceivers&) = delete;
    BroadcastReceivers& operator=(const BroadcastReceivers&) = delete;

    HWND first = MakeWindow();
    HWND second = MakeWindow();
};

void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        DispatchMessageA(&msg);
    }
}

TEST(KesDataBroadcast, ReachesEveryRegisteredWindowButTheSender)
{
    CKesData data;
    const BroadcastReceivers receivers(data);
    const auto& [a, b] = receivers;
    HWND c = MakeWindow();
    data.RegisterBroadcastWnd(b);
    data.RegisterBroadcastWnd(c);
    EXPECT_EQ(data.GetBroadcastList().size(), 3u);

    data.SendBroadcastMessage(UM_GEODAT_CHANGED, 4, 0, b);
    ASSERT_EQ(gReceived.size(), 2u) << "sent at once, not to the sender";
    EXPECT_EQ(gReceived[0].hWnd, a);
    EXPECT_EQ(gReceived[1].hWnd, c);
    EXPECT_EQ(gReceived[1].wParam, 4u);

    gReceived.clear();
    data.UnregisterBroadcastWnd(a);
    DestroyWindow(c); // a destroyed window that never unregistered is passed over
    data.BroadcastMessage(UM_UPA_CHANGED, 2, 0, HWND(nullptr));
    EXPECT_TRUE(gReceived.empty()) << "posted, not sent";
    PumpMessages();
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].hWnd, b);
    EXPECT_EQ(gReceived[0].msg, UM_UPA_CHANGED);
}

TEST(KesDataBroadcast, AWindowLeavingDuringABroadcastGetsNothingMore)
{
    CKesData data;
    const BroadcastReceivers receivers(data);
    const auto& [a, b] = receivers;
    gDataOfReceiver = &data;
    gUnregisterOnReceive = b; // the first receiver closes the second window's registration
    data.SendBroadcastMessage(UM_SAVE_BEGIN, 0, 0, HWND(nullptr));
    gDataOfReceiver = nullptr;
    gUnregisterOnReceive = nullptr;
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].hWnd, a);
}

TEST(KesDataBroadcast, TransfersMarkModifiedAndBroadcastAsAsked)
{
    CKesData data;
    const BroadcastReceivers receivers(data);
    const auto& [view, dialog] = receivers;

    CKfzDaten kfz;
    kfz.mLaenge = 5.2;
    kfz.Uebertragen(data, 3, HWND(nullptr), 0);
    EXPECT_EQ(data.KfzDat(3).mLaenge, 5.2);
    EXPECT_TRUE(data.IsModified()) << "the vehicle changed";
    EXPECT_TRUE(gReceived.empty());
    data.SetModifiedFlag(FALSE);
    kfz.Uebertragen(data, 3, HWND(nullptr), 1);
    EXPECT_FALSE(data.IsModified()) << "the same vehicle again changes nothing";
    ASSERT_EQ(gReceived.size(), 2u);
    gReceived.clear();

    kfz.Uebertragen(data, 3, dialog, 0); // a user's change in the dialog
    EXPECT_TRUE(data.IsModified());
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].hWnd, view);
    EXPECT_EQ(gReceived[0].msg, UM_GEODAT_CHANGED);
    EXPECT_EQ(gReceived[0].wParam, 3u);

    gReceived.clear();
    data.SetModifiedFlag(FALSE);
    CWegZeitDat wz;
    wz.SetPhase(0, 1, 30.0, 0.0, 1.0);
    wz.Uebertragen(data, 17, HWND(nullptr), 1); // no such vehicle: nothing happens
    EXPECT_TRUE(gReceived.empty());
    wz.Uebertragen(data, 15, HWND(nullptr), 1);
    EXPECT_EQ(data.WZDat(15).DatenVorhanden(0), 1);
    EXPECT_FALSE(data.IsModified());
    EXPECT_EQ(gReceived.size(), 2u);
}
} // namespace

namespace
{
TEST(Koord, TimeBoundsCoverTheShiftedDataOfTheVehiclesSwitchedOn)
{
    CKesData data;
    data.WZDat(0).mStartZeit = 3.0;
    data.WZDat(0).SetPhase(0, 1, 36.0, 0.0, 4.0); // data time 3 .. 7
    data.UPa(0).mZeitOffset = 1.0;                // document time 4 .. 8
    data.WZDat(1).mStartZeit = -2.0;
    data.WZDat(1).SetPhase(0, 1, 18.0, 0.0, 4.0); // -2 .. 2
    data.WZDat(2).mStartZeit = 9.0;
    data.WZDat(2).SetPhase(0, 1, 18.0, 0.0, 20.0); // switched off below
    data.UPa(2).mEin = 0;
    data.m_Koord.FillTimeBounds();
    EXPECT_DOUBLE_EQ(data.m_Koord.GetStartTime(), 8.0);
    EXPECT_DOUBLE_EQ(data.m_Koord.GetEndTime(), -2.0);

    CKesData empty;
    empty.m_Koord.FillTimeBounds();
    EXPECT_DOUBLE_EQ(empty.m_Koord.GetStartTime(), 0.0);
    EXPECT_DOUBLE_EQ(empty.m_Koord.GetEndTime(), 0.0);
}

TEST(Koord, FillDataMovesTheCurrentTimeAndAnnouncesIt)
{
    CKesData data;
    const BroadcastReceivers receivers(data);
    const auto& [view, frame] = receivers;
    data.WZDat(0).mStartZeit = 3.0;
    data.WZDat(0).SetPhase(0, 1, 36.0, 0.0, 4.0); // 10 m/s from path 0

    data.m_Koord.FillData(-1, 2.718281828459045, 4.5, frame);
    EXPECT_DOUBLE_EQ(data.m_Koord.GetTime(), 4.5);
    EXPECT_DOUBLE_EQ(data.m_Koord.GetWeg(0), 15.0);
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].hWnd, view);
    EXPECT_EQ(gReceived[0].msg, UM_TIME_CHANGED);

    data.m_Koord.FillData(3, 42.0, 5.0, HWND(nullptr));
    EXPECT_DOUBLE_EQ(data.m_Koord.GetWeg(3), 42.0);
    EXPECT_DOUBLE_EQ(data.m_Koord.GetWeg(0), 20.0);
    EXPECT_EQ(gReceived.size(), 3u);
}
} // namespace
