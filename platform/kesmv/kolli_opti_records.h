// Records the collision optimiser hands to a scene view when it shows a chosen solution (positions in scene
// centimetres, rotations in radians).
#pragma once

#include "platform/kesmv/mv_transf.h"

#include <vector>

struct CKolliOptiUserEingaben
{
    static constexpr int kUmrissPunkte = 96;

    // A secondary collision: both vehicles' places and outlines (vehicle coordinates) and the tangent.
    struct OptiSekKol
    {
        MvPoint Pos1;
        MvPoint Pos2;
        double Rot1 = 0.0;
        double Rot2 = 0.0;
        MvPoint Umriss1[kUmrissPunkte];
        MvPoint Umriss2[kUmrissPunkte];
        MvPoint TangentePos;
        double TangenteRot = 0.0;
    };

    // A brake mark of vehicle Fzg (0 to 15) on axle Achse, from its start point through its points.
    struct OptiBremsSpuren
    {
        MvPoint StartPunkt;
        std::vector<MvPoint> Punkte;
        int Fzg = 0;
        int Achse = 0;
    };

    // A strobe image of a vehicle.
    struct OptiStrobos
    {
        MvPoint Pos;
        double Rot = 0.0;
    };
};
