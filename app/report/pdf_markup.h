// The shared markup of the report's tables: cell borders, table starts and the paragraph styles of the cells.
#pragma once

#include <string>

namespace Markup
{
inline constexpr const char* kLeft5 = "padding-left: 5pt;text-indent: 0pt;text-align: left;";
inline constexpr const char* kBorders =
    "border-top-style:solid;border-top-width:1pt;border-left-style:solid;border-left-width:1pt;"
    "border-bottom-style:solid;border-bottom-width:1pt;border-right-style:solid;border-right-width:1pt";
// Empty content of a cell.
inline constexpr const char* kEmpty = "<p style=\"text-indent: 0pt;text-align: left;\"><br/></p>";

// A paragraph style of the cells: its class (none when empty) and its style.
struct Style
{
    const char* cls;
    const char* style;
};
inline constexpr Style kP12{"s2", "padding-left: 5pt;text-indent: 0pt;line-height: 12pt;text-align: left;"};
inline constexpr Style kP13{"s2", "padding-left: 5pt;text-indent: 0pt;line-height: 13pt;text-align: left;"};
inline constexpr Style kP13w{"s2", "padding-left: 10pt;text-indent: 0pt;line-height: 13pt;text-align: left;"};
inline constexpr Style kN12{"", "padding-left: 5pt;text-indent: 0pt;line-height: 12pt;text-align: left;"};
inline constexpr Style kC4{"s2", "padding-left: 4pt;padding-right: 4pt;text-indent: 0pt;line-height: 12pt;text-align: "
                                 "center;"};
inline constexpr Style kC45{"s2", "padding-left: 4pt;padding-right: 5pt;text-indent: 0pt;line-height: 12pt;text-align: "
                                  "center;"};
inline constexpr Style kR10{"s2", "padding-right: 10pt;text-indent: 0pt;line-height: 12pt;text-align: right;"};
inline constexpr Style kR11{"s2", "padding-right: 11pt;text-indent: 0pt;line-height: 12pt;text-align: right;"};
inline constexpr Style kW113{"s2", "padding-left: 113pt;padding-right: 113pt;text-indent: 0pt;line-height: 12pt;"
                                   "text-align: center;"};
inline constexpr Style kW112{"s2", "padding-left: 113pt;padding-right: 112pt;text-indent: 0pt;line-height: 12pt;"
                                   "text-align: center;"};
inline constexpr Style kD2{"", "padding-left: 2pt;text-indent: 0pt;line-height: 12pt;text-align: center;"};
inline constexpr Style kD2s{"s2", "padding-left: 2pt;text-indent: 0pt;line-height: 12pt;text-align: center;"};
inline constexpr Style kD4{"", "padding-left: 4pt;text-indent: 0pt;line-height: 12pt;text-align: center;"};
inline constexpr Style kD22{"", "padding-left:2pt;padding-right: 2pt;text-indent: 0pt;line-height:12pt;text-align: "
                                "center;"};
inline constexpr Style kH3{"s3", "padding-top: 1pt;padding-left: 5pt;text-indent: 0pt;text-align: left;"};

inline std::string OpenParagraph(const Style& style)
{
    std::string p = "<p";
    if (*style.cls != '\0')
    {
        p += " class=\"" + std::string(style.cls) + "\"";
    }
    return p + " style=\"" + style.style + "\">";
}

inline std::string Paragraph(const Style& style, const std::string& text)
{
    return OpenParagraph(style) + text + "</p>";
}

inline std::string TableStart(const char* margin = "6.07398pt")
{
    return std::string("<table style=\"border-collapse:collapse;margin-left:") + margin +
           "\" cellspacing=\"0\"><tbody>";
}
} // namespace Markup
