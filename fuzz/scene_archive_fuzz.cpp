// The scene lists are read from document files: any bytes must either load a sound tree or fail
// with an archive exception, and a loaded scene must survive being walked, drawn around its first object (wherever
// the file put it) and stored again.
#include "platform/basilo/kes_data.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_view.h"
#include "platform/mfc/mem_file.h"

#include <cairo.h>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CMvList list(1);
    CMemFile file(data, static_cast<UINT>(size));
    CArchive ar(&file, CArchive::load);
    try
    {
        list.Serialize(ar);
    }
    catch (CException* e)
    {
        e->Delete();
        return 0;
    }
    static CKesData kesData;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        list.GetAt(i)->SetKesData(&kesData);
        (void)list.GetAt(i)->GetWorldMaxRect();
    }
    if (list.GetRoot())
    {
        list.GetRoot()->SetKesData(&kesData);
    }
    {
        CMvView view;
        view.SetKesData(&kesData);
        view.SetMvList(&list);
        view.SetClientSize(64, 48);
        if (list.GetCount() > 0)
        {
            view.SetViewCentre(list.GetAt(0)->GetWorldTransf().GetOrigin());
        }
        cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 64, 48);
        cairo_t* cr = cairo_create(image);
        view.Render(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(image);
        view.SetMvList(nullptr);
    }
    CMemFile out;
    CArchive store(&out, CArchive::store);
    list.Serialize(store);
    store.Close();
    return 0;
}
