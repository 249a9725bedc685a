// Base of the library's stored data objects: the object writes and reads its own stored form, and Serialize picks
// the direction from the archive. Objects that are stored inside another object's archive (the document's 3D scene,
// the 2D scene objects) derive from it.
#pragma once

#include "platform/mfc/object.h"

class CKesBaseDat : public CObject
{
    DECLARE_DYNAMIC(CKesBaseDat)
public:
    ~CKesBaseDat() override = default;

    // Calls Write when the archive stores and Read when it loads.
    void Serialize(CArchive& ar) override;
    // The stored form; the base has none.
    virtual void Read(CArchive& ar) {}
    virtual void Write(CArchive& ar) {}

protected:
    CKesBaseDat() = default;
};
