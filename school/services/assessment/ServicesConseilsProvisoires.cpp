#include "school/services/assessment/ServicesConseilsProvisoires.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_ConseilDeClasse.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceConseilDeClasseProvisoire, TIServiceConseilDeClasseProvisoire)

TRef<IResultat> TServiceConseilDeClasseProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiConseilDeClasse>(BaseXi()), ATableauArticles, AOption);
}

QV_SERVICE_LOCAL(TServiceConseilDeClasseProvisoire)

}  // namespace qv
