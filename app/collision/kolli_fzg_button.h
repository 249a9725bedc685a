// A vehicle button of the collision play bar (controls 10113 to 10128): a push-like radio button that the frame
// paints over after each of the button's own paints and each change of its check or state, so that a vehicle
// taking part shows as a light-blue pressed button with its number.
#pragma once

#include "platform/mfc/controls.h"

class CKolliFzgButton : public CButton
{
    DECLARE_DYNAMIC(CKolliFzgButton)
public:
    CKolliFzgButton() = default;

    // Paints the face, the focus rectangle and the text through an off-screen bitmap two pixels smaller than the
    // button, copied to (1, 1).
    void Repaint();

    void OnPaint();
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetState(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()
};
