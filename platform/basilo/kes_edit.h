// Base of the bounded edit objects. An edit object is bound to a value of its dialog (or settings page), shows it
// in its edit control and takes a typed text back when the user leaves the control or presses Enter: a text that
// is no number is dropped, a number outside the limits is set to the nearer limit. When the bound value changed
// the dialog gets UM_VALUE_CHANGED (wParam the control id); the Up and Down keys step the value (when the edit has
// a step) and call the dialog's IncValue.
//
// The dialog owns its edit objects: they are created on the heap in BuildObjects and hand themselves over to the
// dialog in their constructor.
#pragma once

#include "platform/basilo/edit_colors.h"
#include "platform/mfc/controls.h"

#include <memory>
#include <vector>

class CKesEdit;

// What a dialog or settings page offers its edit objects.
class CBoundControlHost
{
public:
    virtual ~CBoundControlHost() = default;
    virtual CWnd* GetHostWnd() = 0;
    // The step operation of control `id` has changed its value.
    virtual void IncValue(int id) = 0;
    // Takes ownership of an edit object.
    virtual void AdoptControl(CKesEdit* pControl) = 0;
    virtual bool UsesFzgColors() const { return false; }
};

class CKesEdit : public CEdit
{
public:
    CKesEdit(CBoundControlHost* pHost, UINT nID, const CEditColors* pColors, CEditMapColors* pMapColors);

    UINT GetControlId() const { return mID; }
    // Binds the object to its control in the host window (after the host's controls exist).
    BOOL Bind();
    // Value to text.
    void UpdateControl();
    // Text to value when the user changed the text; TRUE when the bound value changed (and the host was told).
    BOOL ReadControl();
    // Read-only on or off.
    void SetProtection(BOOL bProtected);
    BOOL IsProtected() const { return mProtected; }
    COLORREF GetTextColor() const;
    COLORREF GetBackgroundColor() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    virtual CString FormatValue() const = 0;
    // Parses the text into the bound value (clamped); false for a text that is no number. `changed` tells whether
    // the bound value is now different.
    virtual bool ParseValue(const CString& text, bool& changed) = 0;
    // Moves the value by one step up (+1) or down (-1); false when the edit has no step or nothing changed.
    virtual bool StepValue(int direction) = 0;
    // Called once the object is bound to its control.
    virtual void OnBound() {}

    CBoundControlHost* mHost;

private:
    UINT mID;
    const CEditColors* mColors;
    CEditMapColors* mMapColors;
    BOOL mProtected = FALSE;
    CString mShownText; // what UpdateControl last put into the control
};

// The edit objects that a dialog or a settings page owns, each bound to one of its controls.
class CBoundControls
{
public:
    // Takes ownership of an edit object; null is passed over.
    void Adopt(CKesEdit* pControl);
    // The edit object of control `id`, or null.
    CKesEdit* Find(int id) const;
    bool IsEmpty() const { return mControls.empty(); }
    // Binds the edit objects not bound yet to their controls (once the host's controls exist).
    void BindNew();
    // Every value into its control; every text the user changed back into its value.
    void UpdateAll();
    void ReadAll();
    void Clear() { mControls.clear(); }

private:
    std::vector<std::unique_ptr<CKesEdit>> mControls;
};
