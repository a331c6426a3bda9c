// The staff rights profiles' service: what its declaration leaves by hand.
#include "school/services/people/ServiceAutorisationPersonnel.h"

#include "core/base/Exception.h"
#include "core/ordres/ProxyServiceInvocable.h"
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
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

TServiceAutorisationPersonnel::TServiceAutorisationPersonnel(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceAutorisationPersonnel(AListeProxies, ABase, TableDeBase<TXiAutorisationPersonnel>(ABase)) {}

TServiceAutorisationPersonnel::TServiceAutorisationPersonnel(TListeProxiesServicesInvocables* AListeProxies,
                                                             TBaseXi* ABase, TXiAutorisationPersonnel* ATable)
    : TServiceTableScolaire(AListeProxies, ABase, ATable) {
  DeclarerArticlesService(AListeProxies, IServiceAutorisationPersonnel::InfosService(), FTable,
                          u"AAutorisationPersonnel");
}

void TServiceAutorisationPersonnel::Modifier(Cardinal ANumeroAutorisationPersonnel,
                                             const TypeAutorisationPersonnel& AAutorisationPersonnel) {
  TypeAutorisationPersonnel Ancien;
  FTable->LireArticle(ANumeroAutorisationPersonnel, &Ancien);
  TypeAutorisationPersonnel P = AAutorisationPersonnel;
  P.Ident = Ancien.Ident;
  FTable->Modifier(ANumeroAutorisationPersonnel, P);
}

void TServiceAutorisationPersonnel::ModifierRubrique(Cardinal ANumero, TypeModeConnectionPersonnel AMode,
                                                     const std::function<void(TypeRubriqueAutorisation&)>& AChanger) {
  // The mode comes from the client: out of the enumeration it changes nothing.
  if (AMode != MCP_Veltrac && AMode != MCP_Net) throw ERangeError(u"TypeModeConnectionPersonnel");
  TypeAutorisationPersonnel P;
  FTable->LireArticle(ANumero, &P);
  AChanger(P.Autorisations[AMode]);
  FTable->Modifier(ANumero, P);
}

void TServiceAutorisationPersonnel::ModifierSaisieAutorisee(Cardinal ANumeroAutorisationPersonnel,
                                                            TypeModeConnectionPersonnel AModeConnection,
                                                            Boolean ASaisieAutorisee) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection, [&](TypeRubriqueAutorisation& R) {
    R = ASaisieAutorisee ? TXiAutorisationPersonnel::RubriqueParDefaut(AModeConnection) : TypeRubriqueAutorisation{};
    R.SaisieAutorisee = ASaisieAutorisee;
  });
}

// The rules of the headings' rights that others follow.
void TServiceAutorisationPersonnel::RetirerSaisiesAbsence(TypeRubriqueAutorisation& R, Boolean AValeur) {
  if (!AValeur)
    R.AutAbsence.ModifierMotifs_Absence = R.AutAbsence.AutoriserSaisie_AbsenceRepas =
        R.AutAbsence.AutoriserSaisie_AbsenceInternat = false;
}

void TServiceAutorisationPersonnel::RetirerSaisieSimplifiee(TypeRubriqueAutorisation& R, Boolean AValeur) {
  if (!AValeur) R.AutAbsence.SaisieSimplifiee_FeuilleAppel = false;
}

// The access to the skills gives or takes every pillar; taken, it takes the entries too.
void TServiceAutorisationPersonnel::EtendreAccesCompetences(TypeRubriqueAutorisation& R, Boolean AValeur) {
  auto& C = R.AutCompetence;
  C.AccesPilier1 = C.AccesPilier2 = C.AccesPilier3 = C.AccesPilier4 = C.AccesPilier5 = C.AccesPilier6 =
      C.AccesPilier7 = C.AccesPilierPerso = AValeur;
  if (!AValeur) C.SaisirEvaluations = C.ValiderItems = C.ValiderCompetences = false;
}

// A pillar given also gives the access to the skills.
void TServiceAutorisationPersonnel::DonnerAccesCompetences(TypeRubriqueAutorisation& R, Boolean AValeur) {
  if (AValeur) R.AutCompetence.AccesCompetences = true;
}

void TServiceAutorisationPersonnel::RetirerSaisieActualites(TypeRubriqueAutorisation& R, Boolean AValeur) {
  if (!AValeur) R.AutVieEtablissement.SaisirActualites = false;
}

void TServiceAutorisationPersonnel::DonnerConsultationActualites(TypeRubriqueAutorisation& R, Boolean AValeur) {
  if (AValeur) R.AutVieEtablissement.ConsulterActualites = true;
}

void TServiceAutorisationPersonnel::RetirerUniquementMesEvenements(TypeRubriqueAutorisation& R, Boolean AValeur) {
  if (!AValeur) R.AutVieEtablissement.UniquementMesEvenements = false;
}

void TServiceAutorisationPersonnel::DonnerConsultationAgenda(TypeRubriqueAutorisation& R, Boolean AValeur) {
  if (AValeur) R.AutVieEtablissement.ConsulterAgenda = true;
}

void TServiceAutorisationPersonnel::Supprimer(Cardinal ANumeroAutorisationPersonnel) {
  VerifierArticleSupprimable(FTable, ANumeroAutorisationPersonnel);
  TRef<ITransactionBase> T = DebuterTransaction();
  try {
    // The staff members who hold the profile take the default one ("Profil 1").
    if (auto* Personnels = BaseXi() ? BaseXi()->ChercherTable<TXiPersonnel>() : nullptr) {
      const TCardinalDynArray Detenteurs = Personnels->ListeDeAutorisation(ANumeroAutorisationPersonnel);
      if (!Detenteurs.empty()) {
        const TRef<IServicePersonnel> Service = ServiceRecense<IServicePersonnel>(ListeProxies());
        for (Cardinal N : Detenteurs) Service->ModifierAutorisation(N, FTable->NumeroProfilParDefaut());
      }
    }
    FTable->Supprimer(ANumeroAutorisationPersonnel);
  } catch (...) {
    if (T) T->Annuler();
    throw;
  }
  TerminerTransaction(T, nullptr);
}

TRef<IResultat> TServiceAutorisationPersonnel::SupprimerTableau(const TCardinalDynArray& ATableauAutorisationsPersonnel,
                                                                TypeOptionOperationTableau AOption) {
  // Through the list, as a client's call would go.
  const TRef<IServiceAutorisationPersonnel> Service = GetServiceAutorisationPersonnel(ListeProxies());
  return SupprimerTableauArticles(this, FTable, ATableauAutorisationsPersonnel, AOption,
                                  [&](Cardinal N) { Service ? Service->Supprimer(N) : Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceAutorisationPersonnel)

}  // namespace qv
