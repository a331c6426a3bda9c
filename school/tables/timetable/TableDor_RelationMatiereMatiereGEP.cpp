/*
 * Goes from a subject to its imported subjects, then picks the one of a given establishment.
 */
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"

#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"

namespace qv {

TCardinalDynArray TXiRelationMatiereMatiereGEP::MatieresGEPDeMatiere(Cardinal ANumeroMatiere) const {
  TCardinalDynArray LResultat;
  for (Cardinal N : RelationsDeMatiere(ANumeroMatiere)) LResultat.push_back(Lire(N).NumeroMatiereGEP);
  return LResultat;
}

Cardinal TXiRelationMatiereMatiereGEP::ChercherMatiereGEPDeLEtablissement(Cardinal ANumeroMatiere,
                                                                        Cardinal ANumeroEtablissement) const {
  TypeMatiereGEP L;
  for (Cardinal LMatiereGEP : MatieresGEPDeMatiere(ANumeroMatiere))
    if (LMatiereGEP != 0 && FMatieresGEP->LireArticle(LMatiereGEP, L) && L.NumeroEtablissementBase == ANumeroEtablissement)
      return LMatiereGEP;
  return 0;
}

}  // namespace qv
