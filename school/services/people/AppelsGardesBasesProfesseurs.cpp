#include "school/services/people/AppelsGardesBasesProfesseurs.h"

#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "services/ServiceDeListe.h"

namespace qv {

bool SupprimerBasesProfesseursTableau(const TCardinalDynArray& ATableauArticles) {
  return AppelGardeTableau(&ServiceRecense<IServiceBasesProfesseurs>, ATableauArticles,
                           [](IServiceBasesProfesseurs& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                             return S.SupprimerTableauInfosBaseProf(A, O);
                           });
}

}  // namespace qv
