// Builds the layouts of the vehicle dialogs: rows of a label, a control and a unit, group boxes, buttons and check
// boxes, placed in pixels. Each label remembers the control it belongs to, so that a dialog that hides a control
// hides its label and unit with it (LabelsOf).
#pragma once

#include "platform/mfc/dialog_template.h"

#include <map>
#include <vector>

class CDlgLayout
{
public:
    CDlgLayout(const char* caption, int width, int height);

    // A label, a control of `cls` ("Edit", "ComboBox") and a unit text in one row at (x, y); the label and unit
    // get the given ids (0: the next free one).
    void Row(int x, int y, const char* label, UINT id, const char* unit = "", int labelWidth = 150, int editWidth = 70,
             UINT labelId = 0, UINT unitId = 0, const char* cls = "Edit");
    void Combo(int x, int y, const char* label, UINT id, int labelWidth, int width);
    void Group(int x, int y, int w, int h, const char* text, UINT id = 0);
    void Button(UINT id, int x, int y, int w, const char* text, int h = 24);
    void Check(UINT id, int x, int y, int w, const char* text);
    // `firstOfGroup` starts a group of buttons that exclude each other (else the group runs on from before).
    void Radio(UINT id, int x, int y, int w, const char* text, bool firstOfGroup = false);
    void Static(UINT id, int x, int y, int w, int h, const char* text, DWORD style = 0);
    // Any other control of window class `cls`.
    void Control(UINT id, const char* cls, DWORD style, const char* text, int x, int y, int w, int h)
    {
        Add(id, cls, style, text, x, y, w, h);
    }
    // A frame for a picture (owner-drawn).
    void Picture(UINT id, int x, int y, int w, int h);

    // Registers the template under `templateId` and keeps the label association for that dialog.
    void Register(UINT templateId);
    // Runs `build`, which lays out and registers the template `templateId`, unless that template is registered: a
    // dialog whose template is made when it is first opened calls this from its constructor.
    static void RegisterOnce(UINT templateId, void (*build)());

    // The labels and units that belong to control `id` of dialog `templateId`.
    static std::vector<UINT> LabelsOf(UINT templateId, UINT id);

private:
    UINT NextLabelId() { return mNextLabel++; }
    void Add(UINT id, const char* cls, DWORD style, const char* text, int x, int y, int w, int h);

    AfxDlgTemplate mTemplate;
    std::map<UINT, std::vector<UINT>> mLabels;
    UINT mNextLabel = 52000;
};
