// Loads arbitrary bytes through an archive the way a document does: texts in both prefix forms, counts,
// collections and tagged objects. Any failure must be an archive exception, never a crash or an overread.
#include "platform/mfc/afx.h"

#include <cstddef>
#include <cstdint>

#include <set>

namespace
{
// Every node alive; a load that fails part-way leaves nodes that nothing owns, so the harness frees them.
std::set<CObject*>& Alive()
{
    static std::set<CObject*> alive;
    return alive;
}
} // namespace

class CFuzzNode : public CObject
{
    DECLARE_SERIAL(CFuzzNode)
public:
    CFuzzNode() { Alive().insert(this); }
    ~CFuzzNode() override { Alive().erase(this); }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading())
        {
            ar >> mValue >> mName;
            mChildren.Serialize(ar);
        }
    }
    LONG mValue = 0;
    CString mName;
    CObList mChildren;
};

IMPLEMENT_SERIAL(CFuzzNode, CObject, VERSIONABLE_SCHEMA | 1)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    CStringArray strings;
    CMap<CString, const char*, LONG, LONG> map;
    CObList objects;
    try
    {
        CString text;
        ar >> text;
        strings.Serialize(ar);
        map.Serialize(ar);
        objects.Serialize(ar);
    }
    catch (CException* e)
    {
        e->Delete();
    }
    while (!Alive().empty())
    {
        delete *Alive().begin();
    }
    return 0;
}
