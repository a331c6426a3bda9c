/*
 * Lists an author's evaluations from past years with ListeRelationsDIndividu, the same helper that
 * serves the current evaluations.
 */
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"

#include "school/tables/assessment/RelationsDIndividu.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"

namespace qv {

TCardinalDynArray TXiEvaluationHistorique::GetListeEvaluationsDIndividu(Cardinal AIndividu,
                                                                        TypeGenreIndividu AGenre) const {
  // The genre must go with the number, which alone does not tell a teacher from a staff member.
  return ListeRelationsDIndividu(*this, FIndexIndividuLibelle, AIndividu, AGenre);
}

}  // namespace qv
