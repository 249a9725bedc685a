// The application's tool bars: buttons with full-colour images cut from one bitmap (a transparent colour lets the
// bar's face show through), images for disabled and hot buttons made from the same bitmap by brightening, and the
// one button the assistant points at drawn with a highlight frame.
#pragma once

#include "platform/mfc/tool_bar.h"

using cairo_surface_t = struct _cairo_surface;

class CXTrueColorToolBar : public CToolBar
{
    DECLARE_DYNAMIC(CXTrueColorToolBar)
public:
    CXTrueColorToolBar() = default;
    ~CXTrueColorToolBar() override;

    // Takes bitmap resource `nBitmapId`, a row of images of `width` x `height`; pixels of `transparent` become
    // see-through. FALSE (and no images) when the resource is missing.
    BOOL SetFullColorImage(UINT nBitmapId, COLORREF transparent, int width, int height);
    void SetImageDimensions(int width, int height);
    // Disabled buttons show their image brightened towards white by `amount` (0 to 255).
    void Brighten_Disabled_LayerBar(int amount);
    // Hot buttons show their image brightened by `amount`, no channel above `limit`.
    void Brighten_Hot_Images(int amount, int limit);
    // Uses the first `nButtons` images of the bitmap for the bar's buttons (image index = the button's image).
    BOOL AttachImages(int nButtons);
    bool HasImages() const { return mNormal != nullptr && mAttached > 0; }
    // Lays the buttons out in as many rows as it takes for each row to fit the width of `bounds` (at least one
    // button a row); returns the number of rows. The frame lays its bars out anew afterwards.
    int RearrangeToolbar(const CRect& bounds);
    // The button under the mouse (-1: none); it shows its brightened image.
    int GetHotItem() const { return mHotItem; }

    // The command whose button the assistant points at, and the one it pointed at before (0: none).
    inline static UINT GlobalTBHighlightedID = 0;
    inline static UINT GlobalTBHighlightedID_BAK = 0;
    // The colour of the highlight frame.
    static constexpr COLORREF kHighlightColor = 0x0000A5FF;
    // The shadow edge along the top and left of a pressed button.
    static constexpr COLORREF kPressedShadow = 0x00A0A0A0;

protected:
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void FreeImages();
    cairo_surface_t* Brightened(int amount, int limit) const;

    cairo_surface_t* mNormal = nullptr;
    cairo_surface_t* mDisabled = nullptr;
    cairo_surface_t* mHot = nullptr;
    CSize mImage{16, 15};
    int mAttached = 0;
    int mHotItem = -1;
};
