#include "school/services/people/ServiceDossierMedical.h"

#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/ServiceRelationDossierInfoMedical.interface.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

// In one transaction of its own: the file's information links deleted through their service
// (the first failure ends it), every student of the file left without one through the students'
// service, then the file. Any failure leaves the base as it was.
void TServiceDossierMedical::Supprimer(Cardinal ANumeroDossierMedical) {
  VerifierArticleSupprimable(FTable, ANumeroDossierMedical);
  DansTransaction(this, [&] {
    const auto* Liens = TableDeBase<TXiRelationDossierInfoMedical>(BaseXi());
    ServiceRecense<IServiceRelationDossierInfoMedical>(ListeProxies())
        ->SupprimerTableau(Liens->GetRelationsDuDossier(ANumeroDossierMedical), OOT_AnnulerSiErreur);
    const TRef<IServiceEleve> Eleves = ServiceRecense<IServiceEleve>(ListeProxies());
    for (const Cardinal E : TableDeBase<TXiEleve>(BaseXi())->NumerosElevesDeDossierMedical(ANumeroDossierMedical))
      Eleves->ModifierDossierMedical(E, 0);
    FTable->Supprimer(ANumeroDossierMedical);
  });
}

QV_SERVICE_LOCAL(TServiceDossierMedical)

}  // namespace qv
