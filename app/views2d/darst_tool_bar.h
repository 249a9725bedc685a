// The display toolbars of the movie frame: one button per vehicle (vehicles 1 to 8, and 9 to 16). A button shows
// whether its vehicle is displayed; its command (2480 + vehicle) is handled by the views. A button is enabled only
// while its vehicle has path-time data, and the bar follows the document data's broadcasts.
#pragma once

#include "platform/basilo/x_true_color_tool_bar.h"

class CKesData;
class CFrameWnd;

// The toolbar resources and bars of the movie frame.
enum DarstToolBarIds : UINT
{
    IDW_DARST_TOOLBAR = 2407,
    IDW_DARST_TOOLBAR2 = 2408,
    IDR_DARST_KLEIN = 610,
    IDR_DARST_GROSS = 612,
    IDR_DARST_MITTEL = 698,
    IDR_MOVIE_TB_KLEIN = 609,
    IDR_MOVIE_TB_GROSS = 620,
    IDR_MOVIE_TB_MITTEL = 697,
    ID_FZG_EIN_AUS_FIRST = 2480,
};

class CDarstToolBar : public CXTrueColorToolBar
{
    DECLARE_DYNAMIC(CDarstToolBar)
public:
    CDarstToolBar() = default;
    ~CDarstToolBar() override = default;

    // Creates the bar on the frame for the document data; false when the bar or its resource cannot be made.
    BOOL Create(CFrameWnd* pFrame, CKesData* pData);
    // Brings the button of vehicle n up to date; -1 all buttons of the bar; other vehicles are ignored.
    void UpdateButtons(int n);
    CKesData* GetKesData() const { return m_pData; }
    // The first vehicle of the bar.
    virtual int FirstFzg() const { return 0; }
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    void OnDestroy();
    LRESULT OnDataMessage(WPARAM wParam, LPARAM lParam);

protected:
    virtual UINT BarId() const { return IDW_DARST_TOOLBAR; }
    virtual UINT ResourceId() const { return IDR_DARST_KLEIN; }
    virtual UINT TitleId() const { return 17003; }
    DECLARE_MESSAGE_MAP()

private:
    CKesData* m_pData = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};

class CDarstToolBar2 : public CDarstToolBar
{
    DECLARE_DYNAMIC(CDarstToolBar2)
public:
    int FirstFzg() const override { return 8; }

protected:
    UINT BarId() const override { return IDW_DARST_TOOLBAR2; }
    UINT ResourceId() const override { return IDR_DARST_GROSS; }
    UINT TitleId() const override { return 17004; }
};
