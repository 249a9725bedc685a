// Writes the sample case: a junction with two vehicles, saved as a document file.
//
// Vehicle 1 comes from the west along x, reacts and brakes into the junction; vehicle 2 comes from the south along
// y at constant speed and runs into its right side at t = 0. Both path-time data begin at 3 s, so the movie plays
// from 3 s down to 0. The collision view takes the collision from there: the impact at t = 0 and the run-out after
// it.
#include "app/report/report_creator_dlg.h"
#include "app/shell/kes_doc.h"
#include "app/views2d/movie_view.h"
#include "platform/basilo/kes_cfg.h"
#include "platform/kesmv/fahrlinie.h"
#include "platform/kesmv/mv_fzg.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: kes_make_sample <file.kes>\n");
        return 2;
    }
    CWinApp app("Kestrova sample");
    KesCfg.mRecover = false;
    CKesDoc doc;
    if (!doc.OnNewDocument())
    {
        return 1;
    }
    CKesData& data = *doc.GetKesData();
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        data.UPa(n).mEin = n < 2 ? 1 : 0;
    }
    CKfzDaten& first = data.KfzDat(0);
    first.mName = "Meier";
    first.mHersteller = "Volkswagen";
    first.mTyp = "Golf";
    first.mKennzeichen = "M-AB 123";
    first.mLaenge = 4.26;
    first.mBreite = 1.79;
    CKfzDaten& second = data.KfzDat(1);
    second.mName = "Schulz";
    second.mHersteller = "Opel";
    second.mTyp = "Astra";
    second.mKennzeichen = "M-CD 456";
    second.mLaenge = 4.37;
    second.mBreite = 1.81;

    // Vehicle 1: 1 s braking at 4 m/s^2 to 18 km/h at the collision, after 1 s of reaction at 32.4 km/h, aligned to
    // begin at 3 s (25 m in all). Vehicle 2: 3 s at 21.6 km/h (18 m).
    CWegZeitDat& wz1 = data.WZDat(0);
    wz1.SetPhase(0, 2, 18.0, 4.0, 1.0);
    wz1.SetPhase(1, 5, 32.4, 0.0, 1.0);
    wz1.AbstimmeMaxZeit(data, 3.0, 0);
    data.WZDat(1).SetPhase(0, 1, 21.6, 0.0, 3.0);

    // The calculated form of both path-time data, as the calculation masks leave it: each phase solved from its end
    // speed, distance and start speed (case word 0x40: deceleration and duration calculated). The report reads it.
    for (int n = 0; n < 2; ++n)
    {
        RechDatFromWegZeit(data.WZDat(n), 0x40).Uebertragen(data, n, nullptr, 0);
    }

    // The movie scene as the movie view builds it for a new document, with the two path lines: vehicle 1 ends in
    // the junction's centre, vehicle 2 with its front at vehicle 1's right side.
    CMovieView scene;
    scene.SetKesData(&data);
    scene.SetMvList(data.mListen[0]);
    scene.InitialUpdate();
    // Each line is as long as the vehicle's path over its data (metres to centimetres).
    auto pathLength = [&](int n)
    {
        CWegZeitDat copy = data.WZDat(n);
        double s = 0.0, v = 0.0;
        copy.WegGeschwRechnen(copy.ZeitMaxPos(), s, v, 0);
        return s * 100.0;
    };
    CPath path1;
    path1.MoveTo(-pathLength(0), 0);
    path1.LineTo(0, 0);
    scene.GetFahrlinie(0)->SetPath(path1);
    CPath path2;
    path2.MoveTo(0, -300 - pathLength(1));
    path2.LineTo(0, -300);
    scene.GetFahrlinie(1)->SetPath(path2);
    // Both vehicles are drawn filled in their colours.
    for (int n = 0; n < 2; ++n)
    {
        CMvFzg* fzg = scene.GetFzg(n);
        fzg->SetWorkMode(CMvObject::WorkModeFilled);
        fzg->GetPaintAttr().SetBrushStyle(CMvPaintAttr::BrushSolid);
        fzg->GetPaintAttr().SetBgRGBColor(KesCfg.mFzgFarben[n]);
    }
    scene.GetMvList()->SetView(nullptr);

    // The collision at t = 0 as the collision view calculates it: each vehicle's centre of gravity where the movie
    // leaves it, its heading and speed at the collision; after it both slide on locked wheels. Vehicle 1's centre
    // of gravity is 0.03 m ahead of its middle (length 4.26 m, front overhang 0.9 m, 1.2 m behind the front axle),
    // vehicle 2's 0.085 m.
    const struct
    {
        double x, y, degrees, speed;
    } start[2] = {{0.03, 0.0, 0.0, 5.0}, {0.0, -2.915, 90.0, 6.0}};
    for (int n = 0; n < 2; ++n)
    {
        CKfzDaten& kfz = data.KfzDat(n);
        kfz.mAbs = 1; // without ABS: the braked wheels lock
        for (int w = 0; w < 4; ++w)
        {
            kfz.mTeilbremsfaktor[w][0] = 1.0;
        }
        kfz.Init_KP_Umrisse(true, false);
        data.mSimuBasis[CKesData::SimuX][n] = start[n].x;
        data.mSimuBasis[CKesData::SimuY][n] = start[n].y;
        data.mSimuBasis[CKesData::SimuKurs][n] = start[n].degrees;
        data.mSimuBasis[CKesData::SimuGierWinkel][n] = start[n].degrees;
        data.mSimuBasis[CKesData::SimuGeschw][n] = start[n].speed;
    }
    data.m_nRechenweise = 0;
    data.m_dKolliEndZeit = 5.0;
    data.m_dKolliAnzeigeZeit = 5.0;
    data.m_dKolliStroboDeltaT = 0.1;
    if (!doc.OnSaveDocument(argv[1]))
    {
        std::fprintf(stderr, "kes_make_sample: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
