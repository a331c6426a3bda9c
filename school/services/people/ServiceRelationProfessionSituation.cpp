/*
 * Links professions to situations: Creer checks both ends, then the table stores the pair and
 * gives its number, and the array deletion sends each number through Supprimer, so single and
 * grouped deletions follow one path.
 */
#include "school/services/people/ServiceRelationProfessionSituation.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/people/TableDor_Situation.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationProfessionSituation, TServicesBaseTransactionnel)


TServiceRelationProfessionSituation::TServiceRelationProfessionSituation(TListeProxiesServicesInvocables* AListeProxies,
                                                                         TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationProfessionSituation)) {}

void TServiceRelationProfessionSituation::Creer(Cardinal ANumeroSituation, Cardinal ANumeroProfession,
                                                Cardinal& ANumeroCree) {
  // Both checks come before the record is built, so a missing situation or profession leaves
  // nothing created.
  TXi_::VerifierArticle(TableDeBase<TXiSituation>(BaseXi()), ANumeroSituation, false);
  TXi_::VerifierArticle(TableDeBase<TXiProfession>(BaseXi()), ANumeroProfession, false);
  TypeRelationProfessionSituation R;
  // Sets the initial content first; the two numbers assigned next would otherwise risk being
  // overwritten.
  FTable->InitialiserContenu(R);
  R.NumeroSituation = ANumeroSituation;
  R.NumeroProfession = ANumeroProfession;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationProfessionSituation::Supprimer(Cardinal ANumeroRelationProfessionSituation) {
  SupprimerArticleVerifie(FTable, ANumeroRelationProfessionSituation);
}

TRef<IResultat> TServiceRelationProfessionSituation::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                      TypeOptionOperationTableau AOption) {
  // The array holds link numbers, not situations or professions, so FTable is the table they are
  // looked up in.
  return SupprimerTableauArticles(this, FTable, ATableauRelations, AOption, [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceRelationProfessionSituation)

}  // namespace qv
