// Writes the calculation report of one vehicle of a case as a PDF, as the report dialog makes it with every section
// ticked and the time step 0.1 s: the run command makes the sample case's report with it.
#include "app/report/report_creator_dlg.h"
#include "app/shell/kes_doc.h"
#include "platform/basilo/kes_cfg.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: kes_make_report <case.kes> <vehicle 1-16> <report.pdf>\n");
        return 2;
    }
    const int vehicle = std::atoi(argv[2]);
    if (vehicle < 1 || vehicle > 16)
    {
        std::fprintf(stderr, "kes_make_report: no vehicle %s\n", argv[2]);
        return 2;
    }
    CWinApp app("Kestrova report");
    KesCfg.mRecover = false;
    CKesDoc doc;
    if (!doc.OnOpenDocument(argv[1]))
    {
        std::fprintf(stderr, "kes_make_report: cannot read %s\n", argv[1]);
        return 1;
    }
    CReportCreatorDlg dialog(nullptr, doc.GetKesData());
    dialog.mFahrzeug = vehicle - 1;
    if (!dialog.CreateReport(argv[3]))
    {
        std::fprintf(stderr, "kes_make_report: the report %s could not be made\n", argv[3]);
        return 1;
    }
    std::printf("%s\n", argv[3]);
    return 0;
}
