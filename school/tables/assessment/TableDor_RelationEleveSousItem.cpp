/*
 * Finds the sub-item levels given by one person by handing this table and its person index to a
 * shared helper.
 */
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"

#include "school/tables/assessment/RelationsDIndividu.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"

namespace qv {

// A person is identified by number and kind together, so both must be passed on: the number alone
// does not say which kind of person is meant.
TCardinalDynArray TXiRelationEleveSousItem::GetListeRelationsDIndividu(Cardinal ANumeroIndividu,
                                                                         TypeGenreIndividu AGenreIndividu) const {
  return ListeRelationsDIndividu(*this, FIndexIndividu, ANumeroIndividu, AGenreIndividu);
}

}  // namespace qv
