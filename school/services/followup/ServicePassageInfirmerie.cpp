#include "school/services/followup/ServicePassageInfirmerie.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/tables/assessment/TableDor_PassageInfirmerie.h"
#include "school/tables/core/TableDor_ActeMedical.h"
#include "school/tables/core/TableDor_SymptomeMedical.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServicePassageInfirmerie, TServicesBaseTransactionnel)

QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServicePassageInfirmerie, GetServicePassageInfirmerie)

TServicePassageInfirmerie::TServicePassageInfirmerie(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServicePassageInfirmerie)) {}

void TServicePassageInfirmerie::CreerSurModele(const TypePassageInfirmerie& APassageInfirmerie, Cardinal& ANumeroCree) {
  TypePassageInfirmerie P = APassageInfirmerie;
  ANumeroCree = FTable->Creer(P);
}

namespace {

// The check a setter makes before reading the visit: none, or the article of a table, 0 allowed.
template <class T>
void ExisteOuZero(TBaseXi* ABase, Cardinal ANumero) {
  TXi_::VerifierArticle(TableDeBase<T>(ABase), ANumero, true);
}

}  // namespace

#define QV_SETTER_PASSAGE_(Nom, Type, Verification, Champ)                                               \
  void TServicePassageInfirmerie::Nom(Cardinal ANumeroPassageInfirmerie, Type AValeur) {                 \
    Verification;                                                                                       \
    ModifierArticleVerifie(FTable, ANumeroPassageInfirmerie, [&](TypePassageInfirmerie& P) { P.Champ = AValeur; }); \
  }
QV_SETTER_PASSAGE_(ModifierHeureDepart, TDateTime, (void)0, HeureDepart)
QV_SETTER_PASSAGE_(ModifierHeureRetour, TDateTime, (void)0, HeureRetour)
QV_SETTER_PASSAGE_(ModifierAccompagnateur, Cardinal, ExisteOuZero<TXiEleve>(BaseXi(), AValeur), NumeroAccompagnateur)
QV_SETTER_PASSAGE_(ModifierCommentaire, const String&, (void)0, Commentaire)
QV_SETTER_PASSAGE_(ModifierHorsCours, Boolean, (void)0, HorsCours)
QV_SETTER_PASSAGE_(ModifierSymptomeMedical, Cardinal, ExisteOuZero<TXiSymptomeMedical>(BaseXi(), AValeur),
                   NumeroSymptomeMedical)
QV_SETTER_PASSAGE_(ModifierActeMedical, Cardinal, ExisteOuZero<TXiActeMedical>(BaseXi(), AValeur), NumeroActeMedical)
QV_SETTER_PASSAGE_(ModifierTypeIntervention, TypeTypeInterventionInfirmerie, (void)0, TypeIntervention)
QV_SETTER_PASSAGE_(ModifierIssueIntervention, TypeIssueInterventionInfirmerie, (void)0, IssueIntervention)
#undef QV_SETTER_PASSAGE_

void TServicePassageInfirmerie::Supprimer(Cardinal ANumeroPassageInfirmerie) {
  SupprimerArticleVerifie(FTable, ANumeroPassageInfirmerie);
}

TRef<IResultat> TServicePassageInfirmerie::SupprimerTableau(const TCardinalDynArray& ATableauPassagesInfirmerie,
                                                            TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauPassagesInfirmerie, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServicePassageInfirmerie)

}  // namespace qv
