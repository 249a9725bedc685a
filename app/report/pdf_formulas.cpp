// The formula snippets of the report: fixed formula texts between '$' signs, each in an inline paragraph, typeset by
// the page's formula script. Two formulas two blanks apart stand side by side in place of a multiplication sign;
// "_" between two formulas stands where the ± of a quadratic solution belongs. The acceleration a is the change of
// speed per second as time runs (negative when braking); in a phase whose acceleration changes linearly from a_1 to
// a_2 over the duration t, tau is the time into the phase.
#include "app/report/pdf_generator.h"
#include "app/report/report_strings.h"

namespace
{
// clang-format off
#define KES_FORMULAS(X)                                                                                                \
    X(VAFromSTA, "$vA = s/t - a/2$ $t$", false)                                                                        \
    X(VEFromVAAT, "$vE = v_A + a$ $t$", false)                                                                         \
    X(SFromVATA, "$s = v_A  t + {a} / {2} &nbsp; t&sup2;$", false)                                                     \
    X(TFromSVEVA, "$t = { 2 s } / {v_E + v_A}$", false)                                                                \
    X(TFromVEVAA, "$t = { v_E - v_A } / a$", false)                                                                    \
    X(TFromVESA, "$t = {v_E}/a$&nbsp;&nbsp;_&nbsp;$&radic;{{v_E&sup2;}/{a&sup2;}-{2 s}/a}$", true)                    \
    X(AFromSVAT, "$a = (s - v_A$ $t)  2/{t&sup2;}$", false)                                                            \
    X(AFromVEVAT, "$a = {v_E - v_A}/t$", false)                                                                        \
    X(AFromSVET, "$a = -{2} / {t&sup2; }$&nbsp; $(s - v_E$  $t)$", false)                                              \
    X(VAFromVEAT, "$v_A = v_E - a$  $t$", false)                                                                       \
    X(TFromVASA, "$t = -v_A / a$ &nbsp; _ $&radic; { {v_A&sup2; } / {a&sup2; } + {2 s} / a}$", false)                  \
    X(SRamp, "$s = v_A$  $t + {a_1} / 2$  $t&sup2; + 1 / 6$  $(a_2 - a_1)$ $ { t&sup2; }$", false)                                            \
    X(VARamp, "$v_A = v_E$ &nbsp; -$1 / 2 (a_1 + a_2)$ $t$", false)                                                    \
    X(VERamp, "$v_E = v_A$ &nbsp; + $1 / 2$ $(a_1 + a_2)$ $t$", false)                                                 \
    X(ARamp, "$a = a_1 + {a_2 - a_1} / {t}$  $&tau;$", true)                                                                    \
    X(SConstant, "$s = v$ $t$", true)                                                                                  \
    X(TConstant, "$t = {s} / {v}$", true)                                                                              \
    X(VConstant, "$v = {s} / {t}$", true)                                                                              \
    X(Momentum, "$m_1 $  $ v_1 + m_2 $  $ v_2 = m_1 $  $ v_1' + m_2 $  $ v_2'$", false)                                \
    X(AngularMomentum, "$J_1 $  $ \xCF\x89_1 + J_2 $  $ \xCF\x89_2 = J_1 $  $ \xCF\x89_1' + J_2 $  $ \xCF\x89_2'$",    \
      false)                                                                                                           \
    X(EnergyBalance, "$E_T_1 + E_T_2 + E_R_1 + E_R_2 = E_T_1' + E_T_2' + E_R_1' + E_R_2' + E_D_1 + E_D_2$", false)     \
    X(DeformationEnergy, "$E_D = 1/2 $  $ m $  $ EES&sup2;$", false)
// clang-format on
} // namespace

void CPDFGenerator::FormulaStart(bool blankBeforeBracket)
{
    mOut << (blankBeforeBracket ? "<p style=\"display:inline\" >" : "<p style=\"display:inline\">");
}

#define KES_FORMULA_OPERATION(name, text, closed)                                                                      \
    void CPDFGenerator::WriteFormula##name()                                                                           \
    {                                                                                                                  \
        FormulaStart();                                                                                                \
        mOut << text << ((closed) ? "</p>" : "");                                                                      \
    }
KES_FORMULAS(KES_FORMULA_OPERATION)
#undef KES_FORMULA_OPERATION

void CPDFGenerator::WriteBasicFormulas()
{
    // The last formula's square ends its character reference with the ';' that HTML asks for: a parser reads the
    // reference without it too, but as an error.
    mOut << "<br><center>"
         << "$s = v $ $t$ "
         << "&emsp;||&emsp;"
         << " $v_E = v_A + a $ $t$ "
         << "&emsp;||&emsp;"
         << " $s = v_A$ $t + {a} / {2} $ $t&sup2;$"
         << "</center><br>";
}

void CPDFGenerator::WriteApproximation()
{
    FormulaStart(false);
    mOut << LoadResourceText(IDS_REP_NAEHERUNG) << "</p>"
         << "<span style=\"white-space: nowrap; font-size:larger\">s = &radic;"
         << "<span style=\"text-decoration:overline;\">$2&nbsp;a&nbsp;s$</span></span><br><br>";
}

void CPDFGenerator::WriteFormulaTable()
{
    const char* formulas[][2] = {{"$s = v$ $t$", "$v = {s} / {t}$"},
                                 {"$v_E = v_A + a$ $t$", "$s = v_A$ $t + {a} / {2}$ $t&sup2;$"},
                                 {"$t = { v_E - v_A } / a$", "$a = {v_E - v_A}/t$"}};
    mOut << "<table style=\"border-collapse:collapse;margin-left:6.07398pt\" cellspacing=\"0\"><tbody>";
    for (const auto& row : formulas)
    {
        mOut << "<tr style=\"height:14pt\">";
        for (const char* formula : row)
        {
            mOut << "<td style=\"width:229pt\"><p style=\"text-align: center;\">" << formula << "</p></td>";
        }
        mOut << "</tr>";
    }
    mOut << "</tbody></table>";
}
