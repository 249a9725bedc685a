// The view of a template whose own view class is built later (movie, collision, 3D, diagrams, import): an empty
// window on the document, so that documents open, save and close through every template already.
#pragma once

#include "platform/mfc/afx.h"

class CKesPendingView : public CView
{
    DECLARE_DYNCREATE(CKesPendingView)
public:
    void OnDraw(CDC* pDC) override {}
    void OnInitialUpdate() override;
};
