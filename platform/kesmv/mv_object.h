// Base of every 2D scene object: identity, place in the object tree, placement, visibility,
// work-mode bits, event callbacks and paint attributes. Objects are owned by a CMvList; the parent
// and child links are borrowed pointers that Unlink (and the destructor) unlink on both sides.
#pragma once

#include "platform/kesmv/mv_paint_attr.h"
#include "platform/kesmv/mv_transf.h"
#include "platform/mfc/object.h"

#include <array>
#include <functional>
#include <vector>

class CKesData;
class CMvDC;
class CPath;
class CMvList;
class CMvView;
class CMvObject;

// Called with the view in which the event happened (may be null) and the object.
using MvEventCallback = std::function<void(CMvView*, CMvObject*)>;

// One contour of an object's outline: `count` points from `first` on; a negative count marks a closed contour.
struct MvContour
{
    int count = 0;
    int first = 0;
};

class CMvObject : public CObject
{
    DECLARE_SERIAL(CMvObject)
public:
    enum Event : int
    {
        EventMoved = 0,
        EventTurned = 1,
        EventDragged = 2,
        EventDelete = 3,
        EventAttrChanged = 4,
        EventCount = 5,
    };
    // Work-mode bits. The interaction locks keep the user from changing an object in the view;
    // WorkModeHidden takes it out of drawing and hit tests (objects about to be removed carry it).
    enum WorkMode : DWORD
    {
        WorkModeNoMove = 0x1,
        WorkModeNoRotate = 0x2,
        WorkModeNoSelect = 0x4,
        WorkModeNoDelete = 0x8,
        WorkModeNoProperties = 0x10,
        WorkModeNoCopy = 0x20,
        WorkModeHidden = 0x40,
        WorkModeFilled = 0x80,
        WorkModeNoScale = 0x200,
        WorkModeFixedToParent = 0x2000,
        WorkModeNotInLists = 0x20000,
    };

    CMvObject();
    explicit CMvObject(CKesData* pData, const char* name = "");
    ~CMvObject() override;
    CMvObject(const CMvObject&) = delete;
    CMvObject& operator=(const CMvObject&) = delete;

    // Set while a copy-and-paste places objects; the document clears it on saving and loading.
    static int IsCopyPaste;

    void SetObjId(int id) { mObjId = id; }
    int GetObjId() const { return mObjId; }
    void SetName(const char* name) { mName = name; }
    const CString& GetName() const { return mName; }
    CKesData* GetKesData() const { return mData; }
    void SetKesData(CKesData* pData) { mData = pData; }

    // Re-parents the object (null makes it a top object). Refuses a parent that is the object itself
    // or one of its descendants, returning false.
    bool SetParent(CMvObject* pParent);
    CMvObject* GetParent() const { return mParent; }
    int GetChildCount() const { return static_cast<int>(mChildren.size()); }
    CMvObject* GetChild(int index) const;
    // Moves a child of this object one place later among its siblings, or to the end (drawn last); false when it
    // is no child or already last.
    bool RaiseChild(CMvObject* pChild, bool toEnd);
    // Unlinks the object from its parent and its children from it.
    void Unlink();

    void SetTransf(const CMvTransf& t) { mTransf = t; }
    const CMvTransf& GetTransf() const { return mTransf; }
    void SetOrigin(MvPoint p) { mTransf.SetOrigin(p); }
    MvPoint GetOrigin() const { return mTransf.GetOrigin(); }
    void SetRotation(double radians) { mTransf.SetRotation(radians); }
    double GetRotation() const { return mTransf.GetRotation(); }
    // Turns the object to `radians` about the middle of its own drawing (GetMaxRect), which stays where it is in the
    // parent; an object that draws nothing turns about its origin.
    void SetRotationKeepingLocalCentrePoint(double radians);
    void SetScale(double sx, double sy) { mTransf.SetScale(sx, sy); }
    MvPoint GetScale() const { return mTransf.GetScale(); }
    // Placement in world (scene) coordinates through all parents.
    CMvTransf GetWorldTransf() const;
    // Placement through the parents up to, not including, `reference` (all of them when it is no ancestor).
    CMvTransf GetWorldTransfUntilReference(const CMvObject* reference) const;
    MvPoint DirectWorldTransf(MvPoint local) const;
    MvPoint InverseWorldTransf(MvPoint world) const;
    double GetWorldRotation() const { return GetWorldTransf().GetRotation(); }

    // Objects whose visibility is kept elsewhere (in the document data) override both.
    virtual void SetVisible(BOOL bVisible) { mVisible = bVisible != FALSE; }
    // Visible when switched on and not hidden by the work mode.
    virtual bool IsVisible() const { return mVisible && !HasWorkMode(WorkModeHidden); }
    void SetWorkMode(DWORD bits) { mWorkMode |= bits; }
    void ClearWorkMode(DWORD bits) { mWorkMode &= ~bits; }
    // True when any of the bits is set.
    bool HasWorkMode(DWORD bits) const { return (mWorkMode & bits) != 0; }
    DWORD GetWorkMode() const { return mWorkMode; }

    // Binds a callback to an event number 0 to 4; other numbers are ignored. An empty callback unbinds.
    void SetEvent(int nEvent, MvEventCallback callback);
    // Runs the callback of the event; false when none is bound.
    bool FireEvent(int nEvent, CMvView* pView);

    CMvPaintAttr& GetPaintAttr() { return mPaint; }
    const CMvPaintAttr& GetPaintAttr() const { return mPaint; }
    void SetPaintAttr(const CMvPaintAttr& attr) { mPaint = attr; }
    // The outline colour to draw with, following the parent when the colour index asks for it.
    COLORREF GetDrawFgColor() const;

    void SetBackground(BOOL bBackground) { mBackground = bBackground != FALSE; }
    bool IsBackground() const { return mBackground; }
    // Line layer of background drawings (0 to 19), -1 for none.
    void SetLinienLayer(int layer) { mLayer = layer; }
    int GetLinienLayer() const { return mLayer; }
    bool IsLinienBackground(int layer) const { return mBackground && mLayer == layer; }

    // Centre of the object in scene coordinates (metres), where its 3D counterpart stands; the base takes its
    // origin. Objects with an extent of their own override it.
    virtual MvPoint GetCenterPoint() const { return DirectWorldTransf(MvPoint{}); }
    // Height of the object in metres, for its 3D counterpart (0 until set).
    void SetHeightValue(double metres) { mHeight = metres; }
    virtual double GetHeightValue() const { return mHeight; }
    // Width (thickness) of the object's 3D counterpart in centimetres: the depth of a hedge or a wall along a line,
    // of a measuring rod.
    void SetWidthValue(double centimetres) { mWidth = centimetres; }
    double GetWidthValue() const { return mWidth; }

    void SetShowIn3D(bool show) { mShowIn3D = show; }
    bool GetShowIn3D() const { return mShowIn3D; }
    void Set3DObjID(int id) { mId3D = id; }
    int GetID_3D() const { return mId3D; }
    // The values the object's 3D counterpart is made from, stored with the object (from its record version 2): the
    // 3D type code (which 3D object a kind of 2D object becomes), the base height above the ground (metres), the
    // lighting values and the model file of objects that show a model of the user.
    void Set3DType(int type) { m3DType = type; }
    int Get3DType() const { return m3DType; }
    void SetElevation(double metres) { mElevation = metres; }
    double GetElevation() const { return mElevation; }
    void SetAmbient(double value) { mAmbient = value; }
    double GetAmbient() const { return mAmbient; }
    void SetBrightness(double value) { mBrightness = value; }
    double GetBrightness() const { return mBrightness; }
    void SetModelFile(const CString& path) { mModelFile = path; }
    const CString& GetModelFile() const { return mModelFile; }
    // Whether the object can have a 3D counterpart at all; helper objects of the views (marks, handles, overlays)
    // answer false.
    virtual bool ShouldRenderAs3DObject() const { return true; }

    // Moves the object by a scene distance (a drag in the view); the base shifts its origin. Objects that move in
    // their own way (along one direction only, or by changing their data) override it.
    virtual void MoveBy(MvPoint sceneDelta, CMvView* pView)
    {
        SetOrigin(MvPoint{GetOrigin().x + sceneDelta.x, GetOrigin().y + sceneDelta.y});
    }
    // A scene distance in the parent's coordinates (through the parent's world placement).
    MvPoint SceneDeltaToParent(MvPoint sceneDelta) const;
    // Shifts the origin by a scene distance taken into the parent's coordinates.
    void ShiftInParentUnits(MvPoint sceneDelta)
    {
        const MvPoint d = SceneDeltaToParent(sceneDelta);
        SetOrigin(MvPoint{GetOrigin().x + d.x, GetOrigin().y + d.y});
    }

    // Marks the drawing as outdated; the view repaints it with the next paint.
    void Invalidate() { mInvalid = true; }
    bool IsInvalid() const { return mInvalid; }
    void Validate() { mInvalid = false; }
    // Builds the object's geometry from its data. The base has none.
    virtual void Build() {}
    void ReBuild()
    {
        Build();
        Invalidate();
    }
    // Moves time-dependent objects to the view's time. The base does not depend on time.
    virtual void OnTimeChanged(CMvView* pView) {}

    // Called by the list after it read the whole tree: objects whose geometry follows their parent
    // or other objects build it again here.
    virtual void AfterLoad(const CMvList& list) {}
    // Called by the list for every object it keeps when another one leaves it: objects that point at
    // others drop such pointers here.
    virtual void OnObjectRemoved(const CMvObject* pObj) {}

    // The object's outline for the 3D view: its contours as points in scene coordinates (through the world
    // placement), appended to points and contours. Objects without an outline give none.
    virtual void GetContours(std::vector<MvPoint>& points, std::vector<MvContour>& contours) const {}
    // Objects that lie on the terrain in the 3D view (roads and their junctions) answer true.
    virtual bool ShouldRenderAs3DTerrain() const { return false; }

    // The object's flat counterpart in the 3D view (areas, pictures, roads): while the 3D view shows the object, its
    // document data's sets of new, deleted and changed objects tell the 3D view's logic what to build, drop or
    // rebuild at its next step. The sets hold the object's address only; an object leaves them when it is deleted.
    //
    // Whether the object is drawn as flat geometry in 3D: visible, drawing something flat of its own and not made
    // into a 3D model. The base draws nothing flat.
    virtual bool ShouldRenderAs2DObject() const { return false; }
    // Enters the object into the set of new objects, unless it is entered already (again after Detach), and marks
    // its 2D drawing outdated for the next paint.
    void Attach();
    // Takes the object out of the 3D view: a record made for it goes at the next step; one not yet made is not made.
    // Nothing when the object is not attached.
    void Detach();
    bool IsAttached() const { return m3DStatus == Status3D::Attached; }
    // Brings the flat counterpart up to date after a change of the object. bShow: the 3D view starts showing the
    // object (it follows the object's list from now on). An object the 3D view shows is attached when it is to be
    // drawn flat (or marked as changed when it is attached already) and detached when it is not; an object the 3D
    // view does not show is left alone.
    void UpdateStatus3D(bool bShow);

    // Extent of the object's own drawing in its own coordinates; empty for objects that draw nothing.
    virtual MvRect GetMaxRect() const { return MvRect{}; }
    // Extent in world coordinates of the object and its visible children.
    MvRect GetWorldMaxRect() const;
    // Draws the object in its own coordinates (the device context carries the world placement).
    virtual void Paint(CMvDC& dc) const {}

    void Serialize(CArchive& ar) override;

protected:
    // The common part of ShouldRenderAs2DObject: visible and not shown as a 3D model of its own (the show-in-3D flag
    // with a 3D type above 1).
    bool IsFlatIn3D() const { return IsVisible() && !(mShowIn3D && m3DType > 1); }
    // Appends the figures of a path of the object's own coordinates as contours (control points of curves count
    // as points; marks are left out).
    void AppendPathContours(const CPath& path, std::vector<MvPoint>& points, std::vector<MvContour>& contours) const;

private:
    void AddChild(CMvObject* pChild) { mChildren.push_back(pChild); }
    void RemoveChild(CMvObject* pChild);

    CKesData* mData = nullptr;
    int mObjId = 0;
    CString mName;
    CMvObject* mParent = nullptr;
    std::vector<CMvObject*> mChildren;
    CMvTransf mTransf;
    bool mVisible = true;
    DWORD mWorkMode = 0;
    std::array<MvEventCallback, EventCount> mEvents;
    CMvPaintAttr mPaint;
    bool mBackground = false;
    int mLayer = -1;
    bool mShowIn3D = false;
    int mId3D = 0;
    int m3DType = 0;
    double mElevation = 0.0;
    double mHeight = 0.0;
    double mWidth = 0.0;
    double mAmbient = 40.0;
    double mBrightness = 50.0;
    CString mModelFile;
    bool mInvalid = true;
    // Not shown by the 3D view; shown and attached; shown but not drawn flat (hidden, for example).
    enum class Status3D
    {
        NotShown,
        Attached,
        Hidden,
    };
    Status3D m3DStatus = Status3D::NotShown;
    // Takes the object out of the document data's sets as Detach does.
    void LeaveSets3D();
};
