#include "app/view3d/place_database.h"

#include "platform/mfc/exception.h"
#include "platform/mfc/file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <mutex>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

namespace
{
constexpr PlaceRegion kAustria[] = {
    {20006, "Kärnten", "ATKaernten"},  {20007, "Tirol", "ATtirol"},           {20008, "Vorarlberg", "ATVorarlberg"},
    {20009, "Salzburg", "ATSalzburg"}, {20010, "Oberösterreich", "ATOoe"},    {20011, "Niederösterreich", "ATNoe"},
    {20012, "Wien", "ATWien"},         {20013, "Steiermark", "ATSteiermark"}, {20005, "Burgenland", "ATBurgenland"},
};
constexpr PlaceRegion kGermany[] = {
    {20017, "Baden-Württemberg", "DEBaWue"},
    {20018, "Bayern", "DEBayern"},
    {20019, "Berlin", "DEBerlin"},
    {20020, "Brandenburg", "DEBrandenburg"},
    {20021, "Bremen", "DEBremen"},
    {20022, "Hamburg", "DEHamburg"},
    {20023, "Hessen", "DEHessen"},
    {20024, "Mecklenburg-Vorpommern", "DEMeckPom"},
    {20025, "Niedersachsen", "DENiederSa"},
    {20026, "Nordrhein-Westfalen", "DENordWest"},
    {20027, "Rheinland-Pfalz", "DERheinPfalz"},
    {20028, "Saarland", "DESaarland"},
    {20029, "Sachsen", "DESachsen"},
    {20030, "Sachsen-Anhalt", "DESachsAnhalt"},
    {20031, "Schleswig-Holstein", "DESchlesHol"},
    {20032, "Thüringen", "DEThueringen"},
};
constexpr PlaceRegion kItaly[] = {
    {20034, "Abruzzen", "ITAbruzzo"},
    {20035, "Basilikata", "ITBasilicata"},
    {20036, "Kalabrien", "ITCalabria"},
    {20037, "Kampanien", "ITCampania"},
    {20038, "Emilia-Romagna", "ITEmilia"},
    {20039, "Friaul-Julisch Venetien", "ITFriaul"},
    {20040, "Latium", "ITLazio"},
    {20041, "Ligurien", "ITLigurien"},
    {20042, "Lombardei", "ITLombardei"},
    {20043, "Marken", "ITMarche"},
    {20044, "Molise", "ITMolise"},
    {20045, "Piemont", "ITPiemont"},
    {20046, "Apulien", "ITPuglia"},
    {20047, "Sardinien", "ITSardinien"},
    {20048, "Sizilien", "ITSizilien"},
    {20049, "Toskana", "ITToskana"},
    {20050, "Trentino-Südtirol", "ITtrentino"},
    {20051, "Umbrien", "ITUmbrien"},
    {20052, "Aostatal", "ITAosta"},
    {20053, "Venetien", "ITVeneto"},
};
constexpr PlaceRegion kSwitzerland[] = {
    {20055, "Aargau", "CHAargau"},
    {20056, "Appenzell Ausserrhoden", "CHAusserrhoden"},
    {20057, "Appenzell Innerrhoden", "CHInnerrhoden"},
    {20058, "Basel-Landschaft", "CHBaselLand"},
    {20059, "Basel-Stadt", "CHBaselstadt"},
    {20060, "Bern", "CHBern"},
    {20061, "Freiburg", "CHFreiburg"},
    {20062, "Genf", "CHGenf"},
    {20063, "Glarus", "CHGlarus"},
    {20064, "Graubünden", "CHGraubuenden"},
    {20065, "Jura", "CHJura"},
    {20066, "Luzern", "CHLuzern"},
    {20067, "Neuenburg", "CHNeuenburg"},
    {20068, "Nidwalden", "CHNidwalden"},
    {20069, "Obwalden", "CHObwalden"},
    {20070, "Schaffhausen", "CHSchaffhausen"},
    {20071, "Schwyz", "CHSchwyz"},
    {20072, "Solothurn", "CHSolothurn"},
    {20073, "St. Gallen", "CHGallen"},
    {20074, "Tessin", "CHTessin"},
    {20075, "Thurgau", "CHThurgau"},
    {20076, "Uri", "CHUri"},
    {20077, "Waadt", "CHWaadt"},
    {20078, "Wallis", "CHWallis"},
    {20079, "Zug", "CHZug"},
    {20080, "Zürich", "CHZuerich"},
    {20081, "Liechtenstein", "CHLiechtenstein"},
};
constexpr PlaceRegion kIreland[] = {
    {20149, "Connacht", "IEConnacht"},
    {20148, "Leinster", "IELeinster"},
    {20147, "Munster", "IEMunster"},
    {20150, "Ulster", "IEUlster"},
};
constexpr PlaceRegion kFrance[] = {
    {20153, "Auvergne-Rhône-Alpes", "FRAuvergne"},
    {20154, "Nouvelle-Aquitaine", "FRAquitaine"},
    {20155, "Hauts-de-France", "FRHautsDeFrance"},
    {20156, "Provence-Alpes-Côte d'Azur", "FRProvence"},
    {20157, "Bretagne", "FRBretagne"},
    {20158, "Centre-Val de Loire", "FRCentre"},
    {20159, "Pays de la Loire", "FRPaysLoire"},
    {20160, "Grand Est", "FRGrandEst"},
    {20161, "Normandie", "FRNormandie"},
    {20162, "Bourgogne-Franche-Comté", "FRBourgogne"},
    {20163, "Okzitanien", "FROkzitanien"},
    {20164, "Korsika", "FRCorse"},
    {20165, "Französisch-Guayana", "FRGuayane"},
    {20166, "Guadeloupe", "FRGuadeloupe"},
    {20167, "Réunion", "FRReunion"},
    {20168, "Martinique", "FRMartinique"},
    {20169, "Mayotte", "FRMayotte"},
    {20170, "Saint-Pierre und Miquelon", "FRSaintPierre"},
};
constexpr PlaceRegion kHungary[] = {
    {20198, "Bács-Kiskun", "HUBacs"},
    {20189, "Baranya", "HUBaranya"},
    {20203, "Békés", "HUBekes"},
    {20191, "Borsod-Abaúj-Zemplén", "HUBorsod"},
    {20201, "Csongrád-Csanád", "HUCsongrad"},
    {20187, "Fejér", "HUFejer"},
    {20192, "Győr-Moson-Sopron", "HUGyor"},
    {20204, "Hajdú-Bihar", "HUHajdu"},
    {20190, "Heves", "HUHeves"},
    {20188, "Jász-Nagykun-Szolnok", "HUJasz"},
    {20196, "Komárom-Esztergom", "HUKomarom"},
    {20206, "Nógrád", "HUNograd"},
    {20193, "Pest", "HUPest"},
    {20197, "Somogy", "HUSomogy"},
    {20199, "Szabolcs-Szatmár-Bereg", "HUSzabolcs"},
    {20205, "Tolna", "HUTolna"},
    {20195, "Vas", "HUVas"},
    {20194, "Veszprém", "HUVeszprem"},
    {20202, "Zala", "HUZala"},
};
constexpr PlaceRegion kSpain[] = {
    {20233, "Andalusien", "ESAndalucia"},
    {20234, "Aragonien", "ESAragon"},
    {20235, "Asturien", "ESAsturias"},
    {20236, "Kanarische Inseln", "ESCanarias"},
    {20237, "Kantabrien", "ESCantabria"},
    {20238, "Kastilien-La Mancha", "ESMancha"},
    {20239, "Kastilien und León", "ESLeon"},
    {20240, "Katalonien", "ESCatalunya"},
    {20241, "Ceuta", "ESCeuta"},
    {20242, "Extremadura", "ESExtramadura"},
    {20243, "Galicien", "ESGalicia"},
    {20244, "Balearische Inseln", "ESBaleares"},
    {20245, "La Rioja", "ESRioja"},
    {20246, "Madrid", "ESMadrid"},
    {20247, "Murcia", "ESMurcia"},
    {20248, "Navarra", "ESNavarra"},
    {20249, "Baskenland", "ESVasco"},
    {20250, "Valencia", "ESValencia"},
};

constexpr std::array<PlaceCountry, 8> kCountries = {{
    {20004, "Österreich", kAustria},
    {20016, "Deutschland", kGermany},
    {20033, "Italien", kItaly},
    {20054, "Schweiz & Liechtenstein", kSwitzerland},
    {20151, "Irland", kIreland},
    {20152, "Frankreich", kFrance},
    {20186, "Ungarn", kHungary},
    {20232, "Spanien", kSpain},
}};

// A place file is a few kilobytes; the bound keeps a wrong file from being read whole into memory.
constexpr ULONGLONG kMaxPlaceFileBytes = 16u << 20;

void RegisterOwnTexts()
{
    AfxSetStringResource(IDS_PLACE_CHOOSE_COUNTRY, "Wählen Sie einen Staat");
    AfxSetStringResource(IDS_PLACE_CHOOSE_REGION, "Wählen Sie eine Region");
    for (const PlaceCountry& country : kCountries)
    {
        AfxSetStringResource(country.NameId, country.Name);
        for (const PlaceRegion& region : country.Regions)
        {
            AfxSetStringResource(region.NameId, region.Name);
        }
    }
}

std::string_view Trimmed(std::string_view field)
{
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
    {
        field.remove_prefix(1);
    }
    if (!field.empty() && field.front() == '+')
    {
        field.remove_prefix(1);
    }
    return field;
}

// The number at the start of a field (blanks and a '+' before it allowed, anything after it ignored).
template <typename T> bool NumberAtStart(std::string_view field, T& value)
{
    field = Trimmed(field);
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end == field.data())
    {
        return false;
    }
    if constexpr (std::is_floating_point_v<T>)
    {
        return std::isfinite(value);
    }
    return true;
}

bool ParsePlaceLine(std::string_view line, PlaceRecord& record)
{
    std::array<std::string_view, 4> fields;
    for (std::size_t i = 0; i < 3; ++i)
    {
        const std::size_t semicolon = line.find(';');
        if (semicolon == std::string_view::npos)
        {
            return false;
        }
        fields[i] = line.substr(0, semicolon);
        line.remove_prefix(semicolon + 1);
    }
    fields[3] = line;
    record.Name = CString(fields[0]);
    return NumberAtStart(fields[1], record.Latitude) && NumberAtStart(fields[2], record.Longitude) &&
           NumberAtStart(fields[3], record.TimeZone);
}
} // namespace

std::span<const PlaceCountry> PlaceCountries()
{
    return kCountries;
}

std::array<UINT, 9> PlaceCountryListIds()
{
    std::array<UINT, 9> ids{IDS_PLACE_CHOOSE_COUNTRY};
    for (std::size_t i = 0; i < kCountries.size(); ++i)
    {
        ids[i + 1] = kCountries[i].NameId;
    }
    return ids;
}

CString PlaceFileName(int country, int region)
{
    if (country < 1 || country > static_cast<int>(kCountries.size()))
    {
        return CString();
    }
    const std::span<const PlaceRegion> regions = kCountries[static_cast<std::size_t>(country - 1)].Regions;
    if (region < 1 || region > static_cast<int>(regions.size()))
    {
        return CString();
    }
    return CString("Ortskoordinaten\\") + regions[static_cast<std::size_t>(region - 1)].FileKey + ".txt";
}

CString PlaceString(UINT id)
{
    static std::once_flag registered;
    std::call_once(registered, RegisterOwnTexts);
    CString text;
    text.LoadString(id);
    return text;
}

std::vector<PlaceRecord> ParsePlaceRecords(std::string_view text)
{
    std::vector<PlaceRecord> records;
    while (true)
    {
        const std::size_t end = text.find('\n');
        PlaceRecord record;
        if (!ParsePlaceLine(text.substr(0, end), record))
        {
            break;
        }
        records.push_back(std::move(record));
        if (end == std::string_view::npos)
        {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return records;
}

bool ReadPlaceFile(const char* path, std::vector<std::uint8_t>& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyWrite))
    {
        return false;
    }
    try
    {
        const ULONGLONG length = file.GetLength();
        if (length > kMaxPlaceFileBytes)
        {
            return false;
        }
        bytes.assign(static_cast<std::size_t>(length), 0);
        return file.Read(bytes.data(), static_cast<UINT>(length)) == length;
    }
    catch (CException* error)
    {
        error->Delete();
        return false;
    }
}
