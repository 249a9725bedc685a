// The mirror settings of the sight-line display: whether the inner, the left outer and the right outer mirror field of
// the sight-ray vehicle are shown. Each runs modally on the document data and changes its flag only on OK.
#pragma once

class CKesData;
class CWnd;

inline constexpr unsigned IDD_SPIEGEL_EINST = 5304;
inline constexpr unsigned IDC_SPIEGEL_ZEIGEN = 5313;

int InnenSpiegelDialog(CWnd* pParent, CKesData& data);
int AussenSpiegelLinksDialog(CWnd* pParent, CKesData& data);
int AussenSpiegelRechtsDialog(CWnd* pParent, CKesData& data);
