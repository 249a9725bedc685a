// What the 3D view keeps of one vehicle while it shows it: the dimensions read from the vehicle data when the
// vehicle's model is loaded, the model fits of the body, the trailers and the drawbars, the flag words that the items
// had when they were made, the lamp states and lamp groups, and the body's angles of the last placement.
//
// The vehicle data stores no fit of the body: it lives here, for as long as the view lives, and is computed again by
// the next view. The lamp groups live in the vehicle data. Dimensions in metres unless stated.
#pragma once

#include "app/view3d/vehicle_item_fit.h"
#include "app/view3d/vehicle_placement.h"
#include "platform/mfc/cstring.h"

#include <array>

struct TrailerCache
{
    int Kind = 0; // 0 none, 1 drawbar trailer with wheelbase, 2 semi-trailer or section, 3 other trailer
    double TrLength = 0;
    double TrWidth = 0;
    double TrHeight = 0;
    double TrFrontTrack = 0;
    double TrRearTrack = 0;
    double TrOverhang = 0;
    double TrDrawbar = 0;
    double TrCoupling = 0;
    double TrWheelbase = 0;
    double TrWheelbase2 = 0;
    double TrFrontRadius = 0;
    double TrRearRadius = 0;
    double TrFrontWidth = 0;
    double TrRearWidth = 0;
    int TrAxle1 = 0;
    int TrAxle2 = 0;
    int TrAxle3 = 0;
    int TrTwin1 = 0;
    int TrTwin2 = 0;
    int TrTwin3 = 0;
    // The fit of the trailer body (scales as factors) and of its drawbar. FitMade: this view made them; the vehicle
    // data's done flag alone may come from a stored document or from an earlier view, which took its fit with it.
    VehicleBodyFit Fit{{1, 1, 1}, {}, 0};
    VehicleBodyFit DrawbarFit{{1, 1, 1}, {}, 0};
    int FitMade = 0;
    int ItemFlags = 0;
    int DrawbarItemFlags = 0;
    int WheelItemFlags = 0;
    int WheelsShown = 1;
    // The model path for which the missing-model message was shown.
    CString ReportedPath;
};

struct VehicleCache
{
    double CacheLength = 0;
    double CacheWidth = 0;
    double CacheHeight = 0;
    double CacheRefHeight = 0;
    double CacheOverhang = 0;
    double CacheTurnPoint = 0;
    double CacheWheelbase = 0;
    double CacheAxle3Distance = 0;
    double CacheAxle4Distance = 0;
    double CacheFrontAxle2Distance = 0;
    double CacheFrontRadius = 0;
    double CacheFrontWidth = 0;
    double CacheRearRadius = 0;
    double CacheRearWidth = 0;
    double CacheAxle3Width = 0;
    double CacheHeadingOffset = 0; // degrees
    bool MirrorX = false;
    bool MirrorY = false;
    int DriverVisible = 1;
    // The body's fit (scales in percent, offsets in centimetres); made once, at the first creation of the body.
    VehicleBodyFit BodyFit;
    int BodyFitDone = 0;
    // A two-wheeler model of a vehicle variant is fitted by its model's wheel nodes, which the engine knows only
    // after the body's first logic step: set while that fit waits for them.
    int WheelNodeFitPending = 0;
    int BodyItemFlags = 0;
    int WheelItemFlags = 0;
    int WheelsShown = 1;
    int OwnMaterial = 0;
    // The lamp states; the places of the lamp groups are copied from the vehicle data at each placement.
    VehicleLamps Lamps;
    std::array<TrailerCache, 2> Trailers;
    // The body's angles of the last placement (radians).
    BodyAngles Body;
    CString ReportedPath;
};
