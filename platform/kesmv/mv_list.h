// A document's list of scene objects and their root. An owning list (the document's) deletes its
// objects and root when destroyed; a borrowing list only points at objects owned elsewhere.
// Storing writes the root, the objects in list order and then the parent links as list positions,
// so that reading never recurses into the object tree. A list that read a file owns what it read.
#pragma once

#include "platform/kesmv/mv_object.h"

#include <vector>

class CMvView;

class CMvList : public CObject
{
    DECLARE_SERIAL(CMvList)
public:
    explicit CMvList(int bOwnsObjects = 1);
    ~CMvList() override;
    CMvList(const CMvList&) = delete;
    CMvList& operator=(const CMvList&) = delete;

    // Appends an object; a null pointer or an object already in the list is ignored (false).
    bool Add(CMvObject* pObj);
    // Takes the object out of the list and out of the tree; deletes it when asked and the list owns it.
    bool Remove(CMvObject* pObj, bool bDelete = false);
    void RemoveAll();
    bool Contains(const CMvObject* pObj) const;

    int GetCount() const { return static_cast<int>(mObjects.size()); }
    CMvObject* GetAt(int index) const;
    // The first object with the id, or null.
    CMvObject* FindByObjId(int id) const;
    // From position pos on, the next object of the class (or of a class derived from it); pos is left
    // after it. Null when there is none. Start with pos = 0.
    CMvObject* GetNextKindOf(int& pos, const CRuntimeClass* pClass) const;
    // Moves a top object (one without parent) after the next top object of the list, or after the last one; false
    // when it is none or already the last.
    bool RaiseTop(CMvObject* pObj, bool toEnd);

    // The root is owned like the objects but not counted among them.
    void SetRoot(CMvObject* pRoot);
    CMvObject* GetRoot() const { return mRoot; }
    void SetView(CMvView* pView) { mView = pView; }
    CMvView* GetView() const { return mView; }
    bool OwnsObjects() const { return mOwns; }
    // The 3D view shows the list's objects (it sets this when it starts following the list and clears it when it
    // stops): an object added to such a list starts being shown in 3D (CMvObject::UpdateStatus3D), and every object
    // that leaves a list is detached from the 3D view (CMvObject::Detach).
    void SetShownIn3D(bool shown) { mShownIn3D = shown; }
    bool IsShownIn3D() const { return mShownIn3D; }

    void Serialize(CArchive& ar) override;
    // The list in its archive form, as the scene clipboard and the collision view's copies carry it, and a list read
    // back from that form (false when the bytes hold no list).
    std::vector<BYTE> ToBytes();
    bool FromBytes(const std::vector<BYTE>& bytes);

private:
    void Load(CArchive& ar);

    bool mOwns;
    CMvObject* mRoot = nullptr;
    std::vector<CMvObject*> mObjects;
    CMvView* mView = nullptr;
    bool mShownIn3D = false;
};
