// Base of the data dialogs. A dialog builds its edit objects in BuildObjects, loads its data in SetupWindow and
// releases what it holds in ShutDownWindow; the base binds the edit objects to their controls, moves the bound
// values into the controls (UpdateDialog, also on UM_UPDATE_DIALOG) and reads typed values back (ReadData, also on
// UM_READ_DIALOG). A dialog opened with DoModeless closes by destroying its window and deletes itself afterwards.
//
// Every live dialog can be found again by its dialog number and document data (FindMDIDialogByDlgId).
#pragma once

#include "platform/basilo/kes_edit.h"
#include "platform/mfc/dialog.h"

#include <vector>

class CKesData;

class CMDIDialog : public CDialog, public CBoundControlHost
{
public:
    explicit CMDIDialog(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~CMDIDialog() override;

    // Creates the dialog as a modeless window with `pParent` as parent and shows it.
    BOOL DoModeless(CWnd* pParent = nullptr);
    BOOL IsModeless() const { return mModeless; }

    virtual void BuildObjects() {}
    virtual void SetupWindow() {}
    virtual void ShutDownWindow() {}
    virtual void UpdateDialog();
    virtual void ReadData();
    void IncValue(int id) override {}
    virtual UINT GetDlgResIDForAssistant() const { return mTemplateId; }

    // One control: its bound value into the control.
    void Update(int id);
    void SetText(int id, const char* text);
    void GetText(int id, CString& text) const;
    void Enable(int id, BOOL on);
    // Makes a bound edit read-only (or editable again).
    void ChangeProtection(int id, BOOL on);
    CKesEdit* FindControl(int id) const;

    // Vehicle colours in the edits: allowed at all, and switched on.
    void EnableUseFzgColors(int enable) { mFzgColorsEnabled = enable != 0; }
    void SetUseFzgColors(BOOL on) { mUseFzgColors = on != FALSE; }
    BOOL GetUseFzgColors() const { return mUseFzgColors ? TRUE : FALSE; }
    bool UsesFzgColors() const override { return mFzgColorsEnabled && mUseFzgColors; }

    void SetKesData(CKesData* pData) { mKesData = pData; }
    CKesData* GetKesData() const { return mKesData; }
    UINT GetDialogId() const { return mTemplateId; }

    // The live dialog of this number that works on `pData` (any data when null), or null.
    static CMDIDialog* FindMDIDialogByDlgId(const CKesData* pData, UINT nDlgId);

    CWnd* GetHostWnd() override { return this; }
    void AdoptControl(CKesEdit* pControl) override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    BYTE mOption = 0; // option byte of the dialogs (set by some after construction)

protected:
    void PostNcDestroy() override;
    static const std::vector<CMDIDialog*>& LiveDialogs();

private:
    UINT mTemplateId;
    CKesData* mKesData = nullptr;
    CBoundControls mControls;
    bool mModeless = false;
    bool mShutDown = false;
    bool mFzgColorsEnabled = false;
    bool mUseFzgColors = false;
};

// Base of the calculation masks, found again by their mask number.
class CMDIRechDialog : public CMDIDialog
{
public:
    using CMDIDialog::CMDIDialog;
    static CMDIRechDialog* FindMDIRechDialogByDlgId(const CKesData* pData, int nDlgId);
    // Destroys the windows of every live mask that works on the data: the data is going, and a mask must not
    // outlive what it works on.
    static void DestroyAllOf(const CKesData* pData);
};
