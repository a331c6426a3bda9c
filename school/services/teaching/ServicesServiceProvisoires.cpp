#include "school/services/teaching/ServicesServiceProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TIServiceDevoirProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TIServiceRelationDevoirServiceProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TIServiceRelationPeriodeNotationServiceProvisoire, TServiceEnregistreur)

TIServiceDevoirProvisoire::TIServiceDevoirProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceDevoir>(cMasqueServiceServeurSeul);
}

void TIServiceDevoirProvisoire::ModifierService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  Enregistrer(u"ModifierService", {double(ANumeroDevoir), double(ANumeroService)});
  VerifierReference<TXiService>(BaseXi(), ANumeroService, false);
  ModifierArticleVerifie(TableDeBase<TXiDevoir>(BaseXi()), ANumeroDevoir,
                         [&](TypeDevoir& D) { D.NumeroService = ANumeroService; });
}

TRef<IResultat> TIServiceDevoirProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauDevoirs,
                                                           TypeOptionOperationTableau AOption) {
  std::vector<double> Arguments(ATableauDevoirs.begin(), ATableauDevoirs.end());
  Arguments.push_back(double(AOption));
  Enregistrer(u"SupprimerTableau", std::move(Arguments));
  TXiDevoir* Devoirs = TableDeBase<TXiDevoir>(BaseXi());
  TXiNoteDEleve* Notes = TableDeBase<TXiNoteDEleve>(BaseXi());
  return SupprimerTableauArticles(this, Devoirs, ATableauDevoirs, AOption, [&](Cardinal N) {
    TServicesBase::VerifierArticleSupprimable(Devoirs, N);
    for (const Cardinal Note : Notes->NumerosNotesDeDevoir(N)) Notes->Supprimer(Note);
    Devoirs->Supprimer(N);
  });
}

void TIServiceDevoirProvisoire::ModifierModificationClient(Cardinal ANumeroDevoir, Boolean AModificationClient) {
  Enregistrer(u"ModifierModificationClient", {double(ANumeroDevoir), double(AModificationClient)});
  ModifierArticleVerifie(TableDeBase<TXiDevoir>(BaseXi()), ANumeroDevoir,
                         [&](TypeDevoir& D) { D.ModificationClient = AModificationClient; });
}

TIServiceRelationDevoirServiceProvisoire::TIServiceRelationDevoirServiceProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationDevoirService>(cMasqueServiceServeurSeul);
}

void TIServiceRelationDevoirServiceProvisoire::AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService,
                                                                      Cardinal APrincipale, Cardinal ASecondaire,
                                                                      Cardinal& ANumeroCree) {
  Enregistrer(u"AffecterDevoirAuService",
              {double(ANumeroDevoir), double(ANumeroService), double(APrincipale), double(ASecondaire)});
  TXiRelationDevoirService* Table = TableDeBase<TXiRelationDevoirService>(BaseXi());
  TypeRelationDevoirService R;
  Table->InitialiserContenu(R);
  R.NumeroDevoir = ANumeroDevoir;
  R.NumeroService = ANumeroService;
  R.NumeroPeriodeNotationPrincipale = APrincipale;
  R.NumeroPeriodeNotationSecondaire = ASecondaire;
  ANumeroCree = Table->Creer(R);
}

void TIServiceRelationDevoirServiceProvisoire::ModifierService(Cardinal ANumeroRelation, Cardinal ANumeroService) {
  Enregistrer(u"ModifierService", {double(ANumeroRelation), double(ANumeroService)});
  ModifierArticleVerifie(TableDeBase<TXiRelationDevoirService>(BaseXi()), ANumeroRelation,
                         [&](TypeRelationDevoirService& R) { R.NumeroService = ANumeroService; });
}

void TIServiceRelationDevoirServiceProvisoire::ModifierPeriodePrincipale(Cardinal ANumeroRelation,
                                                                         Cardinal ANumeroPeriodeNotation) {
  Enregistrer(u"ModifierPeriodePrincipale", {double(ANumeroRelation), double(ANumeroPeriodeNotation)});
  ModifierArticleVerifie(TableDeBase<TXiRelationDevoirService>(BaseXi()), ANumeroRelation,
                         [&](TypeRelationDevoirService& R) { R.NumeroPeriodeNotationPrincipale = ANumeroPeriodeNotation; });
}

void TIServiceRelationDevoirServiceProvisoire::ModifierPeriodeSecondaire(Cardinal ANumeroRelation,
                                                                         Cardinal ANumeroPeriodeNotation) {
  Enregistrer(u"ModifierPeriodeSecondaire", {double(ANumeroRelation), double(ANumeroPeriodeNotation)});
  ModifierArticleVerifie(TableDeBase<TXiRelationDevoirService>(BaseXi()), ANumeroRelation,
                         [&](TypeRelationDevoirService& R) { R.NumeroPeriodeNotationSecondaire = ANumeroPeriodeNotation; });
}

void TIServiceRelationDevoirServiceProvisoire::Supprimer(Cardinal ANumeroRelation) {
  Enregistrer(u"Supprimer", {double(ANumeroRelation)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationDevoirService>(BaseXi()), ANumeroRelation);
}

TIServiceRelationPeriodeNotationServiceProvisoire::TIServiceRelationPeriodeNotationServiceProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationPeriodeNotationService>(cMasqueServiceServeurSeul);
}

void TIServiceRelationPeriodeNotationServiceProvisoire::Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService,
                                                              Cardinal& ANumeroCree) {
  Enregistrer(u"Creer", {double(ANumeroPeriodeNotation), double(ANumeroService)});
  TXiRelationPeriodeNotationService* Table = TableDeBase<TXiRelationPeriodeNotationService>(BaseXi());
  TypeRelationPeriodeNotationService R;
  Table->InitialiserContenu(R);
  R.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  R.NumeroService = ANumeroService;
  ANumeroCree = Table->Creer(R);
}

void TIServiceRelationPeriodeNotationServiceProvisoire::ModifierMoyenneParSousMatiere(Cardinal ANumeroRelation,
                                                                                      Boolean AValeur) {
  Enregistrer(u"ModifierMoyenneParSousMatiere", {double(ANumeroRelation), double(AValeur)});
  ModifierArticleVerifie(TableDeBase<TXiRelationPeriodeNotationService>(BaseXi()), ANumeroRelation,
                         [&](TypeRelationPeriodeNotationService& R) { R.MoyenneParSousMatiere = AValeur; });
}

void TIServiceRelationPeriodeNotationServiceProvisoire::ModifierCoefficientService(Cardinal ANumeroRelation,
                                                                                   Word ACoefficient) {
  Enregistrer(u"ModifierCoefficientService", {double(ANumeroRelation), double(ACoefficient)});
  ModifierArticleVerifie(TableDeBase<TXiRelationPeriodeNotationService>(BaseXi()), ANumeroRelation,
                         [&](TypeRelationPeriodeNotationService& R) { R.CoefficientService = ACoefficient; });
}

void TIServiceRelationPeriodeNotationServiceProvisoire::ModifierArrondi(Cardinal ANumeroRelation, TypeArrondi AArrondi) {
  Enregistrer(u"ModifierArrondi", {double(ANumeroRelation), double(AArrondi)});
  ModifierArticleVerifie(TableDeBase<TXiRelationPeriodeNotationService>(BaseXi()), ANumeroRelation,
                         [&](TypeRelationPeriodeNotationService& R) { R.Arrondi = AArrondi; });
}

void TIServiceRelationPeriodeNotationServiceProvisoire::Supprimer(Cardinal ANumeroRelation) {
  Enregistrer(u"Supprimer", {double(ANumeroRelation)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationPeriodeNotationService>(BaseXi()), ANumeroRelation);
}

QV_SERVICE_LOCAL(TIServiceDevoirProvisoire)
QV_SERVICE_LOCAL(TIServiceRelationDevoirServiceProvisoire)
QV_SERVICE_LOCAL(TIServiceRelationPeriodeNotationServiceProvisoire)

}  // namespace qv
