// The built-in head teacher's opinions of the exam information, and their labels (translated at
// run time). OCACDE_NonRempli is the origin of an opinion the school made.
#pragma once

#include "core/base/Types.h"
#include "core/objets/InfoType.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationAvisChefDEtablissement, OCACDE_NonRempli, OCACDE_TresFavorable, OCACDE_Favorable,
               OCACDE_DoitFaireSesPreuves, OCACDE_CasSoumisAuJury, OCACDE_Defavorable)

// "Avis non rempli", "Très favorable"...; "" for a value outside the enumeration.
String LibelleOrigineCreationAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement AOrigine);
// The same in French, whatever the interface language: the built-in opinions' labels.
String LibelleFrancaisOrigineCreationAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement AOrigine);

}  // namespace qv
