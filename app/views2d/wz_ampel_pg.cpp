#include "app/views2d/wz_ampel_pg.h"

#include "app/dialogs/dialog_layout.h"
#include "app/dialogs/kes_pictures.h"
#include "app/views2d/wz_ampel.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/scal_bmp.h"
#include "platform/kesmv/mv_property_sheet.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/dc.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
struct Spin
{
    UINT id;
    UINT buddy;
    int lower;
    int upper;
};
// Each spin steps the edit beside it; the cycle length is computed and has none.
constexpr Spin kSpinTable[CWZAmpelPg::kSpins] = {
    {14525, IDC_WZA_GRUEN, 0, 999},      {14526, IDC_WZA_GRUEN_BLINK, 0, 99},    {14527, IDC_WZA_AUS, 0, 999},
    {14528, IDC_WZA_GELB, 0, 99},        {14530, IDC_WZA_ROT, 0, 999},           {14529, IDC_WZA_ROT_GELB, 0, 99},
    {14531, IDC_WZA_GELB_BLINK, 0, 999}, {14546, IDC_WZA_GRUEN_ENDE, -999, 999}, {14547, IDC_WZA_KOMPLEMENT, -999, 999},
};
// The upper bound of each duration, in phase order.
constexpr int kDauerMax[CWZAmpelPg::kPhasen] = {999, 99, 999, 99, 999, 99, 999};
constexpr const char* kPhasenTexte[CWZAmpelPg::kPhasen] = {
    "&Gr\xC3\xBCn:", "Gr\xC3\xBCn &blinkend:", "&Aus:", "G&elb:", "&Rot:", "Rot-Ge&lb:", "Gelb bl&inkend:"};
constexpr const char* kModusTexte[CWZAmpelPg::kModi] = {
    "&Normaler Umlauf", "Gr\xC3\xBCn blinkend", "Gr\xC3\xBCn blinkend (Nacht)", "Gelb blinkend", "Zwei-Lampen-Umlauf"};

void RegisterWZAmpelPgTemplate()
{
    // Headings rather than group frames: a frame would cover the pictures beside the values.
    CDlgLayout d("Ampel", 540, 430);
    UINT text = 52900;
    d.Combo(12, 12, "Ampel:", IDC_WZA_AMPEL, 80, 120);
    d.Static(text++, 12, 50, 300, 20, "Phasendauer");
    for (int p = 0; p < CWZAmpelPg::kPhasen; ++p)
    {
        const int y = 74 + 34 * p;
        d.Picture(CWZAmpelPg::kBildIds[p], 12, y - 2, 28, 28);
        d.Row(48, y, kPhasenTexte[p], CWZAmpelPg::kDauerIds[p], "", 120, 60);
        d.Control(kSpinTable[p].id, UPDOWN_CLASS, UDS_SETBUDDYINT, "", 230, y, 18, 24);
        d.Static(text++, 254, y + 2, 20, 20, "s");
    }
    d.Row(48, 74 + 34 * 7 + 8, "&Umlaufzeit:", IDC_WZA_UMLAUF, "", 120, 60);
    d.Static(text++, 254, 74 + 34 * 7 + 10, 20, 20, "s");
    d.Static(text++, 320, 50, 200, 20, "Darstellung");
    d.Picture(CWZAmpelPg::kBildIds[7], 320, 74, 28, 28);
    d.Radio(IDC_WZA_VOLL, 356, 76, 150, "&voll", true);
    d.Picture(CWZAmpelPg::kBildIds[8], 320, 110, 28, 28);
    d.Radio(IDC_WZA_SCHRAFFIERT, 356, 112, 150, "&schraffiert");
    d.Static(text++, 320, 160, 200, 20, "Betriebsart");
    for (int m = 0; m < CWZAmpelPg::kModi; ++m)
    {
        d.Radio(IDC_WZA_MODUS_FIRST + static_cast<UINT>(m), 320, 184 + 30 * m, 200, kModusTexte[m], m == 0);
    }
    d.Picture(CWZAmpelPg::kBildIds[9], 12, 372, 28, 28);
    d.Row(48, 374, "Gr\xC3\xBCn-&Ende:", IDC_WZA_GRUEN_ENDE, "", 90, 70);
    d.Control(kSpinTable[7].id, UPDOWN_CLASS, UDS_SETBUDDYINT, "", 210, 374, 18, 24);
    d.Static(text++, 232, 376, 20, 20, "s");
    d.Picture(CWZAmpelPg::kBildIds[10], 284, 372, 28, 28);
    d.Row(320, 374, "&Rest:", IDC_WZA_KOMPLEMENT, "", 60, 70);
    d.Control(kSpinTable[8].id, UPDOWN_CLASS, UDS_SETBUDDYINT, "", 452, 374, 18, 24);
    d.Static(text++, 474, 376, 20, 20, "s");
    d.Register(IDD_WZ_AMPEL_PG);
}

int CycleOf(const int d[CWZAmpelPg::kPhasen])
{
    int sum = 0;
    for (int p = 0; p < CWZAmpelPg::kPhasen; ++p)
    {
        sum += d[p];
    }
    return sum;
}
} // namespace

CWZAmpelPg::CWZAmpelPg(CMvView* pView, CMvList* pList, CMvObject* pObj)
    : CMvPropertyPg(IDD_WZ_AMPEL_PG, pView, pList, pObj)
{
    CDlgLayout::RegisterOnce(IDD_WZ_AMPEL_PG, RegisterWZAmpelPgTemplate);
    RegisterKesPictures();
    const int defaults[kPhasen] = {KesCfg.mGruen, KesCfg.mGruenBlink, KesCfg.mAus,      KesCfg.mGelb,
                                   KesCfg.mRot,   KesCfg.mRotGelb,    KesCfg.mGelbBlink};
    for (int p = 0; p < kPhasen; ++p)
    {
        m_nDefault[p] = defaults[p];
    }
    CKesData* data = Data();
    if (const CWZAmpel* light = Ampel())
    {
        m_nAmpel = light->GetAmpelNr();
    }
    if (data && m_nAmpel >= 0 && m_nAmpel < CKesData::kAmpeln)
    {
        for (int p = 0; p < kPhasen; ++p)
        {
            m_nDauer[p] = data->mAmpelDauer[m_nAmpel][p];
        }
        m_dGruenEnde = RoundTime(data->mAmpelBezugsZeit[m_nAmpel]) + m_nDauer[1] + m_nDauer[2];
    }
    m_nUmlauf = CycleOf(m_nDauer);
    m_dKomplement = m_nUmlauf - m_dGruenEnde;
    UpdateDialog(0, 0);
}

CWZAmpelPg::~CWZAmpelPg() = default;

double CWZAmpelPg::RoundTime(double t)
{
    const double scaled = std::abs(t) * 1e4;
    const double rounded = std::floor(scaled + 0.500000001) / 1e4;
    return t < 0.0 ? -rounded : rounded;
}

CWZAmpel* CWZAmpelPg::Ampel() const
{
    return dynamic_cast<CWZAmpel*>(GetObject());
}

CKesData* CWZAmpelPg::Data() const
{
    if (const CWZAmpel* light = Ampel(); light && light->GetKesData())
    {
        return light->GetKesData();
    }
    return GetView() ? GetView()->GetKesData() : nullptr;
}

CWZAmpelPg::Stored CWZAmpelPg::StoredValues() const
{
    Stored values;
    const CKesData* data = Data();
    if (!data || m_nAmpel < 0 || m_nAmpel >= CKesData::kAmpeln)
    {
        return values;
    }
    std::copy(std::begin(data->mAmpelDauer[m_nAmpel]), std::end(data->mAmpelDauer[m_nAmpel]), values.dauer);
    values.bezugsZeit = data->mAmpelBezugsZeit[m_nAmpel];
    values.modus = data->mAmpelModus[m_nAmpel];
    values.voll = data->mAmpelVoll;
    return values;
}

void CWZAmpelPg::MarkChangedSince(const Stored& before) const
{
    // The traffic-light table is saved with the document; the page's edits act at once and stay when the sheet is
    // cancelled, so every change of it asks for the document to be saved.
    if (CKesData* data = Data(); data && !(StoredValues() == before))
    {
        data->SetModifiedFlag(TRUE);
    }
}

void CWZAmpelPg::InvalidateParent() const
{
    CMvObject* light = GetObject();
    CMvObject* parent = light ? light->GetParent() : nullptr;
    if (!parent)
    {
        return;
    }
    parent->Invalidate();
    if (GetView())
    {
        GetView()->InvalObj(parent);
    }
}

BOOL CWZAmpelPg::OnInitDialog()
{
    if (CKesData* data = Data(); data && m_nAmpel >= 0 && m_nAmpel < CKesData::kAmpeln)
    {
        m_nSavedMode = data->mAmpelModus[m_nAmpel];
    }
    if (CWnd* combo = GetDlgItem(static_cast<int>(IDC_WZA_AMPEL)))
    {
        for (int k = 0; k < CKesData::kAmpeln; ++k)
        {
            const std::string name = std::string("Ampel ") + static_cast<char>('A' + k);
            combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        }
    }
    mUpdating = true;
    CMvPropertyPg::OnInitDialog();
    mUpdating = false;
    for (int i = 0; i < kBilder; ++i)
    {
        mBilder[i] = std::make_unique<CScalBmp>(this, kBildIds[i], true);
        mBilder[i]->LoadBitmap(kBildIds[i]);
    }
    for (int i = 0; i < kSpins; ++i)
    {
        mSpins[i].SetRange32(kSpinTable[i].lower, kSpinTable[i].upper);
        mSpins[i].SetBuddy(GetDlgItem(static_cast<int>(kSpinTable[i].buddy)));
    }
    if (CWnd* cycle = GetDlgItem(static_cast<int>(IDC_WZA_UMLAUF)))
    {
        cycle->SendMessage(EM_SETREADONLY, TRUE);
    }
    if (CWnd* combo = GetDlgItem(static_cast<int>(IDC_WZA_AMPEL)))
    {
        combo->EnableWindow(FALSE);
    }
    // Attaching the spins wrote their positions into the edits: the fields are shown again.
    UpdateDialog(0, 0);
    return TRUE;
}

void CWZAmpelPg::DoDataExchange(CDataExchange* pDX)
{
    CMvPropertyPg::DoDataExchange(pDX);
    for (int i = 0; i < kSpins; ++i)
    {
        DDX_Control(pDX, static_cast<int>(kSpinTable[i].id), mSpins[i]);
    }
    for (int p = 0; p < kPhasen; ++p)
    {
        DDX_Text(pDX, static_cast<int>(kDauerIds[p]), m_nDauer[p]);
        DDV_MinMaxInt(pDX, m_nDauer[p], 0, kDauerMax[p]);
    }
    DDX_Text(pDX, static_cast<int>(IDC_WZA_UMLAUF), m_nUmlauf);
    DDV_MinMaxInt(pDX, m_nUmlauf, 0, 999);
    DDX_Text(pDX, static_cast<int>(IDC_WZA_GRUEN_ENDE), m_dGruenEnde);
    DDV_MinMaxDouble(pDX, m_dGruenEnde, -999.0, 999.0);
    DDX_Text(pDX, static_cast<int>(IDC_WZA_KOMPLEMENT), m_dKomplement);
    DDV_MinMaxDouble(pDX, m_dKomplement, -999.0, 999.0);
    DDX_CBIndex(pDX, static_cast<int>(IDC_WZA_AMPEL), m_nAmpel);
    if (const CWZAmpel* light = Ampel())
    {
        m_nAmpel = light->GetAmpelNr();
    }
    CKesData* data = Data();
    const bool valid = data && m_nAmpel >= 0 && m_nAmpel < CKesData::kAmpeln;
    if (pDX->m_bSaveAndValidate)
    {
        if (!valid)
        {
            return;
        }
        const Stored before = StoredValues();
        data->mAmpelVoll = IsDlgButtonChecked(static_cast<int>(IDC_WZA_VOLL)) == BST_CHECKED ? 1 : 0;
        // Of the mode buttons the highest one that is on counts.
        for (int m = kModi - 1; m >= 0; --m)
        {
            if (IsDlgButtonChecked(static_cast<int>(IDC_WZA_MODUS_FIRST) + m) == BST_CHECKED)
            {
                data->mAmpelModus[m_nAmpel] = m;
                break;
            }
        }
        MarkChangedSince(before);
    }
    else if (valid)
    {
        CheckRadioButton(static_cast<int>(IDC_WZA_VOLL), static_cast<int>(IDC_WZA_SCHRAFFIERT),
                         static_cast<int>(data->mAmpelVoll ? IDC_WZA_VOLL : IDC_WZA_SCHRAFFIERT));
        const int mode = data->mAmpelModus[m_nAmpel];
        if (mode >= 0 && mode < kModi)
        {
            CheckRadioButton(static_cast<int>(IDC_WZA_MODUS_FIRST), static_cast<int>(IDC_WZA_MODUS_FIRST) + kModi - 1,
                             static_cast<int>(IDC_WZA_MODUS_FIRST) + mode);
        }
    }
}

void CWZAmpelPg::UpdateDialog(WPARAM kind, LPARAM lParam)
{
    m_nUmlauf = CycleOf(m_nDauer);
    if (m_nUmlauf == 0)
    {
        m_nDauer[2] = 1;
        m_nUmlauf = 1;
    }
    const CKesData* data = Data();
    const double R = data && m_nAmpel >= 0 && m_nAmpel < CKesData::kAmpeln ? data->mAmpelBezugsZeit[m_nAmpel] : 0.0;
    switch (kind)
    {
    case 10:
        m_dGruenEnde = RoundTime(R) + m_nDauer[1] + m_nDauer[2];
        m_dKomplement = m_nUmlauf - m_dGruenEnde;
        break;
    case 11:
        m_dKomplement = m_nUmlauf - m_dGruenEnde;
        break;
    case 12:
        m_dGruenEnde = m_nUmlauf - m_dKomplement;
        break;
    case 0:
        break;
    default:
        for (int p = 0; p < kPhasen; ++p)
        {
            m_nDefault[p] = m_nDauer[p];
        }
        break;
    }
    // Showing the fields changes the edits' texts; those changes are not the user's.
    const bool updating = mUpdating;
    mUpdating = true;
    CMvPropertyPg::UpdateDialog(kind, lParam);
    mUpdating = updating;
}

bool CWZAmpelPg::ReadData(WPARAM kind, LPARAM lParam)
{
    if (!CMvPropertyPg::ReadData(kind, lParam))
    {
        return false;
    }
    CKesData* data = Data();
    if (!data || m_nAmpel < 0 || m_nAmpel >= CKesData::kAmpeln)
    {
        return false;
    }
    const Stored before = StoredValues();
    if (kind == 0)
    {
        data->mAmpelModus[m_nAmpel] = m_nSavedMode;
        MarkChangedSince(before);
        return true;
    }
    if (kind == 12)
    {
        // A changed complement gives the green end the reference time is taken from.
        m_dGruenEnde = CycleOf(m_nDauer) - m_dKomplement;
    }
    for (int p = 0; p < kPhasen; ++p)
    {
        data->mAmpelDauer[m_nAmpel][p] = m_nDauer[p];
    }
    data->mAmpelBezugsZeit[m_nAmpel] = m_dGruenEnde - m_nDauer[1] - m_nDauer[2];
    MarkChangedSince(before);
    data->SendBroadcastMessage(UM_AMPEL_CHANGED, 0, static_cast<LPARAM>(m_nAmpel), GetSafeHwnd());
    UpdateDialog(kind, lParam);
    return true;
}

void CWZAmpelPg::ApplyMode(int mode)
{
    const int c = m_nUmlauf;
    switch (mode)
    {
    case 0:
        for (int p = 0; p < kPhasen; ++p)
        {
            m_nDauer[p] = m_nDefault[p];
        }
        break;
    case 1:
    case 2:
        for (int& d : m_nDauer)
        {
            d = 0;
        }
        m_nDauer[1] = c;
        break;
    case 3:
        for (int& d : m_nDauer)
        {
            d = 0;
        }
        m_nDauer[6] = c;
        break;
    case 4:
        for (int& d : m_nDauer)
        {
            d = 0;
        }
        m_nDauer[0] = 15;
        // A cycle shorter than the green phase leaves no red rather than a negative duration.
        m_nDauer[4] = std::max(c - 15, 0);
        break;
    default:
        break;
    }
}

BOOL CWZAmpelPg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id >= IDC_WZA_MODUS_FIRST && id < IDC_WZA_MODUS_FIRST + kModi && code == BN_CLICKED)
    {
        const int mode = static_cast<int>(id - IDC_WZA_MODUS_FIRST);
        CheckRadioButton(static_cast<int>(IDC_WZA_MODUS_FIRST), static_cast<int>(IDC_WZA_MODUS_FIRST) + kModi - 1,
                         static_cast<int>(id));
        if (CKesData* data = Data(); data && m_nAmpel >= 0 && m_nAmpel < CKesData::kAmpeln)
        {
            const Stored before = StoredValues();
            data->mAmpelModus[m_nAmpel] = mode;
            MarkChangedSince(before);
        }
        ApplyMode(mode);
        UpdateDialog(0, 0);
        // The preset's durations take effect like durations typed in: written, announced, green end kept.
        if (IsWindowVisible())
        {
            ReadData(10, 0);
            InvalidateParent();
        }
    }
    else if (code == EN_CHANGE && !mUpdating && IsWindowVisible())
    {
        WPARAM kind = 0;
        for (UINT dauer : kDauerIds)
        {
            kind = id == dauer ? 10 : kind;
        }
        kind = id == IDC_WZA_GRUEN_ENDE ? 11 : id == IDC_WZA_KOMPLEMENT ? 12 : kind;
        if (kind != 0)
        {
            ReadData(kind, 0);
            InvalidateParent();
        }
    }
    return CMvPropertyPg::OnCommand(wParam, lParam);
}

BOOL CWZAmpelPg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL handled = CMvPropertyPg::OnWndMsg(message, wParam, lParam, pResult);
    if (message == WM_PAINT)
    {
        PaintScalBmps(this, mBilder);
    }
    return handled;
}

void RegisterWZAmpelPage()
{
    static bool registered = false;
    if (registered)
    {
        return;
    }
    registered = true;
    CMvPropertySheet::RegisterPages(
        RUNTIME_CLASS(CWZAmpel),
        [](CMvView* pView, CMvList* pList, CMvObject* pObj)
        {
            CMvPropertySheet::Pages pages;
            pages.push_back(std::make_unique<CWZAmpelPg>(pView, pList, pObj));
            return pages;
        },
        true);
}
