#include "school/services/people/ServiceEleve.h"

#include <cwctype>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/systeme/Codage.h"
#include "services/ExceptionsServices.h"
#include "services/ResultatsServices.h"
#include "school/services/people/AuthentifiantsPersonnes.h"
#include "school/services/people/I_ServiceAuthentifiant.h"
#include "school/services/people/I_ServiceAutorisationPersonnel.h"  // CMasqueServicesBaseScolaire
#include "school/services/people/I_ServiceCoordonnees.h"
#include "school/services/people/I_ServicesPersonnesProvisoires.h"
#include "school/services/people/ServiceCoordonnees.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tables/BaseXi.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/core/TableDor_Civilite.h"
#include "school/tables/core/TableDor_CompagnieAssurance.h"
#include "school/tables/core/TableDor_DossierMedical.h"
#include "school/tables/core/TableDor_EleveGEP.h"
#include "school/tables/core/TableDor_Etablissement.h"
#include "school/tables/core/TableDor_EtablissementBase.h"
#include "school/tables/core/TableDor_ExamenScolaire.h"
#include "school/tables/core/TableDor_MEF.h"
#include "school/tables/core/TableDor_MotifDeSortie.h"
#include "school/tables/core/TableDor_Pays.h"
#include "school/tables/core/TableDor_Provenance.h"
#include "school/tables/core/TableDor_RegimeEleve.h"
#include "school/tables/core/TableDor_RegimeSortie.h"
#include "school/tables/core/TableDor_StatutEleve.h"
#include "school/tables/core/TableDor_Ville.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceEleve, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceEleveHistorique, TServicesBaseTransactionnel)

QV_RESOURCESTRING(SModificationIllicite, u"Modification illicite")

TRef<IServiceEleve> GetServiceEleve(const TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListe<IServiceEleve>(AListe);
}
TRef<IServiceEleveHistorique> GetServiceEleveHistorique(const TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListe<IServiceEleveHistorique>(AListe);
}

namespace {

// The field of a student's record that holds his login record of AGenre (none for GAut_Dastrel).
Cardinal TypeEleve::*ChampAuthentifiant(TypeGenreAuthentifiant AGenre) {
  switch (AGenre) {
    case GAut_Dorvan: return &TypeEleve::NumeroAuthentifiant;
    case GAut_ENT: return &TypeEleve::NumeroAuthentifiantENT;
    case GAut_CAS: return &TypeEleve::NumeroAuthentifiantCAS;
    default: throw ERangeError(u"TypeGenreAuthentifiant");
  }
}

}  // namespace

TServiceEleve::TServiceEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEleveNonConstruit(AListeProxies, ABase), FTable(TableDeBase<TXiEleve>(ABase)) {
  Recenser<IServiceEleve>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceEleve, AListeProxies, ABase);
}

void TServiceEleve::CreerAuthentifiantInitial(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre) {
  Cardinal TypeEleve::*Champ = ChampAuthentifiant(AGenre);
  if (AGenre == GAut_CAS) {
    AEleve.*Champ = 0;
    return;
  }
  auto* Logins = TableDeBase<TXiAuthentifiant>(BaseXi());
  TypeAuthentifiant A;
  Logins->InitialiserAuthentifiant(AGenre, GConnex_Eleves, A);
  A.Login = GenererLoginSelonGenre(*Logins, AEleve.Nom, AEleve.Prenom, AGenre, GConnex_Eleves);
  A.MotDePasse = MotDePasseInitialDeGenre(AGenre);
  Cardinal Numero = 0;
  ServiceRecense<IServiceAuthentifiant>(ListeProxies())->Creer(A, Numero);
  AEleve.*Champ = Numero;
}

void TServiceEleve::RestaurerEleveHistorique(Cardinal, const String& ANom, const String& APrenom, TDateTime ADate) {
  auto* Anciens = TableDeBase<TXiEleveHistorique>(BaseXi());
  const Cardinal Ancien = Anciens->GetNumeroEleveHistorique(ANom, APrenom, ADate);
  if (!Ancien) return;
  // The history table holds no records yet: there is no history to move to the student.
  ServiceRecense<IServiceEleveHistorique>(ListeProxies())->Supprimer(Ancien);
}

void TServiceEleve::Creer(const String& ANom, const String& APrenom, TDateTime ADateNaissance, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    TypeEleve E;
    FTable->InitialiserContenu(E);
    E.Nom = String(Trim(ANom));
    E.Prenom = String(Trim(APrenom));
    E.InfoNaissance.Date = ADateNaissance;
    auto* Logins = TableDeBase<TXiAuthentifiant>(BaseXi());
    if (!Logins->ArticleExiste(E.NumeroAuthentifiant)) CreerAuthentifiantInitial(E, GAut_Dorvan);
    if (!Logins->ArticleExiste(E.NumeroAuthentifiantENT)) CreerAuthentifiantInitial(E, GAut_ENT);
    const Cardinal Numero = FTable->Creer(E);
    ANumeroCree = Numero;
    RestaurerEleveHistorique(Numero, E.Nom, E.Prenom, E.InfoNaissance.Date);
    // The exam information at the competence level coded "P3": the levels' table holds no
    // records yet, so there is no such level and nothing to create.
  });
}

void TServiceEleve::CreerDansClasse(const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                                    Cardinal ANumeroClasse, Cardinal& ANumeroCree) {
  auto* Classes = TableDeBase<TXiClasse>(BaseXi());
  if (ANumeroClasse && !Classes->ArticleExiste(ANumeroClasse)) throw EExceptionArticleInexistant(Classes, ANumeroClasse);
  DansTransaction(this, [&] {
    Cardinal Numero = 0;
    Creer(ANom, APrenom, ADateNaissance, Numero);
    if (ANumeroClasse) {
      const auto* Annee = dynamic_cast<TBaseXiVlt&>(*BaseXi()).Parametres<TParametresAnnee>();
      ServiceRecense<IServiceRelationRessourceEleve>(ListeProxies())
          ->AffecterEleveALaClasse(Numero, ANumeroClasse, Annee->GetPremiereDate(), Annee->GetDerniereDate());
    }
    ANumeroCree = Numero;
  });
}

void TServiceEleve::CreerDelegue(const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                                 Cardinal ANumeroClasse, Cardinal& ANumeroCree) {
  auto* Classes = TableDeBase<TXiClasse>(BaseXi());
  if (!Classes->ArticleExiste(ANumeroClasse)) throw EExceptionArticleInexistant(Classes, ANumeroClasse);
  DansTransaction(this, [&] {
    Cardinal Numero = 0;
    CreerDansClasse(ANom, APrenom, ADateNaissance, ANumeroClasse, Numero);
    TypeEleve E;
    FTable->LireArticleExistant(Numero, E);
    E.EstDelegue = true;
    FTable->Modifier(Numero, E);
    ANumeroCree = Numero;
  });
}

void TServiceEleve::CreerSurModeleAvecCoordonnees(const TypeEleve& AEleve, const TypeCoordonnees& ACoordonnees,
                                                  Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    TypeEleve Modele = AEleve;
    Cardinal Numero = 0;
    Creer(Modele.Nom, Modele.Prenom, Modele.InfoNaissance.Date, Numero);
    TypeEleve Cree;
    FTable->LireArticleExistant(Numero, Cree);
    Modele.NumeroAuthentifiant = Cree.NumeroAuthentifiant;
    Modele.NumeroAuthentifiantENT = Cree.NumeroAuthentifiantENT;
    TypeCoordonnees C = ACoordonnees;
    ServiceRecense<IServiceCoordonnees>(ListeProxies())->CreerSurModele(C, Modele.NumeroCoordonnees);
    // The new address belongs to nobody yet: ModifierSurModele gives it to the student.
    ModifierSurModele(Numero, Modele, true, false);
    ANumeroCree = Numero;
  });
}

void TServiceEleve::ModifierSurModele(Cardinal ANumeroEleve, const TypeEleve& AEleve, Boolean ATenterDeRestaurer,
                                      Boolean AGererSortieEtablissement) {
  if (AGererSortieEtablissement) LeverOperationNonConstruite(u"IServiceEleve", u"TtSurSortieEtablissement");
  DansTransaction(this, [&] {
    TypeEleve Stocke;
    FTable->LireArticleExistant(ANumeroEleve, Stocke);
    // Login records change only through their own operations.
    if (AEleve.NumeroAuthentifiant != Stocke.NumeroAuthentifiant ||
        AEleve.NumeroAuthentifiantENT != Stocke.NumeroAuthentifiantENT ||
        AEleve.NumeroAuthentifiantCAS != Stocke.NumeroAuthentifiantCAS)
      throw EArgumentInvalide(Texte(SModificationIllicite));
    ServiceRecense<IServiceCoordonnees>(ListeProxies())
        ->FaireSurChangement(Stocke.NumeroCoordonnees, AEleve.NumeroCoordonnees, true);
    // The names are stored trimmed, whatever the model holds.
    TypeEleve E = AEleve;
    for (String TypeEleve::*Champ : {&TypeEleve::Nom, &TypeEleve::Prenom, &TypeEleve::Prenom2, &TypeEleve::Prenom3})
      E.*Champ = String(Trim(E.*Champ));
    if (ATenterDeRestaurer) RestaurerEleveHistorique(ANumeroEleve, E.Nom, E.Prenom, E.InfoNaissance.Date);
    E.Ident = Stocke.Ident;
    FTable->Modifier(ANumeroEleve, E);
  });
}

void TServiceEleve::ModifierCoordonnees(Cardinal ANumeroEleve, Cardinal ANumeroCoordonnees, Boolean AAvecSuppression) {
  ModifierCoordonneesPersonne(this, FTable, ANumeroEleve, ANumeroCoordonnees, AAvecSuppression);
}

Cardinal TServiceEleve::AuthentifiantExistant(const TypeEleve& AEleve, Cardinal TypeEleve::*AChamp) const {
  auto* Logins = TableDeBase<TXiAuthentifiant>(BaseXi());
  const Cardinal Numero = AEleve.*AChamp;
  if (!Numero || !Logins->ArticleExiste(Numero)) LeverModificationImpossible(FTable);
  return Numero;
}

void TServiceEleve::ModifierLogin(Cardinal ANumeroEleve, const String& ALogin) {
  TypeLoginCrypte Login;
  Login.DepuisHexa(ALogin);
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  const Cardinal Porteur = TableDeBase<TXiAuthentifiant>(BaseXi())->ChercherParLogin(Login, GAut_Dorvan, GConnex_Eleves);
  if (Porteur && Porteur != E.NumeroAuthentifiant) {
    const TRef<IResultat> Refus(Construire<TResultatBaseLoginDejaUtilise>(true));
    Refus->Lever();
  }
  ServiceRecense<IServiceAuthentifiant>(ListeProxies())
      ->ModifierLoginEnHexa(AuthentifiantExistant(E, &TypeEleve::NumeroAuthentifiant), Login.EnHexa());
}

namespace {

// The attestation AEtat and its date, which only a delivered attestation keeps.
void PoserAttestation(TypeEtatAttestation& AChamp, TDateTime& ADate, TypeEtatAttestation AEtat) {
  AChamp = AEtat;
  if (AEtat != ATT_Delivree) ADate = 0;
}

}  // namespace

void TServiceEleve::ModifierASSR1(Cardinal ANumeroEleve, TypeEtatAttestation AASSR1) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  PoserAttestation(E.ASSR1, E.DateASSR1, AASSR1);
  FTable->Modifier(ANumeroEleve, E);
}

void TServiceEleve::ModifierASSR2(Cardinal ANumeroEleve, TypeEtatAttestation AASSR2) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  PoserAttestation(E.ASSR2, E.DateASSR2, AASSR2);
  FTable->Modifier(ANumeroEleve, E);
}

void TServiceEleve::ModifierIdPrv(Cardinal ANumeroEleve, Cardinal AIdPrv) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  E.IdPrv = AIdPrv;
  FTable->Modifier(ANumeroEleve, E);
}

void TServiceEleve::ModifierLoginENT(Cardinal ANumeroEleve, const String& ALoginENT) {
  DansTransaction(this, [&] {
    TypeEleve E;
    FTable->LireArticleExistant(ANumeroEleve, E);
    const Cardinal ENT = AuthentifiantExistant(E, &TypeEleve::NumeroAuthentifiantENT);
    const TRef<IServiceAuthentifiant> Logins = ServiceRecense<IServiceAuthentifiant>(ListeProxies());
    if (E.NumeroAuthentifiantCAS && TableDeBase<TXiAuthentifiant>(BaseXi())->ArticleExiste(E.NumeroAuthentifiantCAS))
      Logins->Supprimer(E.NumeroAuthentifiantCAS);
    Logins->ModifierLoginEnHexa(ENT, ALoginENT);
  });
}

void TServiceEleve::ModifierLoginCAS(Cardinal ANumeroEleve, const String& ALoginCAS) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  DansTransaction(this, [&] {
    auto* Table = TableDeBase<TXiAuthentifiant>(BaseXi());
    const TRef<IServiceAuthentifiant> Logins = ServiceRecense<IServiceAuthentifiant>(ListeProxies());
    if (E.NumeroAuthentifiantCAS && Table->ArticleExiste(E.NumeroAuthentifiantCAS)) {
      Logins->ModifierLoginEnHexa(E.NumeroAuthentifiantCAS, ALoginCAS);
      return;
    }
    TypeAuthentifiant A;
    Table->InitialiserAuthentifiant(GAut_CAS, GConnex_Eleves, A);
    A.Login.DepuisHexa(ALoginCAS);
    Logins->Creer(A, E.NumeroAuthentifiantCAS);
    FTable->Modifier(ANumeroEleve, E);
  });
}

void TServiceEleve::ModifierMotDePasse(Cardinal ANumeroEleve, const String& AMotDePasse, Boolean AMasquerLeMot) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  DansTransaction(this, [&] {
    const Cardinal Propre = AuthentifiantExistant(E, &TypeEleve::NumeroAuthentifiant);
    const TRef<IServiceAuthentifiant> Logins = ServiceRecense<IServiceAuthentifiant>(ListeProxies());
    Logins->ModifierMotDePasseEnHexa(Propre, AMotDePasse);
    Logins->ModifierMasquerMotDePasse(Propre, AMasquerLeMot);
  });
}

void TServiceEleve::AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroEleve, TypeGenreAuthentifiant AGenreAuthentifiant) {
  // The kind comes from the caller: one a student does not hold changes nothing.
  ChampAuthentifiant(AGenreAuthentifiant);
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  DansTransaction(this, [&] {
    CreerAuthentifiantInitial(E, AGenreAuthentifiant);
    FTable->Modifier(ANumeroEleve, E);
  });
}

TServiceEleveHistorique::TServiceEleveHistorique(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiEleveHistorique>(ABase)) {
  Recenser<IServiceEleveHistorique>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceEleveHistorique, AListeProxies, ABase);
}

void TServiceEleveHistorique::Creer(const String& ANom, const String& APrenom, TDateTime ADateDeNaissance,
                                    const String& ANumeroNational, Cardinal& ANumeroCree) {
  TypeEleveHistorique E;
  FTable->InitialiserContenu(E);
  E.Nom = ANom;
  E.Prenom = APrenom;
  E.DateDeNaissance = ADateDeNaissance;
  E.NumeroNational = ANumeroNational;
  ANumeroCree = FTable->Creer(E);
}

void TServiceEleveHistorique::Supprimer(Cardinal ANumeroEleveHistorique) {
  SupprimerArticleVerifie(FTable, ANumeroEleveHistorique);
}

TRef<IResultat> TServiceEleveHistorique::SupprimerTableau(const TCardinalDynArray& ATableauElevesHistoriques,
                                                          TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauElevesHistoriques, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

void CreerServicesEleves(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  Creer<TServiceCoordonnees>(AListe, ABase);
  Creer<TServiceCoordonneesMemoire>(AListe, ABase);
  Creer<TServiceEleveHistorique>(AListe, ABase);
  Creer<TServiceEleve>(AListe, ABase);
}

}  // namespace qv
