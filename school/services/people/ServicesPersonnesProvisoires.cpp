#include "school/services/people/ServicesPersonnesProvisoires.h"

#include "school/services/people/I_ServicesClassesProvisoires.h"

#include <array>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/people/I_ServiceAuthentifiant.h"
#include "school/services/people/ServiceCoordonnees.h"
#include "school/services/people/ServiceEleve.h"
#include "school/services/people/ServiceInspecteurPedagogique.h"
#include "school/services/people/ServicePersonnel.h"
#include "school/services/people/ServicesBaseScolaire.h"
#include "school/services/people/ServicesResponsablesProvisoires.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tables/BaseXi.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TypesGenresVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceProfesseurProvisoire, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServicePrecisionDroitProvisoire, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceEnregistreur, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationRessourceEleveProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceRelationRessourceEleveDorProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceInfosBrevetEleveProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceHistoriqueProvisoire, TServiceEnregistreur)

TRef<IServiceProfesseur> GetServiceProfesseur(const TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListe<IServiceProfesseur>(AListe);
}
TRef<IServicePrecisionDroit> GetServicePrecisionDroit(const TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListe<IServicePrecisionDroit>(AListe);
}

namespace {

// The fields of a person's record through which it holds a login record of each kind, by
// TypeGenreAuthentifiant (none for a kind the person does not hold).
template <class T>
using TChampsAuthentifiants = std::array<Cardinal T::*, 4>;

// The person gets a new login record of AGenre (a login unique among the records of that kind
// and connection kind, made from the names; a password from the cryptographic source), inside
// one transaction: the record is created, then the person refers to it.
template <class TTable, class T>
void AffecterAuthentifiantInitial(TServicesBaseTransactionnel* AService, TTable* ATable, Cardinal ANumero,
                                  TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion,
                                  const TChampsAuthentifiants<T>& AChamps) {
  // The kind comes from the caller: out of the enumeration, or one the person does not hold,
  // changes nothing.
  if (static_cast<size_t>(AGenre) >= AChamps.size() || !AChamps[AGenre]) throw ERangeError(u"TypeGenreAuthentifiant");
  TServicesBase::VerifierArticleModifiable(ATable, ANumero);
  TXiAuthentifiant* Logins = TableDeBase<TXiAuthentifiant>(AService->BaseXi());
  DansTransaction(AService, [&] {
    T Personne;
    ATable->LireArticleExistant(ANumero, Personne);
    TypeAuthentifiant A;
    Logins->InitialiserAuthentifiant(AGenre, AConnexion, A);
    A.Login = GenererLoginSelonGenre(*Logins, Personne.Nom, Personne.Prenom, AGenre, AConnexion);
    A.MotDePasse = GenererMotDePasseSelonGenre(AGenre);
    Personne.*AChamps[AGenre] = Logins->Creer(A);
    ATable->Modifier(ANumero, Personne);
  });
}

// The person's login record of AGenre (raises when the person or the record is missing).
template <class TTable, class T>
Cardinal AuthentifiantDe(TTable* ATable, Cardinal ANumero, TypeGenreAuthentifiant AGenre,
                         const TChampsAuthentifiants<T>& AChamps) {
  if (static_cast<size_t>(AGenre) >= AChamps.size() || !AChamps[AGenre]) throw ERangeError(u"TypeGenreAuthentifiant");
  T Personne;
  ATable->LireArticleExistant(ANumero, Personne);
  return Personne.*AChamps[AGenre];
}

// The base's login-record service, which changes the record and keeps the login table's rules.
TRef<IServiceAuthentifiant> ServiceAuthentifiantDe(TServicesBaseTransactionnel* AService) {
  return Supports<IServiceAuthentifiant>(AService->ListeProxies()->GetService(IServiceAuthentifiant::IID));
}

// The person's login record of AGenre given the content of A (its ident kept), or its login.
template <class TTable, class T>
void ModifierAuthentifiantDeGenre(TServicesBaseTransactionnel* AService, TTable* ATable, Cardinal ANumero,
                                  TypeGenreAuthentifiant AGenre, const TChampsAuthentifiants<T>& AChamps,
                                  const TypeAuthentifiant& A, Boolean AActualiserDate) {
  ServiceAuthentifiantDe(AService)->Modifier(AuthentifiantDe(ATable, ANumero, AGenre, AChamps), A, AActualiserDate);
}
template <class TTable, class T>
void ModifierLoginDeGenre(TServicesBaseTransactionnel* AService, TTable* ATable, Cardinal ANumero,
                          TypeGenreAuthentifiant AGenre, const TChampsAuthentifiants<T>& AChamps, const String& ALogin) {
  ServiceAuthentifiantDe(AService)->ModifierLoginEnHexa(AuthentifiantDe(ATable, ANumero, AGenre, AChamps), ALogin);
}
// A teacher's or a staff member's rights profile.
template <class TTable>
void ModifierAutorisationPersonne(TTable* ATable, Cardinal ANumero, Cardinal ANumeroAutorisation) {
  TServicesBase::VerifierArticleModifiable(ATable, ANumero);
  typename TTable::TEnregistrement P;
  ATable->LireArticleExistant(ANumero, P);
  P.NumeroAutorisation = ANumeroAutorisation;
  ATable->Modifier(ANumero, P);
}

const TChampsAuthentifiants<TypeProfesseur> CChampsProfesseur = {
    &TypeProfesseur::NumeroAuthentifiant, &TypeProfesseur::NumeroAuthentifiantENT,
    &TypeProfesseur::NumeroAuthentifiantCAS, &TypeProfesseur::NumeroAuthentifiantDastrel};
}  // namespace

TServiceProfesseurProvisoire::TServiceProfesseurProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                           TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiProfesseur>(ABase)) {
  Recenser<IServiceProfesseur>(cMasqueServiceServeurSeul);
}

void TServiceProfesseurProvisoire::AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroProfesseur,
                                                                        TypeGenreAuthentifiant AGenre) {
  AffecterAuthentifiantInitial(this, FTable, ANumeroProfesseur, AGenre, GConnex_PersonnelProfs, CChampsProfesseur);
}

void TServiceProfesseurProvisoire::ModifierAuthentifiant(Cardinal ANumeroProfesseur, const TypeAuthentifiant& A,
                                                         Boolean AActualiserDate) {
  ModifierAuthentifiantDeGenre(this, FTable, ANumeroProfesseur, GAut_Dorvan, CChampsProfesseur, A, AActualiserDate);
}
void TServiceProfesseurProvisoire::ModifierAuthentifiantENT(Cardinal ANumeroProfesseur, const TypeAuthentifiant& A,
                                                            Boolean AActualiserDate) {
  ModifierAuthentifiantDeGenre(this, FTable, ANumeroProfesseur, GAut_ENT, CChampsProfesseur, A, AActualiserDate);
}
void TServiceProfesseurProvisoire::ModifierAuthentifiantCAS(Cardinal ANumeroProfesseur, const TypeAuthentifiant& A,
                                                            Boolean AActualiserDate) {
  ModifierAuthentifiantDeGenre(this, FTable, ANumeroProfesseur, GAut_CAS, CChampsProfesseur, A, AActualiserDate);
}
void TServiceProfesseurProvisoire::ModifierAuthentifiantDastrel(Cardinal ANumeroProfesseur, const TypeAuthentifiant& A,
                                                                Boolean AActualiserDate) {
  ModifierAuthentifiantDeGenre(this, FTable, ANumeroProfesseur, GAut_Dastrel, CChampsProfesseur, A, AActualiserDate);
}

void TServiceProfesseurProvisoire::ModifierAutorisation(Cardinal ANumeroProfesseur, Cardinal ANumeroAutorisation) {
  ModifierAutorisationPersonne(FTable, ANumeroProfesseur, ANumeroAutorisation);
}

void TServiceProfesseurProvisoire::ModifierNumeroCoordonnees(Cardinal ANumeroProfesseur, Cardinal ANumeroCoordonnees,
                                                             Boolean AAvecSuppression) {
  ModifierCoordonneesPersonne(this, FTable, ANumeroProfesseur, ANumeroCoordonnees, AAvecSuppression);
}



TServicePrecisionDroitProvisoire::TServicePrecisionDroitProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiPrecisionDroit>(ABase)) {
  Recenser<IServicePrecisionDroit>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TServicePrecisionDroitProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauArticles, AOption,
                                  [this](Cardinal N) { SupprimerArticleVerifie(FTable, N); });
}

TServiceRelationRessourceEleveProvisoire::TServiceRelationRessourceEleveProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase), FTable(TableDeBase<TXiRelationRessourceEleve>(ABase)) {
  Recenser<IServiceRelationRessourceEleve>(cMasqueServiceServeurSeul);
}

void TServiceRelationRessourceEleveProvisoire::AffecterEleveALaClasse(Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                                                      TDateTime ADateDebut, TDateTime ADateFin) {
  Enregistrer(u"AffecterEleveALaClasse", {double(ANumeroEleve), double(ANumeroClasse), ADateDebut, ADateFin});
}

void TServiceRelationRessourceEleveProvisoire::AjouterEleveAuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe,
                                                                    TDateTime ADateDebut, TDateTime ADateFin) {
  Enregistrer(u"AjouterEleveAuGroupe", {double(ANumeroEleve), double(ANumeroGroupe), ADateDebut, ADateFin});
  CreerRelationGroupe(ANumeroEleve, ANumeroGroupe, ADateDebut, ADateFin);
}

void TServiceRelationRessourceEleveProvisoire::CreerRelationGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe,
                                                                   TDateTime ADateDebut, TDateTime ADateFin) {
  TypeRelationRessourceEleve R;
  FTable->InitialiserContenu(R);
  R.GenreRessource = Groupe;
  R.NumeroRessource = ANumeroGroupe;
  R.NumeroEleve = ANumeroEleve;
  R.DateDebut = ADateDebut;
  R.DateFin = ADateFin;
  FTable->Creer(R);
}

TRef<IResultat> TServiceRelationRessourceEleveProvisoire::AjouterEleveAuTableauGroupes(
    Cardinal ANumeroEleve, const TCardinalDynArray& ATableauGroupes, TDateTime ADateDebut, TDateTime ADateFin,
    TypeOptionOperationTableau AOption) {
  Enregistrer(u"AjouterEleveAuTableauGroupes", {double(ANumeroEleve), double(ATableauGroupes.size()), double(AOption)});
  return OperationTableau(this, FTable, TGenreOperationTableau::Creation, ATableauGroupes, AOption,
                          [&](Cardinal G) { CreerRelationGroupe(ANumeroEleve, G, ADateDebut, ADateFin); });
}

TRef<IResultat> TServiceRelationRessourceEleveProvisoire::ModifierDateDebutTableau(const TCardinalDynArray& ATableauRelations,
                                                                                  TDateTime ADate,
                                                                                  TypeOptionOperationTableau AOption) {
  Enregistrer(u"ModifierDateDebutTableau", {double(ATableauRelations.size()), ADate, double(AOption)});
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelations, AOption, [&](Cardinal N) {
    ModifierArticleVerifie(FTable, N, [&](TypeRelationRessourceEleve& R) { R.DateDebut = ADate; });
  });
}

TRef<IResultat> TServiceRelationRessourceEleveProvisoire::ModifierDateFinTableau(const TCardinalDynArray& ATableauRelations,
                                                                                TDateTime ADate,
                                                                                TypeOptionOperationTableau AOption) {
  Enregistrer(u"ModifierDateFinTableau", {double(ATableauRelations.size()), ADate, double(AOption)});
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauRelations, AOption, [&](Cardinal N) {
    ModifierArticleVerifie(FTable, N, [&](TypeRelationRessourceEleve& R) { R.DateFin = ADate; });
  });
}

TRef<IResultat> TServiceRelationRessourceEleveProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                          Boolean AGestionParEleve,
                                                                          Boolean ASupprimerLiensAuto,
                                                                          Boolean AGestionEleveDelegue,
                                                                          TypeOptionOperationTableau AOption) {
  Enregistrer(u"SupprimerTableau", {double(ATableauRelations.size()), double(AGestionParEleve),
                                    double(ASupprimerLiensAuto), double(AGestionEleveDelegue), double(AOption)});
  return SupprimerTableauArticles(this, FTable, ATableauRelations, AOption,
                                  [this](Cardinal N) { SupprimerArticleVerifie(FTable, N); });
}

TServiceRelationRessourceEleveDorProvisoire::TServiceRelationRessourceEleveDorProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceRelationRessourceEleveDor>(cMasqueServiceServeurSeul);
}

void TServiceRelationRessourceEleveDorProvisoire::Modifier(Cardinal ANumeroRelation,
                                                           const TypeRelationRessourceEleve& ARelation) {
  Enregistrer(u"Modifier", {double(ANumeroRelation)});
  ModifierArticleVerifie(TableDeBase<TXiRelationRessourceEleve>(BaseXi()), ANumeroRelation,
                         [&](TypeRelationRessourceEleve& R) {
                           const Cardinal Ident = R.Ident;
                           R = ARelation;
                           R.Ident = Ident;
                         });
}

TServiceInfosBrevetEleveProvisoire::TServiceInfosBrevetEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceInfosBrevetEleve>(cMasqueServiceServeurSeul);
}

void TServiceInfosBrevetEleveProvisoire::Creer(Cardinal ANumeroEleve, Cardinal ANumeroPalier,
                                               Cardinal ANumeroRelationElevePilier, Cardinal& ANumeroCree) {
  Enregistrer(u"Creer", {double(ANumeroEleve), double(ANumeroPalier), double(ANumeroRelationElevePilier)});
  ANumeroCree = 0;
}

TServiceHistoriqueProvisoire::TServiceHistoriqueProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                           TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceHistorique>(cMasqueServiceServeurSeul);
}

void TServiceHistoriqueProvisoire::ModifierNumeroEleve(Cardinal ANumeroHistorique,
                                                       TypeGenreEleveHistorique AGenreEleveHistorique,
                                                       Cardinal ANumeroEleve) {
  Enregistrer(u"ModifierNumeroEleve",
              {double(ANumeroHistorique), double(AGenreEleveHistorique), double(ANumeroEleve)});
}

void TServiceHistoriqueProvisoire::Supprimer(Cardinal ANumeroHistorique) {
  Enregistrer(u"Supprimer", {double(ANumeroHistorique)});
}

void CreerServicesPersonnesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  CreerServicesEleves(AListe, ABase);
  Creer<TServiceRelationRessourceEleveProvisoire>(AListe, ABase);
  Creer<TServiceRelationRessourceEleveDorProvisoire>(AListe, ABase);
  Creer<TServiceInfosBrevetEleveProvisoire>(AListe, ABase);
  Creer<TServiceHistoriqueProvisoire>(AListe, ABase);
  Creer<TServiceProfesseurProvisoire>(AListe, ABase);
  Creer<TServiceInspecteurPedagogique>(AListe, ABase);
  CreerServicesPersonnel(AListe, ABase);
  Creer<TServicePrecisionDroitProvisoire>(AListe, ABase);
  CreerServicesResponsablesProvisoires(AListe, ABase);
  CreerServicesClassesProvisoires(AListe, ABase);
}

}  // namespace qv
