// The vehicle file ("FZG-DATEN"): a text file with one value per line. Its items are listed once, in
// FzgDateiFelder, and both the writer and the reader walk that list, so the two cannot drift apart.
#pragma once

#include "platform/basilo/kfz_daten.h"

#include <climits>
#include <cstddef>
#include <initializer_list>
#include <string>

namespace Basilo
{
// Walks the items of a vehicle file in order. The visitor offers:
//   Text(CString&), Int(int&, min, max), Num(double&), Kopf() for the first line,
// and items that depend on a flag are visited only while that flag (already visited) is set.
template <class Visitor> void FzgDateiFelder(CKfzDaten& k, Visitor& v)
{
    using R = CKfzDaten;
    auto num = [&](std::initializer_list<double*> values)
    {
        for (double* value : values)
        {
            v.Num(*value);
        }
    };
    auto reifen = [&]
    {
        for (int i = 0; i < 3; ++i)
        {
            v.Int(k.mReifenBreite[i], 0, 1000);
            v.Int(k.mReifenVerh[i], 0, 1000);
            v.Num(k.mFelge[i]);
        }
    };
    auto anhaenger = [&](CAnhaengerDaten& a)
    {
        reifen();
        v.Num(k.mAchsabstand3);
        v.Num(k.mAchsabstand4);
        for (double* value : a.Zahlen())
        {
            v.Num(*value);
        }
        v.Int(a.mAchse2, 0, 1);
        v.Int(a.mAchse3, 0, 1);
    };
    auto sattel = [&](CSattelDaten& a)
    {
        for (double* value : a.Zahlen())
        {
            v.Num(*value);
        }
        v.Int(a.mAchse[1], 0, 1);
        v.Int(a.mAchse[0], 0, 1);
        v.Int(a.mAchse[2], 0, 1);
    };

    v.Kopf();
    v.Text(k.mHersteller);
    v.Text(k.mTyp);
    v.Int(k.mFzgArt, 0, R::AnzahlArten - 1);
    num({&k.mLaenge, &k.mBreite, &k.mDrehpunktAbstand, &k.mRadstand, &k.mAchsabstand2, &k.mSpurVorn, &k.mSpurHinten,
         &k.mUeberhangVorn, &k.mSchwerpunktAbstand, &k.mSchwerpunktHoehe});
    num({&k.mWeitereLaenge, &k.mLeerMasse, &k.mLenkuebersetzung, &k.mZusatzMasse, &k.mReibVerhaeltnis,
         &k.mTraegheitsmoment, &k.mSchwerpunktBeladen[0], &k.mSchwerpunktBeladen[1], &k.mSchwerpunktBeladen[2],
         &k.mEesMasse});
    num({&k.mWendekreis, &k.mEckKorrektur, &k.mAntriebsleistung, &k.mHoechstGeschw, &k.mGleitHaft});
    v.Int(k.mReifenHaerte, 0, 2);
    num({&k.mFeder[R::HL], &k.mFeder[R::VR], &k.mFeder[R::VL], &k.mFeder[R::HR], &k.mReifenFaktor, &k.mReifenWert});
    num({&k.mTragfaehigkeit[R::HL], &k.mTragfaehigkeit[R::HR], &k.mTragfaehigkeit[R::VL], &k.mTragfaehigkeit[R::VR],
         &k.mLoadIndex, &k.mSchraeglaufMax[R::HL], &k.mSchraeglaufMax[R::VR], &k.mSchraeglaufMax[R::VL],
         &k.mSchraeglaufMax[R::HR]});
    num({&k.mCw, &k.mQuerschnitt, &k.mRollWid10, &k.mRollWid200, &k.mGegenwind});
    v.Int(k.mAntrieb, 1, 3);
    v.Num(k.mMotorBremse);
    v.Int(k.mAbs, 1, 2);
    for (double* shares : {k.mBremsUnten, k.mBremsOben})
    {
        num({&shares[R::VL], &shares[R::VR], &shares[R::HL], &shares[R::HR]});
    }
    v.Num(k.mKnickZ);
    num({&k.mRadBreiteVorn, &k.mRadRadiusVorn, &k.mRadBreiteHinten, &k.mRadRadiusHinten, &k.mRadBreite3,
         &k.mRadRadius3});
    reifen();
    v.Num(k.mAchsabstand3);
    v.Num(k.mAchsabstand4);
    v.Int(k.mAnhaengerFlag, 0, 1);
    v.Int(k.mSattelFlag, 0, 1);
    v.Int(k.mTandemFlag, 0, 1);
    if (k.mAnhaengerFlag)
    {
        anhaenger(k.mAnhaenger[0]);
    }
    if (k.mSattelFlag || k.mTandemFlag)
    {
        sattel(k.mSattel[0]);
    }
    num({&k.mLaenge2, &k.mBreite2, &k.mLaengenKorrektur, &k.mSpiegelKorrektur, &k.mUmrissWert[0], &k.mUmrissWert[1]});
    for (int& option : k.mOptionen)
    {
        v.Int(option, INT_MIN, INT_MAX);
    }
    v.Int(k.mZweiterAnhaenger, 0, 1);
    if (k.mZweiterAnhaenger)
    {
        anhaenger(k.mAnhaenger[1]);
    }
    v.Int(k.mZweiterSattel, 0, 1);
    if (k.mZweiterSattel)
    {
        sattel(k.mSattel[1]);
    }
    num({&k.mDaempfung[R::VL], &k.mDaempfung[R::HL], &k.mDaempfung[R::VR], &k.mDaempfung[R::HR]});
    v.Int(k.mFussgaengerOption, 0, 2);
    v.Int(k.mTierOption, 0, 3);
}

// The first line of every vehicle file.
inline constexpr const char* kFzgDateiKopf = "FZG-DATEN";
// Longest line a vehicle file may have, and the largest file.
inline constexpr size_t kFzgDateiMaxZeile = 1024;
inline constexpr size_t kFzgDateiMaxGroesse = 64 * 1024;

// The text of a vehicle file, and its reading; Lesen returns false (leaving `k` alone) for a damaged text.
std::string FzgDateiText(const CKfzDaten& k);
bool FzgDateiLesen(const std::string& text, CKfzDaten& k);
} // namespace Basilo
