#include "imports/product/VltImportExportPersonne.h"

#include <type_traits>

#include "core/systeme/Type_LoginCrypte.h"
#include "core/systeme/Type_MotDePasseCrypte.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceResponsable.interface.h"
#include "school/services/people/ServiceInspecteurPedagogique.interface.h"
#include "school/services/people/ServicePersonnel.interface.h"
#include "school/services/people/VltResponsable.h"
#include "school/tables/core/Requetes_AuthentifiantInspecteur.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SVuePersonneNumero, u"Numéro")
QV_RESOURCESTRING(SVuePersonneCivilite, u"Civilité")
QV_RESOURCESTRING(SVuePersonneNom, u"Nom")
QV_RESOURCESTRING(SVuePersonnePrenom, u"Prénom")
QV_RESOURCESTRING(SVuePersonneCoord, u"Coord.")
QV_RESOURCESTRING(SVuePersonneSituation, u"Situation")
QV_RESOURCESTRING(SVuePersonneProfession, u"Profession")
QV_RESOURCESTRING(SVuePersonneFonction, u"Fonction")
QV_RESOURCESTRING(SVuePersonneSanction, u"Sanction")
QV_RESOURCESTRING(SVuePersonneDiscipline, u"Discipline")
QV_RESOURCESTRING(SVuePersonneUID, u"Identifiant de connexion")
QV_RESOURCESTRING(SVuePersonneMDP, u"Mot De Passe")
QV_RESOURCESTRING(SVuePersonneUIDENT, u"Identifiant VELTRAC")
QV_RESOURCESTRING(SVuePersonneCAS, u"Identifiant CAS")
QV_RESOURCESTRING(SVuePersonneDozeZod, u"DozeZod")

// The contact parts of the staff and the inspectors; the guardians' add the office telephone.
const TSetChampsCoordonnees cCoordonneesPersonnel{tcoordAdresse,   tcoordPays,          tcoordFixe, tcoordPortable,
                                                  tcoordIndicatif, tcoordPortableIndic, tcoordEmail};
const TSetChampsCoordonnees cCoordonneesResponsable{tcoordAdresse,   tcoordPays,          tcoordFixe,      tcoordPortable,
                                                    tcoordIndicatif, tcoordPortableIndic, tcoordTelBureau, tcoordEmail};

// The stored person's login, password and CAS login of the row, each when mapped and filled,
// handed to AEcrire as hexadecimal text (not counted); an operation's error result is a refusal.
template <class I, class F>
void EcrireIdentifiant(TGetterService<I> AGetter, const String& AHexa, F&& AEcrire) {
  AppelGardeSpecial(AGetter, [&](I& S) -> bool {
    if constexpr (std::is_void_v<decltype(AEcrire(S, AHexa))>) {
      AEcrire(S, AHexa);
      return true;
    } else {
      return ResultatSansErreur(AEcrire(S, AHexa));
    }
  });
}

template <class I, class FLogin, class FMdp, class FCAS>
void EcrireIdentifiants(const TCorrespondanceImport& ACorresp, TChampImportString* ALogin, TChampImportString* AMdp,
                        TChampImportString* ACAS, TGetterService<I> AGetter, FLogin&& AEcrireLogin, FMdp&& AEcrireMdp,
                        FCAS&& AEcrireCAS) {
  const auto Renseigne = [&](const TChampImportString* C) { return ChampDonneImport(ACorresp, C); };
  if (Renseigne(ALogin)) EcrireIdentifiant(AGetter, LoginImportEnHexa(ALogin->FVal), AEcrireLogin);
  if (Renseigne(AMdp)) EcrireIdentifiant(AGetter, MotDePasseImportEnHexa(AMdp->FVal), AEcrireMdp);
  if (Renseigne(ACAS)) EcrireIdentifiant(AGetter, LoginImportEnHexa(ACAS->FVal), AEcrireCAS);
}

}  // namespace

String LoginImportEnHexa(StringView ALogin) {
  TypeLoginCrypte Login;
  Login.SetValeur(ALogin);
  return Login.EnHexa();
}

String MotDePasseImportEnHexa(StringView AMotDePasse) {
  TypeMotDePasseCrypte MotDePasse;
  MotDePasse.SetValeurMajuscules(AMotDePasse);
  return MotDePasse.EnHexa();
}

Boolean LoginsENTImportActifs() { return GestionENTActive(); }

// ---- Common part -----------------------------------------------------------------------------

void TImportPersonne::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  FNom = new TChampImportString(u"NOM", true, 60);
  FPrenom = new TChampImportString(u"PRENOM", false, 25);
  FCivil = new TChampImportString(u"CIVILITE", false, 20);
  FLogin = new TChampImportString(u"UID", false, 32);
  FMdp = new TChampImportString(u"MDP", false, 12);
  FCAS = new TChampImportString(u"CAS", false, 32);
  AjouterChamp(FNom);
  AjouterChamp(FPrenom);
  AjouterChamp(FCivil);
  AjouterChamp(FLogin);
  AjouterChamp(FMdp);
  AjouterChamp(FCAS);
}

void TImportPersonne::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportVLT::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
}

TListeViewImportExportChamps TImportPersonne::ConstruireListeViewChamps() {
  const TListeViewImportExportChamps Liste{{u"NUMERO", &SVuePersonneNumero, 10},
                                           {u"CIVILITE", &SVuePersonneCivilite, 20},
                                           {u"NOM", &SVuePersonneNom, 60},
                                           {u"PRENOM", &SVuePersonnePrenom, 25},
                                           {u"COORD", &SVuePersonneCoord, 0},
                                           {u"SITUATION", &SVuePersonneSituation, 40},
                                           {u"PROFESSION", &SVuePersonneProfession, 40},
                                           {u"FONCTION", &SVuePersonneFonction, 30},
                                           {u"SANCTION", &SVuePersonneSanction, 6},
                                           {u"DISCIPLINE", &SVuePersonneDiscipline, 30},
                                           {u"UID", &SVuePersonneUID, 32},
                                           {u"MDP", &SVuePersonneMDP, 12},
                                           {u"UIDENT", &SVuePersonneUIDENT, 32},
                                           {u"CAS", &SVuePersonneCAS, 32},
                                           {u"DozeZOD", &SVuePersonneDozeZod, 0}};
  TListeViewImportExportChamps AvecCoordonnees, Resultat;
  InsererCoordonneesVue(u"COORD", Liste, AvecCoordonnees);
  InsererDozeZodVue(u"DozeZOD", AvecCoordonnees, Resultat);
  return Resultat;
}

Cardinal TImportPersonne::CiviliteDeLaLigne(const TCorrespondanceImport& ACorresp) {
  if (!ChampDonneImport(ACorresp, FCivil)) return 0;
  Boolean Cree = false;
  const Cardinal N = ChercherOuCreerCiviliteImport(FCivil->FVal, Cree);
  if (Cree) AjouterCreationEntite(u"Civilite", false);
  return N;
}

// ---- Guardians -------------------------------------------------------------------------------

void TImportResponsable::DeclarerChamps() {
  TImportPersonne::DeclarerChamps();
  FCoordonnees = new TChampImportCoordonnees(u"COORD", false, cCoordonneesResponsable);
  FSituation = new TChampImportString(u"SITUATION", false, 40);
  FProfession = new TChampImportString(u"PROFESSION", false, 40);
  AjouterChamp(FCoordonnees);
  AjouterChamp(FSituation);
  AjouterChamp(FProfession);
  if (LoginsENTImportActifs()) {
    FLoginENT = new TChampImportString(u"UIDENT", false, 32);
    AjouterChamp(FLoginENT);
  }
}

Boolean TImportResponsable::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  TXiResponsable* Responsables = TableCourante<TXiResponsable>();
  if (!Responsables) return true;
  const Cardinal Civilite = CiviliteDeLaLigne(ACorresp);
  const String Prenom = ChampDonneImport(ACorresp, FPrenom) ? FPrenom->FVal : String();
  const String Adresse1 = FCoordonnees->GetAdresse1();
  Cardinal Numero = TResponsable::GetArticleNumero(FNom->FVal, Prenom, Adresse1, Civilite);
  if (Numero == 0) Numero = TResponsable::GetArticleNumero(FNom->FVal, Prenom, Adresse1);
  TypeResponsable Responsable;
  const Boolean Nouveau = Numero == 0 || !Responsables->LireSiExiste(Numero, Responsable);
  if (Nouveau) {
    Numero = 0;
    Responsables->InitialiserContenu(Responsable);
    Responsable.Nom = FNom->FVal;
    Responsable.Prenoms = Prenom;
  }
  Boolean Change = false;
  if (Civilite != 0 && Civilite != Responsable.NumeroCivilite) {
    Responsable.NumeroCivilite = Civilite;
    Change = true;
  }
  if (ChampDonneImport(ACorresp, FPrenom) && FPrenom->FVal != Responsable.Prenoms) {
    Responsable.Prenoms = FPrenom->FVal;
    Change = true;
  }
  Boolean Cree = false;
  if (ChampDonneImport(ACorresp, FSituation)) {
    const Cardinal Situation = ChercherOuCreerSituationImport(FSituation->FVal, String(), Cree);
    if (Cree) AjouterCreationEntite(u"Situation", false);
    if (Situation != Responsable.NumeroSituation) {
      Responsable.NumeroSituation = Situation;
      Change = true;
    }
  }
  if (ChampDonneImport(ACorresp, FProfession)) {
    const Cardinal Profession = ChercherOuCreerProfessionImport(FProfession->FVal, String(), Cree);
    if (Cree) AjouterCreationEntite(u"Profession", false);
    if (Profession != Responsable.NumeroProfession) {
      Responsable.NumeroProfession = Profession;
      Change = true;
    }
  }
  TypeCoordonnees Coordonnees;
  TypeListeString AutresCrees;
  if (FCoordonnees->MettreAJourLesCoordonnees(ACorresp, Responsable.NumeroCoordonnees, Coordonnees, AutresCrees)) {
    Change = true;
    AjouterCreationAutresEntites(AutresCrees);
  }
  if (Nouveau) {
    if (!CreerResponsableParService(Responsable, Coordonnees, Numero)) Numero = 0;
    if (Numero != 0) AjouterCreationEntite(u"Responsable", true);
  } else if (Change) {
    if (AppelGarde(&GetServiceResponsable,
                   [&](IServiceResponsable& S) { S.ModifierSurModeleAvecCoordonnees(Numero, Responsable, Coordonnees); }))
      AjouterModificationEntite(u"Responsable", true);
  }
  if (Numero == 0) return true;
  EcrireIdentifiants(
      ACorresp, FLogin, FMdp, FCAS, &GetServiceResponsable,
      [&](IServiceResponsable& S, const String& H) { return S.ModifierLogin(Numero, H); },
      [&](IServiceResponsable& S, const String& H) { return S.ModifierMotDePasse(Numero, H, false); },
      [&](IServiceResponsable& S, const String& H) { return S.ModifierLoginCAS(Numero, H); });
  if (FLoginENT && ChampDonneImport(ACorresp, FLoginENT) && LoginsENTImportActifs())
    EcrireIdentifiant(&GetServiceResponsable, LoginImportEnHexa(FLoginENT->FVal),
                      [&](IServiceResponsable& S, const String& H) { return S.ModifierLoginENT(Numero, H); });
  return true;
}

// ---- Staff -----------------------------------------------------------------------------------

void TImportPersonnel::DeclarerChamps() {
  TImportPersonne::DeclarerChamps();
  FCoordonnees = new TChampImportCoordonnees(u"COORD", false, cCoordonneesPersonnel);
  FSanction = new TChampImportBoolean(u"SANCTION", false);
  FFonction = new TChampImportString(u"FONCTION", false, 30);
  AjouterChamp(FCoordonnees);
  AjouterChamp(FSanction);
  AjouterChamp(FFonction);
}

Boolean TImportPersonnel::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  Boolean Cree = false;
  const String Prenom = ChampDonneImport(ACorresp, FPrenom) ? FPrenom->FVal : String();
  const Cardinal Numero = ChercherOuCreerPersonnelImport(FNom->FVal, Prenom, Cree);
  if (Numero == 0) return false;
  const Boolean PersonnelCree = Cree;
  if (PersonnelCree) AjouterCreationEntite(u"Personnel", true);
  const TXiPersonnel* Personnels = TableCourante<TXiPersonnel>();
  TypePersonnel Personnel;
  if (!Personnels || !Personnels->LireSiExiste(Numero, Personnel)) return true;
  Boolean Change = false;
  const auto Ecrire = [&](auto&& AOperation) {
    if (AppelGarde(&GetServicePersonnel, AOperation)) Change = true;
  };
  if (const Cardinal Civilite = CiviliteDeLaLigne(ACorresp); Civilite != 0 && Civilite != Personnel.NumeroCivilite)
    Ecrire([&](IServicePersonnel& S) { S.ModifierCivilite(Numero, Civilite); });
  if (ChampDonneImport(ACorresp, FFonction)) {
    const Cardinal Fonction = ChercherOuCreerFonctionPersonnelImport(FFonction->FVal, Cree);
    if (Cree) AjouterCreationEntite(u"Fonction", false);
    if (Fonction != 0 && Fonction != Personnel.NumeroFonction)
      Ecrire([&](IServicePersonnel& S) { S.ModifierFonction(Numero, Fonction); });
  }
  if (ACorresp.ConcerneChamp(FSanction) && FSanction->FVal != Personnel.AutoriseSanction)
    Ecrire([&](IServicePersonnel& S) { S.ModifierAutoriseSanction(Numero, FSanction->FVal); });
  TypeCoordonnees Coordonnees;
  TypeListeString AutresCrees;
  if (FCoordonnees->MettreAJourLesCoordonnees(ACorresp, Personnel.NumeroCoordonnees, Coordonnees, AutresCrees)) {
    AjouterCreationAutresEntites(AutresCrees);
    Ecrire([&](IServicePersonnel& S) { S.ModifierCoordonnees(Numero, Coordonnees); });
  }
  if (Change && !PersonnelCree) AjouterModificationEntite(u"Personnel", true);
  EcrireIdentifiants(
      ACorresp, FLogin, FMdp, FCAS, &GetServicePersonnel,
      [&](IServicePersonnel& S, const String& H) { S.ModifierLoginInternet(Numero, H); },
      [&](IServicePersonnel& S, const String& H) { S.ModifierMotDePasseInternet(Numero, H, false); },
      [&](IServicePersonnel& S, const String& H) { S.ModifierLoginCAS(Numero, H); });
  return true;
}

// ---- Inspectors ------------------------------------------------------------------------------

void TImportInspecteur::DeclarerChamps() {
  TImportPersonne::DeclarerChamps();
  FCoordonnees = new TChampImportCoordonnees(u"COORD", false, cCoordonneesPersonnel);
  AjouterChamp(FCoordonnees);
}

Boolean TImportInspecteur::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  Boolean Cree = false;
  const String Prenom = ChampDonneImport(ACorresp, FPrenom) ? FPrenom->FVal : String();
  const Cardinal Numero = ChercherOuCreerInspecteurImport(FNom->FVal, Prenom, Cree);
  if (Numero == 0) return false;
  const Boolean InspecteurCree = Cree;
  if (InspecteurCree) AjouterCreationEntite(u"Inspecteur", true);
  const TXiInspecteurPedagogique* Inspecteurs = TableCourante<TXiInspecteurPedagogique>();
  TypeInspecteurPedagogique Inspecteur;
  if (!Inspecteurs || !Inspecteurs->LireSiExiste(Numero, Inspecteur)) return true;
  Boolean Change = false;
  const auto Ecrire = [&](auto&& AOperation) {
    if (AppelGarde(&GetServiceInspecteurPedagogique, AOperation)) Change = true;
  };
  if (const Cardinal Civilite = CiviliteDeLaLigne(ACorresp); Civilite != 0 && Civilite != Inspecteur.NumeroCivilite)
    Ecrire([&](IServiceInspecteurPedagogique& S) { S.ModifierCivilite(Numero, Civilite); });
  TypeCoordonnees Coordonnees;
  TypeListeString AutresCrees;
  if (FCoordonnees->MettreAJourLesCoordonnees(ACorresp, Inspecteur.NumeroCoordonnees, Coordonnees, AutresCrees)) {
    AjouterCreationAutresEntites(AutresCrees);
    Ecrire([&](IServiceInspecteurPedagogique& S) { S.ModifierCoordonnees(Numero, Coordonnees); });
  }
  if (Change && !InspecteurCree) AjouterModificationEntite(u"Inspecteur", true);
  // The login and the password go into the inspector's own login record, saved whole.
  const auto EcrireAuthentifiant = [&](auto&& AChanger) {
    const auto* Requetes = RequetesCourantes<TRequetesAuthentifiantInspecteur>();
    if (!Requetes) return;
    TypeAuthentifiant Authentifiant;
    Requetes->LireAuthentifiant(Numero, Authentifiant);
    AChanger(Authentifiant);
    AppelGarde(&GetServiceInspecteurPedagogique,
               [&](IServiceInspecteurPedagogique& S) { S.ModifierAuthentifiant(Numero, Authentifiant, true); });
  };
  if (ChampDonneImport(ACorresp, FLogin)) EcrireAuthentifiant([&](TypeAuthentifiant& A) { A.Login.SetValeur(FLogin->FVal); });
  if (ChampDonneImport(ACorresp, FMdp)) EcrireAuthentifiant([&](TypeAuthentifiant& A) { A.MotDePasse.SetValeurMajuscules(FMdp->FVal); });
  if (ChampDonneImport(ACorresp, FCAS))
    EcrireIdentifiant(&GetServiceInspecteurPedagogique, LoginImportEnHexa(FCAS->FVal),
                      [&](IServiceInspecteurPedagogique& S, const String& H) { S.ModifierLoginCAS(Numero, H); });
  return true;
}

}  // namespace qv
