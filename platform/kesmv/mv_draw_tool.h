// The drawing tools of the scene views, found by their tool number. Only the tools this layer has
// are found; another number gives null.
#pragma once

class CMvDrawTool
{
public:
    virtual ~CMvDrawTool() = default;
    int GetToolNr() const { return mToolNr; }
    // The tool with the number, or null.
    static CMvDrawTool* FindTool(int toolNr);

protected:
    explicit CMvDrawTool(int toolNr) : mToolNr(toolNr) {}

private:
    int mToolNr;
};
