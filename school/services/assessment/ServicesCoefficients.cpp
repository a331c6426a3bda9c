#include "school/services/assessment/ServicesCoefficients.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceJeuCoefficient, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationEleveJeuCoefficient, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceCoefficientGeneral, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceECTSEleve, TServicesBaseTransactionnel)

// ---- TServiceJeuCoefficient

TServiceJeuCoefficient::TServiceJeuCoefficient(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceJeuCoefficient)) {}

void TServiceJeuCoefficient::Creer(Cardinal ANumeroClasse, const String& ALibelle, Cardinal ANumeroPeriodeNotation,
                                   Cardinal& ANumeroCree) {
  VerifierReference<TXiClasse>(BaseXi(), ANumeroClasse, false);
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotation, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeJeuCoefficient& J) {
    J.NumeroClasse = ANumeroClasse;
    J.Libelle = ALibelle;
    J.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  });
}

void TServiceJeuCoefficient::ModifierLibelle(Cardinal ANumeroJeuCoefficient, const String& ALibelle) {
  ModifierArticleExistant(FTable, ANumeroJeuCoefficient, [&](TypeJeuCoefficient& J) { J.Libelle = ALibelle; });
}

void TServiceJeuCoefficient::Supprimer(Cardinal ANumeroJeuCoefficient) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroJeuCoefficient, false, [&] {
    const TRef<IServiceRelationEleveJeuCoefficient> Relations = GetServiceRelationEleveJeuCoefficient(ListeProxies());
    for (const Cardinal R : TableDeBase<TXiRelationEleveJeuCoefficient>(BaseXi())->GetListeRelationsDeJeu(ANumeroJeuCoefficient))
      Relations->Supprimer(R);
    const TRef<IServiceCoefficientGeneral> Coefficients = GetServiceCoefficientGeneral(ListeProxies());
    for (const Cardinal C : TableDeBase<TXiCoefficientGeneral>(BaseXi())->GetListeCoefficientsDeJeu(ANumeroJeuCoefficient))
      Coefficients->Supprimer(C);
  });
}

// ---- TServiceRelationEleveJeuCoefficient

TServiceRelationEleveJeuCoefficient::TServiceRelationEleveJeuCoefficient(TListeProxiesServicesInvocables* AListeProxies,
                                                                         TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRelationEleveJeuCoefficient)) {}

void TServiceRelationEleveJeuCoefficient::Creer(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                                Cardinal ANumeroPeriodeNotation, Cardinal& ANumeroCree) {
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  VerifierReference<TXiJeuCoefficient>(BaseXi(), ANumeroJeuCoefficient, false);
  VerifierReference<TXiPeriodeNotation>(BaseXi(), ANumeroPeriodeNotation, false);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationEleveJeuCoefficient& R) {
    R.NumeroEleve = ANumeroEleve;
    R.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    R.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  });
}

void TServiceRelationEleveJeuCoefficient::Modifier(Cardinal ANumeroRelationEleveJeuCoefficient,
                                                   const TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient) {
  ModifierSurModeleGardantIdent(FTable, ANumeroRelationEleveJeuCoefficient, ARelationEleveJeuCoefficient);
}

void TServiceRelationEleveJeuCoefficient::ModifierJeuCoefficientEleve(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                                                      Cardinal ANumeroPeriodeNotation) {
  const Cardinal N = FTable->GetNumeroRelationDElevePourPeriode(ANumeroEleve, ANumeroPeriodeNotation);
  if (N == 0) {
    Cardinal Cree = 0;
    Creer(ANumeroEleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation, Cree);
  } else if (ANumeroJeuCoefficient == 0) {
    Supprimer(N);
  } else {
    TypeRelationEleveJeuCoefficient R;
    FTable->LireArticleExistant(N, R);
    R.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    Modifier(N, R);
  }
}

TRef<IResultat> TServiceRelationEleveJeuCoefficient::ModifierJeuCoefficientTableauEleves(
    const TCardinalDynArray& ATableauEleves, Cardinal ANumeroJeuCoefficient, Cardinal ANumeroPeriodeNotation,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(this, TableDeBase<TXiEleve>(BaseXi()), TGenreOperationTableau::Modification, ATableauEleves,
                          AOption, [&](Cardinal E) { ModifierJeuCoefficientEleve(E, ANumeroJeuCoefficient, ANumeroPeriodeNotation); });
}

void TServiceRelationEleveJeuCoefficient::Supprimer(Cardinal ANumeroRelationEleveJeuCoefficient) {
  SupprimerArticleVerifie(FTable, ANumeroRelationEleveJeuCoefficient);
}

TRef<IResultat> TServiceRelationEleveJeuCoefficient::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsEleveJeuCoefficient, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauRelationsEleveJeuCoefficient, AOption,
                                  [this](Cardinal N) { Supprimer(N); });
}

// ---- TServiceCoefficientGeneral

TServiceCoefficientGeneral::TServiceCoefficientGeneral(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceCoefficientGeneral)) {}

void TServiceCoefficientGeneral::Creer(Cardinal ANumeroMatiere, Cardinal ANumeroSimulation, Cardinal ANumeroJeuCoefficient,
                                       Cardinal ANumeroClasse, Word ACoefficient, Cardinal ANumeroPeriodeNotation,
                                       Cardinal& ANumeroCree) {
  const Cardinal Periode = ANumeroPeriodeNotation <= cDernierePeriodeRamenee ? 1 : ANumeroPeriodeNotation;
  ANumeroCree = CreerArticleVide(FTable, [&](TypeCoefficientGeneral& C) {
    C.NumeroMatiere = ANumeroMatiere;
    C.NumeroSimulation = ANumeroSimulation;
    C.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    C.NumeroClasse = ANumeroClasse;
    C.Coefficient = ACoefficient;
    C.NumeroPeriodeNotation = Periode;
  });
}

void TServiceCoefficientGeneral::Modifier(Cardinal ANumeroCoefficientGeneral,
                                          const TypeCoefficientGeneral& ACoefficientGeneral) {
  VerifierReference<TXiCoefficientGeneral>(BaseXi(), ANumeroCoefficientGeneral, false);
  ModifierSurModeleGardantIdent(FTable, ANumeroCoefficientGeneral, ACoefficientGeneral);
}

void TServiceCoefficientGeneral::ModifierValeurCoefficient(Cardinal ANumeroCoefficientGeneral, Word ACoefficient) {
  VerifierReference<TXiCoefficientGeneral>(BaseXi(), ANumeroCoefficientGeneral, false);
  ModifierArticleExistant(FTable, ANumeroCoefficientGeneral, [&](TypeCoefficientGeneral& C) { C.Coefficient = ACoefficient; });
}

void TServiceCoefficientGeneral::Supprimer(Cardinal ANumeroCoefficientGeneral) {
  SupprimerArticleVerifie(FTable, ANumeroCoefficientGeneral);
}

// ---- TServiceECTSEleve

TServiceECTSEleve::TServiceECTSEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceECTSEleve)) {}

void TServiceECTSEleve::Creer(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService, Integer ANbECTS,
                              Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeECTSEleve& E) {
    E.NumeroEleve = ANumeroEleve;
    E.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
    E.NbECTS = ANbECTS;
  });
}

void TServiceECTSEleve::Modifier(Cardinal ANumeroECTSEleve, Integer ANbECTS) {
  ModifierChampVerifie(FTable, ANumeroECTSEleve, &TypeECTSEleve::NbECTS, ANbECTS);
}

void TServiceECTSEleve::Supprimer(Cardinal ANumeroECTSEleve) { SupprimerArticleVerifie(FTable, ANumeroECTSEleve); }

TRef<IResultat> TServiceECTSEleve::SupprimerTableau(const TCardinalDynArray& ATableauECTSEleve,
                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauECTSEleve, AOption, [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceJeuCoefficient)
QV_SERVICE_LOCAL(TServiceRelationEleveJeuCoefficient)
QV_SERVICE_LOCAL(TServiceCoefficientGeneral)
QV_SERVICE_LOCAL(TServiceECTSEleve)

}  // namespace qv
