#include "testing/desktop/case_document.h"

#include "platform/basilo/kes_messages.h"

namespace TestSupport
{
IMPLEMENT_DYNAMIC(CCaseDoc, CDocument)

CCaseDoc::CCaseDoc() : mData(this), mMovie(1)
{
    mData.mListen[0] = &mMovie;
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
