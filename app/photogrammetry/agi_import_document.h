// What the photogrammetry import asks of the document it opens on: the import mode its command chose (1 vehicle
// model, 0 accident sketch). The application's document answers it; the import frame reads it from the document of
// the active MDI child when it is constructed.
#pragma once

class IAgiImportDocument
{
public:
    virtual int GetAgiImportMode() const = 0;

protected:
    ~IAgiImportDocument() = default;
};
