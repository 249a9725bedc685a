#include "collision_case.h"

#include "app/report/report_creator_dlg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/kolli_zustand.h"
#include "platform/basilo/units_system_configuration.h"
#include "platform/mfc/questions.h"
#include "platform/plog/appender.h"
#include "platform/plog/logger.h"
#include "platform/win32/win_process.h"
#include "testing/case_table.h"
#include "testing/desktop/questions.h"
#include "testing/run_program.h"
#include "testing/temporary_folder.h"
#include "testing/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

namespace
{
// A writer that keeps its HTML for the test instead of converting it.
class KeepingWriter : public CPDFGenerator
{
public:
    KeepingWriter(const std::string& pdf, const std::string& html, std::string* kept)
        : CPDFGenerator(pdf, html), mKept(kept)
    {
    }
    bool CreatePDF() override
    {
        *mKept = TestSupport::ReadWholeFile(GetHtmlName());
        return true;
    }

private:
    std::string* mKept;
};

// Fills the calculated data of a vehicle from phases given as (kind, end speed km/h, deceleration, duration).
struct CalcPhase
{
    int kind;
    double vE;
    double deceleration;
    double t;
};
void FillRech(CWegZeitRechDat& rech, std::initializer_list<CalcPhase> phases, int fall, int first = 0)
{
    rech.Loeschen(-1);
    rech.mFall = fall;
    int k = first;
    double time = 0.0;
    double path = 0.0;
    for (const CalcPhase& p : phases)
    {
        const double vA = p.vE + p.deceleration * p.t * 3.6;
        rech.m_nArt[k] = p.kind;
        rech.mZeit[k] = time;
        rech.mWeg[k] = path;
        rech.mV[k] = p.vE;
        rech.mA[k] = p.deceleration;
        time += p.t;
        path += (p.vE + vA) / 2.0 / 3.6 * p.t;
        rech.mZeit[k + 1] = time;
        rech.mWeg[k + 1] = path;
        rech.mV[k + 1] = vA;
        ++k;
    }
}

int Position(const std::string& html, const std::string& part)
{
    const size_t at = html.find(part);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

class ReportCreatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UnitsSystemConfiguration::GetInstance().SetUnitsSystem(0);
        mDialog.mMakeWriter = [this](const std::string& pdf, const std::string& html)
        { return std::make_shared<KeepingWriter>(pdf, html, &mHtml); };
        mData->WZDat(0).SetPhase(0, 2, 18.0, 4.0, 1.0);
        mData->WZDat(0).SetPhase(1, 5, 32.4, 0.0, 1.0);
        FillRech(mData->WZRechDat(0), {{2, 18.0, 4.0, 1.0}, {5, 32.4, 0.0, 1.0}}, 0x40);
        mDialog.mFahrzeug = 0;
    }

    std::string Report()
    {
        mHtml.clear();
        EXPECT_TRUE(mDialog.CreateReport(mFolder.Path("r.pdf")));
        return mHtml;
    }

    // A calculated collision of vehicles 0 and 1 with the given speed of vehicle 0 (m/s).
    static Kollisionsdaten Collision(double speed0, int first = 0, int second = 1)
    {
        Kollisionsdaten k;
        k.mFzg1 = first;
        k.mFzg2 = second;
        k.mBerechnet = true;
        k.mTeil[0].mV = speed0;
        k.mTeil[1].mV = 7.0;
        return k;
    }

    TestSupport::TemporaryFolder mFolder{"kes-report-dlg"};
    std::unique_ptr<CKesData> mData = std::make_unique<CKesData>();
    CReportCreatorDlg mDialog{nullptr, mData.get()};
    std::string mHtml;
};

TEST_F(ReportCreatorTest, TheTitleNamesTheVehicleByItsNumber)
{
    mDialog.mFahrzeug = 2;
    EXPECT_NE(Report().find(">Rechnungsreport Fahrzeug 3 - Kestrova</p>"), std::string::npos);
}

TEST_F(ReportCreatorTest, SectionsFollowInTheirFixedOrder)
{
    mData->mKolliZustand[0].mKollisionen.push_back(Collision(5.0));
    const std::string html = Report();
    const int positions[] = {Position(html, "bersicht der Weg-Zeit Daten"),
                             Position(html, "Kinematische Berechnungen"),
                             Position(html, ">t [s]</p>"),
                             Position(html, ">Fahrzeugdaten</p>"),
                             Position(html, ">Kollisionsanalyse</p>"),
                             Position(html, "$m_1 $"),
                             Position(html, ">Auslaufanalyse</p>")};
    for (size_t k = 0; k < std::size(positions); ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_GE(positions[k], 0);
        if (k > 0)
        {
            EXPECT_GT(positions[k], positions[k - 1]);
        }
    }
}

TEST_F(ReportCreatorTest, WithoutSectionsTheReportHoldsItsTitleAlone)
{
    std::fill(std::begin(mDialog.mSchalter), std::end(mDialog.mSchalter), 0);
    const std::string html = Report();
    EXPECT_NE(html.find("Rechnungsreport Fahrzeug 1"), std::string::npos);
    EXPECT_EQ(html.find("<table"), std::string::npos);
}

TEST_F(ReportCreatorTest, TheReportedPhasesAreTheFirstRunOfPhasesWithData)
{
    struct Case
    {
        const char* what;
        std::vector<int> phases;
        LONGLONG first, last, count;
    };
    const Case cases[] = {{"all 48 phases",
                           []
                           {
                               std::vector<int> all(48);
                               std::iota(all.begin(), all.end(), 0);
                               return all;
                           }(),
                           0, 47, 48},
                          {"a gap ends the run", {3, 4, 5, 8, 9}, 3, 5, 3},
                          {"no phase", {}, 0, 0, 1}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 CWegZeitRechDat& rech = mData->WZRechDat(0);
                                 rech.Loeschen(-1);
                                 for (int k : c.phases)
                                 {
                                     rech.m_nArt[k] = 7;
                                 }
                                 mDialog.CreateReport(mFolder.Path("r.pdf"));
                                 EXPECT_EQ(mDialog.mErstePhase, c.first);
                                 EXPECT_EQ(mDialog.mLetztePhase, c.last);
                                 EXPECT_EQ(mDialog.mPhasenAnzahl, c.count);
                             });
}

TEST_F(ReportCreatorTest, TheCollisionIsChosenByItsSpeedAgainstThePathTimeData)
{
    // The last phase of kind 1 starts at 36 km/h: 10 m/s.
    FillRech(mData->WZRechDat(0), {{7, 36.0, 0.0, 1.0}, {1, 36.0, 0.0, 1.0}}, 0x40);
    CKolliZustand& first = mData->mKolliZustand[0];
    CKolliZustand& second = mData->mKolliZustand[1];
    struct Case
    {
        const char* what;
        double speedFirst;
        double speedSecond;
        bool calculatedFirst;
        int expected; // 1 first, 2 second
    };
    const Case cases[] = {{"equal differences keep the first", 9.0, 11.0, true, 1},
                          {"the second is nearer", 8.0, 10.5, true, 2},
                          {"the first is nearer", 9.9, 12.0, true, 1},
                          {"an uncalculated first gives the second", 10.0, 20.0, false, 2}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 first.mKollisionen = {Collision(c.speedFirst)};
                                 first.mKollisionen[0].mBerechnet = c.calculatedFirst;
                                 second.mKollisionen = {Collision(c.speedSecond)};
                                 mDialog.CreateReport(mFolder.Path("r.pdf"));
                                 const Kollisionsdaten* chosen = mDialog.ChooseCollision();
                                 EXPECT_EQ(chosen, c.expected == 1 ? &first.mKollisionen[0] : &second.mKollisionen[0]);
                             });
    first = CKolliZustand();
    second = CKolliZustand();
    EXPECT_EQ(Report().find(">Kollisionsanalyse</p>"), std::string::npos)
        << "a vehicle without a collision gets no collision section";
}

TEST_F(ReportCreatorTest, TheOtherVehiclesValuesGoToColumnBWhenTheReportsVehicleIsTheRecordsSecond)
{
    mData->mKolliZustand[0].mKollisionen.push_back(Collision(5.0, 1, 0)); // vehicle 0 is the record's second: 7 m/s
    const std::string html = Report();
    const int a = Position(html, ">25.2</p>"); // 7 m/s
    const int b = Position(html, ">18.0</p>"); // 5 m/s
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_LT(a, b);
}

TEST_F(ReportCreatorTest, TheCollisionSectionsShowTheCollisionLibrarysResult)
{
    ReportTest::TransferHeadOnCollision(*mData);
    mData->KfzDat(1).mTyp = "Golf";
    mData->KfzDat(1).mHersteller = "<b>VW</b>";
    for (int s : {CReportCreatorDlg::WZRechnung, CReportCreatorDlg::WZTabelle, CReportCreatorDlg::Fahrzeug,
                  CReportCreatorDlg::Auslauf})
    {
        mDialog.mSchalter[s] = 0;
    }
    const std::string html = Report();
    struct Case
    {
        const char* what;
        const char* part;
    };
    // Each part follows the one before it.
    const Case parts[] = {
        {"the pair, the other vehicle's texts escaped", "vs Fahrzeug  2 (Golf &lt;b&gt;VW&lt;/b&gt;)"},
        {"collision speed of vehicle 1: 15 m/s", ">54.0</p>"},
        {"of vehicle 2: 10 m/s", ">36.0</p>"},
        {"delta-v of 13.75 m/s", ">49.500</p>"},
        {"exit speed of vehicle 1: 1.25 m/s", ">4.5</p>"},
        {"of vehicle 2: 3.75 m/s", ">13.5</p>"},
        {"the momentum balance", "$m_1 $"},
        {"the speeds before", "v<sub>1</sub> = 15 m/s &emsp;||&emsp; v<sub>2</sub> = 10 m/s"},
        {"after, along x", "v<sub>1x</sub>' = 1.25 m/s &emsp;||&emsp; v<sub>2x</sub>' = 3.75 m/s"},
    };
    int from = 0;
    TestSupport::ForEachCase(parts,
                             [&](const Case& c)
                             {
                                 const size_t at = html.find(c.part, static_cast<size_t>(from));
                                 ASSERT_NE(at, std::string::npos) << html;
                                 from = static_cast<int>(at);
                             });
}

TEST_F(ReportCreatorTest, TheCalculationChoosesItsFormulasByTheGivenValues)
{
    // Case word 0x40: a and t calculated, v_E, s and v_A given: rule 1, results a then t with one separator.
    const std::string html = Report();
    const int phase0 = Position(html, "Phase 1 (Bremsen)");
    ASSERT_GE(phase0, 0);
    const std::string part = html.substr(static_cast<size_t>(phase0), html.find("Phase 2 (") - phase0);
    EXPECT_NE(part.find("$t = { 2 s } / {v_E + v_A}$"), std::string::npos) << part;
    EXPECT_NE(part.find("$a = {v_E - v_A}/t$"), std::string::npos);
    EXPECT_NE(part.find(">a = -4 m/s&sup2;</p><p style=\"display:inline\">&emsp;||&emsp;</p><p "
                        "style=\"display:inline\">t = 1 s</p>"),
              std::string::npos)
        << part;
    // Phase 1 is a reaction at constant speed: the constant-speed form.
    EXPECT_NE(html.find("$t = {s} / {v}$</p><p style=\"display:inline\">&emsp;||&emsp;=>  t = 1 s;</p>"),
              std::string::npos)
        << html;
}

TEST_F(ReportCreatorTest, StandstillAndPassedOverKindsHaveTheirOwnForms)
{
    FillRech(mData->WZRechDat(0), {{9, 0.0, 0.0, 1.0}, {1, 0.0, 0.0, 1.0}, {12, 0.0, 0.0, 1.0}, {14, 0.0, 0.0, 1.0}},
             0x40);
    mData->WZDat(0).SetPhase(2, 7, 10.0, 0.0, 1.0);
    mData->WZDat(0).SetPhase(3, 7, 10.0, 0.0, 1.0);
    const std::string html = Report();
    EXPECT_NE(html.find("v<sub>A</sub> = v<sub>E</sub> = a = s = 0<br>"), std::string::npos);
    EXPECT_NE(html.find("Phase 1 (Stand)"), std::string::npos);
    EXPECT_EQ(html.find("Phase 2 ("), std::string::npos);
    EXPECT_EQ(html.find("Phase 4 ("), std::string::npos);
    EXPECT_NE(html.find(">Auslauf</p>"), std::string::npos) << "the overview shows every phase of the range";
}

TEST_F(ReportCreatorTest, TheTimeTableRestartsAtTheEndOfAPhaseOfAnotherKind)
{
    std::fill(std::begin(mDialog.mSchalter), std::end(mDialog.mSchalter), 0);
    mDialog.mSchalter[CReportCreatorDlg::WZTabelle] = 1;
    mDialog.mZeitschritt = 0.3;
    const std::string html = Report();
    const std::string gap =
        "<tr style=\"height:15pt\"><td style=\"width:91pt;border-top-style:solid;border-top-"
        "width:1pt;border-left-style:solid;border-left-width:1pt;border-bottom-style:solid;border-"
        "bottom-width:1pt;border-right-style:solid;border-right-width:1pt\"><p style=\"text-indent: "
        "0pt;text-align: left;\"><br/></p></td>";
    int gaps = 0;
    for (size_t at = html.find(gap); at != std::string::npos; at = html.find(gap, at + 1))
    {
        ++gaps;
    }
    EXPECT_EQ(gaps, 2) << "the first row and the change from the reaction to braking";
    // The reaction from 2 s down to 1.1 s, then the braking from its end at 1 s.
    EXPECT_NE(html.find(">2.00</p>"), std::string::npos);
    EXPECT_NE(html.find(">1.10</p>"), std::string::npos);
    EXPECT_NE(html.find(">1.00</p>"), std::string::npos);
    EXPECT_EQ(html.find(">0.80</p>"), std::string::npos) << "rows restart at the phase's end, not on the old grid";
}

TEST_F(ReportCreatorTest, SchedulesEndWhereTheirTimesGoBackOrReturnToZero)
{
    struct Case
    {
        const char* what;
        std::vector<double> times;
        int rows;
    };
    const Case cases[] = {{"0, 1.5, 0", {0.0, 1.5, 0.0}, 2}, {"2, 1", {2.0, 1.0}, 1}, {"all zero", {}, 1}};
    std::fill(std::begin(mDialog.mSchalter), std::end(mDialog.mSchalter), 0);
    mDialog.mSchalter[CReportCreatorDlg::Auslauf] = 1;
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 CKfzDaten& kfz = mData->KfzDat(0);
                                 std::fill(std::begin(kfz.mPedalBeginn), std::end(kfz.mPedalBeginn), 0.0);
                                 std::copy(c.times.begin(), c.times.end(), kfz.mPedalBeginn);
                                 const std::string html = Report();
                                 int rows = 0;
                                 for (size_t at = html.find(">Bremspedal:</p>"); at != std::string::npos;
                                      at = html.find(">Bremspedal:</p>", at + 1))
                                 {
                                     ++rows;
                                 }
                                 EXPECT_EQ(rows, c.rows);
                             });
    const std::string html = Report();
    const int label = Position(html, ">Reifen Zustandsfaktor</p>");
    EXPECT_GE(label, 0);
    EXPECT_EQ(html.find(">Reifen Zustandsfaktor</p>", static_cast<size_t>(label) + 1), std::string::npos);
}

TEST_F(ReportCreatorTest, PedalPositionsAreWholePerCentTruncatedTowardZero)
{
    struct Case
    {
        const char* what;
        double brake;
        double accelerator;
        const char* shown; // the brake's and the accelerator's cell text
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"fractions drop", 62.9, 37.99, ">62 %</p>*>37 %</p>"},
        {"toward zero below zero", -3.7, 0.0, ">-3 %</p>*>0 %</p>"},
        {"a file's value beyond an int stays at its end", 1e300, -1e300, ">2147483647 %</p>*>-2147483648 %</p>"},
        {"a file's value that is not a number", nan, nan, ">0 %</p>*>0 %</p>"}};
    std::fill(std::begin(mDialog.mSchalter), std::end(mDialog.mSchalter), 0);
    mDialog.mSchalter[CReportCreatorDlg::Auslauf] = 1;
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 CKfzDaten& kfz = mData->KfzDat(0);
                                 kfz.mBremspedal[0] = c.brake;
                                 kfz.mGaspedal[0] = c.accelerator;
                                 const std::string html = Report();
                                 const std::string shown = c.shown;
                                 const size_t brake = html.find(shown.substr(0, shown.find('*')));
                                 ASSERT_NE(brake, std::string::npos) << html;
                                 EXPECT_NE(html.find(shown.substr(shown.find('*') + 1), brake), std::string::npos);
                             });
}
} // namespace

namespace
{
// Writes the run-out position rows the report asks for, chain by chain.
class RowRecorder : public KeepingWriter
{
public:
    using KeepingWriter::KeepingWriter;
    void BeginRunOutPositionTable() override { mTables.emplace_back(); }
    void WriteRunOutPositionRow(const RunOutPositionRow& row) override { mTables.back().push_back(row); }
    std::vector<std::vector<RunOutPositionRow>> mTables;
};

TEST_F(ReportCreatorTest, RunOutChainsGiveOneTableEachUpToTheFirstChainWithoutItsFirstPositions)
{
    CSpV& spv = mData->SpV(0);
    spv.At(0, 0) = {1, 10.0, 2.0, 3.0, 90.0, 4.905, 0.5, 7.5, 1.25, 45.0, 54.0, 6.0, -45.0, 8.0};
    spv.At(4, 0).mDaten = 1;
    spv.At(5, 1).mDaten = 1; // chain 1 has neither its rest position nor its first: the tables end there
    spv.At(0, 2).mDaten = 1;
    std::fill(std::begin(mDialog.mSchalter), std::end(mDialog.mSchalter), 0);
    mDialog.mSchalter[CReportCreatorDlg::Auslauf] = 1;
    std::shared_ptr<RowRecorder> recorder;
    mDialog.mMakeWriter = [&](const std::string& pdf, const std::string& html)
    {
        recorder = std::make_shared<RowRecorder>(pdf, html, &mHtml);
        return recorder;
    };
    Report();
    ASSERT_NE(recorder, nullptr);
    ASSERT_EQ(recorder->mTables.size(), 1u);
    const auto& rows = recorder->mTables[0];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].position, 0);
    EXPECT_EQ(rows[1].position, 4);
    const double expected[13] = {10.0, 2.0, 3.0, 90.0, 0.5, 0.5, 7.5, 1.25, 45.0, 54.0, 6.0, -45.0, 8.0};
    for (int k = 0; k < 13; ++k)
    {
        EXPECT_NEAR(rows[0].values[k], expected[k], 1e-12) << k;
    }
}

// Counts the rows of the time-step table instead of writing them.
class TimeRowCounter : public KeepingWriter
{
public:
    using KeepingWriter::KeepingWriter;
    void WriteTimeTableRow(const TimeTableRow&) override { ++mRows; }
    int mRows = 0;
};

TEST_F(ReportCreatorTest, ATimeTableOfAPhaseWithoutEndEnds)
{
    struct Case
    {
        const char* what;
        double duration; // s, of a damaged document's only phase
        int rows;        // the closing row included
    };
    const Case cases[] = {{"endless: the step no longer moves the time", std::numeric_limits<double>::infinity(), 2},
                          {"huge: the table ends after its last row", 1e9, 100001}};
    std::fill(std::begin(mDialog.mSchalter), std::end(mDialog.mSchalter), 0);
    mDialog.mSchalter[CReportCreatorDlg::WZTabelle] = 1;
    std::shared_ptr<TimeRowCounter> counter;
    mDialog.mMakeWriter = [&](const std::string& pdf, const std::string& html)
    {
        counter = std::make_shared<TimeRowCounter>(pdf, html, &mHtml);
        return counter;
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mData->WZDat(0).Loeschen();
                                 mData->WZDat(0).SetPhase(0, 7, 36.0, 0.0, c.duration);
                                 Report();
                                 ASSERT_NE(counter, nullptr);
                                 EXPECT_EQ(counter->mRows, c.rows);
                             });
}

// Keeps the shown times of the time-step table.
class TimeRowKeeper : public KeepingWriter
{
public:
    using KeepingWriter::KeepingWriter;
    void WriteTimeTableRow(const TimeTableRow& row) override { mTimes.push_back(row.time); }
    std::vector<double> mTimes;
};

TEST_F(ReportCreatorTest, TheTimeTableShowsEachTimeOnceWhenTheStepsMeetTheStartOfThePhase)
{
    // Steps of 0.1 s from the phase's end reach its start up to rounding; the closing row stands for the start, so
    // the steps must not give a second row at 0.00 s.
    struct Case
    {
        const char* what;
        double duration; // s, of the only phase
        int rows;        // one per step and the closing row
    };
    const Case cases[] = {{"0.7 s", 0.7, 8}, {"1 s", 1.0, 11}, {"3 s", 3.0, 31}};
    std::fill(std::begin(mDialog.mSchalter), std::end(mDialog.mSchalter), 0);
    mDialog.mSchalter[CReportCreatorDlg::WZTabelle] = 1;
    mDialog.mZeitschritt = 0.1;
    std::shared_ptr<TimeRowKeeper> keeper;
    mDialog.mMakeWriter = [&](const std::string& pdf, const std::string& html)
    {
        keeper = std::make_shared<TimeRowKeeper>(pdf, html, &mHtml);
        return keeper;
    };
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 mData->WZDat(0).Loeschen();
                                 mData->WZDat(0).SetPhase(0, 7, 36.0, 0.0, c.duration);
                                 Report();
                                 ASSERT_NE(keeper, nullptr);
                                 EXPECT_EQ(static_cast<int>(keeper->mTimes.size()), c.rows);
                                 for (size_t i = 1; i < keeper->mTimes.size(); ++i)
                                 {
                                     EXPECT_GT(keeper->mTimes[i - 1] - keeper->mTimes[i], 0.05) << i;
                                 }
                             });
}
} // namespace

namespace
{
// The formula pair of each rule, by the given values that the phase's case word leaves (a braking phase).
TEST_F(ReportCreatorTest, EachRuleOfGivenValuesChoosesItsFormulaPair)
{
    struct Case
    {
        const char* what;
        int word;
        const char* first; // "" for none
        const char* second;
        const char* results; // the calculated values in their order
    };
    const Case cases[] = {
        {"rule 1: vE, s, vA given", 0x40, "$t = { 2 s }", "$a = {v_E - v_A}/t$", "a, t"},
        {"rule 2: vE, t, vA given", 0x2, "$a = {v_E - v_A}/t$", "$s = v_A  t +", "s, a"},
        {"rule 3: vE, a, vA given", 0x400, "$t = { v_E - v_A } / a$", "$s = v_A  t +", "s, t"},
        {"rule 4: vE, s, t given", 0x8, "$a = -{2} / {t&sup2; }$", "$v_A = v_E - a$", "a, vA"},
        {"rule 5: vE, s, a given", 0x2000, "$t = {v_E}/a$", "$v_A = v_E - a$", "t, vA"},
        {"rule 6: vE, t, a given", 0x200, "$v_A = v_E - a$", "$s = v_A  t +", "s, vA"},
        {"rule 7: vA, s, t given", 0x20, "$a = (s - v_A$", "$vE = v_A + a$", "vE, a"},
        {"rule 8: vA, s, a given", 0x800, "$t = -v_A / a$", "$vE = v_A + a$", "vE, t"},
        {"rule 9: vA, t, a given", 0x100, "$s = v_A  t +", "$vE = v_A + a$", "vE, s"},
        {"rule 10: s, t, a given", 0x1000, "$vA = s/t - a/2$", "$vE = v_A + a$", "vE, vA"},
        {"two given values: no rule", 0x1, "", "", "s, a, vA"},
    };
    std::fill(std::begin(mDialog.mSchalter), std::end(mDialog.mSchalter), 0);
    mDialog.mSchalter[CReportCreatorDlg::WZRechnung] = 1;
    const std::pair<const char*, const char*> resultTexts[] = {
        {"vE", ">v<sub>E</sub> = "}, {"s", ">s = "}, {"a", ">a = "}, {"t", ">t = "}, {"vA", ">v<sub>A</sub> = "}};
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 FillRech(mData->WZRechDat(0), {{2, 18.0, 4.0, 1.0}}, c.word);
                                 const std::string html = Report();
                                 const size_t start = html.find("Phase 1 (Bremsen)");
                                 ASSERT_NE(start, std::string::npos);
                                 const std::string phase = html.substr(start);
                                 const size_t formulas = phase.find("Vorhandene Daten:");
                                 const std::string rest = phase.substr(phase.find("</p>", formulas));
                                 if (*c.first == '\0')
                                 {
                                     EXPECT_EQ(rest.find("&emsp;=> "), std::string::npos)
                                         << "no arrow without formulas";
                                 }
                                 else
                                 {
                                     const size_t first = rest.find(c.first);
                                     const size_t separator = rest.find("&emsp;||&emsp;", first);
                                     const size_t second = rest.find(c.second, separator);
                                     const size_t arrow = rest.find("&emsp;=> ", second);
                                     EXPECT_LT(first, separator) << rest;
                                     EXPECT_LT(separator, second) << rest;
                                     EXPECT_LT(second, arrow) << rest;
                                 }
                                 // The results: the calculated values in the order vE, s, a, t, vA, one separator after
                                 // the first.
                                 std::string shown;
                                 size_t at = 0;
                                 for (;;)
                                 {
                                     size_t next = std::string::npos;
                                     const char* name = nullptr;
                                     for (const auto& [key, text] : resultTexts)
                                     {
                                         const size_t found =
                                             rest.find(std::string("style=\"display:inline\"") + text, at);
                                         if (found < next)
                                         {
                                             next = found;
                                             name = key;
                                         }
                                     }
                                     if (next == std::string::npos)
                                     {
                                         break;
                                     }
                                     shown += shown.empty() ? name : std::string(", ") + name;
                                     at = next + 1;
                                 }
                                 EXPECT_EQ(shown, c.results) << rest;
                             });
}
} // namespace

namespace
{
TEST_F(ReportCreatorTest, ErstellenAsksForThePdfAndLogsAViewerThatCannotOpenIt)
{
    struct Case
    {
        const char* what;
        bool chosen;        // the file dialog ends with OK
        const char* opener; // the program that opens documents
        const char* logged; // the log record, or nothing
    };
    // The test's writer keeps its HTML and makes no PDF: one stands in for it.
    mFolder.WriteFile("bericht.pdf", "%PDF-1.4");
    const std::string pdf = mFolder.Path("bericht.pdf");
    const std::string failure = "Could not open " + pdf +
                                ". ShellExecute Result: 31. System error code: The system cannot find the file "
                                "specified.";
    const Case cases[] = {
        {"a viewer that opens it", true, "/bin/true", ""},
        {"no viewer", true, "/nonexistent/viewer", failure.c_str()},
        {"a cancelled file dialog writes nothing", false, "/nonexistent/viewer", ""},
    };
    plog::MemoryAppender log;
    const plog::Severity severity = plog::Logger::Get().GetMaxSeverity();
    plog::Logger::Get().SetMaxSeverity(plog::error);
    plog::Logger::Get().AddAppender(&log);
    TestSupport::ForEachCase(cases,
                             [&](const Case& c)
                             {
                                 TestSupport::ResetQuestions();
                                 log.Clear();
                                 mHtml.clear();
                                 KesWin32::SetDocumentOpener(c.opener);
                                 if (c.chosen)
                                 {
                                     CAfxQuestions::Get().PushFileAnswer(pdf.c_str());
                                 }
                                 mDialog.OnBnClickedOk();
                                 EXPECT_EQ(mHtml.empty(), !c.chosen);
                                 const std::vector<std::string> lines = log.Lines();
                                 if (*c.logged == '\0')
                                 {
                                     EXPECT_TRUE(lines.empty()) << lines.front();
                                 }
                                 else
                                 {
                                     ASSERT_EQ(lines.size(), 1u);
                                     EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
                                     EXPECT_NE(lines[0].find("CReportCreatorDlg::OnBnClickedOk"), std::string::npos);
                                 }
                             });
    plog::Logger::Get().RemoveAppender(&log);
    plog::Logger::Get().SetMaxSeverity(severity);
    KesWin32::SetDocumentOpener("/usr/bin/xdg-open");
    TestSupport::ResetQuestions();
}
} // namespace

namespace
{
// A writer whose conversion fails; it tells where its HTML was.
class FailingWriter : public CPDFGenerator
{
public:
    FailingWriter(const std::string& pdf, const std::string& html, std::string* htmlName)
        : CPDFGenerator(pdf, html), mHtmlName(htmlName)
    {
    }
    bool CreatePDF() override
    {
        *mHtmlName = GetHtmlName();
        return false;
    }

private:
    std::string* mHtmlName;
};

TEST_F(ReportCreatorTest, AReportThatCouldNotBeMadeIsReportedAndNotOpened)
{
    // An older report of that name must not pass for the new one.
    mFolder.WriteFile("bericht.pdf", "%PDF-1.4 older report");
    const std::string pdf = mFolder.Path("bericht.pdf");
    std::string htmlName;
    mDialog.mMakeWriter = [&](const std::string& path, const std::string& html)
    { return std::make_shared<FailingWriter>(path, html, &htmlName); };
    plog::MemoryAppender log;
    const plog::Severity severity = plog::Logger::Get().GetMaxSeverity();
    plog::Logger::Get().SetMaxSeverity(plog::error);
    plog::Logger::Get().AddAppender(&log);
    TestSupport::ResetQuestions();
    TestSupport::TakeMessageBoxTexts();
    KesWin32::SetDocumentOpener("/nonexistent/viewer"); // opening the PDF would log that it failed
    CAfxQuestions::Get().PushFileAnswer(pdf.c_str());
    mDialog.OnBnClickedOk();
    const std::vector<std::string> messages = TestSupport::TakeMessageBoxTexts();
    const std::vector<std::string> lines = log.Lines();
    plog::Logger::Get().RemoveAppender(&log);
    plog::Logger::Get().SetMaxSeverity(severity);
    KesWin32::SetDocumentOpener("/usr/bin/xdg-open");
    TestSupport::ResetQuestions();

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(pdf), std::string::npos) << messages[0];
    for (const std::string& line : lines)
    {
        EXPECT_EQ(line.find("Could not open"), std::string::npos) << line;
    }
    ASSERT_FALSE(htmlName.empty());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(htmlName).parent_path()))
        << "the private folder of the HTML is removed with it";
    EXPECT_EQ(TestSupport::ReadWholeFile(pdf), "%PDF-1.4 older report");
}
} // namespace
