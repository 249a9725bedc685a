// The trailer units a vehicle tows, worked out from its vehicle data, and the towing model that turns them as the
// vehicle drives along its path line.
//
// Units, each a CMvTrailer hitched to the one before it (the first to the vehicle), in centimetres:
// - a drawbar trailer is two units: its drawbar with the front axle on the turntable (turning about the coupling
//   behind the vehicle) and its body (turning about the turntable, the body front ahead of it by the front
//   overhang);
// - a semi-trailer is one unit turning about its kingpin, which lies ahead of the towing vehicle's rear by the
//   kingpin distance; its body front lies ahead of the kingpin;
// - a tandem (centre-axle) trailer is one unit on a rigid drawbar: the same record with both distances negative, so
//   its coupling lies behind the towing vehicle's rear and its body front behind the coupling;
// - a second trailer (drawbar, or semi/tandem by its record) is hitched behind the body of the first in the same
//   way.
//
// The towing model is kinematic (no slip): each unit turns about its coupling so that the point it turns about (its
// axle, or the pivot the vehicle data gives) moves toward the coupling; a unit never swings out sideways. The units
// start straight behind the vehicle at the start of the path line, as if the vehicle had driven straight up to it,
// and the headings at a distance along the line follow from the line alone.
#pragma once

#include "platform/kesmv/mv_transf.h"

#include <vector>

class CKfzDaten;
class CPath;

struct TrailerUnit
{
    const char* name = "";
    bool deichsel = false;
    // The coupling in the coordinates of the unit before (the vehicle: origin in the middle of its body).
    MvPoint coupling;
    double length = 0.0;
    double width = 0.0;
    // A drawbar unit: its drawbar length. Another unit: how far its body front lies ahead of the coupling.
    double front = 0.0;
    // From the coupling back to the point the unit turns about; 0: the unit keeps the heading of the unit before.
    double axle = 0.0;
};

// Any of the vehicle data's three trailer switches is on.
bool HasTrailer(const CKfzDaten& kfz);

// The units of the vehicle data's trailers (none without a trailer), for a towing vehicle of the body length.
std::vector<TrailerUnit> TrailerUnits(const CKfzDaten& kfz, double towingLengthCm);

// The headings (radians, in the path's coordinates) of the units when the towing vehicle's middle stands at the
// distance `weg` along the path, heading along it.
std::vector<double> TrailerHeadings(const CPath& path, double weg, const std::vector<TrailerUnit>& units);
