#include "school/services/people/ServiceAuthentifiant.h"

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"
#include "school/tables/people/TableDor_Authentifiant.enregistrement.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "store/NetXi.h"
#include "store/ResultatsNetXi.h"
#include "tables/BaseXi.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceAuthentifiant, TServicesBaseTransactionnel)


TServiceAuthentifiant::TServiceAuthentifiant(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceAuthentifiant(AListeProxies, ABase, TableDeBase<TXiAuthentifiant>(ABase)) {}

TServiceAuthentifiant::TServiceAuthentifiant(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                                             TXiAuthentifiant* ATable)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(ATable) {
  Recenser<IServiceAuthentifiant>(CMasqueServicesBaseScolaire);
  DeclarerArticlesService(AListeProxies, IServiceAuthentifiant::InfosService(), FTable, u"AAuthentifiant");
}

template <class TChanger>
void TServiceAuthentifiant::ModifierArticle(Cardinal ANumero, TChanger&& AChanger) {
  TypeAuthentifiant A;
  FTable->LireArticle(ANumero, A);
  AChanger(A);
  FTable->Modifier(ANumero, A);
}

void TServiceAuthentifiant::Creer(const TypeAuthentifiant& AAuthentifiant, Cardinal& ANumeroCree) {
  TypeAuthentifiant A = AAuthentifiant;
  ANumeroCree = FTable->Creer(A);
}

void TServiceAuthentifiant::Modifier(Cardinal ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant,
                                     Boolean AActualiserDate) {
  ModifierArticle(ANumeroAuthentifiant, [&](TypeAuthentifiant& A) {
    const Cardinal Ident = A.Ident;
    A = AAuthentifiant;
    A.Ident = Ident;
    if (AActualiserDate) A.DateModifMDP = Now();
  });
}

void TServiceAuthentifiant::ModifierLoginEnHexa(Cardinal ANumeroAuthentifiant, const String& ALogin) {
  VerifierArticleModifiable(FTable, ANumeroAuthentifiant);
  ModifierArticle(ANumeroAuthentifiant, [&](TypeAuthentifiant& A) { A.Login.DepuisHexa(ALogin); });
}

void TServiceAuthentifiant::ModifierMotDePasseEnHexa(Cardinal ANumeroAuthentifiant, const String& AMotDePasse) {
  VerifierArticleModifiable(FTable, ANumeroAuthentifiant);
  ModifierArticle(ANumeroAuthentifiant, [&](TypeAuthentifiant& A) {
    A.MotDePasse.DepuisHexa(AMotDePasse);
    A.DateModifMDP = Now();
  });
}

void TServiceAuthentifiant::ModifierMasquerMotDePasse(Cardinal ANumeroAuthentifiant, Boolean AMasquerMotDePasse) {
  VerifierArticleModifiable(FTable, ANumeroAuthentifiant);
  ModifierArticle(ANumeroAuthentifiant, [&](TypeAuthentifiant& A) { A.MasquerMDP = AMasquerMotDePasse; });
}

void TServiceAuthentifiant::ModifierDateModifMDP(Cardinal ANumeroAuthentifiant, TDateTime ADate) {
  VerifierArticleModifiable(FTable, ANumeroAuthentifiant);
  ModifierArticle(ANumeroAuthentifiant, [&](TypeAuthentifiant& A) { A.DateModifMDP = ADate; });
}

void TServiceAuthentifiant::FaireSurChangement(Cardinal AOldNumeroAuthentifiant, Cardinal ANewNumeroAuthentifiant) {
  if (AOldNumeroAuthentifiant == ANewNumeroAuthentifiant) return;
  // A record someone already holds cannot become another person's.
  if (FTable->ArticleExiste(ANewNumeroAuthentifiant) && FTable->NombreReferencements(ANewNumeroAuthentifiant) > 0)
    LeverModificationImpossible(FTable);
  if (!FTable->ArticleExiste(AOldNumeroAuthentifiant)) return;
  // Through the list, as a client's call would go.
  if (const TRef<IServiceAuthentifiant> Service = GetServiceAuthentifiant(ListeProxies()))
    Service->Supprimer(AOldNumeroAuthentifiant);
  else
    Supprimer(AOldNumeroAuthentifiant);
}

template <class I>
void TServiceAuthentifiant::DonnerNouvelAuthentifiant(const TCardinalDynArray& ADetenteurs, TypeGenreAuthentifiant AGenre) {
  if (ADetenteurs.empty()) return;
  // GetService raises "Service non recensé" when the list has no service I; the one it has
  // serves I.
  Supports<I>(ListeProxies()->GetService(I::IID))->AffecterAuthentifiantInitialDeGenre(ADetenteurs.front(), AGenre);
}

void TServiceAuthentifiant::Supprimer(Cardinal ANumeroAuthentifiant) {
  VerifierArticleSupprimable(FTable, ANumeroAuthentifiant);
  const Cardinal N = ANumeroAuthentifiant;
  DansTransaction(this, [&] {
    // In the order guardians, teachers, staff members, students, inspectors, tutors.
    TBaseXi* Base = BaseXi();
    if (auto* R = Base ? Base->ChercherTable<TXiResponsable>() : nullptr) {
      DonnerNouvelAuthentifiant<IServiceResponsable>(R->GetListeNumerosParAuthentifiant(N), GAut_Dorvan);
      DonnerNouvelAuthentifiant<IServiceResponsable>(R->GetListeNumerosParAuthentifiantENT(N), GAut_ENT);
      DonnerNouvelAuthentifiant<IServiceResponsable>(R->GetListeNumerosParAuthentifiantCAS(N), GAut_CAS);
    }
    if (auto* P = Base ? Base->ChercherTable<TXiProfesseur>() : nullptr) {
      DonnerNouvelAuthentifiant<IServiceProfesseur>(P->NumerosProfesseursDAuthentifiant(N), GAut_Dorvan);
      DonnerNouvelAuthentifiant<IServiceProfesseur>(P->NumerosProfesseursDAuthentifiantENT(N), GAut_ENT);
      DonnerNouvelAuthentifiant<IServiceProfesseur>(P->NumerosProfesseursDAuthentifiantCAS(N), GAut_CAS);
      DonnerNouvelAuthentifiant<IServiceProfesseur>(P->NumerosProfesseursDAuthentifiantDastrel(N), GAut_Dastrel);
    }
    if (auto* S = Base ? Base->ChercherTable<TXiPersonnel>() : nullptr) {
      DonnerNouvelAuthentifiant<IServicePersonnel>(S->ListeDeAuthentifiant(N), GAut_Dorvan);
      DonnerNouvelAuthentifiant<IServicePersonnel>(S->ListeDeAuthentifiantENT(N), GAut_ENT);
      DonnerNouvelAuthentifiant<IServicePersonnel>(S->ListeDeAuthentifiantCAS(N), GAut_CAS);
    }
    if (auto* E = Base ? Base->ChercherTable<TXiEleve>() : nullptr) {
      DonnerNouvelAuthentifiant<IServiceEleve>(E->NumerosElevesDAuthentifiant(N), GAut_Dorvan);
      DonnerNouvelAuthentifiant<IServiceEleve>(E->NumerosElevesDAuthentifiantENT(N), GAut_ENT);
      DonnerNouvelAuthentifiant<IServiceEleve>(E->NumerosElevesDAuthentifiantCAS(N), GAut_CAS);
    }
    if (auto* I = Base ? Base->ChercherTable<TXiInspecteurPedagogique>() : nullptr) {
      TCardinalDynArray Detenteurs;
      I->NumerosInspecteursDAuthentifiant(N, Detenteurs);
      DonnerNouvelAuthentifiant<IServiceInspecteurPedagogique>(Detenteurs, GAut_Dorvan);
      I->NumerosInspecteursDAuthentifiantENT(N, Detenteurs);
      DonnerNouvelAuthentifiant<IServiceInspecteurPedagogique>(Detenteurs, GAut_ENT);
      I->NumerosInspecteursDAuthentifiantCAS(N, Detenteurs);
      DonnerNouvelAuthentifiant<IServiceInspecteurPedagogique>(Detenteurs, GAut_CAS);
    }
    if (auto* M = Base ? Base->ChercherTable<TXiMaitreDeStage>() : nullptr) {
      DonnerNouvelAuthentifiant<IServiceMaitreDeStage>(M->GetListeNumerosParAuthentifiant(N), GAut_Dorvan);
      DonnerNouvelAuthentifiant<IServiceMaitreDeStage>(M->GetListeNumerosParAuthentifiantENT(N), GAut_ENT);
      DonnerNouvelAuthentifiant<IServiceMaitreDeStage>(M->GetListeNumerosParAuthentifiantCAS(N), GAut_CAS);
    }
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceAuthentifiant::SupprimerTableau(const TCardinalDynArray& ATableauAuthentifiant,
                                                        TypeOptionOperationTableau AOption) {
  // Through the list, as a client's call would go.
  const TRef<IServiceAuthentifiant> Service = GetServiceAuthentifiant(ListeProxies());
  return SupprimerTableauArticles(this, FTable, ATableauAuthentifiant, AOption,
                                  [&](Cardinal N) { Service ? Service->Supprimer(N) : Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceAuthentifiant)

}  // namespace qv
