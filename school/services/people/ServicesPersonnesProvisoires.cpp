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
#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tables/BaseXi.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_ContraintesProfesseur.h"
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

// A new login record of AGenre for that person (a login unique among the records of that kind
// and connection kind, made from the names; a password from the cryptographic source).
template <class T>
Cardinal CreerAuthentifiantInitial(TServicesBaseTransactionnel* AService, const T& APersonne,
                                   TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
  TXiAuthentifiant* Logins = TableDeBase<TXiAuthentifiant>(AService->BaseXi());
  TypeAuthentifiant A;
  Logins->InitialiserAuthentifiant(AGenre, AConnexion, A);
  A.Login = GenererLoginSelonGenre(*Logins, APersonne.Nom, APersonne.Prenom, AGenre, AConnexion);
  A.MotDePasse = GenererMotDePasseSelonGenre(AGenre);
  return Logins->Creer(A);
}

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
  DansTransaction(AService, [&] {
    T Personne;
    ATable->LireArticleExistant(ANumero, Personne);
    Personne.*AChamps[AGenre] = CreerAuthentifiantInitial(AService, Personne, AGenre, AConnexion);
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

void TServiceProfesseurProvisoire::Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) {
  TypeProfesseur P;
  FTable->InitialiserContenu(P);
  P.Nom = ANom;
  P.Prenom = APrenom;
  DansTransaction(this, [&] {
    for (TypeGenreAuthentifiant G : {GAut_Dorvan, GAut_ENT, GAut_Dastrel})
      P.*CChampsProfesseur[G] = CreerAuthentifiantInitial(this, P, G, GConnex_PersonnelProfs);
    TXiContraintesProfesseur* Contraintes = TableDeBase<TXiContraintesProfesseur>(BaseXi());
    TypeContraintesProfesseur C;
    Contraintes->InitialiserContenu(C);
    P.NumeroContraintes = Contraintes->Creer(C);
    ANumeroCree = FTable->Creer(P);
  });
}

void TServiceProfesseurProvisoire::Supprimer(Cardinal ANumeroProfesseur) {
  VerifierArticleSupprimable(FTable, ANumeroProfesseur);
  DansTransaction(this, [&] {
    TypeProfesseur P;
    FTable->LireArticleExistant(ANumeroProfesseur, P);
    FTable->Supprimer(ANumeroProfesseur);
    const TRef<IServiceAuthentifiant> Logins = ServiceAuthentifiantDe(this);
    for (Cardinal TypeProfesseur::*Champ : CChampsProfesseur)
      if (P.*Champ != 0) Logins->Supprimer(P.*Champ);
    if (P.NumeroContraintes != 0) TableDeBase<TXiContraintesProfesseur>(BaseXi())->Supprimer(P.NumeroContraintes);
  });
}

// The record given, but the teacher's own ident and the records he owns (login records, address
// and constraints): those change through their own operations.
void TServiceProfesseurProvisoire::ModifierSurModele(Cardinal ANumeroProfesseur, const TypeProfesseur& AProfesseur,
                                                     Boolean) {
  ModifierChamp(ANumeroProfesseur, [&](TypeProfesseur& P) {
    TypeProfesseur Nouveau = AProfesseur;
    Nouveau.Ident = P.Ident;
    Nouveau.NumeroCoordonnees = P.NumeroCoordonnees;
    Nouveau.NumeroContraintes = P.NumeroContraintes;
    for (Cardinal TypeProfesseur::*Champ : CChampsProfesseur) Nouveau.*Champ = P.*Champ;
    P = Nouveau;
  });
}

template <class TChanger>
void TServiceProfesseurProvisoire::ModifierChamp(Cardinal ANumero, TChanger&& AChanger) {
  ModifierArticleVerifie(FTable, ANumero, AChanger);
}

template <class TChanger>
void TServiceProfesseurProvisoire::ModifierChampAdresse(Cardinal ANumero, TChanger&& AChanger) {
  TypeProfesseur P;
  FTable->LireArticleExistant(ANumero, P);
  if (P.NumeroCoordonnees == 0) LeverModificationImpossible(FTable);
  TypeCoordonnees C;
  TableDeBase<TXiCoordonnees>(BaseXi())->LireArticleExistant(P.NumeroCoordonnees, C);
  AChanger(C);
  ServiceRecense<IServiceCoordonnees>(ListeProxies())->ModifierSurModele(P.NumeroCoordonnees, C);
}

#define QV_CHAMP_PROFESSEUR_(Operation, Type, Champ)                                     \
  void TServiceProfesseurProvisoire::Operation(Cardinal N, Type V) {                    \
    ModifierChamp(N, [&](TypeProfesseur& P) { P.Champ = V; });                          \
  }
#define QV_CHAMP_ADRESSE_(Operation, Type, Champ)                                        \
  void TServiceProfesseurProvisoire::Operation(Cardinal N, Type V) {                    \
    ModifierChampAdresse(N, [&](TypeCoordonnees& C) { C.Champ = V; });                  \
  }
QV_CHAMP_PROFESSEUR_(ModifierPrenom, const String&, Prenom)
QV_CHAMP_PROFESSEUR_(ModifierNomJeuneFille, const String&, NomJeuneFille)
QV_CHAMP_PROFESSEUR_(ModifierNumeroInsee, const String&, NumeroInsee)
QV_CHAMP_PROFESSEUR_(ModifierNUMEN, const String&, NUMEN)
QV_CHAMP_PROFESSEUR_(ModifierCivilite, Cardinal, NumeroCivilite)
QV_CHAMP_PROFESSEUR_(ModifierDiscipline, Cardinal, NumeroDiscipline)
QV_CHAMP_PROFESSEUR_(ModifierVilleNaissance, Cardinal, NumeroVilleNaissance)
QV_CHAMP_PROFESSEUR_(ModifierInspecteur, Cardinal, NumeroInspecteur)
QV_CHAMP_PROFESSEUR_(ModifierDestinataireInfosGenerales, Boolean, DestinataireInfosGenerales)
QV_CHAMP_PROFESSEUR_(ModifierDestinataireInfosParent, Boolean, DestinataireInfosParent)
QV_CHAMP_PROFESSEUR_(ModifierDateNaissance, TDateTime, DateNaissance)
QV_CHAMP_ADRESSE_(ModifierAdresse1, const String&, Adresse1)
QV_CHAMP_ADRESSE_(ModifierAdresse2, const String&, Adresse2)
QV_CHAMP_ADRESSE_(ModifierAdresse3, const String&, Adresse3)
QV_CHAMP_ADRESSE_(ModifierAdresse4, const String&, Adresse4)
QV_CHAMP_ADRESSE_(ModifierCodePostal, const String&, CodePostal)
QV_CHAMP_ADRESSE_(ModifierTelephoneFixe, const String&, TelephoneFixe)
QV_CHAMP_ADRESSE_(ModifierTelephonePortable, const String&, TelephonePortable.Numero)
QV_CHAMP_ADRESSE_(ModifierIndicatif, const String&, TelephonePortable.Indicatif)
QV_CHAMP_ADRESSE_(ModifierPays, Cardinal, NumeroPays)
QV_CHAMP_ADRESSE_(ModifierVille, Cardinal, NumeroVille)
QV_CHAMP_ADRESSE_(ModifierAccepteSMS, Boolean, SMSAutorise)
QV_CHAMP_ADRESSE_(ModifierAccepteEmail, Boolean, EmailAutorise)
QV_CHAMP_ADRESSE_(ModifierAccepteCourrier, Boolean, CourrierPapierAutorise)
#undef QV_CHAMP_PROFESSEUR_
#undef QV_CHAMP_ADRESSE_

void TServiceProfesseurProvisoire::ModifierEmail(Cardinal N, const String& V, Boolean ACorrDefautEmailAutorise) {
  ModifierChampAdresse(N, [&](TypeCoordonnees& C) {
    C.Email = V;
    if (ACorrDefautEmailAutorise) C.EmailAutorise = !V.empty();
  });
}

void TServiceProfesseurProvisoire::ModifierDateDerniereModificationMotDePasseInternet(Cardinal N, TDateTime V) {
  ServiceAuthentifiantDe(this)->ModifierDateModifMDP(AuthentifiantDe(FTable, N, GAut_Dorvan, CChampsProfesseur), V);
}

void TServiceProfesseurProvisoire::ModifierCoordonnees(Cardinal ANumeroProfesseur, const TypeCoordonnees& AValeur) {
  TypeProfesseur P;
  FTable->LireArticleExistant(ANumeroProfesseur, P);
  const TRef<IServiceCoordonnees> Adresses = ServiceRecense<IServiceCoordonnees>(ListeProxies());
  if (P.NumeroCoordonnees != 0) {
    Adresses->ModifierSurModele(P.NumeroCoordonnees, AValeur);
    return;
  }
  DansTransaction(this, [&] {
    TypeCoordonnees C = AValeur;
    Cardinal N = 0;
    Adresses->CreerSurModele(C, N);
    ModifierNumeroCoordonnees(ANumeroProfesseur, N, false);
  });
}

void TServiceProfesseurProvisoire::ModifierLoginInternet(Cardinal N, const String& ALogin) {
  ModifierLoginDeGenre(this, FTable, N, GAut_Dorvan, CChampsProfesseur, ALogin);
}
void TServiceProfesseurProvisoire::ModifierLoginCAS(Cardinal N, const String& ALogin) {
  ModifierLoginDeGenre(this, FTable, N, GAut_CAS, CChampsProfesseur, ALogin);
}
void TServiceProfesseurProvisoire::ModifierLoginENT(Cardinal N, const String& ALogin) {
  ModifierLoginDeGenre(this, FTable, N, GAut_ENT, CChampsProfesseur, ALogin);
}

void TServiceProfesseurProvisoire::ModifierMotDePasseDeGenre(Cardinal N, TypeGenreAuthentifiant AGenre,
                                                             const String& AMotDePasse, Boolean AMasquerLeMot) {
  const Cardinal A = AuthentifiantDe(FTable, N, AGenre, CChampsProfesseur);
  const TRef<IServiceAuthentifiant> Logins = ServiceAuthentifiantDe(this);
  DansTransaction(this, [&] {
    Logins->ModifierMotDePasseEnHexa(A, AMotDePasse);
    Logins->ModifierMasquerMotDePasse(A, AMasquerLeMot);
  });
}
void TServiceProfesseurProvisoire::ModifierMotDePasseInternet(Cardinal N, const String& AMotDePasse,
                                                              Boolean AMasquerLeMot) {
  ModifierMotDePasseDeGenre(N, GAut_Dorvan, AMotDePasse, AMasquerLeMot);
}
void TServiceProfesseurProvisoire::ModifierMotDePasseDastrel(Cardinal N, const String& AMotDePasse,
                                                             Boolean AMasquerLeMot) {
  ModifierMotDePasseDeGenre(N, GAut_Dastrel, AMotDePasse, AMasquerLeMot);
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
  CreerServicesSuiviProvisoires(AListe, ABase);
  Creer<TServiceRelationInspecteurDiscipline>(AListe, ABase);
  Creer<TServiceInspecteurPedagogique>(AListe, ABase);
  CreerServicesPersonnel(AListe, ABase);
  Creer<TServicePrecisionDroitProvisoire>(AListe, ABase);
  CreerServicesResponsablesProvisoires(AListe, ABase);
  CreerServicesClassesProvisoires(AListe, ABase);
}

}  // namespace qv
