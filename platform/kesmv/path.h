// An outline or line made of nodes in the manner of a device path: each node has a kind that says
// how it is reached. Kinds 8 and above are marks that carry a value (a phase number, a strobe) and
// are not drawn.
#pragma once

#include "platform/kesmv/mv_transf.h"

#include <vector>

class CPath
{
public:
    // Most nodes a stored path may have (drawings imported from files are the large ones).
    static constexpr int kMaxNodes = 262144;

    enum Kind : int
    {
        CLOSEFIGURE = 1, // added to a line or curve node: the figure closes after it
        LINETO = 2,
        BEZIERTO = 4, // three nodes in a row: two control points and the end point
        MOVETO = 6,
        MARK = 8,
        PHASE_MARK = 9,
        STROBE_MARK = 10,
    };

    struct Node
    {
        double x = 0.0;
        double y = 0.0;
        int kind = LINETO;
        // The phase of the path-time data whose boundary the node marks on a path line; -1 for none.
        int phase = -1;
        bool operator==(const Node& o) const { return x == o.x && y == o.y && kind == o.kind && phase == o.phase; }
    };

    void MoveTo(double x, double y) { mNodes.push_back(Node{x, y, MOVETO}); }
    void LineTo(double x, double y) { mNodes.push_back(Node{x, y, LINETO}); }
    void AddNode(const Node& node) { mNodes.push_back(node); }
    // Marks the last drawn node as closing its figure.
    void CloseFigure();
    void Clear() { mNodes.clear(); }
    void RemoveAt(int index);
    // Removes the stray segments a drawing has before its first closed figure, so that the outline measured from it
    // starts with that figure. Marks stay; a path without a closed figure is left as it is.
    void DeleteLeadingLines();

    int GetNodeCount() const { return static_cast<int>(mNodes.size()); }
    const Node& GetNode(int index) const { return mNodes.at(static_cast<size_t>(index)); }
    Node& GetNode(int index) { return mNodes.at(static_cast<size_t>(index)); }
    const std::vector<Node>& GetNodes() const { return mNodes; }
    static bool IsDrawn(int kind) { return kind < MARK; }

    // Extent of the drawn nodes (marks excluded); empty when there are none.
    MvRect GetMaxRect() const;
    // Largest distance from the origin at which the drawn outline crosses the ray in the given
    // direction; 0 when it does not cross it.
    double GetMaxDistance(double angle) const;
    // Number of straight segments a drawing of the path strokes (curves by their control polygon, closing ones
    // included); 0 for a path without any.
    int GetSegmentCount() const;
    // Length along the drawn segments (curves measured along their control polygon).
    double GetLength() const;
    // The point at distance s along the drawn segments and the heading of that segment, clamped to
    // the ends. Returns false for a path without segments.
    bool PointAt(double s, MvPoint& point, double& heading) const;
    void Transform(const CMvTransf& transf);

    void Serialize(CArchive& ar);
    bool operator==(const CPath& o) const { return mNodes == o.mNodes; }

    // Crossings of two closed outlines. An outline is a list of points whose last point repeats the first; both
    // outlines of a pair turn the same way. A run of an outline is the part that lies inside the other outline
    // between entering and leaving it: the indices i1 up to i2 (i2 excluded; counting on past the last point
    // starts again at 0) of its points inside, empty (i1 = i2) when it cuts the other outline between two points.
    // With several runs the longest is reported. `crossings` is the number of boundary crossings.
    using Outline = std::vector<MvPoint>;
    // True when the boundary of `inner` crosses that of `outer`; i1 and i2 are inner's run (-1 without crossings).
    static bool Intersects(const Outline& outer, const Outline& inner, int& i1, int& i2, bool unused, int& crossings);
    // As Intersects, and also true when `inner` lies wholly inside `outer`: then its run is the whole outline,
    // reported as 0 and 95 for a 97-point outline (0 and the index of the last distinct point but one).
    static bool IntersectsUsingGrenzGeraden(const Outline& outer, const Outline& inner, int& i1, int& i2, bool unused,
                                            int& crossings);
    // Where the run a1..a2 of outline a (inside b) and the run b1..b2 of b (inside a) meet: P where a enters b, Q
    // where it leaves. The centre (cx, cy) is the point of contact after both bodies gave way: on the line from
    // a's deepest point inside b (farthest from PQ) to b's deepest point inside a, dividing it so that a gives way
    // q times as much as b (q = stiffness of b / stiffness of a). Without crossings (one outline inside the other)
    // P, Q and the centre are the centre of a's run. Returns 0; -1 when the runs are not valid indices.
    static int GetCenterOfIntersection(const Outline& a, const Outline& b, double q, int a1, int a2, int b1, int b2,
                                       double& cx, double& cy, MvPoint& P, MvPoint& Q, int na, int nb);

private:
    std::vector<Node> mNodes;
};

// How many steps of length `step` (> 0) cover `span`: at least 1 and at most `maxSteps`. Spans made from document
// data may be huge, infinite or no number (then 1), where a plain conversion of the count to int is undefined.
int MvStepCount(double span, double step, int maxSteps);

// How many of the points first, first + step, first + 2 step, ... lie at or below `last` (step > 0), at most
// `maxCount`. Stepping a coordinate until it passes `last` would never end where the coordinates are so large (a
// scene far out, from a document) that one step does not change them; counting always ends.
int MvPointsUpTo(double first, double last, double step, int maxCount);
