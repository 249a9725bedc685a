// Writes the sample case: a junction with two vehicles, saved as a document file.
#include "app/shell/kes_doc.h"
#include "platform/basilo/kes_cfg.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: kes_make_sample <file.kes>\n");
        return 2;
    }
    CWinApp app("Kestrova sample");
    KesCfg.mRecover = false;
    CKesDoc doc;
    if (!doc.OnNewDocument())
    {
        return 1;
    }
    CKesData& data = *doc.GetKesData();
    for (int n = 0; n < CKesData::kFahrzeuge; ++n)
    {
        data.UPa(n).mEin = n < 2 ? 1 : 0;
    }
    CKfzDaten& first = data.KfzDat(0);
    first.mName = "Meier";
    first.mHersteller = "Volkswagen";
    first.mTyp = "Golf";
    first.mKennzeichen = "M-AB 123";
    first.mLaenge = 4.26;
    first.mBreite = 1.79;
    CKfzDaten& second = data.KfzDat(1);
    second.mName = "Schulz";
    second.mHersteller = "Opel";
    second.mTyp = "Astra";
    second.mKennzeichen = "M-CD 456";
    second.mLaenge = 4.37;
    second.mBreite = 1.81;
    if (!doc.OnSaveDocument(argv[1]))
    {
        std::fprintf(stderr, "kes_make_sample: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
