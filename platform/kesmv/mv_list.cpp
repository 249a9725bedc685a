#include "platform/kesmv/mv_list.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/mfc/mem_file.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>

IMPLEMENT_SERIAL(CMvList, CObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr LONG kNoParent = -1;
constexpr LONG kRootParent = -2;
constexpr int kMaxDepth = 64;
} // namespace

CMvList::CMvList(int bOwnsObjects) : mOwns(bOwnsObjects != 0) {}

CMvList::~CMvList()
{
    RemoveAll();
    SetRoot(nullptr);
}

bool CMvList::Add(CMvObject* pObj)
{
    if (!pObj || pObj == mRoot || Contains(pObj))
    {
        return false;
    }
    mObjects.push_back(pObj);
    if (mShownIn3D)
    {
        pObj->UpdateStatus3D(true);
    }
    return true;
}

bool CMvList::Remove(CMvObject* pObj, bool bDelete)
{
    auto it = std::find(mObjects.begin(), mObjects.end(), pObj);
    if (it == mObjects.end())
    {
        return false;
    }
    mObjects.erase(it);
    pObj->Detach();
    pObj->Unlink();
    for (CMvObject* o : mObjects)
    {
        o->OnObjectRemoved(pObj);
    }
    if (mRoot)
    {
        mRoot->OnObjectRemoved(pObj);
    }
    if (bDelete && mOwns)
    {
        delete pObj;
    }
    return true;
}

void CMvList::RemoveAll()
{
    std::vector<CMvObject*> objects;
    objects.swap(mObjects);
    if (!mOwns)
    {
        // Borrowed objects and their tree belong to their owner, which still uses them.
        return;
    }
    // Unlink everything first, so that no object is deleted while another still points at it.
    for (CMvObject* o : objects)
    {
        o->Unlink();
    }
    for (CMvObject* o : objects)
    {
        delete o;
    }
}

bool CMvList::Contains(const CMvObject* pObj) const
{
    return std::find(mObjects.begin(), mObjects.end(), pObj) != mObjects.end();
}

CMvObject* CMvList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? mObjects[static_cast<size_t>(index)] : nullptr;
}

CMvObject* CMvList::FindByObjId(int id) const
{
    for (CMvObject* o : mObjects)
    {
        if (o->GetObjId() == id)
        {
            return o;
        }
    }
    return nullptr;
}

CMvObject* CMvList::GetNextKindOf(int& pos, const CRuntimeClass* pClass) const
{
    for (pos = std::max(pos, 0); pos < GetCount(); ++pos)
    {
        CMvObject* o = mObjects[static_cast<size_t>(pos)];
        if (!pClass || o->IsKindOf(pClass))
        {
            ++pos;
            return o;
        }
    }
    return nullptr;
}

bool CMvList::RaiseTop(CMvObject* pObj, bool toEnd)
{
    const auto it = std::find(mObjects.begin(), mObjects.end(), pObj);
    if (it == mObjects.end() || pObj->GetParent())
    {
        return false;
    }
    // Only the order among top objects decides the drawing; objects with a parent are passed over.
    auto after = mObjects.end();
    for (auto next = it + 1; next != mObjects.end(); ++next)
    {
        if (!(*next)->GetParent())
        {
            after = next;
            if (!toEnd)
            {
                break;
            }
        }
    }
    if (after == mObjects.end())
    {
        return false;
    }
    std::rotate(it, it + 1, after + 1);
    return true;
}

void CMvList::SetRoot(CMvObject* pRoot)
{
    if (mRoot == pRoot)
    {
        return;
    }
    if (mRoot)
    {
        mRoot->Unlink();
        if (mOwns)
        {
            delete mRoot;
        }
    }
    mRoot = pRoot;
}

void CMvList::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
    {
        Load(ar);
        return;
    }
    MvArchive::Version(ar, 1);
    ar << static_cast<const CObject*>(mRoot);
    ar << static_cast<DWORD>(mObjects.size());
    std::unordered_map<const CMvObject*, LONG> index;
    for (size_t i = 0; i < mObjects.size(); ++i)
    {
        ar << static_cast<const CObject*>(mObjects[i]);
        index[mObjects[i]] = static_cast<LONG>(i);
    }
    for (const CMvObject* o : mObjects)
    {
        const CMvObject* parent = o->GetParent();
        LONG link = kNoParent;
        if (parent && parent == mRoot)
        {
            link = kRootParent;
        }
        else if (auto it = index.find(parent); parent && it != index.end())
        {
            link = it->second;
        }
        ar << link;
    }
}

std::vector<BYTE> CMvList::ToBytes()
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

bool CMvList::FromBytes(const std::vector<BYTE>& bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    try
    {
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
    }
    catch (...)
    {
        return false;
    }
    return true;
}

void CMvList::Load(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    // Everything read is held here until the whole list is known to be sound.
    std::vector<std::unique_ptr<CMvObject>> loaded;
    std::unique_ptr<CMvObject> root;
    std::unordered_set<const CObject*> seen;
    auto readObject = [&](bool allowNull) -> CMvObject*
    {
        CObject* pOb = ar.ReadObject(RUNTIME_CLASS(CMvObject));
        if (!pOb)
        {
            if (!allowNull)
            {
                MvArchive::Fail(ar);
            }
            return nullptr;
        }
        // A back reference to an object already read would give it two owners.
        if (!seen.insert(pOb).second)
        {
            MvArchive::Fail(ar);
        }
        return static_cast<CMvObject*>(pOb);
    };
    root.reset(readObject(true));
    const DWORD count = MvArchive::ReadCount(ar);
    loaded.reserve(count);
    for (DWORD i = 0; i < count; ++i)
    {
        loaded.emplace_back(readObject(false));
    }
    std::vector<LONG> links(count);
    for (LONG& link : links)
    {
        ar >> link;
        if (link < kRootParent || link >= static_cast<LONG>(count) || (link == kRootParent && !root))
        {
            MvArchive::Fail(ar);
        }
    }
    for (DWORD i = 0; i < count; ++i)
    {
        CMvObject* parent = links[i] == kRootParent ? root.get()
                            : links[i] == kNoParent ? nullptr
                                                    : loaded[static_cast<size_t>(links[i])].get();
        if (!loaded[i]->SetParent(parent))
        {
            MvArchive::Fail(ar); // a cycle
        }
    }
    // Drawing and hit tests walk the tree; a file must not make it deeper than they allow.
    for (const auto& o : loaded)
    {
        int depth = 0;
        for (const CMvObject* p = o.get(); p; p = p->GetParent())
        {
            if (++depth > kMaxDepth)
            {
                MvArchive::Fail(ar);
            }
        }
    }
    RemoveAll();
    SetRoot(nullptr);
    mOwns = true;
    mRoot = root.release();
    for (auto& o : loaded)
    {
        mObjects.push_back(o.release());
    }
    for (CMvObject* o : mObjects)
    {
        o->AfterLoad(*this);
    }
}
