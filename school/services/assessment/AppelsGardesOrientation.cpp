/*
 * Wraps the writes on orientation entries, and the deletion of teachers' bases by array, in the
 * guarded calls, so that a caller gets a bool and handles no exception.
 */
#include "school/services/assessment/AppelsGardesOrientation.h"

#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"

namespace qv {

bool CreerOrientationEleve(Cardinal ANumeroEleve, TypeGenreOrientation AGenreOrientation, Cardinal AOrdre,
                           TypeOrigineSaisieOrientation AOrigineSaisie) {
  // Unlike AppelGarde, this form is given the table type and hands the lambda N, which Creer fills
  // with the new entry's number.
  return AppelGardeCreation<TXiOrientationEleve>(&GetServiceOrientationEleve, [&](IServiceOrientationEleve& S, Cardinal& N) {
    S.Creer(ANumeroEleve, AGenreOrientation, AOrdre, AOrigineSaisie, N);
  });
}

bool ModifierOrientationEleve(Cardinal ANumeroOrientationEleve, const TypeOrientationEleve& AOrientationEleve) {
  return AppelGarde(&GetServiceOrientationEleve,
                    [&](IServiceOrientationEleve& S) { S.Modifier(ANumeroOrientationEleve, AOrientationEleve); });
}

bool SupprimerOrientationEleve(Cardinal ANumeroOrientationEleve) {
  return AppelGarde(&GetServiceOrientationEleve, [&](IServiceOrientationEleve& S) { S.Supprimer(ANumeroOrientationEleve); });
}

bool SupprimerBasesProfesseursTableau(const TCardinalDynArray& ATableauBasesProfesseurs) {
  return AppelGardeTableau(&GetServiceBasesProfesseurs, ATableauBasesProfesseurs,
                           [](IServiceBasesProfesseurs& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             // Array and option are those AppelGardeTableau passes in, not
                             // captured ones; the service's own result goes back to it.
                             return S.SupprimerTableauInfosBaseProf(A, O);
                           });
}

}  // namespace qv
