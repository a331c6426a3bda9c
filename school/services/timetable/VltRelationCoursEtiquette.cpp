/*
 * Each function hands a guarded-call helper the getter of the course-label service and a lambda
 * holding the one call to make on it. The helper turns the outcome into the returned bool, so
 * callers handle no exception.
 */
#include "school/services/timetable/VltRelationCoursEtiquette.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"

namespace qv {

bool CreerRelationCoursEtiquette(Cardinal ANumeroCours, Cardinal ANumeroEtiquette, Cardinal ASemaine) {
  return AppelGardeCreation<TXiRelationCoursEtiquette>(
      &GetServiceRelationCoursEtiquette, [&](IServiceRelationCoursEtiquette& S, Cardinal& N) {
        // N takes the number of the new row out of the lambda, back to the helper that selects the
        // row.
        S.Creer(ANumeroCours, ANumeroEtiquette, ASemaine, N);
      });
}

bool SupprimerRelationCoursEtiquette(Cardinal ANumeroRelation) {
  return AppelGarde(&GetServiceRelationCoursEtiquette,
                    [&](IServiceRelationCoursEtiquette& S) { S.Supprimer(ANumeroRelation); });
}

bool SupprimerTableauRelationsCoursEtiquette(const TCardinalDynArray& ARelations) {
  return AppelGardeTableau(&GetServiceRelationCoursEtiquette, ARelations,
                           [](IServiceRelationCoursEtiquette& S, const TCardinalDynArray& A,
                              TypeOptionOperationTableau O) { return S.SupprimerTableau(A, O); });
}

}  // namespace qv
