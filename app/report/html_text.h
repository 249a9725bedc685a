// Texts of the case inside the report's HTML. A name, plate or model typed into a case must stay text: it cannot
// open an element, an attribute or a script, and a '$' in it cannot start a formula of the page's typesetting
// script.
#pragma once

#include <string>
#include <string_view>

// The text with &, <, >, " and ' replaced by character references. A text holding '$' is also wrapped in a span
// that the formula script skips (and its '$' written as a reference).
std::string EscapeHtml(std::string_view text);
