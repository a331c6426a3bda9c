// The kinds of the fields of the establishments held in a base (the school's main establishment
// and its secondary ones), whose record TableDor_EtablissementBase.schema declares.
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

// The main establishment of the base (one at most) or a secondary one.
QV_ENUMERATION(TypeRangEtablissement, Et_Principal, Et_Secondaire)
// How the base was built: new, from the timetabling product, from the national staff export,
// otherwise.
QV_ENUMERATION(TypeOrigineConstruction, OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE)

}  // namespace qv
