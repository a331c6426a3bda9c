/*
 * Finds the record of a student's ECTS credits by an index search on the student together with the
 * link between grading period and service.
 */
#include "school/tables/assessment/TableDor_ECTSEleve.h"

#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

Cardinal TXiECTSEleve::GetNumeroECTSEleve(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService) const {
  TypeECTSEleve LCle{};
  LCle.NumeroEleve = ANumeroEleve;
  LCle.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
  return NumeroDeCle(FIndexEleve, LCle);
}

}  // namespace qv
