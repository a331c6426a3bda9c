// What the report's writing and reading share on its document: children found by name and by
// attribute in C++ (no value is ever spliced into an XPath expression), texts made fit for XML,
// and the integers of the document read strictly.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/config/Xml.h"

namespace qv::rapport {

// The child elements of that name, in document order.
std::vector<TNoeudXml> Enfants(const TNoeudXml& AParent, StringView ANom);
// The first child element of that name; null when none.
TNoeudXml Enfant(const TNoeudXml& AParent, StringView ANom);
// The first child element of that name whose attribute has that value; null when none.
TNoeudXml EnfantAvecAttribut(const TNoeudXml& AParent, StringView ANom, StringView AAttribut, StringView AValeur);
// The first child element of that name whose child ANomEnfant has that text; null when none.
TNoeudXml EnfantAvecTexte(const TNoeudXml& AParent, StringView ANom, StringView ANomEnfant, StringView ATexte);
// The text of the first child of that name; empty when none.
String TexteEnfant(const TNoeudXml& AParent, StringView ANom);

// The text with every unit XML cannot hold (controls but tab and line ends, lone surrogates,
// U+FFFE and U+FFFF) replaced by U+FFFD.
String TexteXml(StringView ATexte);
// Blank: empty once its blanks and controls are removed.
bool EstBlanc(StringView ATexte);
// A decimal integer; EConvertError otherwise.
Integer EntierRapport(StringView ATexte);

}  // namespace qv::rapport
