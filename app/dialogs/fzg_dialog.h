// Base of the dialogs that edit one vehicle's data. It holds the document data, the vehicle index and a working
// copy of the vehicle, and carries out what every vehicle dialog shares: the vehicle keys (Page Up and Down,
// Control with a digit or a pad digit, with Shift for vehicles 11 to 16), switching vehicles by button and message,
// the vehicle colours of the edits, the caption with the vehicle number, the neighbour buttons, and writing the
// working copy back with the broadcast that tells the views.
#pragma once

#include "platform/basilo/edit_colors.h"
#include "platform/basilo/kes_messages.h"
#include "platform/basilo/kfz_daten.h"
#include "platform/basilo/mdi_dialog.h"
#include "platform/basilo/units_system_configuration.h"

class CKesData;

// True when `value` lies between the two bounds, given in either order.
bool IsInRange(LONGLONG value, LONGLONG bound1, LONGLONG bound2);
// True when two doubles differ by less than 1e-10.
bool DoubleEquals(double a, double b);

class CFzgDialog : public CMDIDialog
{
public:
    // Command ids the vehicle dialogs share.
    static constexpr UINT kIdOk = 100;
    static constexpr UINT kIdVorher = 112;
    static constexpr UINT kIdNachher = 113;
    static constexpr UINT kIdImport = 106;
    static constexpr UINT kIdUebertragen = 109;
    static constexpr UINT kIdFzgCombo = 8406;

    CFzgDialog(UINT nIDTemplate, CWnd* pParent, CKesData* pData, int n);

    CKfzDaten& GetArbeitskopie() { return mKfz; }
    void SetArbeitskopie(const CKfzDaten& kfz) { mKfz = kfz; }
    int GetFzgIndex() const { return static_cast<int>(mFzg); }
    CKesData* GetData() const { return mData; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void IncValue(int id) override { OnValueChanged(id, 0); }
    void ShutDownWindow() override;

protected:
    // A value of control `id` changed (UM_VALUE_CHANGED with its flag, or a step with flag 0).
    virtual void OnValueChanged(int id, LPARAM flag) {}
    // UM_UPDATE_DIALOG: the working copy into the controls. The default moves the bound values.
    virtual void OnUpdateDialog() { UpdateDialog(); }
    // UM_READ_DIALOG: the controls into the working copy (0: all, else one control).
    virtual void OnReadDialog(int id) { CMDIDialog::OnWndMsg(UM_READ_DIALOG, static_cast<WPARAM>(id), 0, nullptr); }
    // A command of the dialog's own controls (after the base); TRUE when handled.
    virtual BOOL OnDlgCommand(UINT id, UINT code) { return FALSE; }
    // OK: read, write back, broadcast, close.
    virtual void OnOkCommand();
    // The step to vehicle m (buttons, keys and messages alike): read the controls, write the working copy into
    // the document, load vehicle m, select its colours and post UM_UPDATE_DIALOG. `select` tells a UM_SELECT_FZG.
    virtual void SchalteZu(int m, bool select);
    // UM_GEODAT_CHANGED for the dialog's own vehicle: reload the working copy.
    virtual void OnGeoDatChanged(int n);

    // Vehicle colours of the edits (colour id 17270 + n) switched by the configuration.
    void SetFzgFarben();
    // A double edit of control `id` over `value` in the configured edit colours, taking the vehicle colours, with its
    // text in `unit`.
    void AddDoubleEdit(UINT id, double* value, double min, double max, int decimals, int unit = UnitNone,
                       double step = 0.0);
    // "%s - [ %s %d ]" of `text`, "Fahrzeug" and n + 1.
    void SetFzgCaption(const CString& text);
    // The previous and next buttons: "Fzg n" of the neighbour, "-" and disabled without one.
    void UpdateNachbarButtons();
    // Working copy into the document's vehicle n, then UM_GEODAT_CHANGED (wParam n) to the registered windows.
    void Zurueckschreiben();
    void SetCheck(UINT id, int check);
    int GetCheck(UINT id) const;
    void Show(UINT id, bool show);
    CString LoadText(UINT id, const char* fallback) const;
    // A message to control `id` (0 when the dialog has no such control).
    LRESULT Item(UINT id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // The copy dialog: which vehicle's data goes onto which, proposing this vehicle as the target and vehicle 1 or 2
    // (of the same parity; the other one for those two) as the source. False unless two different vehicles were
    // chosen (a beep when one is unset).
    bool ChooseCopy(LONGLONG& source, LONGLONG& target);

    CKesData* mData;
    LONGLONG mFzg;
    CKfzDaten mKfz;
    CEditMapColors mMapColors;
};
