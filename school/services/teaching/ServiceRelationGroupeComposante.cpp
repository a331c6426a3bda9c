/*
 * Writes the links between groups and their components, and keeps each group's contract in step
 * when a link appears or goes. Creer and Supprimer pair the table write with a call to the groups'
 * service inside one transaction, so a failure in either undoes both. ModifierNumeroComposante
 * checks the new component itself and then rewrites the link alone.
 */
#include "school/services/teaching/ServiceRelationGroupeComposante.h"

#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationGroupeComposante, TServicesBaseTransactionnel)

TServiceRelationGroupeComposante::TServiceRelationGroupeComposante(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationGroupeComposante)) {}

void TServiceRelationGroupeComposante::Creer(Cardinal ANumeroGroupe, Cardinal ANumeroComposante,
                                             TypeGenreRessource AGenreComposante, Cardinal& ANumeroCree) {
  // ANumeroCree is set before the contract is updated, so it names a real link only when the call
  // returns normally: if the update throws, the link is undone with the transaction. The update
  // comes second so that it finds the new component in place.
  DansTransaction(this, [&] {
    TypeRelationGroupeComposante R;
    FTable->InitialiserContenu(R);
    R.NumeroGroupe = ANumeroGroupe;
    R.NumeroComposante = ANumeroComposante;
    R.GenreComposante = AGenreComposante;
    ANumeroCree = FTable->Creer(R);
    GetServiceGroupe(ListeProxies())->MettreAJourContratSiNecessaire(ANumeroGroupe);
  });
}

void TServiceRelationGroupeComposante::ModifierNumeroComposante(Cardinal ANumeroRelationGroupeComposante,
                                                                Cardinal ANumeroComposante,
                                                                TypeGenreRessource AGenreComposante) {
  // Component 0 skips the check, and the kind is then stored as given.
  if (ANumeroComposante != 0) {
    auto* Base = dynamic_cast<TBaseXiVlt*>(BaseXi());
    TXiClientServeur_* Table = Base ? Base->TableDeGenreRessource(AGenreComposante) : nullptr;
    // A kind with no table has nothing to look the number up in, so the error names the link
    // table; a number missing from a known table is reported against that table instead.
    if (!Table) throw EExceptionArticleInexistant(FTable, ANumeroComposante);
    if (!Table->ArticleExiste(ANumeroComposante)) throw EExceptionArticleInexistant(Table, ANumeroComposante);
  }
  // Number and kind are written together because the number means nothing without the table its
  // kind selects.
  ModifierArticleVerifie(FTable, ANumeroRelationGroupeComposante, [&](TypeRelationGroupeComposante& R) {
    R.NumeroComposante = ANumeroComposante;
    R.GenreComposante = AGenreComposante;
  });
}

void TServiceRelationGroupeComposante::Supprimer(Cardinal ANumeroRelationGroupeComposante) {
  VerifierReference<TXiRelationGroupeComposante>(BaseXi(), ANumeroRelationGroupeComposante, false);
  // The group is read before the deletion, since the row that names it is gone when the contract
  // is updated.
  const Cardinal Groupe = FTable->Lire(ANumeroRelationGroupeComposante).NumeroGroupe;
  DansTransaction(this, [&] {
    FTable->Supprimer(ANumeroRelationGroupeComposante);
    GetServiceGroupe(ListeProxies())->MettreAJourContratSiNecessaire(Groupe);
  });
}

TRef<IResultat> TServiceRelationGroupeComposante::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsGroupeComposante, TypeOptionOperationTableau AOption) {
  // Going through Supprimer updates the group's contract after each link, so a group losing three
  // links is updated three times.
  return SupprimerTableauArticles(this, FTable, ATableauRelationsGroupeComposante, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceRelationGroupeComposante)

}  // namespace qv
