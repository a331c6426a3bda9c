#include "school/services/teaching/ServicesServiceProvisoires.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_Service.h"

namespace qv {

QV_DEFINIR_CLASSE(TIServiceDevoirProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TIServiceRelationDevoirServiceProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TIServiceRelationPeriodeNotationServiceProvisoire, TServiceEnregistreur)

namespace {

// A link of a test to a service in its two periods, the table checking them.
Cardinal CreerLienDevoir(TBaseXi* ABase, Cardinal ADevoir, Cardinal AService, Cardinal APrincipale, Cardinal ASecondaire) {
  TXiRelationDevoirService* Table = TableDeBase<TXiRelationDevoirService>(ABase);
  TypeRelationDevoirService R;
  Table->InitialiserContenu(R);
  R.NumeroDevoir = ADevoir;
  R.NumeroService = AService;
  R.NumeroPeriodeNotationPrincipale = APrincipale;
  R.NumeroPeriodeNotationSecondaire = ASecondaire;
  return Table->Creer(R);
}

}  // namespace

TIServiceDevoirProvisoire::TIServiceDevoirProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceDevoirNonConstruit(AListeProxies, ABase) {
  Recenser<IServiceDevoir>(cMasqueServiceServeurSeul);
}

void TIServiceDevoirProvisoire::Creer(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient,
                                      Boolean AVerrouille, Boolean AFacultatif, Boolean ABonus,
                                      const String& ACommentaire, Word ABareme, Boolean ARamenerSur20,
                                      TDateTime ADatePublication, Integer ANombreServices,
                                      const TCardinalDynArray& ATableauServices,
                                      const TCardinalDynArray& ATableauPeriodesNotation1,
                                      const TCardinalDynArray& ATableauPeriodesNotation2, Cardinal& ANumeroCree) {
  std::vector<double> Arguments{double(ANumeroService), ADateDevoir, double(ACoefficient), double(ANombreServices)};
  Arguments.insert(Arguments.end(), ATableauServices.begin(), ATableauServices.end());
  Enregistrer(u"Creer", std::move(Arguments));
  ANumeroCree = 0;
  if (ANombreServices < 0 || size_t(ANombreServices) != ATableauServices.size() ||
      ATableauPeriodesNotation1.size() != ATableauServices.size() ||
      ATableauPeriodesNotation2.size() != ATableauServices.size())
    throw Exception(u"Les services et les périodes du devoir ne se correspondent pas");
  VerifierReference<TXiService>(BaseXi(), ANumeroService, false);
  Cardinal Cree = 0;
  DansTransaction(this, [&] {
    Cree = CreerArticleVide(TableDeBase<TXiDevoir>(BaseXi()), [&](TypeDevoir& D) {
      D.NumeroService = ANumeroService;
      D.DateDevoir = ADateDevoir;
      D.Coefficient = ACoefficient;
      D.Verrouille = AVerrouille;
      D.Facultatif = AFacultatif;
      D.Bonus = ABonus;
      D.Commentaire = ACommentaire;
      D.Bareme = ABareme;
      D.RamenerSur20 = ARamenerSur20;
      D.DatePublication = ADatePublication;
    });
    for (size_t I = 0; I < ATableauServices.size(); ++I)
      CreerLienDevoir(BaseXi(), Cree, ATableauServices[I], ATableauPeriodesNotation1[I], ATableauPeriodesNotation2[I]);
  });
  ANumeroCree = Cree;
}

void TIServiceDevoirProvisoire::ModifierService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  VerifierReference<TXiService>(BaseXi(), ANumeroService, false);
  ModifierChampEnregistre(u"ModifierService", TableDeBase<TXiDevoir>(BaseXi()), ANumeroDevoir, &TypeDevoir::NumeroService,
                          ANumeroService);
}

#define QV_SETTER_DEVOIR_(Operation, Type, Champ)                                            \
  void TIServiceDevoirProvisoire::Operation(Cardinal ANumeroDevoir, Type AValeur) {            \
    ModifierChampEnregistre(u"" #Operation, TableDeBase<TXiDevoir>(BaseXi()), ANumeroDevoir, \
                            &TypeDevoir::Champ, AValeur);                                     \
  }
QV_SETTER_DEVOIR_(ModifierDate, TDateTime, DateDevoir)
QV_SETTER_DEVOIR_(ModifierDatePublication, TDateTime, DatePublication)
QV_SETTER_DEVOIR_(ModifierCoefficient, Word, Coefficient)
QV_SETTER_DEVOIR_(ModifierCommentaire, const String&, Commentaire)
QV_SETTER_DEVOIR_(ModifierBareme, Word, Bareme)
QV_SETTER_DEVOIR_(ModifierRamenerSur20, Boolean, RamenerSur20)
QV_SETTER_DEVOIR_(ModifierModificationClient, Boolean, ModificationClient)

void TIServiceDevoirProvisoire::ModifierFaculatif(Cardinal ANumeroDevoir, Boolean AFacultatif, Boolean AEstBonus) {
  Enregistrer(u"ModifierFaculatif", {double(ANumeroDevoir), double(AFacultatif), double(AEstBonus)});
  ModifierArticleVerifie(TableDeBase<TXiDevoir>(BaseXi()), ANumeroDevoir, [&](TypeDevoir& D) {
    D.Facultatif = AFacultatif;
    D.Bonus = AEstBonus;
  });
}

QV_SETTER_DEVOIR_(ModifierVerrouillage, Boolean, Verrouille)
#undef QV_SETTER_DEVOIR_

void TIServiceDevoirProvisoire::SupprimerAvecNotesEtLiens(Cardinal N) {
  TXiDevoir* Devoirs = TableDeBase<TXiDevoir>(BaseXi());
  TXiNoteDEleve* Notes = TableDeBase<TXiNoteDEleve>(BaseXi());
  TXiRelationDevoirService* Liens = TableDeBase<TXiRelationDevoirService>(BaseXi());
  TServicesBase::VerifierArticleSupprimable(Devoirs, N);
  for (const Cardinal Note : Notes->NumerosNotesDeDevoir(N)) Notes->Supprimer(Note);
  for (const Cardinal Lien : Liens->GetListeRelationsDeDevoir(N)) Liens->Supprimer(Lien);
  Devoirs->Supprimer(N);
}

void TIServiceDevoirProvisoire::Supprimer(Cardinal ANumeroDevoir) {
  Enregistrer(u"Supprimer", {double(ANumeroDevoir)});
  DansTransaction(this, [&] { SupprimerAvecNotesEtLiens(ANumeroDevoir); });
}

TRef<IResultat> TIServiceDevoirProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauDevoirs,
                                                           TypeOptionOperationTableau AOption) {
  std::vector<double> Arguments(ATableauDevoirs.begin(), ATableauDevoirs.end());
  Arguments.push_back(double(AOption));
  Enregistrer(u"SupprimerTableau", std::move(Arguments));
  return SupprimerTableauArticles(this, TableDeBase<TXiDevoir>(BaseXi()), ATableauDevoirs, AOption,
                                  [&](Cardinal N) { SupprimerAvecNotesEtLiens(N); });
}

TIServiceRelationDevoirServiceProvisoire::TIServiceRelationDevoirServiceProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceRelationDevoirServiceNonConstruit(AListeProxies, ABase) {
  Recenser<IServiceRelationDevoirService>(cMasqueServiceServeurSeul);
}

void TIServiceRelationDevoirServiceProvisoire::AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService,
                                                                      Cardinal APrincipale, Cardinal ASecondaire,
                                                                      Cardinal& ANumeroCree) {
  Enregistrer(u"AffecterDevoirAuService",
              {double(ANumeroDevoir), double(ANumeroService), double(APrincipale), double(ASecondaire)});
  ANumeroCree = CreerLienDevoir(BaseXi(), ANumeroDevoir, ANumeroService, APrincipale, ASecondaire);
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

void TIServiceRelationDevoirServiceProvisoire::Detruire(Cardinal ANumeroRelation) {
  Enregistrer(u"Detruire", {double(ANumeroRelation)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationDevoirService>(BaseXi()), ANumeroRelation);
}

void TIServiceRelationDevoirServiceProvisoire::Supprimer(Cardinal ANumeroRelation) {
  Enregistrer(u"Supprimer", {double(ANumeroRelation)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationDevoirService>(BaseXi()), ANumeroRelation);
}

TIServiceRelationPeriodeNotationServiceProvisoire::TIServiceRelationPeriodeNotationServiceProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceRelationPeriodeNotationServiceNonConstruit(AListeProxies, ABase) {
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

#define QV_SETTER_RELATION_SERVICE_(Operation, Type, Champ)                                                  \
  void TIServiceRelationPeriodeNotationServiceProvisoire::Operation(Cardinal ANumeroRelation, Type AValeur) { \
    ModifierChampEnregistre(u"" #Operation, TableDeBase<TXiRelationPeriodeNotationService>(BaseXi()), ANumeroRelation, \
                            &TypeRelationPeriodeNotationService::Champ, AValeur);                              \
  }
QV_SETTER_RELATION_SERVICE_(ModifierPeriodeActive, Boolean, PeriodeActive)
QV_SETTER_RELATION_SERVICE_(ModifierMoyenneParSousMatiere, Boolean, MoyenneParSousMatiere)
QV_SETTER_RELATION_SERVICE_(ModifierRefBulletinSurLaClasse, Boolean, RefBulletinSurLaClasse)
QV_SETTER_RELATION_SERVICE_(ModifierAvecBonus, Boolean, AvecBonus)
QV_SETTER_RELATION_SERVICE_(ModifierUniquementNotesSupA10, Boolean, UniquementNotesSupA10)
QV_SETTER_RELATION_SERVICE_(ModifierCoefficientService, Word, CoefficientService)
QV_SETTER_RELATION_SERVICE_(ModifierCoefficientNoteHaute, Word, CoefficientNoteHaute)
QV_SETTER_RELATION_SERVICE_(ModifierCoefficientNoteBasse, Word, CoefficientNoteBasse)
QV_SETTER_RELATION_SERVICE_(ModifierArrondi, TypeArrondi, Arrondi)
QV_SETTER_RELATION_SERVICE_(ModifierArrondiMoyClasseGroupe, TypeArrondi, ArrondiMoyClasseGroupe)
#undef QV_SETTER_RELATION_SERVICE_

void TIServiceRelationPeriodeNotationServiceProvisoire::Supprimer(Cardinal ANumeroRelation) {
  Enregistrer(u"Supprimer", {double(ANumeroRelation)});
  SupprimerArticleVerifie(TableDeBase<TXiRelationPeriodeNotationService>(BaseXi()), ANumeroRelation);
}

QV_SERVICE_LOCAL(TIServiceDevoirProvisoire)
QV_SERVICE_LOCAL(TIServiceRelationDevoirServiceProvisoire)
QV_SERVICE_LOCAL(TIServiceRelationPeriodeNotationServiceProvisoire)

}  // namespace qv
