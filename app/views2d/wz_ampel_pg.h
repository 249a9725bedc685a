// The property page of a traffic light in the path-time diagram (dialog 443): the seven phase durations, the cycle
// length, the moment at which green ends and its complement to the cycle, the light's operating mode and whether the
// bands are drawn solid or hatched. Every change of a duration or of one of the two times is written into the
// document's traffic-light table at once, marks the document changed and is announced with UM_AMPEL_CHANGED.
#pragma once

#include "app/dialogs/kes_pictures.h"
#include "platform/kesmv/mv_property_pg.h"
#include "platform/mfc/controls.h"

#include <memory>

class CKesData;
class CScalBmp;
class CWZAmpel;

inline constexpr UINT IDD_WZ_AMPEL_PG = 443;
inline constexpr UINT IDC_WZA_GRUEN = 10472;
inline constexpr UINT IDC_WZA_GRUEN_BLINK = 10474;
inline constexpr UINT IDC_WZA_AUS = 10484;
inline constexpr UINT IDC_WZA_GELB = 10476;
inline constexpr UINT IDC_WZA_ROT = 10478;
inline constexpr UINT IDC_WZA_ROT_GELB = 10481;
inline constexpr UINT IDC_WZA_GELB_BLINK = 10486;
inline constexpr UINT IDC_WZA_UMLAUF = 10488;
inline constexpr UINT IDC_WZA_GRUEN_ENDE = 10494;
inline constexpr UINT IDC_WZA_KOMPLEMENT = 10495;
inline constexpr UINT IDC_WZA_VOLL = 10482;
inline constexpr UINT IDC_WZA_SCHRAFFIERT = 10483;
inline constexpr UINT IDC_WZA_MODUS_FIRST = 10489;
inline constexpr UINT IDC_WZA_AMPEL = 14532;

class CWZAmpelPg : public CMvPropertyPg
{
public:
    static constexpr int kPhasen = 7;
    static constexpr int kModi = 5;
    static constexpr int kSpins = 9;
    static constexpr int kBilder = 11;
    // The duration edits in phase order (Gruen, GruenBlink, Aus, Gelb, Rot, RotGelb, GelbBlink).
    static constexpr UINT kDauerIds[kPhasen] = {IDC_WZA_GRUEN, IDC_WZA_GRUEN_BLINK, IDC_WZA_AUS,       IDC_WZA_GELB,
                                                IDC_WZA_ROT,   IDC_WZA_ROT_GELB,    IDC_WZA_GELB_BLINK};
    // The scalable pictures; each shows the bitmap of its own number.
    static constexpr UINT kBildIds[kBilder] = {IDB_AMPEL_GRUEN,      IDB_AMPEL_GRUEN_BLINK, IDB_AMPEL_AUS,
                                               IDB_AMPEL_GELB,       IDB_AMPEL_ROT,         IDB_AMPEL_ROT_GELB,
                                               IDB_AMPEL_GELB_BLINK, IDB_AMPEL_VOLL,        IDB_AMPEL_SCHRAFFIERT,
                                               IDB_AMPEL_GRUEN_ENDE, IDB_AMPEL_REST};

    CWZAmpelPg(CMvView* pView, CMvList* pList, CMvObject* pObj);
    ~CWZAmpelPg() override;

    // R rounded half away from zero to 0.0001 s.
    static double RoundTime(double t);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Kind 10: a duration changed, 11: the green-end time changed, 12: its complement changed, 0: only show.
    void UpdateDialog(WPARAM kind, LPARAM lParam) override;
    bool ReadData(WPARAM kind, LPARAM lParam) override;
    // Sets the page's durations for operating mode `mode` (0 normal, 1 and 2 flashing green, 3 flashing yellow,
    // 4 two lamps).
    virtual void ApplyMode(int mode);
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    int m_nAmpel = 0;
    int m_nDauer[kPhasen] = {};
    int m_nUmlauf = 0;
    double m_dGruenEnde = 0.0;
    double m_dKomplement = 0.0;
    int m_nDefault[kPhasen] = {};
    int m_nSavedMode = 0;

    const CScalBmp* GetBild(int i) const { return mBilder[i].get(); }

private:
    // What the page writes into the document for its light: the durations, the reference time, the mode and the
    // document-wide solid flag.
    struct Stored
    {
        int dauer[kPhasen] = {};
        double bezugsZeit = 0.0;
        int modus = 0;
        int voll = 0;
        bool operator==(const Stored&) const = default;
    };
    Stored StoredValues() const;
    // Marks the document changed when the page's light's stored values differ from `before`.
    void MarkChangedSince(const Stored& before) const;
    CWZAmpel* Ampel() const;
    CKesData* Data() const;
    // The light's parent (the band's grid) is drawn again in the page's view.
    void InvalidateParent() const;

    CSpinButtonCtrl mSpins[kSpins];
    std::unique_ptr<CScalBmp> mBilder[kBilder];
    bool mUpdating = false;
};

// Makes the property sheet of a diagram traffic light show this page after the colour page (once).
void RegisterWZAmpelPage();
