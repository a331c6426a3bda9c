// Who made a calendar period or an alternation link: the user, or the product (the built-in
// full-year period and empty link, the explicit term, semester and week periods and their links).
#pragma once

#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationPeriodeCalendrier, OCPC_Utilisateur, OCPC_Pre_AnneeComplete, OCPC_Expl_Trimestriel,
               OCPC_Expl_Semestriel, OCPC_Expl_Hebdo)

QV_ENUMERATION(TypeOrigineCreationRAPCC, OCRAPCC_Utilisateur, OCRAPCC_Vide, OCRAPCC_Pre_AltVidePeAnnuelle,
               OCRAPCC_Pre_AltVidePeriode, OCRAPCC_Expl_AltAnnuellesPeAnnuelle, OCRAPCC_Expl_Trimestrielles,
               OCRAPCC_Expl_Semestrielles, OCRAPCC_Expl_Hebdo)

}  // namespace qv
