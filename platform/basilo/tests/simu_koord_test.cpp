// The collision run's sensor readout: values handed in per vehicle, shown in their vehicle's row in the order given,
// a vehicle index outside the sixteen ignored, opened and closed per document data.
#include "platform/basilo/kes_cfg.h"
#include "platform/basilo/kes_data.h"
#include "platform/basilo/simu_koord_dlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
TEST(SensorReadout, ShowsTheVehiclesWithValuesAndIgnoresAnIndexOutsideTheSixteen)
{
    const char separator = KesCfg.mDezimalTrennzeichen;
    KesCfg.mDezimalTrennzeichen = ',';
    auto data = std::make_unique<CKesData>();
    EXPECT_FALSE(IsSens_KoordDlgVisible(data.get(), 0));
    SwitchSens_KoordDlg(data.get());
    ASSERT_NE(data->m_pSensKoordDlg, nullptr);
    EXPECT_TRUE(IsSens_KoordDlgVisible(data.get(), 0));
    EXPECT_TRUE(data->m_pSensKoordDlg->RowText(0).IsEmpty()) << "no values yet";

    data->m_SensKoord.FillSensData(0.5, 2, {1, 2, 3, 4, 2.5, 0.5, -0.25, 45});
    data->m_SensKoord.FillSensData(0.5, -1, {9, 9, 9, 9, 9, 9, 9, 9});
    data->m_SensKoord.FillSensData(0.5, CKesData::kFahrzeuge, {9, 9, 9, 9, 9, 9, 9, 9});
    EXPECT_EQ(std::string(data->m_pSensKoordDlg->RowText(2).GetString()),
              "Fzg  3\t0,500\t1,00\t2,00\t3,00\t4,00\t2,50\t0,50\t-0,25\t45,00");
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        EXPECT_EQ(data->m_SensKoord.HasData(n), n == 2) << n;
    }

    SwitchSens_KoordDlg(data.get());
    EXPECT_EQ(data->m_pSensKoordDlg, nullptr) << "the second switch closes it";
    EXPECT_FALSE(IsSens_KoordDlgVisible(data.get(), 1));
    KesCfg.mDezimalTrennzeichen = separator;
}

TEST(SimulationReadout, OpensOnlyWhileAVehicleIsSwitchedOnAndLivesNoLongerThanItsData)
{
    auto data = std::make_unique<CKesData>();
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        data->UPa(n).mEin = 0;
    }
    EXPECT_FALSE(CanOpenSimu_KoordDlg(data.get()));
    data->UPa(3).mEin = 1;
    EXPECT_TRUE(CanOpenSimu_KoordDlg(data.get()));
    SwitchSimu_KoordDlg(data.get());
    ASSERT_TRUE(IsSimu_KoordDlgVisible(data.get(), 1));
    // The data close their open readouts when they go (no window is left behind for the sanitizer to find).
    data.reset();
}
} // namespace
