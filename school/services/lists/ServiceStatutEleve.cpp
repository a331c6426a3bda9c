/*
 * Creates and deletes student statuses over FTable, the status table of the list service it
 * derives from. Deletion goes through SupprimerArticleAvecCascade, whose callback first sets the
 * status to 0 wherever it is carried: on students through their own service, on the GEP copies
 * directly. The article numbers to change come from the tables and the changes are made elsewhere,
 * so a new kind of record carrying a status needs its own step there.
 */
#include "school/services/lists/ServiceStatutEleve.h"

#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceStatutEleve, TServicesBaseTransactionnel)


TServiceStatutEleve::TServiceStatutEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceListeSconet(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceStatutEleve)) {}

void TServiceStatutEleve::Creer(const String& ALibelleLong, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeStatutEleve& S) { S.LibelleLong = ALibelleLong; });
}

void TServiceStatutEleve::Supprimer(Cardinal ANumeroStatutEleve) {
  const Cardinal N = ANumeroStatutEleve;
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    const TXiEleve* Eleves = TableDeBase<TXiEleve>(BaseXi());
    const TRef<IServiceEleve> Service = ServiceRecense<IServiceEleve>(ListeProxies());
    // Current and previous schooling are two separate references with separate lookups: a student
    // can carry the status in one, both or neither, so neither call covers the other.
    Service->ModifierStatutEleveScolariteActiveTableau(Eleves->NumerosElevesDeStatutEleve(N), 0, OOT_AnnulerSiErreur);
    Service->ModifierStatutEleveScolaritePrecedenteTableau(Eleves->NumerosElevesDeStatutElevePrecedent(N), 0,
                                                           OOT_AnnulerSiErreur);
    ModifierCopiesEleveGEP(this, TableDeBase<TXiEleveGEP>(BaseXi())->NumerosElevesGEPDeStatutEleve(N),
                           [](TypeEleveGEP& E) { E.InfoAnneeEnCours.NumeroStatutEleve = 0; });
  });
}

QV_SERVICE_LOCAL(TServiceStatutEleve)

}  // namespace qv
