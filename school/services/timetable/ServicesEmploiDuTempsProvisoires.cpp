#include "school/services/timetable/ServicesEmploiDuTempsProvisoires.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_RelationAbsenceRessourceProf.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_EMPLOI_DU_TEMPS_ENREGISTRES_)

QV_DEFINIR_CLASSE(TServiceRelationAbsenceRessourceProfProvisoire, TIServiceRelationAbsenceRessourceProfProvisoire)

TRef<IResultat> TServiceRelationAbsenceRessourceProfProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                                TypeOptionOperationTableau AOption) {
  return SupprimerTableauEnregistre(TableDeBase<TXiRelationAbsenceRessourceProf>(BaseXi()), ATableauArticles, AOption);
}

QV_SERVICE_LOCAL(TServiceRelationAbsenceRessourceProfProvisoire)

}  // namespace qv
