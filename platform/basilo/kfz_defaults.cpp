// The parts of a vehicle's reset to the defaults of its kind that the kind table does not cover: basic entries,
// load, common driving dynamics and the outline drawing's placement. "A new vehicle" is a default-constructed
// CKfzDaten, so the reset and a fresh document agree.
#include "platform/basilo/kfz_daten.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
template <class T, size_t N> void Take(T (&to)[N], const T (&from)[N])
{
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

template <class T, size_t N, size_t M> void Take(T (&to)[N][M], const T (&from)[N][M])
{
    for (size_t i = 0; i < N; ++i)
    {
        Take(to[i], from[i]);
    }
}
} // namespace

void CKfzDaten::DefaultGrundeingaben()
{
    const CKfzDaten fresh;
    mHersteller.Empty();
    mTyp.Empty();
    mHerstellerBekannt = 0;
    mLenkuebersetzung = fresh.mLenkuebersetzung;
    mReibVerhaeltnis = fresh.mReibVerhaeltnis;
    mWendekreis = fresh.mWendekreis;
    mEckKorrektur = fresh.mEckKorrektur;
    mWeitereLaenge = fresh.mWeitereLaenge;
    mZusatzMasse = fresh.mZusatzMasse;
    mAchsabstand2 = fresh.mAchsabstand2;
    mAchsabstand3 = fresh.mAchsabstand3;
    mAchsabstand4 = fresh.mAchsabstand4;
    mRadRadius3 = fresh.mRadRadius3;
    mRadBreite3 = fresh.mRadBreite3;
    Take(mTraegheit2, fresh.mTraegheit2);
    mSchwerpunktGesetzt = fresh.mSchwerpunktGesetzt;
    mTraegheitGegeben = fresh.mTraegheitGegeben;
    mFussgaengerOption = fresh.mFussgaengerOption;
    mTierOption = fresh.mTierOption;
    Take(mOptionen, fresh.mOptionen);
    Take(mZwillingHinten, fresh.mZwillingHinten);
    mHinterachseGelenkt = fresh.mHinterachseGelenkt;
}

void CKfzDaten::RemoveZuladung()
{
    // The driver's field is hidden for the kinds that carry nobody, so a driver's mass left there could never be
    // seen or changed but would still count in the total.
    const bool carriesDriver = !IsHindernis() && mFzgArt != Fussgaenger && mFzgArt != Tier;
    for (int i = 1; i < 6; ++i)
    {
        mZuladung[i] = 0.0;
    }
    if (!carriesDriver)
    {
        mZuladung[0] = 0.0;
    }
    mDachlast = 0.0;
    mDachlastHoehe = 0.0;
    mLadungAbstand = 0.0;
    GesMasseUpdate();
}

double CKfzDaten::DefaultTragfaehigkeit() const
{
    const double share = mZusatzMasse > mLeerMasse ? 0.03 * mZusatzMasse : 0.0375 * mLeerMasse;
    return std::ceil(share) * 100.0;
}

void CKfzDaten::SetCommonFdynDefaults()
{
    const CKfzDaten fresh;
    mAntriebsleistung = fresh.mAntriebsleistung;
    mHoechstGeschw = fresh.mHoechstGeschw;
    mGleitHaft = fresh.mGleitHaft;
    mReifenHaerte = fresh.mReifenHaerte;
    mReifenFaktor = fresh.mReifenFaktor;
    mReifenWert = fresh.mReifenWert;
    mLoadIndex = fresh.mLoadIndex;
    Take(mSchraeglaufMax, fresh.mSchraeglaufMax);
    mCw = fresh.mCw;
    mQuerschnitt = fresh.mQuerschnitt;
    mRollWid10 = fresh.mRollWid10;
    mRollWid200 = fresh.mRollWid200;
    mGegenwind = fresh.mGegenwind;
    mAntrieb = fresh.mAntrieb;
    mMotorBremse = fresh.mMotorBremse;
    mAbs = fresh.mAbs;
    Take(mBremsUnten, fresh.mBremsUnten);
    Take(mBremsOben, fresh.mBremsOben);
    mKnickZ = fresh.mKnickZ;
    Take(mRadVersatz, fresh.mRadVersatz);
    mFederLaenge = fresh.mFederLaenge;
    mStruktursteifigkeit = fresh.mStruktursteifigkeit;
    Take(mSpurOptionen, fresh.mSpurOptionen);
    mSpurAnzeige = fresh.mSpurAnzeige;
    mSpurSchlupf = fresh.mSpurSchlupf;
    mSpurFaktor = fresh.mSpurFaktor;
    mSpurVerhaeltnis = fresh.mSpurVerhaeltnis;
    Reifen_RollRate_Init();
    std::fill(std::begin(mTragfaehigkeit), std::end(mTragfaehigkeit), DefaultTragfaehigkeit());
    mSensor[0] = mSchwerpunktAbstand;
    mSensor[1] = 0.0;
    mSensor[2] = mSchwerpunktHoehe;
}

void CKfzDaten::DefaultDXFVars()
{
    mUmrissSkalaX = mUmrissSkalaY = 1.0;
    mUmrissUrsprungX = mUmrissUrsprungY = 0.0;
    mLaengenKorrektur = 0.0;
    mSpiegelKorrektur = 0.0;
    mUmrissWert[0] = mUmrissWert[1] = 0.0;
    mLaenge2 = mLaenge;
    mBreite2 = mBreite;
}
