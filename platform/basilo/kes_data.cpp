#include "platform/basilo/kes_data.h"

#include "platform/basilo/archive_fields.h"
#include "platform/basilo/directories.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/koord_dlg.h"
#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/simu_koord_dlg.h"
#include "platform/basilo/version_tag.h"
#include "platform/mfc/mem_file.h"
#include "platform/plog/log.h"
#include "platform/win32/win_timer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// Default vehicle colours: 16 well separated hues.
constexpr COLORREF kDefaultFarben[CKesData::kFahrzeuge] = {
    0x000000FF, 0x00FF0000, 0x00008000, 0x0000A5FF, 0x00800080, 0x00808000, 0x00000080, 0x00FF00FF,
    0x00008080, 0x00800000, 0x0000FF00, 0x00C0C000, 0x004080FF, 0x00804000, 0x00FF8080, 0x00404040,
};

// Finds a number that is not finite among the stored members of a record (nested records are not looked into).
struct FiniteCheck
{
    bool ok = true;
    void operator()(double& value, int) { ok = ok && std::isfinite(value); }
    template <class T, size_t N> void operator()(T (&values)[N], int since)
    {
        for (T& value : values)
        {
            (*this)(value, since);
        }
    }
    template <class T> void operator()(T&, int) {}
};

// Why vehicle n of a case read from a file holds values that no dialog accepts and the calculations cannot use (a
// number that is not finite, a negative mass or length, a negative speed or duration of a phase); empty when none.
std::string Unplausibel(CKfzDaten& kfz, CWegZeitDat& wz)
{
    FiniteCheck finite;
    kfz.VisitMembers(finite);
    wz.VisitMembers(finite);
    if (!finite.ok)
    {
        return "a number that is not finite";
    }
    for (const double mass : {kfz.mLeerMasse, kfz.mGesamtMasse, kfz.mEesMasse, kfz.mZusatzMasse})
    {
        if (mass < 0.0)
        {
            return "a negative mass";
        }
    }
    for (const double length : {kfz.mLaenge, kfz.mBreite, kfz.mHoehe, kfz.mRadstand, kfz.mSpurVorn, kfz.mSpurHinten,
                                kfz.mRadRadiusVorn, kfz.mRadRadiusHinten, kfz.mLaenge2, kfz.mBreite2})
    {
        if (length < 0.0)
        {
            return "a negative length";
        }
    }
    for (int k = 0; k < CWegZeitDat::kPhasen; ++k)
    {
        if (wz.m_nArt[k] != 0 && (wz.mV0[k] < 0.0 || wz.mDauer[k] < 0.0))
        {
            return "a negative speed or duration of a phase";
        }
    }
    return {};
}
} // namespace

CKesData::CKesData(CDocument* pDoc) : mDokument(pDoc)
{
    // The working time of this session counts from the document's opening (its reset command starts it again).
    mArbeitszeitStart = static_cast<double>(::GetTickCount());
    std::fill(std::begin(mLayerSichtbar), std::end(mLayerSichtbar), 1);
    std::fill(std::begin(mAmpelSchalter), std::end(mAmpelSchalter), 0);
    for (auto& dauer : mAmpelDauer)
    {
        // The configured default cycle.
        const int defaults[kAmpelPhasen] = {KesCfg.mGruen, KesCfg.mGruenBlink, KesCfg.mAus,      KesCfg.mGelb,
                                            KesCfg.mRot,   KesCfg.mRotGelb,    KesCfg.mGelbBlink};
        std::copy(std::begin(defaults), std::end(defaults), std::begin(dauer));
    }
    std::fill(std::begin(mAmpelBezugsZeit), std::end(mAmpelBezugsZeit), 0.0);
    std::fill(std::begin(mAmpelModus), std::end(mAmpelModus), 0);
    mAmpelVoll = KesCfg.mVoll ? 1 : 0;
    for (auto& row : mSichtlinien)
    {
        std::fill(std::begin(row), std::end(row), 0);
    }
    std::fill(std::begin(mKurvenradius), std::end(mKurvenradius), 0.0);
    std::copy(std::begin(kDefaultFarben), std::end(kDefaultFarben), std::begin(mFzgFarbe));
    std::copy(std::begin(kDefaultFarben), std::end(kDefaultFarben), std::begin(mRadFarbe));
    std::fill(std::begin(m3DNeuAufbau), std::end(m3DNeuAufbau), 0);
    std::fill(std::begin(m_dAktWeg), std::end(m_dAktWeg), 0.0);
    std::fill(std::begin(mListen), std::end(mListen), nullptr);
    for (auto& values : mSimuBasis)
    {
        std::fill(std::begin(values), std::end(values), 0.0);
    }
    for (auto& point : mAugpunkt)
    {
        point[0] = point[1] = 0.0;
    }
}

CKesData::~CKesData()
{
    if (m_pKoordDlg && m_pKoordDlg->GetSafeHwnd())
    {
        m_pKoordDlg->DestroyWindow();
    }
    if (m_pSimuKoordDlg && m_pSimuKoordDlg->GetSafeHwnd())
    {
        m_pSimuKoordDlg->DestroyWindow();
    }
    if (m_pSensKoordDlg && m_pSensKoordDlg->GetSafeHwnd())
    {
        m_pSensKoordDlg->DestroyWindow();
    }
    CMDIRechDialog::DestroyAllOf(this);
}

int CSichtWiDat::InGrad = 1;
int CSichtWiDat::SichtWiTms = 100;

COLORREF CKesData::GetColor(UINT id) const
{
    if (id >= KES_COLOR_FZG_FIRST && id < KES_COLOR_FZG_FIRST + kFahrzeuge)
    {
        return mFzgFarbe[id - KES_COLOR_FZG_FIRST];
    }
    if (id >= KES_COLOR_RAD_FIRST && id < KES_COLOR_RAD_FIRST + kFahrzeuge)
    {
        return mRadFarbe[id - KES_COLOR_RAD_FIRST];
    }
    return 0;
}

void CKesData::SetColor(UINT id, COLORREF color)
{
    if (id >= KES_COLOR_FZG_FIRST && id < KES_COLOR_FZG_FIRST + kFahrzeuge)
    {
        mFzgFarbe[id - KES_COLOR_FZG_FIRST] = color;
    }
    else if (id >= KES_COLOR_RAD_FIRST && id < KES_COLOR_RAD_FIRST + kFahrzeuge)
    {
        mRadFarbe[id - KES_COLOR_RAD_FIRST] = color;
    }
}

void CKesData::ResetSpurSaetze(int n)
{
    const int i = Index(n);
    std::fill(std::begin(mSpurBelegt[i]), std::end(mSpurBelegt[i]), 0);
    std::fill(std::begin(mSpurArt[i]), std::end(mSpurArt[i]), 0);
    for (double(&satz)[kSpurWerte] : mSpurWerte[i])
    {
        std::fill(std::begin(satz), std::end(satz), 0.0);
    }
}

void CKesData::RegisterBroadcastWnd(HWND hWnd)
{
    if (hWnd != nullptr && std::find(mBroadcast.begin(), mBroadcast.end(), hWnd) == mBroadcast.end())
    {
        mBroadcast.push_back(hWnd);
    }
}

void CKesData::UnregisterBroadcastWnd(HWND hWnd)
{
    mBroadcast.erase(std::remove(mBroadcast.begin(), mBroadcast.end(), hWnd), mBroadcast.end());
}

void CKesData::SendBroadcastMessage(UINT msg, WPARAM wParam, LPARAM lParam, HWND hSender)
{
    // A receiver may register or unregister windows (or close itself) while handling the message: walk a snapshot
    // and skip what has left the list meanwhile.
    const std::vector<HWND> snapshot = mBroadcast;
    for (HWND hWnd : snapshot)
    {
        if (hWnd == hSender || std::find(mBroadcast.begin(), mBroadcast.end(), hWnd) == mBroadcast.end() ||
            !::IsWindow(hWnd))
        {
            continue;
        }
        ::SendMessage(hWnd, msg, wParam, lParam);
    }
}

void CKesData::BroadcastMessage(UINT msg, WPARAM wParam, LPARAM lParam, HWND hSender)
{
    const std::vector<HWND> snapshot = mBroadcast;
    for (HWND hWnd : snapshot)
    {
        if (hWnd != hSender && ::IsWindow(hWnd))
        {
            ::PostMessage(hWnd, msg, wParam, lParam);
        }
    }
}

BOOL CKesData::CanSaveDocument(const CKesData* pData, const CString& path, int /*gatherFlag*/)
{
    return pData != nullptr && !path.IsEmpty() ? TRUE : FALSE;
}

void CKesData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        PutVersion(ar, kVersion);
        for (int n = 0; n < kFahrzeuge; ++n)
        {
            mKfz[n].Serialize(ar);
            mWZ[n].Serialize(ar);
            mWZRech[n].Serialize(ar);
            mUPa[n].Serialize(ar);
        }
        VisitMembers(Basilo::ArchiveVisitor(ar, kVersion));
        return;
    }
    // Read into a fresh object first: a file that breaks off half-way must not leave a half-replaced document. The
    // version comes first, so that bytes without one do not pay for making that object.
    const int version = CheckVersion(ar, kVersion);
    CKesData loaded;
    for (int n = 0; n < kFahrzeuge; ++n)
    {
        loaded.mKfz[n].Serialize(ar);
        loaded.mWZ[n].Serialize(ar);
        loaded.mWZRech[n].Serialize(ar);
        loaded.mUPa[n].Serialize(ar);
    }
    loaded.VisitMembers(Basilo::ArchiveVisitor(ar, version));
    // Values that no dialog accepts would give a silent wrong collision or a vehicle that one view draws and another
    // drops: such a case is refused as a damaged file.
    for (int n = 0; n < kFahrzeuge; ++n)
    {
        const std::string why = Unplausibel(loaded.mKfz[n], loaded.mWZ[n]);
        if (!why.empty())
        {
            PLOG_ERROR_("CKesData::Serialize") << "Vehicle " << n + 1 << " of " << ar.m_strFileName.GetString()
                                               << " holds " << why << "; the file is refused.";
            AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
        }
    }
    CopyStoredFrom(loaded);
}

void CKesData::CopyStoredFrom(CKesData& other)
{
    for (int n = 0; n < kFahrzeuge; ++n)
    {
        mKfz[n] = other.mKfz[n];
        mWZ[n] = other.mWZ[n];
        mWZRech[n] = other.mWZRech[n];
        mUPa[n] = other.mUPa[n];
    }
    // The own members are copied through the archive form, which names each of them once.
    CMemFile file;
    {
        CArchive out(&file, CArchive::store);
        other.VisitMembers(Basilo::ArchiveVisitor(out, kVersion));
        out.Close();
    }
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    VisitMembers(Basilo::ArchiveVisitor(in, kVersion));
}

CString CKesData::SeekFile(const CString& path, int mode) const
{
    return mode == kSeekInProgramFolder ? MakeFilePathAbsolute(path, GetRootDirectory()) : CString();
}
