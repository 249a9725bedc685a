#include "app/dialogs/dialog_layout.h"

#include "platform/mfc/controls.h"

namespace
{
std::map<UINT, std::map<UINT, std::vector<UINT>>>& Associations()
{
    static std::map<UINT, std::map<UINT, std::vector<UINT>>> associations;
    return associations;
}
} // namespace

CDlgLayout::CDlgLayout(const char* caption, int width, int height)
{
    mTemplate.strCaption = caption;
    mTemplate.rect = CRect(0, 0, width, height);
}

void CDlgLayout::Add(UINT id, const char* cls, DWORD style, const char* text, int x, int y, int w, int h)
{
    mTemplate.items.push_back({id, cls, static_cast<DWORD>(WS_CHILD | style), text, CRect(x, y, x + w, y + h)});
}

void CDlgLayout::Row(int x, int y, const char* label, UINT id, const char* unit, int labelWidth, int editWidth,
                     UINT labelId, UINT unitId, const char* cls)
{
    labelId = labelId != 0 ? labelId : NextLabelId();
    Add(labelId, "Static", 0, label, x, y, labelWidth, 20);
    Add(id, cls, WS_TABSTOP | ES_AUTOHSCROLL, "", x + labelWidth, y, editWidth, 20);
    std::vector<UINT>& labels = mLabels[id];
    labels.push_back(labelId);
    if (unit != nullptr && *unit != '\0')
    {
        unitId = unitId != 0 ? unitId : NextLabelId();
        Add(unitId, "Static", 0, unit, x + labelWidth + editWidth + 4, y, 40, 20);
        labels.push_back(unitId);
    }
}

void CDlgLayout::Combo(int x, int y, const char* label, UINT id, int labelWidth, int width)
{
    const UINT labelId = NextLabelId();
    Add(labelId, "Static", 0, label, x, y, labelWidth, 20);
    Add(id, "ComboBox", WS_TABSTOP | CBS_DROPDOWNLIST, "", x + labelWidth, y, width, 200);
    mLabels[id].push_back(labelId);
}

void CDlgLayout::Group(int x, int y, int w, int h, const char* text, UINT id)
{
    Add(id != 0 ? id : NextLabelId(), "Button", BS_GROUPBOX, text, x, y, w, h);
}

void CDlgLayout::Button(UINT id, int x, int y, int w, const char* text, int h)
{
    Add(id, "Button", WS_TABSTOP | BS_PUSHBUTTON, text, x, y, w, h);
}

void CDlgLayout::Check(UINT id, int x, int y, int w, const char* text)
{
    Add(id, "Button", WS_TABSTOP | BS_AUTOCHECKBOX, text, x, y, w, 20);
}

void CDlgLayout::Radio(UINT id, int x, int y, int w, const char* text, bool firstOfGroup)
{
    Add(id, "Button", WS_TABSTOP | BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP : 0), text, x, y, w, 20);
}

void CDlgLayout::Static(UINT id, int x, int y, int w, int h, const char* text, DWORD style)
{
    Add(id, "Static", style, text, x, y, w, h);
}

void CDlgLayout::Picture(UINT id, int x, int y, int w, int h)
{
    Add(id, "Static", SS_OWNERDRAW, "", x, y, w, h);
}

void CDlgLayout::Register(UINT templateId)
{
    AfxSetDialogTemplate(templateId, mTemplate);
    Associations()[templateId] = mLabels;
}

void CDlgLayout::RegisterOnce(UINT templateId, void (*build)())
{
    if (Associations().find(templateId) == Associations().end())
    {
        build();
    }
}

std::vector<UINT> CDlgLayout::LabelsOf(UINT templateId, UINT id)
{
    const auto dialog = Associations().find(templateId);
    if (dialog == Associations().end())
    {
        return {};
    }
    const auto labels = dialog->second.find(id);
    return labels == dialog->second.end() ? std::vector<UINT>{} : labels->second;
}
