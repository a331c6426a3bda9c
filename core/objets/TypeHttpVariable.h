// The type of a typed value of the web front end: a category node, or the kind of its value.
// The web entries' XML carries it in decimal; the web-space settings tree stores it in one byte.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeHttpVariable, TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString, TypeHttpColor,
               TypeHttpAlignment, TypeHttpFontStyles, TypeHttpDateTime, TypeHttpDomaine, TypeHttpTraduction,
               TypeHttpNote, TypeHttpChampsDeBits, TypeHttpLongNote, TypeHttpDouble, TypeHttpArrondi,
               TypeHttpEnsemble, TypeHttpIP, TypeHttpUrl, TypeHttpSetOf, TypeHttpDoubleNote, TypeHttpInteger,
               TypeHttpHtml)

}  // namespace qv
