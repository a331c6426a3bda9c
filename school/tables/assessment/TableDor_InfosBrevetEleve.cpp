/*
 * Finds a student's exam information through the index on student and level. The level coded "P3"
 * is first looked up in the levels table.
 */
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"

#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

TCardinalDynArray TXiInfosBrevetEleve::GetListeInfosBrevetDEleve(Cardinal AEleve) const {
  return ListeNumerosDeChamp(FIndexElevePalier, &TypeInfosBrevetEleve::NumeroEleve, AEleve);
}

Cardinal TXiInfosBrevetEleve::GetNumeroInfosBrevetPalierP3(Cardinal AEleve) const {
  const Cardinal P3 = FPaliers->GetNumeroPalierP3();
  // Without such a level the search is skipped, as level 0 would be looked up like any other key.
  return P3 ? GetNumeroInfosBrevet(AEleve, P3) : 0;
}

}  // namespace qv
