#include "imports/product/VltImportExportProfesseur.h"

#include "imports/product/VltImportExportPersonne.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceProfesseur.interface.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SVueProfNumero, u"N° de professeur")
QV_RESOURCESTRING(SVueProfIdent, u"Id interne")
QV_RESOURCESTRING(SVueProfUID, u"Identifiant de connexion")
QV_RESOURCESTRING(SVueProfMDP, u"Mot De Passe")
QV_RESOURCESTRING(SVueProfUIDENT, u"Identifiant VELTRAC")
QV_RESOURCESTRING(SVueProfCAS, u"Identifiant CAS")
QV_RESOURCESTRING(SVueProfNUMEN, u"NUMEN")
QV_RESOURCESTRING(SVueProfCivilite, u"Civilité")
QV_RESOURCESTRING(SVueProfNom, u"Nom")
QV_RESOURCESTRING(SVueProfPrenom, u"Prénom")
QV_RESOURCESTRING(SVueProfFamilles, u"Famille")
QV_RESOURCESTRING(SVueProfDiscipline, u"Discipline")
QV_RESOURCESTRING(SVueProfDiscCL, u"Code + Libellé")
QV_RESOURCESTRING(SVueProfDiscCode, u"Code")
QV_RESOURCESTRING(SVueProfDiscLib, u"Libellé")
QV_RESOURCESTRING(SVueProfCoord, u"Coordonnées")
QV_RESOURCESTRING(SVueProfDozeZod, u"DozeZod")

const TSetChampsCoordonnees cCoordonneesProfesseur{tcoordAdresse,   tcoordPays,          tcoordFixe,       tcoordPortable,
                                                   tcoordIndicatif, tcoordPortableIndic, tcoordAccepteSMS, tcoordEmail};


}  // namespace

void TImportProfesseur::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  FNom = new TChampImportString(u"NOM", true, 30);
  FPrenom = new TChampImportString(u"PRENOM", false, 16);
  FCivil = new TChampImportString(u"CIVILITE", false, 20);
  FDiscCode = new TChampImportString(u"DISCCODE", true, 8);
  FDiscLib = new TChampImportString(u"DISCLIB", false, 15);
  FDiscCetL = new TChampImportDisciplineVLT(u"DISCCL", false);
  FFamille = new TChampImportFamillesVLT(u"FAMILLES", false, FAM_Professeur);
  FNumEn = new TChampImportString(u"NUMEN", false, 16);
  FLogin = new TChampImportString(u"UID", false, 32);
  FMdp = new TChampImportString(u"MDP", false, 12);
  FCAS = new TChampImportString(u"CAS", false, 32);
  FCoord = new TChampImportCoordonnees(u"Coord", false, cCoordonneesProfesseur);
  AjouterChamp(FNom);
  AjouterChamp(FPrenom);
  AjouterChamp(FCivil);
  AjouterChamp(new TChampImportComposite(u"DISCOMP", false, {FDiscCode, FDiscLib}));
  AjouterChamp(FDiscCetL);
  AjouterChamp(FFamille);
  AjouterChamp(FNumEn);
  AjouterChamp(FLogin);
  if (LoginsENTImportActifs()) {
    FLogEnt = new TChampImportString(u"UIDENT", false, 32);
    AjouterChamp(FLogEnt);
  }
  AjouterChamp(FMdp);
  AjouterChamp(FCAS);
  AjouterChamp(FCoord);
}

void TImportProfesseur::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportVLT::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
  FFamille->InitialiserImport(ACorresp);
}

void TImportProfesseur::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {
  if (FFamille->FNbCreationFamille > 0) AjouterCreationEntite(u"Famille", false, FFamille->FNbCreationFamille);
  if (FFamille->FNbCreationSousFamille > 0) AjouterCreationEntite(u"SousFamille", false, FFamille->FNbCreationSousFamille);
}

TListeViewImportExportChamps TImportProfesseur::ConstruireListeViewChamps() {
  const TListeViewImportExportChamps Liste{
      {u"NUMERO", &SVueProfNumero, 10}, {u"IDENT", &SVueProfIdent, 10},        {u"UID", &SVueProfUID, 32},
      {u"MDP", &SVueProfMDP, 12},       {u"UIDENT", &SVueProfUIDENT, 32},      {u"CAS", &SVueProfCAS, 32},
      {u"NUMEN", &SVueProfNUMEN, 16},   {u"CIVILITE", &SVueProfCivilite, 20},  {u"NOM", &SVueProfNom, 30},
      {u"PRENOM", &SVueProfPrenom, 16}, {u"FAMILLES", &SVueProfFamilles, 255}, {u"DISC", &SVueProfDiscipline, 24},
      {u"DISCCL", &SVueProfDiscCL, 24}, {u"DISCCODE", &SVueProfDiscCode, 8},   {u"DISCLIB", &SVueProfDiscLib, 15},
      {u"Coord", &SVueProfCoord, 0},    {u"DozeZod", &SVueProfDozeZod, 0}};
  TListeViewImportExportChamps AvecCoordonnees, Resultat;
  InsererCoordonneesVue(u"Coord", Liste, AvecCoordonnees);
  InsererDozeZodVue(u"DozeZod", AvecCoordonnees, Resultat);
  return Resultat;
}

Boolean TImportProfesseur::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  const auto Renseigne = [&](const TChampImport* C) { return ChampDonneImport(ACorresp, C); };
  Boolean Cree = false;
  const String Prenom = Renseigne(FPrenom) ? FPrenom->FVal : String();
  const Cardinal Numero = ChercherOuCreerProfesseurImport(FNom->FVal, Prenom, Cree);
  if (Numero == 0) return false;
  const Boolean ProfesseurCree = Cree;
  if (ProfesseurCree) AjouterCreationEntite(u"Professeur", true);
  const TXiProfesseur* Professeurs = TableCourante<TXiProfesseur>();
  TypeProfesseur Professeur;
  if (!Professeurs || !Professeurs->LireSiExiste(Numero, Professeur)) return true;

  Boolean Change = false;
  const auto Ecrire = [&](auto&& AOperation) {
    if (AppelGarde(&GetServiceProfesseur, AOperation)) Change = true;
  };
  const auto Identifiant = [&](const String& AHexa, auto&& AOperation) {
    AppelGarde(&GetServiceProfesseur, [&](IServiceProfesseur& S) { AOperation(S, AHexa); });
  };
  if (!Prenom.empty() && Professeur.Prenom.empty()) Ecrire([&](IServiceProfesseur& S) { S.ModifierPrenom(Numero, Prenom); });
  if (Renseigne(FCivil)) {
    const Cardinal Civilite = ChercherOuCreerCiviliteImport(FCivil->FVal, Cree);
    if (Cree) AjouterCreationEntite(u"Civilite", false);
    if (Civilite != 0 && Civilite != Professeur.NumeroCivilite)
      Ecrire([&](IServiceProfesseur& S) { S.ModifierCivilite(Numero, Civilite); });
  }
  if (Renseigne(FLogin))
    Identifiant(LoginImportEnHexa(FLogin->FVal),
                [&](IServiceProfesseur& S, const String& H) { S.ModifierLoginInternet(Numero, H); });
  if (Renseigne(FMdp))
    Identifiant(MotDePasseImportEnHexa(FMdp->FVal),
                [&](IServiceProfesseur& S, const String& H) { S.ModifierMotDePasseInternet(Numero, H, false); });
  if (FLogEnt && Renseigne(FLogEnt) && LoginsENTImportActifs())
    Identifiant(LoginImportEnHexa(FLogEnt->FVal), [&](IServiceProfesseur& S, const String& H) { S.ModifierLoginENT(Numero, H); });
  if (Renseigne(FCAS))
    Identifiant(LoginImportEnHexa(FCAS->FVal), [&](IServiceProfesseur& S, const String& H) { S.ModifierLoginCAS(Numero, H); });

  Cardinal Discipline = 0;
  Boolean AvecDiscipline = false;
  if (Renseigne(FDiscCode)) {
    AvecDiscipline = true;
    Discipline = ChercherOuCreerDisciplineImport(FDiscCode->FVal, Renseigne(FDiscLib) ? FDiscLib->FVal : String(), Cree);
  } else if (Renseigne(FDiscCetL)) {
    AvecDiscipline = true;
    Discipline = ChercherOuCreerDisciplineImport(FDiscCetL->FNomDiscipline, FDiscCetL->FLib, Cree);
  }
  if (AvecDiscipline) {
    if (Cree) AjouterCreationEntite(u"Discipline", false);
    if (Discipline != 0 && Discipline != Professeur.NumeroDiscipline)
      Ecrire([&](IServiceProfesseur& S) { S.ModifierDiscipline(Numero, Discipline); });
  }
  if (Renseigne(FNumEn) && FNumEn->FVal != Professeur.NUMEN)
    Ecrire([&](IServiceProfesseur& S) { S.ModifierNUMEN(Numero, FNumEn->FVal); });
  TypeCoordonnees Coordonnees;
  TypeListeString AutresCrees;
  if (FCoord->MettreAJourLesCoordonnees(ACorresp, Professeur.NumeroCoordonnees, Coordonnees, AutresCrees)) {
    AjouterCreationAutresEntites(AutresCrees);
    Ecrire([&](IServiceProfesseur& S) { S.ModifierCoordonnees(Numero, Coordonnees); });
  }
  if (FFamille->ValeurEstRenseignee()) FFamille->CreerEtAssocierFamilles(Numero);
  if (Change && !ProfesseurCree) AjouterModificationEntite(u"Professeur", true);
  return true;
}

}  // namespace qv
