// The registry of field text forms: per type, the declaration class of its text form. Text
// forms have no default: only the types that declare one (DefaultStringRepr) have one.
#pragma once

#include "core/objets/AttributsRTTI.h"
#include "tables/InfosGlobales.h"

namespace qv {

TClassStringReprDecl CalculerStringReprChamp(const TInfoType* AInfos, Integer ASize);

using TInfosGlobalesStringRepr = TSingletonInfosGlobales<TClassStringReprDecl, &CalculerStringReprChamp>;

}  // namespace qv
