// The skid marks of the collision view: one line per vehicle and wheel of its first two axles, fed with the points
// the simulation reports while a wheel slides. While the run is shown step by step a point goes straight into its
// line; a silent run gathers the points of each line and moves them in at its end (Flush). A wheel that rolls
// again ends its line's segment: the next point starts a new one.
//
// The lines are borrowed (they belong to the view's object list); points are in the lines' coordinates.
#pragma once

#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_transf.h"

class CMvPoly;

class CKolliSkidMarks
{
public:
    static constexpr int kFzg = 16;
    static constexpr int kSpuren = 4;

    CKolliSkidMarks();

    // Borrows the line of vehicle v's wheel w (null empties the slot); its next point starts a new segment.
    void Attach(int v, int w, CMvPoly* line);
    // The line of vehicle v's wheel w, null when none or out of range.
    CMvPoly* Line(int v, int w) const { return Valid(v, w) ? m_pLine[v][w] : nullptr; }
    // Whether the next point of vehicle v's wheel w starts a new segment.
    bool StartsSegment(int v, int w) const { return Valid(v, w) && m_bNeu[v][w]; }
    // Vehicle v's wheel w slides at p: drawn at once while the run is shown, else gathered until Flush.
    void Mark(int v, int w, MvPoint p, bool shown);
    // Vehicle v's wheel w rolls again.
    void Lift(int v, int w);
    // Moves the gathered points into their lines (the end of a silent run).
    void Flush();
    // Empties every line; each starts a new segment with its next point.
    void Restart();

    static bool Valid(int v, int w) { return v >= 0 && v < kFzg && w >= 0 && w < kSpuren; }

private:
    CMvPoly* m_pLine[kFzg][kSpuren] = {};
    bool m_bNeu[kFzg][kSpuren] = {};
    CDrawSpline m_Gesammelt[kFzg][kSpuren];
};
