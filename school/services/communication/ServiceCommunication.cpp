// The families' communications: the whole change keeping the ident, the deletion after the
// dossier elements citing the communication.
#include "school/services/communication/ServiceCommunication.h"

#include "school/services/core/ElementsDossierSupprimes.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/communication/TableDor_Communication.h"

namespace qv {

void TServiceCommunication::Modifier(Cardinal ANumeroCommunication, const TypeCommunication& ACommunication) {
  ModifierSurModeleGardantIdent(FTable, ANumeroCommunication, ACommunication);
}

void TServiceCommunication::Supprimer(Cardinal ANumeroCommunication) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroCommunication, false, [&] {
    SupprimerElementsDossierCitant(ListeProxies(), BaseXi(), ANumeroCommunication, GE_Communication);
  });
}

TRef<IResultat> TServiceCommunication::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServiceCommunication)

}  // namespace qv
