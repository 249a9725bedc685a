// The library's small choosers: a model of the vehicle database (CHerstDlg), a trailer of the trailer database
// (CHaengerDB) and two vehicles to copy between (CKopierDlg). Each is modal and writes what was chosen only on OK.
#pragma once

#include "platform/basilo/fzg_datenbank.h"
#include "platform/mfc/dialog.h"

#include <vector>

class CKesData;

inline constexpr UINT IDD_HERSTELLER = 5301;
inline constexpr UINT IDD_HAENGER_DB = 5302;
inline constexpr UINT IDD_KOPIEREN = 5303;
inline constexpr UINT IDC_DB_AUSWAHL = 5310;   // the list of models
inline constexpr UINT IDC_KOPIE_QUELLE = 5311; // the two vehicles of the copy
inline constexpr UINT IDC_KOPIE_ZIEL = 5312;

// The vehicle database: the chosen model goes into the vehicle data given (CFzgDatenbank::Uebernehmen).
class CHerstDlg : public CDialog
{
public:
    CHerstDlg(CWnd* pParent, CKfzDaten& kfz, CKesData* pData);
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CKfzDaten& mKfz;
    CFzgDatenbank mDb;
};

// The trailer database: kind 0 drawbar trailers, 1 semi-trailers, 2 tandem trailers; the chosen one goes into record
// `record` (0 first, 1 second) of the vehicle data given.
class CHaengerDB : public CDialog
{
public:
    CHaengerDB(CWnd* pParent, CKfzDaten& kfz, int record, int kind);
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CKfzDaten& mKfz;
    int mRecord;
    int mKind;
    CFzgDatenbank mDb;
    std::vector<int> mIndizes; // the database entries of the kind, in list order
};

// Two vehicles (indices 0 to 15, -1 none chosen): the one to copy from and the one to copy to.
class CKopierDlg : public CDialog
{
public:
    CKopierDlg(CWnd* pParent, LONGLONG* pSource, LONGLONG* pTarget);
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    LONGLONG* mSource;
    LONGLONG* mTarget;
};
