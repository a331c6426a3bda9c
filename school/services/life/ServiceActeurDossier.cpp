/*
 * Writes dossier actors through the shared table helpers, on top of the scholastic table service.
 * Creating and modifying touch the actor's own record alone, while deleting also reaches the
 * dossiers that name the actor. The array deletion calls the single one for each number, so both
 * follow the same path.
 */
#include "school/services/life/ServiceActeurDossier.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceActeurDossier, TServicesBaseTransactionnel)

TServiceActeurDossier::TServiceActeurDossier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceActeurDossier)) {}

void TServiceActeurDossier::Creer(const TypeActeurDossier& AActeurDossier, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AActeurDossier);
}

void TServiceActeurDossier::Modifier(Cardinal ANumeroActeurDossier, const TypeActeurDossier& AActeurDossier) {
  ModifierSurModeleGardantIdent(FTable, ANumeroActeurDossier, AActeurDossier);
}

void TServiceActeurDossier::Supprimer(Cardinal ANumeroActeurDossier) {
  const Cardinal A = ANumeroActeurDossier;
  SupprimerArticleAvecCascade(this, FTable, A, false, [&] {
    // The dossiers' table finds who names the actor, but the change goes through the dossiers'
    // service, so its own check on whether a dossier may be changed applies.
    const TRef<IServiceDossier> Dossiers = ServiceRecense<IServiceDossier>(ListeProxies());
    const TXiDossier* Table = TableDeBase<TXiDossier>(BaseXi());
    // Victim and witness are separate fields and one dossier may hold the same actor in both, so
    // both lists are walked; 0 stands for no actor.
    for (const Cardinal D : Table->GetListeDossiersDeVictime(A)) Dossiers->ModifierVictime(D, 0);
    for (const Cardinal D : Table->GetListeDossiersDeTemoin(A)) Dossiers->ModifierTemoin(D, 0);
  });
}

TRef<IResultat> TServiceActeurDossier::SupprimerTableau(const TCardinalDynArray& ATableauActeursDossier,
                                                        TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauActeursDossier, AOption, [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceActeurDossier)

}  // namespace qv
