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

    // The shape the next click into a scene view draws; 8 picks a point for the view-angle link.
    static int c_drawShape;

protected:
    explicit CMvDrawTool(int toolNr) : mToolNr(toolNr) {}

private:
    int mToolNr;
};
