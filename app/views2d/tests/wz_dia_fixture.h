// A path-time diagram of a document's data without a window: the view builds its scene in the document's list of
// the diagram type and draws into pictures of a fixed size.
#pragma once

#include "app/views2d/wz_dia_view.h"
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_list.h"

#include <gtest/gtest.h>

#include <memory>

namespace DiaTest
{
inline constexpr int kWidth = 1000;
inline constexpr int kHeight = 700;

class DiaFixture : public testing::Test
{
protected:
    // Opens a diagram of the type on the data's list of that type; the list is built anew when it is empty.
    CWZDiaView& Open(int type)
    {
        mData.mListen[type] = &mLists[type];
        g_nNewDiaTyp = type;
        mView = std::make_unique<CWZDiaView>();
        g_nNewDiaTyp = 0;
        mView->SetKesData(&mData);
        mView->SetClientSize(kWidth, kHeight);
        mView->InitialUpdate();
        return *mView;
    }
    // Vehicle n, drawn to the right: a phase of 1 s at 36 km/h braking with 4 m/s^2 toward the past, then 2 s at 54
    // km/h constant.
    void GiveTwoPhases(int n)
    {
        CWegZeitDat& wz = mData.WZDat(n);
        wz.SetPhase(0, 1, 36.0, 4.0, 1.0);
        wz.SetPhase(1, 2, 50.4, 0.0, 2.0);
        wz.CalcWZPos(mData, n);
        mData.UPa(n).mLinksRechts = 1;
    }

    CKesData mData;
    CMvList mLists[4];
    std::unique_ptr<CWZDiaView> mView;
};
} // namespace DiaTest
