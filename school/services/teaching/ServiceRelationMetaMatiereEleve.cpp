/*
 * Maintains the links that tie a student and a meta-subject to a subject, one record per link. The
 * number checks sit in the single-record methods, ahead of the write, and the array methods call
 * those same methods once per element. As a result a wrong number passed to an array call is met
 * again for each element instead of stopping the call at its start.
 */
#include "school/services/teaching/ServiceRelationMetaMatiereEleve.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationMetaMatiereEleve, TServicesBaseTransactionnel)

TServiceRelationMetaMatiereEleve::TServiceRelationMetaMatiereEleve(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationMetaMatiereEleve)) {}

void TServiceRelationMetaMatiereEleve::Creer(Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve, Cardinal ANumeroMatiere,
                                             Cardinal& ANumeroCree) {
  TXi_::VerifierArticle(TableDeBase<TXiMetaMatiere>(BaseXi()), ANumeroMetaMatiere, false);
  TXi_::VerifierArticle(TableDeBase<TXiEleve>(BaseXi()), ANumeroEleve, false);
  // The flag true lets 0 through, unlike the two checks above: a link can be held with no subject
  // and receive one later through ModifierMatiere.
  TXi_::VerifierArticle(TableDeBase<TXiMatiere>(BaseXi()), ANumeroMatiere, true);
  TypeRelationMetaMatiereEleve R;
  // Precedes the three assignments so that the remaining fields hold their initial content.
  FTable->InitialiserContenu(R);
  R.NumeroMetaMatiere = ANumeroMetaMatiere;
  R.NumeroEleve = ANumeroEleve;
  R.NumeroMatiere = ANumeroMatiere;
  ANumeroCree = FTable->Creer(R);
}

TRef<IResultat> TServiceRelationMetaMatiereEleve::CreerTableauPourTableauEleve(const TCardinalDynArray& ATableauEleves,
                                                                               Cardinal ANumeroMetaMatiere,
                                                                               Cardinal ANumeroMatiere,
                                                                               TypeOptionOperationTableau AOption) {
  // The array holds student numbers, hence the student table here and not FTable, whose numbers
  // are those of links.
  return OperationTableau(this, TableDeBase<TXiEleve>(BaseXi()), TGenreOperationTableau::Creation, ATableauEleves, AOption,
                          [&](Cardinal NumeroEleve) {
                            // The created link's number is dropped after each student; a caller
                            // who needs it has to use Creer or look the link up.
                            Cardinal N = 0;
                            Creer(ANumeroMetaMatiere, NumeroEleve, ANumeroMatiere, N);
                          });
}

void TServiceRelationMetaMatiereEleve::ModifierMetaMatiere(Cardinal ANumeroRelationMetaMatiereEleve,
                                                           Cardinal ANumeroMetaMatiere) {
  // The new meta-subject is checked before the link is touched, so a refusal leaves the old value
  // in place.
  TXi_::VerifierArticle(TableDeBase<TXiMetaMatiere>(BaseXi()), ANumeroMetaMatiere, false);
  ModifierArticleVerifie(FTable, ANumeroRelationMetaMatiereEleve,
                         [&](TypeRelationMetaMatiereEleve& R) { R.NumeroMetaMatiere = ANumeroMetaMatiere; });
}

TRef<IResultat> TServiceRelationMetaMatiereEleve::ModifierMetaMatiereTableau(
    const TCardinalDynArray& ATableauRelationMetaMatiereEleve, Cardinal ANumeroMetaMatiere,
    TypeOptionOperationTableau AOption) {
  // Without the closing false that the subject links' service passes, successes are counted per
  // element here.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelationMetaMatiereEleve, AOption,
                          [&](Cardinal N) { ModifierMetaMatiere(N, ANumeroMetaMatiere); });
}

void TServiceRelationMetaMatiereEleve::ModifierMatiere(Cardinal ANumeroRelationMetaMatiereEleve, Cardinal ANumeroMatiere) {
  TXi_::VerifierArticle(TableDeBase<TXiMatiere>(BaseXi()), ANumeroMatiere, true);
  ModifierArticleVerifie(FTable, ANumeroRelationMetaMatiereEleve,
                         [&](TypeRelationMetaMatiereEleve& R) { R.NumeroMatiere = ANumeroMatiere; });
}

void TServiceRelationMetaMatiereEleve::Supprimer(Cardinal ANumeroRelationMetaMatiereEleve) {
  SupprimerArticleVerifie(FTable, ANumeroRelationMetaMatiereEleve);
}

TRef<IResultat> TServiceRelationMetaMatiereEleve::SupprimerTableau(const TCardinalDynArray& ATableauRelationMetaMatiereEleve,
                                                                   TypeOptionOperationTableau AOption) {
  // Each deletion goes through Supprimer, so an array element gets the same check as a single
  // call.
  return SupprimerTableauArticles(this, FTable, ATableauRelationMetaMatiereEleve, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceRelationMetaMatiereEleve)

}  // namespace qv
