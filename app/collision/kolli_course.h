// The course lines of the collision view: per vehicle the line it is to follow when course tracking is on. A line
// starts at the vehicle's start (its origin) and is laid either along the movie's driving line of the vehicle or,
// without one, ten metres straight ahead; when the start values change it moves and turns with the start. During
// the simulation it answers the queries for the point of the line nearest to a point of the vehicle.
//
// The lines are borrowed (they belong to the view's object list). Scene units: centimetres and radians; the queries
// of the collision data are in metres.
#pragma once

#include "platform/kesmv/mv_transf.h"
#include "platform/kesxtra/kolli_dat.h"

#include <vector>

class CMvPoly;

// Where a vehicle starts on a line laid afresh: the body's origin and heading and the line's origin (its start).
struct KolliKursStart
{
    MvPoint koerper;
    double winkel = 0.0;
    MvPoint start;
};

class CKolliCourse
{
public:
    static constexpr int kFzg = 16;

    static bool Valid(int i) { return i >= 0 && i < kFzg; }
    // Borrows vehicle i's line (null empties the slot).
    void Attach(int i, CMvPoly* line);
    CMvPoly* Line(int i) const { return Valid(i) ? m_pLine[i] : nullptr; }

    // Whether the line answers queries (course tracking on and the line built).
    bool IsAktiv(int i) const { return Valid(i) && m_bAktiv[i]; }
    void SetAktiv(int i, bool aktiv);
    // Whether the line is to be laid afresh (from the driving line or straight) rather than moved with the start.
    bool IsNeu(int i) const { return Valid(i) && m_bNeu[i]; }
    void SetNeu(int i, bool neu);
    // The start heading the line was last fitted to (radians).
    double Winkel(int i) const { return Valid(i) ? m_Winkel[i] : 0.0; }

    // Empties vehicle i's line, to be laid afresh.
    void Leeren(int i);
    // Moves vehicle i's line to a changed start: its origin to `start`, its points turned by the change of heading
    // about its first point, which becomes the origin.
    void Verschieben(int i, MvPoint start, double winkel);
    // Lays vehicle i's line afresh: along the driving line's points (turned by `drehung` and placed at `ursprung`;
    // the last point is left out) when it has two or more, else ten metres straight along heading 0 from the
    // reference offset. The vehicle's heading is the line's at its first point, and its start the line's first
    // point shifted by the turned reference offset, where the line's origin goes.
    KolliKursStart Legen(int i, const std::vector<MvPoint>& fahrlinie, double drehung, MvPoint ursprung,
                         MvPoint refOffset);
    // Answers vehicle i's query: for Q the nearest point M of the line, a point A a little further along and the
    // distance e (negative to the left of the line's direction), for R the nearest point W and its distance f. The
    // search goes on from index1 and index2 (as the nearest-point search hands them out), which it moves on. False,
    // with the query and the indices untouched, when the line does not answer (not active, no points, or a query
    // point beyond the line's end).
    bool Abfrage(int i, CKolliDat::KursAbfrage& query, int& index1, int& index2) const;

private:
    CMvPoly* m_pLine[kFzg] = {};
    bool m_bAktiv[kFzg] = {};
    bool m_bNeu[kFzg] = {};
    double m_Winkel[kFzg] = {};
};
