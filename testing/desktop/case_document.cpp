#include "testing/desktop/case_document.h"

#include "platform/basilo/kes_messages.h"
#include "testing/desktop/view_program.h"

namespace TestSupport
{
namespace
{
// The filling of the document that OpenNewCase is making; null at other times.
const std::function<void(CKesData&)>* gNewCaseFill = nullptr;
} // namespace

IMPLEMENT_DYNAMIC(CCaseDoc, CDocument)

CCaseDoc::CCaseDoc() : mData(this), mMovie(1)
{
    mData.mListen[0] = &mMovie;
}

BOOL CCaseDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
    {
        return FALSE;
    }
    if (gNewCaseFill != nullptr && *gNewCaseFill)
    {
        (*gNewCaseFill)(mData);
    }
    return TRUE;
}

CMDIChildWnd* OpenNewCase(CWinApp& app, const std::function<void(CKesData&)>& fill)
{
    gNewCaseFill = &fill;
    CMDIChildWnd* frame = OpenNewDocument(app);
    gNewCaseFill = nullptr;
    if (frame != nullptr)
    {
        frame->MoveWindow(0, 0, 800, 600);
        app.PumpMessages();
    }
    return frame;
}

BEGIN_MESSAGE_MAP(CCaseMain, CMDIFrameWnd)
ON_MESSAGE(UM_GET_KESDATA, &CCaseMain::OnGetKesData)
END_MESSAGE_MAP()

LRESULT CCaseMain::OnGetKesData(WPARAM, LPARAM lParam)
{
    auto* doc = dynamic_cast<CCaseDoc*>(reinterpret_cast<CDocument*>(lParam));
    return doc ? reinterpret_cast<LRESULT>(&doc->mData) : 0;
}
} // namespace TestSupport
