// A chain of vehicle positions (the positions of one vehicle along its run-out that a run-out dialog of the collision
// library keeps): the vehicle's outline drawn at each position and the line through the positions. The positions
// are in the coordinates of the chain's parent; the dialog that owns them sets them, the chain only draws them.
//
// The outline and colour are the vehicle's (its contour points and colour id 17270 + vehicle in the document data),
// taken when the chain is made and again by ReBuildFzgs after the vehicle changed.
#pragma once

#include "platform/kesmv/mv_object.h"

#include <vector>

class CMvChain : public CMvObject
{
    DECLARE_SERIAL(CMvChain)
public:
    struct Position
    {
        MvPoint pos; // cm
        double rot = 0.0;
        bool operator==(const Position&) const = default;
    };

    // Object id of the chain of vehicle n (the movie view tells the chains of open dialogs by it).
    static constexpr int kObjIdFirst = 4700;

    CMvChain() = default;
    CMvChain(CKesData* pData, int nFzg, const char* name);

    int GetFzg() const { return mFzg; }
    void SetPositions(std::vector<Position> positions);
    const std::vector<Position>& GetPositions() const { return mPositions; }
    // A chain read from a file without a vehicle or with positions out of reason is not valid (0) and is removed
    // with the chains of closed dialogs.
    int IsValid() const { return mFzg >= 0 && mFzg < 16 ? 1 : 0; }
    // The vehicle's outline and colour taken again from the document data.
    void ReBuildFzgs();
    const std::vector<MvPoint>& GetOutline() const { return mOutline; }

    MvRect GetMaxRect() const override;
    void Paint(CMvDC& dc) const override;
    void Serialize(CArchive& ar) override;

private:
    int mFzg = -1;
    std::vector<Position> mPositions;
    std::vector<MvPoint> mOutline;
};
