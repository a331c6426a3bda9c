#include "school/services/people/ServicesListesReference.h"

#include "school/services/people/I_ServiceAutorisationPersonnel.h"  // CMasqueServicesBaseScolaire
#include "school/services/people/I_ServiceEleve.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/I_ServicesPersonnesProvisoires.h"
#include "school/services/people/I_ServicesResponsablesProvisoires.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/tables/contacts/TableDor_Responsable.h"
#include "school/tables/core/TableDor_Civilite.h"
#include "school/tables/core/TableDor_CompagnieAssurance.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_EleveGEP.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_RegimeSortie.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceCivilite, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceCompagnieAssurance, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRegimeSortie, TServicesBaseTransactionnel)

QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceCivilite, GetServiceCivilite)
QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceCompagnieAssurance, GetServiceCompagnieAssurance)
QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceRegimeSortie, GetServiceRegimeSortie)

namespace {

// The deletion of an item: its check, then in one transaction the cascade and the item.
template <class TTable>
void SupprimerAvecCascade(TServicesBaseTransactionnel* AService, TTable* ATable, Cardinal N, bool AVerifierSupprimable,
                          const std::function<void()>& ACascade) {
  if (AVerifierSupprimable)
    TServicesBase::VerifierArticleSupprimable(ATable, N);
  else
    TXi_::VerifierArticle(ATable, N, false);
  DansTransaction(AService, [&] {
    ACascade();
    ATable->Supprimer(N);
  });
}

// The records of ATable whose field AChamp holds N.
template <class TTable, class TChamp>
TCardinalDynArray DeChamp(TTable* ATable, TChamp AChamp, Cardinal N) {
  return NumerosArticlesTels(*ATable, [&](const auto& R) { return R.*AChamp == N; });
}

}  // namespace

// The civilities.

TServiceCivilite::TServiceCivilite(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiCivilite>(ABase)) {
  Recenser<IServiceCivilite>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceCivilite, AListeProxies, ABase);
}
void TServiceCivilite::CreerSurModele(const TypeCivilite& ACivilite, Cardinal& ANumeroCree) {
  TypeCivilite C = ACivilite;
  ANumeroCree = FTable->Creer(C);
}
void TServiceCivilite::Creer(const String& ANomCivilite, Cardinal& ANumeroCree) {
  TypeCivilite C;
  FTable->InitialiserContenu(C);
  C.Nom = ANomCivilite;
  ANumeroCree = FTable->Creer(C);
}
void TServiceCivilite::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleVerifie(FTable, N, [&](TypeCivilite& C) { C.Nom = ANom; });
}
void TServiceCivilite::ModifierOrigineCreation(Cardinal N, TypeOrigineCreationCivilite AOrigine) {
  ModifierArticleVerifie(FTable, N, [&](TypeCivilite& C) { C.OrigineCreation = AOrigine; });
}

TCardinalDynArray TServiceCivilite::Liste(TypeEtape AEtape, Cardinal N) {
  TBaseXi* B = BaseXi();
  switch (AEtape) {
    case Inspecteurs: return DeChamp(TableDeBase<TXiInspecteurPedagogique>(B), &TypeInspecteurPedagogique::NumeroCivilite, N);
    case Responsables: return DeChamp(TableDeBase<TXiResponsable>(B), &TypeResponsable::NumeroCivilite, N);
    case Personnels: return DeChamp(TableDeBase<TXiPersonnel>(B), &TypePersonnel::NumeroCivilite, N);
    case Professeurs: return DeChamp(TableDeBase<TXiProfesseur>(B), &TypeProfesseur::NumeroCivilite, N);
    default: return {};  // the other tables are not built yet and hold nothing
  }
}

void TServiceCivilite::Supprimer(Cardinal N) {
  SupprimerAvecCascade(this, FTable, N, true, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    ServiceRecense<IServiceInspecteurPedagogique>(S)->ModifierCiviliteTableau(Liste(Inspecteurs, N), 0, A);
    ServiceRecense<IServiceResponsable>(S)->ModifierCiviliteTableau(Liste(Responsables, N), 0, A);
    ServiceRecense<IServicePersonnel>(S)->ModifierCiviliteTableau(Liste(Personnels, N), 0, A);
    ServiceRecense<IServiceProfesseur>(S)->ModifierCiviliteTableau(Liste(Professeurs, N), 0, A);
    ServiceRecense<IServiceResponsableGEP>(S)->ModifierCiviliteTableau(Liste(ResponsablesGEP, N), 0, A);
    ServiceRecense<IServiceMaitreDeStage>(S)->ModifierCiviliteTableau(Liste(MaitresDeStage, N), 0, A);
    const TRef<IServiceEntreprise> Entreprises_ = ServiceRecense<IServiceEntreprise>(S);
    for (const Cardinal E : Liste(Entreprises, N)) Entreprises_->ModifierCiviliteResponsable(E, 0);
  });
}

// The insurance companies.

TServiceCompagnieAssurance::TServiceCompagnieAssurance(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiCompagnieAssurance>(ABase)) {
  Recenser<IServiceCompagnieAssurance>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceCompagnieAssurance, AListeProxies, ABase);
}
void TServiceCompagnieAssurance::CreerSurModele(const TypeCompagnieAssurance& ACompagnie, Cardinal& ANumeroCree) {
  TypeCompagnieAssurance C = ACompagnie;
  ANumeroCree = FTable->Creer(C);
}
void TServiceCompagnieAssurance::Creer(const String& ANom, Cardinal& ANumeroCree) {
  TypeCompagnieAssurance C;
  FTable->InitialiserContenu(C);
  C.Nom = ANom;
  ANumeroCree = FTable->Creer(C);
}
void TServiceCompagnieAssurance::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleVerifie(FTable, N, [&](TypeCompagnieAssurance& C) { C.Nom = ANom; });
}
TCardinalDynArray TServiceCompagnieAssurance::Liste(TypeEtape AEtape, Cardinal N) {
  if (AEtape == Eleves) return TableDeBase<TXiEleve>(BaseXi())->NumerosElevesDeCompagnieAssurance(N);
  return {};  // the companies' table is not built yet
}
void TServiceCompagnieAssurance::Supprimer(Cardinal N) {
  SupprimerAvecCascade(this, FTable, N, true, [&] {
    const TRef<IServiceEntreprise> Entreprises_ = ServiceRecense<IServiceEntreprise>(ListeProxies());
    for (const Cardinal E : Liste(Entreprises, N)) Entreprises_->ModifierCompagnieAssurance(E, 0);
    const TRef<IServiceEleve> Eleves_ = ServiceRecense<IServiceEleve>(ListeProxies());
    for (const Cardinal E : Liste(Eleves, N)) Eleves_->ModifierCompagnieAssurance(E, 0);
  });
}
TRef<IResultat> TServiceCompagnieAssurance::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                            TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// The exit regimes.

TServiceRegimeSortie::TServiceRegimeSortie(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiRegimeSortie>(ABase)) {
  Recenser<IServiceRegimeSortie>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRegimeSortie, AListeProxies, ABase);
}
void TServiceRegimeSortie::Creer(const String& ACode, const String& ADescription, Cardinal& ANumeroCree) {
  TypeRegimeSortie R;
  FTable->InitialiserContenu(R);
  R.Code = ACode;
  R.Description = ADescription;
  ANumeroCree = FTable->Creer(R);
}
void TServiceRegimeSortie::ModifierCode(Cardinal N, const String& ACode) {
  ModifierArticleVerifie(FTable, N, [&](TypeRegimeSortie& R) { R.Code = ACode; });
}
void TServiceRegimeSortie::ModifierDescription(Cardinal N, const String& ADescription) {
  ModifierArticleVerifie(FTable, N, [&](TypeRegimeSortie& R) { R.Description = ADescription; });
}
TCardinalDynArray TServiceRegimeSortie::Liste(TypeEtape AEtape, Cardinal N) {
  if (AEtape == Eleves) return TableDeBase<TXiEleve>(BaseXi())->NumerosElevesDeRegimeSortie(N);
  return NumerosArticlesTels(*TableDeBase<TXiEleveGEP>(BaseXi()),
                             [&](const TypeEleveGEP& E) { return E.InfoAnneeEnCours.NumeroRegimeSortie == N; });
}
void TServiceRegimeSortie::Supprimer(Cardinal N) {
  SupprimerAvecCascade(this, FTable, N, true, [&] {
    const Cardinal Defaut = FTable->NumeroRegimeSortieParDefaut();
    ServiceRecense<IServiceEleve>(ListeProxies())->ModifierRegimeSortieTableau(Liste(Eleves, N), Defaut, OOT_AnnulerSiErreur);
    auto* TableGEP = TableDeBase<TXiEleveGEP>(BaseXi());
    const TRef<IServiceEleveGEPDirect> Direct = ServiceRecense<IServiceEleveGEPDirect>(ListeProxies());
    for (const Cardinal E : Liste(TypeEtape::ElevesGEP, N)) {
      TypeEleveGEP Copie = TableGEP->Lire(E);
      Copie.InfoAnneeEnCours.NumeroRegimeSortie = Defaut;
      Direct->ModifierSurModele(E, Copie);
    }
  });
}
TRef<IResultat> TServiceRegimeSortie::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                      TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

void CreerServicesListesReference(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  Creer<TServiceCivilite>(AListe, ABase);
  Creer<TServiceCompagnieAssurance>(AListe, ABase);
  Creer<TServiceRegimeSortie>(AListe, ABase);
}

}  // namespace qv
