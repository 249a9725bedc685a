#include "platform/basilo/weg_zeit_dat.h"

#include "platform/basilo/archive_fields.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/version_tag.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kKmhPerMs = 3.6;
// Phase kinds of driving at a constant speed and of standing still.
constexpr int kArtKonstant = 7;
constexpr int kArtStand = 9;
} // namespace

CWegZeitDat::CWegZeitDat()
{
    Loeschen();
}

void CWegZeitDat::Loeschen()
{
    std::fill(std::begin(m_nArt), std::end(m_nArt), 0);
    std::fill(std::begin(mV0), std::end(mV0), 0.0);
    std::fill(std::begin(mA), std::end(mA), 0.0);
    std::fill(std::begin(mDauer), std::end(mDauer), 0.0);
    mStartZeit = 0.0;
    mStartWeg = 0.0;
    mAktPhase = -1;
    BerechneSummen();
}

void CWegZeitDat::SetPhase(int k, int kind, double v0Kmh, double a, double duration)
{
    if (k < 0 || k >= kPhasen)
    {
        return;
    }
    m_nArt[k] = kind;
    mV0[k] = v0Kmh;
    mA[k] = a;
    mDauer[k] = duration;
    BerechneSummen();
}

int CWegZeitDat::DatenVorhanden(int k) const
{
    if (k == -1)
    {
        return FirstPhase() >= 0 ? 1 : 0;
    }
    if (k < 0 || k >= kPhasen)
    {
        return 0;
    }
    return m_nArt[k] != 0 ? 1 : 0;
}

int CWegZeitDat::HasPhase(int kind) const
{
    if (kind == 0)
    {
        return 0;
    }
    return std::find(std::begin(m_nArt), std::end(m_nArt), kind) != std::end(m_nArt) ? 1 : 0;
}

double CWegZeitDat::ZeitMaxPos() const
{
    double total = 0.0;
    for (int k = 0; k < kPhasen; ++k)
    {
        if (m_nArt[k] != 0)
        {
            total += std::max(mDauer[k], 0.0);
        }
    }
    return mStartZeit + total;
}

double CWegZeitDat::ZeitMinPos() const
{
    return mStartZeit;
}

CWegZeitDat::State CWegZeitDat::PhaseState(int k, double tau) const
{
    const double v0 = std::max(mV0[k], 0.0) / kKmhPerMs;
    const double a = mA[k];
    tau = std::max(tau, 0.0);
    if (a < 0.0)
    {
        const double tStop = v0 / -a;
        if (tau >= tStop)
        {
            return {v0 * tStop + 0.5 * a * tStop * tStop, 0.0, 0.0};
        }
    }
    else if (v0 == 0.0 && a == 0.0)
    {
        return {0.0, 0.0, 0.0};
    }
    return {v0 * tau + 0.5 * a * tau * tau, v0 + a * tau, a};
}

void CWegZeitDat::BerechneSummen()
{
    mZeitPunkt[0] = mStartZeit;
    mWegPunkt[0] = mStartWeg;
    for (int k = 0; k < kPhasen; ++k)
    {
        const double duration = m_nArt[k] != 0 ? std::max(mDauer[k], 0.0) : 0.0;
        mWeg[k] = m_nArt[k] != 0 ? PhaseState(k, duration).s : 0.0;
        mZeitPunkt[k + 1] = mZeitPunkt[k] + duration;
        mWegPunkt[k + 1] = mWegPunkt[k] + mWeg[k];
        m_dZeitEnde[k] = mZeitPunkt[k + 1] - mZeitPunkt[0];
    }
}

int CWegZeitDat::FirstPhase() const
{
    for (int k = 0; k < kPhasen; ++k)
    {
        if (m_nArt[k] != 0)
        {
            return k;
        }
    }
    return -1;
}

int CWegZeitDat::LastPhase() const
{
    for (int k = kPhasen - 1; k >= 0; --k)
    {
        if (m_nArt[k] != 0)
        {
            return k;
        }
    }
    return -1;
}

int CWegZeitDat::FindPhase(double t) const
{
    int last = -1;
    for (int k = 0; k < kPhasen; ++k)
    {
        if (m_nArt[k] == 0 || !(mDauer[k] > 0.0))
        {
            continue;
        }
        if (t >= mZeitPunkt[k] && t < mZeitPunkt[k + 1])
        {
            return k;
        }
        last = k;
    }
    // The end point of the data belongs to the last phase.
    if (last >= 0 && t == mZeitPunkt[last + 1])
    {
        return last;
    }
    return -1;
}

int CWegZeitDat::WegGeschwRechnen(double t, double& s, double& v, double& a, int& phase, int /*flag*/)
{
    BerechneSummen();
    phase = -1;
    a = 0.0;
    const int first = FirstPhase();
    if (first < 0)
    {
        s = mStartWeg;
        v = 0.0;
        mAktPhase = -1;
        return 0;
    }
    const int k = FindPhase(t);
    if (k >= 0)
    {
        const State state = PhaseState(k, t - mZeitPunkt[k]);
        s = mWegPunkt[k] + state.s;
        v = state.v * kKmhPerMs;
        a = state.a;
        phase = k;
        mAktPhase = k;
        return 1;
    }
    mAktPhase = -1;
    if (t <= mZeitPunkt[0])
    {
        s = mWegPunkt[0];
        v = std::max(mV0[first], 0.0);
        return t == mZeitPunkt[0] ? 1 : 0; // only when every phase has zero duration
    }
    const int last = LastPhase();
    s = mWegPunkt[kPhasen];
    v = PhaseState(last, std::max(mDauer[last], 0.0)).v * kKmhPerMs;
    return t == mZeitPunkt[kPhasen] ? 1 : 0;
}

int CWegZeitDat::WegGeschwRechnen(double t, double& s, double& v, int flag)
{
    double a = 0.0;
    int phase = -1;
    return WegGeschwRechnen(t, s, v, a, phase, flag);
}

int CWegZeitDat::WegGeschwRechnen(double t, double& s, double& v, int phase, int /*flag*/)
{
    BerechneSummen();
    if (phase < 0 || phase >= kPhasen || m_nArt[phase] == 0)
    {
        return 0;
    }
    const double start = mZeitPunkt[phase];
    const double end = mZeitPunkt[phase + 1];
    const double clamped = std::clamp(t, start, end);
    const State state = PhaseState(phase, clamped - start);
    s = mWegPunkt[phase] + state.s;
    v = state.v * kKmhPerMs;
    mAktPhase = phase;
    return t == clamped ? 1 : 0;
}

void CWegZeitDat::CalcWZPos(CKesData& data, int n)
{
    BerechneSummen();
    if (n < 0 || n >= CKesData::kFahrzeuge)
    {
        return;
    }
    const CUBEParameter& upa = data.UPa(n);
    double s = 0.0;
    double v = 0.0;
    WegGeschwRechnen(data.m_dAktZeit - upa.mZeitOffset, s, v, 0);
    data.m_dAktWeg[n] = s + upa.mWegOffset;
}

void CWegZeitDat::Uebertragen(CKesData& data, int n, HWND wnd, int flag) const
{
    if (n < 0 || n >= CKesData::kFahrzeuge)
    {
        return;
    }
    CWegZeitDat& target = data.WZDat(n);
    target = *this;
    target.BerechneSummen();
    if (wnd != nullptr)
    {
        data.SetModifiedFlag(TRUE);
    }
    if (wnd != nullptr || flag != 0)
    {
        data.SendBroadcastMessage(UM_WZDAT_CHANGED, static_cast<WPARAM>(n), 0, wnd);
    }
}

void CWegZeitDat::AbstimmeMaxZeit(CKesData& /*data*/, double maxZeit, int /*n*/)
{
    const int last = LastPhase();
    const double gap = maxZeit - ZeitMaxPos();
    if (last < 0 || !(gap > 0.0) || last + 1 >= kPhasen)
    {
        return;
    }
    const double endSpeed = PhaseState(last, std::max(mDauer[last], 0.0)).v * kKmhPerMs;
    // The inserted phase is driving at a constant speed (or standing still), whatever the last phase's kind: a copied
    // reaction or braking that nobody entered would be reported and marked as one.
    m_nArt[last + 1] = endSpeed > 0.0 ? kArtKonstant : kArtStand;
    mV0[last + 1] = endSpeed;
    mA[last + 1] = 0.0;
    mDauer[last + 1] = gap;
    BerechneSummen();
}

void CWegZeitDat::Invertieren()
{
    const int first = FirstPhase();
    const int last = LastPhase();
    if (first < 0 || last < first)
    {
        return;
    }
    const CWegZeitDat old = *this;
    for (int k = first; k <= last; ++k)
    {
        const int from = first + last - k;
        m_nArt[k] = old.m_nArt[from];
        mDauer[k] = old.mDauer[from];
        mA[k] = old.m_nArt[from] != 0 ? -old.mA[from] : old.mA[from];
        mV0[k] =
            old.m_nArt[from] != 0 ? old.PhaseState(from, std::max(old.mDauer[from], 0.0)).v * kKmhPerMs : old.mV0[from];
    }
    BerechneSummen();
}

bool CWegZeitDat::operator==(const CWegZeitDat& other) const
{
    return std::equal(std::begin(m_nArt), std::end(m_nArt), std::begin(other.m_nArt)) &&
           std::equal(std::begin(mV0), std::end(mV0), std::begin(other.mV0)) &&
           std::equal(std::begin(mA), std::end(mA), std::begin(other.mA)) &&
           std::equal(std::begin(mDauer), std::end(mDauer), std::begin(other.mDauer)) &&
           mStartZeit == other.mStartZeit && mStartWeg == other.mStartWeg && mRichtung == other.mRichtung;
}

void CWegZeitDat::Serialize(CArchive& ar)
{
    Basilo::SerializeVersioned(ar, kVersion, *this);
    if (ar.IsLoading())
    {
        mAktPhase = -1;
        BerechneSummen();
    }
}
