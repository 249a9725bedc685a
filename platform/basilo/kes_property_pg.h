// Base of the settings pages: like the data dialogs, a page builds its bounded edits in BuildObjects and owns them;
// its data exchange moves the bound values into the edits and reads typed values back.
#pragma once

#include "platform/basilo/kes_edit.h"
#include "platform/mfc/property_page.h"

class CKesPropertyPg : public CPropertyPage, public CBoundControlHost
{
public:
    explicit CKesPropertyPg(UINT nIDTemplate, UINT nIDCaption = 0);
    ~CKesPropertyPg() override;

    virtual void BuildObjects() {}
    virtual void UpdateDialog();
    virtual void ReadData();
    void IncValue(int id) override {}
    CKesEdit* FindControl(int id) const;

    CWnd* GetHostWnd() override { return this; }
    void AdoptControl(CKesEdit* pControl) override;

    // Builds and binds the edits, then the framework's initialisation (which exchanges the data).
    BOOL OnInitDialog() override;
    // Saving reads the edits into their values; loading shows the values.
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CBoundControls mControls;
};
