// Base of the property pages that scene objects bring into the object property sheet. A page knows the view it was
// opened from, the view's object list and its object; the object's owner fills the page's fields and reads them
// back through UpdateDialog and ReadData, which the page also answers for the private messages 0x548 and 0x549.
#pragma once

#include "platform/mfc/property_page.h"

class CMvList;
class CMvObject;
class CMvView;

class CMvPropertyPg : public CPropertyPage
{
public:
    CMvPropertyPg(UINT nIDTemplate, CMvView* pView, CMvList* pList, CMvObject* pObj);

    CMvView* GetView() const { return m_pView; }
    CMvList* GetList() const { return m_pList; }
    CMvObject* GetObject() const { return m_pObj; }

    // Moves the page's fields into its controls (while the page has a window).
    virtual void UpdateDialog(WPARAM kind, LPARAM lParam);
    // Reads the controls into the page's fields; false when a control holds a value out of its range.
    virtual bool ReadData(WPARAM kind, LPARAM lParam);

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    CMvView* m_pView;
    CMvList* m_pList;
    CMvObject* m_pObj;
};
