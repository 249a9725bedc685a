#include "platform/kesmv/mv_prt_opt_dlg.h"

#include "platform/kesmv/mv_view.h"

#include <cmath>

void CMvPrtOptDlg::UpdateDialog()
{
    const double scale = mView ? mView->GetPrinterScale() : 0.0;
    mMassstabNenner = scale > 0.0 ? static_cast<int>(std::lround(1.0 / scale)) : 0;
}
