// The calculation report of one vehicle of a 16-vehicle case, from the command to the PDF: the sections written as
// HTML, and the HTML converted to PDF by the converter program with the formula script. Each reports seconds per
// report; their sum is the time the user waits after choosing the file name.
#include "app/report/report_creator_dlg.h"
#include "platform/basilo/kes_data.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
// Every vehicle: a reaction, a swelling and a braking phase into the collision, before them 10 s of constant speed.
std::unique_ptr<CKesData> SixteenVehicles()
{
    auto data = std::make_unique<CKesData>();
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        CWegZeitDat& wz = data->WZDat(n);
        const double v = 30.0 + 2.0 * n;
        wz.SetPhase(0, 2, v, 7.0, 1.2);
        wz.SetPhase(1, 4, v + 30.24, 3.5, 0.2);
        wz.SetPhase(2, 5, v + 32.76, 0.0, 1.0);
        wz.SetPhase(3, 7, v + 32.76, 0.0, 10.0);
        data->WZRechDat(n) = RechDatFromWegZeit(wz, 0x40);
        data->KfzDat(n).mName = ("Beteiligter " + std::to_string(n + 1)).c_str();
    }
    return data;
}

std::string Folder()
{
    static const std::string folder = []
    {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/kes-report-bench.XXXXXX";
        return std::string(::mkdtemp(pattern.data()));
    }();
    return folder;
}

// A writer that leaves the conversion to the caller.
class HtmlOnly : public CPDFGenerator
{
public:
    using CPDFGenerator::CPDFGenerator;
    bool CreatePDF() override { return true; }
};

void HtmlWriting(benchmark::State& state)
{
    auto data = SixteenVehicles();
    CReportCreatorDlg dialog(nullptr, data.get());
    dialog.mFahrzeug = 7;
    dialog.mZeitschritt = 0.1;
    dialog.mMakeWriter = [](const std::string& pdf, const std::string& html)
    { return std::make_shared<HtmlOnly>(pdf, html); };
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(dialog.CreateReport(Folder() + "/html.pdf"));
    }
}

void Conversion(benchmark::State& state)
{
    auto data = SixteenVehicles();
    CReportCreatorDlg dialog(nullptr, data.get());
    dialog.mFahrzeug = 7;
    std::shared_ptr<CPDFGenerator> kept;
    dialog.mMakeWriter = [&kept](const std::string& pdf, const std::string& html)
    {
        kept = std::make_shared<HtmlOnly>(pdf, html);
        return kept;
    };
    // Phase range and flags as the command prepares them.
    dialog.CreateReport(Folder() + "/prepared.pdf");
    for (auto _ : state)
    {
        state.PauseTiming();
        // The sections written once more into a writer of this iteration; its HTML stays until it is converted.
        CPDFGenerator writer(Folder() + "/report.pdf", Folder() + "/report.html");
        writer.WriteHead();
        const auto shared = std::shared_ptr<CPDFGenerator>(&writer, [](CPDFGenerator*) {});
        dialog.WritePathTimeOverview(shared);
        dialog.WritePathTimeCalculation(shared);
        dialog.WritePathTimeTable(shared);
        dialog.WriteVehicleData(shared);
        dialog.WriteRunOutAnalysis(shared);
        writer.WriteEnd();
        state.ResumeTiming();
        if (!writer.CreatePDF())
        {
            state.SkipWithError("the converter made no PDF");
            break;
        }
    }
}

void CommandToPdf(benchmark::State& state)
{
    auto data = SixteenVehicles();
    CReportCreatorDlg dialog(nullptr, data.get());
    dialog.mFahrzeug = 7;
    for (auto _ : state)
    {
        if (!dialog.CreateReport(Folder() + "/whole.pdf"))
        {
            state.SkipWithError("the converter made no PDF");
            break;
        }
    }
}
} // namespace

BENCHMARK(HtmlWriting)->Unit(benchmark::kMillisecond);
BENCHMARK(Conversion)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
BENCHMARK(CommandToPdf)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
