// The status panes of the movie view: the layout of the main frame's status bar while the view is active, and the
// texts of the scale, layer and working-time panes.
#include "app/views2d/movie_strings.h"
#include "app/views2d/movie_view.h"
#include "app/views2d/movie_view_constants.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/mfc/afx.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/status_bar.h"

#include <cmath>

namespace
{
// Half away from zero.
CString Format(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}
} // namespace

void CMovieView::OnSetStatusBar(CStatusBar* pBar)
{
    CStatusBar* bar = pBar ? pBar : KesCfg.mStatusBar;
    if (!bar)
    {
        return;
    }
    // The scene library has no tape measure: the view always shows the five panes of the plain cursor.
    static constexpr UINT kPanes[] = {IDS_PANE_XY, ID_SEPARATOR, IDS_PANE_LEER, IDS_PANE_AS, IDS_PANE_MASSSTAB};
    constexpr int kStretchPane = 2;
    bar->SetIndicators(kPanes, static_cast<int>(std::size(kPanes)));
    for (int i = 0; i < static_cast<int>(std::size(kPanes)); ++i)
    {
        if (kPanes[i] != ID_SEPARATOR)
        {
            bar->SetPaneText(i, MovieString(kPanes[i]), FALSE);
        }
    }
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    bar->GetPaneInfo(kStretchPane, id, style, width);
    bar->SetPaneInfo(kStretchPane, id, SBPS_STRETCH | SBPS_NOBORDERS, width);
}

CString CMovieView::MassstabText(double s)
{
    CString text = MovieString(IDS_MASSSTAB);
    if (s > 1.0)
    {
        const double n = RoundHalfAway(s);
        return text + Format(n < 10.0 ? ":  %3.1f:1" : ":  %5.0f:1", n);
    }
    const double a = RoundHalfAway(10.0 / s) / 10.0;
    if (a < 10.0)
    {
        return text + Format(":  1:%3.1f", a);
    }
    static const char* const kByDigits[] = {":  1:%2.0f", ":  1:%3.0f", ":  1:%4.0f", ":  1:%5.0f", ":  1:%6.0f"};
    const int digits = static_cast<int>(std::log10(a));
    return text + Format(digits >= 1 && digits <= 5 ? kByDigits[digits - 1] : ":  1:%7.0f", a);
}

void CMovieView::OnUpdateMassstab(CCmdUI* pCmdUI)
{
    // The scene is drawn with Cairo only, so the pane never gives way to a drawing back end's preview.
    pCmdUI->SetText(MassstabText(GetPrinterScale()));
}

CString CMovieView::LayerText(const CKesData& data)
{
    CString text = MovieString(IDS_AKTIVER_LAYER);
    if (data.mAktiverLayer == -1)
    {
        text += ":  -";
    }
    else
    {
        CString number;
        number.Format(":  %d", data.mAktiverLayer);
        text += number;
    }
    return text;
}

CString CMovieView::ArbeitszeitText(const CKesData& data)
{
    // The data keeps the working time in milliseconds; the pane counts whole minutes. The start is a tick count:
    // an unsigned difference stays right across the counter's wrap.
    const DWORD since = ::GetTickCount() - static_cast<DWORD>(data.mArbeitszeitStart);
    const long long running = since / 60000;
    const long long minutes = data.mArbeitszeit / 60000 + running;
    CString text;
    text.Format("%s:  %d min", static_cast<const char*>(MovieString(IDS_ARBEITSZEIT)), static_cast<int>(minutes));
    return text;
}

void CMovieView::OnUpdateLayer(CCmdUI* pCmdUI)
{
    if (CKesData* data = GetKesData())
    {
        pCmdUI->SetText(LayerText(*data));
    }
}

void CMovieView::OnUpdateArbeitszeit(CCmdUI* pCmdUI)
{
    if (CKesData* data = GetKesData())
    {
        pCmdUI->SetText(ArbeitszeitText(*data));
    }
}
