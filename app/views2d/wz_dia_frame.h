// The MDI child frame of the path-time diagram: besides its base frame's bars it carries the two display bars (one
// button per vehicle, vehicles 1 to 8 and 9 to 16) and the diagram settings bar (diagram types, axes, curve
// positioning, close), dressed for the configured icon size.
#pragma once

#include "app/ids/kes_ids.h"
#include "app/views2d/darst_tool_bar.h"
#include "platform/basilo/x_true_color_tool_bar.h"
#include "platform/kesmv/mv_frame.h"

#include <vector>

class CKesData;
class CWZDiaView;

class CWZDiaFrame : public CMvFrame
{
    DECLARE_DYNCREATE(CWZDiaFrame)
public:
    // Images and bars of one icon size.
    struct IconSize
    {
        int width;
        int height;
        UINT darstResource;
        UINT diaResource;
        UINT bitmaps[3];
    };
    // The settings bar's buttons, in order.
    static constexpr UINT kDiaButtons[7] = {ID_DIA_WEG_ZEIT,          ID_DIA_ZEIT_GESCHW,       ID_DIA_WEG_GESCHW,
                                            ID_ACHSEN_POSITIONIERUNG, ID_KURVEN_POSITIONIERUNG, ID_DIA_EINSTELLUNGEN,
                                            ID_DIA_SCHLIESSEN};

    CWZDiaFrame();
    ~CWZDiaFrame() override;

    static const CRuntimeClass* GetThisClass() { return RUNTIME_CLASS(CWZDiaFrame); }

    // The title string of the frame's diagram type: its view's, else the type being created.
    UINT GetFrameTitleId() const;
    // Builds the bars: 0 on success, -1 when the settings bar cannot be made.
    int BuildDiagramBars();
    BOOL BuildControlBars() override { return BuildDiagramBars() == 0; }
    void GetToolbarList(std::vector<UINT>& list) const;
    // The row of the icon size table for the configured flags (large, medium, small; none: 16 x 15, bitmap 0).
    static IconSize ConfiguredIconSize();
    void SetToolbarImages();

    CWZDiaView* GetDiaView() const;
    CDarstToolBar& GetDarstToolBar() { return m_wndDarstToolBar; }
    CDarstToolBar2& GetDarstToolBar2() { return m_wndDarstToolBar2; }
    CXTrueColorToolBar& GetDiaToolBar() { return m_wndDiaToolBar; }

    void OnDestroy();
    void OnCloseDiagram();
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CKesData* GetKesData() const;

    CDarstToolBar m_wndDarstToolBar;
    CDarstToolBar2 m_wndDarstToolBar2;
    CXTrueColorToolBar m_wndDiaToolBar;
};
