#include "imports/product/VltImportExportStage.h"

#include <cmath>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/Type_IntervalDatetime.h"
#include "imports/product/VltImportExportChamps.h"
#include "imports/product/VltImportExportPersonne.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/life/AppelsGardesStages.h"
#include "school/services/life/ServiceMaitreDeStage.interface.h"
#include "school/services/life/ServiceRelationSessionDeStageRessource.interface.h"
#include "school/services/life/ServiceRelationStageMaitreDeStage.interface.h"
#include "school/services/people/ServiceEntreprise.interface.h"
#include "school/tables/communication/Requetes_AuthentifiantMaitreDeStage.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/people/TableDor_SiegeSocial.h"
#include "tables/TableDor.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SStagesImportes, u"stages importés")
QV_RESOURCESTRING(SStagesImportesSansSujet, u"stages importés sans sujet")
QV_RESOURCESTRING(SPeriodeDu, u"du")
QV_RESOURCESTRING(SPeriodeAu, u"au")

QV_RESOURCESTRING(SVueStageNumero, u"Numéro")
QV_RESOURCESTRING(SVueStageSession, u"Session de stage")
QV_RESOURCESTRING(SVueStageType, u"Type de stage")
QV_RESOURCESTRING(SVueStageSujet, u"Sujet de stage")
QV_RESOURCESTRING(SVueStageDetail, u"Sujet détaillé")
QV_RESOURCESTRING(SVueStagePeriode, u"Période")
QV_RESOURCESTRING(SVueStageInterrompu, u"Interrompu le")
QV_RESOURCESTRING(SVueStageConvSignee, u"Convention signée")
QV_RESOURCESTRING(SVueStageNom, u"Nom")
QV_RESOURCESTRING(SVueStagePrenom, u"Prénom")
QV_RESOURCESTRING(SVueStageDDN, u"Date de naissance")
QV_RESOURCESTRING(SVueStageClasse, u"Classe")
QV_RESOURCESTRING(SVueStageGroupe, u"Nom du groupe")
QV_RESOURCESTRING(SVueStageReferent, u"Référent")
QV_RESOURCESTRING(SVueStageMDS, u"Maître de stage")
QV_RESOURCESTRING(SVueStageCivilite, u"Civilité")
QV_RESOURCESTRING(SVueStageCoordonnees, u"Coordonnées")
QV_RESOURCESTRING(SVueStageLogin, u"Identifiant de connexion")
QV_RESOURCESTRING(SVueStageMDP, u"Mot De Passe")
QV_RESOURCESTRING(SVueStageENT, u"Identifiant VELTRAC")
QV_RESOURCESTRING(SVueStageCAS, u"Identifiant CAS")
QV_RESOURCESTRING(SVueStageFonction, u"Fonction")
QV_RESOURCESTRING(SVueStageEntreprise, u"Entreprise")
QV_RESOURCESTRING(SVueStageRaisonSoc, u"Raison sociale")
QV_RESOURCESTRING(SVueStageActivite, u"Activite")
QV_RESOURCESTRING(SVueStageMetiers, u"Métiers")
QV_RESOURCESTRING(SVueStageAPE, u"N° APE")
QV_RESOURCESTRING(SVueStageComm, u"Commentaire")
QV_RESOURCESTRING(SVueStageLieu, u"Lieu du stage")
QV_RESOURCESTRING(SVueStageHeberge, u"Avec hébergement")
QV_RESOURCESTRING(SVueStageSiret, u"N° SIRET")
QV_RESOURCESTRING(SVueStageUrssaf, u"N° URSSAF")
QV_RESOURCESTRING(SVueStageCieAss, u"Compagnie d'assurance")
QV_RESOURCESTRING(SVueStageNumAss, u"Police d'assurance")
QV_RESOURCESTRING(SVueStageSiege, u"Siège social")
QV_RESOURCESTRING(SVueStageResp, u"Responsable")
QV_RESOURCESTRING(SVueStageFixe, u"Téléphone fixe")
QV_RESOURCESTRING(SVueStageFax, u"Fax")
QV_RESOURCESTRING(SVueStageIndic, u"Indicatif téléphonique")
QV_RESOURCESTRING(SVueStageMobile, u"Téléphone portable")
QV_RESOURCESTRING(SVueStageEmail, u"Adresse e-mail")

const TSetChampsCoordonnees cCoordonneesEntreprise{tcoordAdresse, tcoordPays, tcoordFixe, tcoordFax, tcoordEmail};
const TSetChampsCoordonnees cCoordonneesMaitreDeStage{tcoordFixe, tcoordPortable, tcoordFax, tcoordEmail};

// A text given that differs from the stored one other than by blanks at its ends, case and
// accents.
Boolean TexteDifferent(StringView ADonne, StringView AStocke) { return ChainesDifferentesSansCasseNiAccents(ADonne, AStocke); }

// A telephone as the tutors' service keeps it, at most 20 characters.
String Telephone20(const String& ATelephone) { return ATelephone.substr(0, 20); }

// The moment as text, "dd/mm/yyyy hh:nn:ss".
String DateHeureImport(TDateTime AMoment) {
  const double Fraction = AMoment - std::floor(AMoment);
  const Integer Secondes = static_cast<Integer>(std::lround(Fraction * 86400.0)) % 86400;
  const auto DeuxChiffres = [](Integer N) { return (N < 10 ? String(u"0") : String()) + IntToStr(N); };
  return DateEnTexteImport(AMoment, TConventionsImport{}) + u" " + DeuxChiffres(Secondes / 3600) + u":" +
         DeuxChiffres(Secondes / 60 % 60) + u":" + DeuxChiffres(Secondes % 60);
}

// More periods than days in a year: the text is not an internship's calendar, nothing is written.
constexpr size_t cNbMaxPeriodesStage = 366;

// Every occurrence of AMot taken out of ATexte.
String SansMot(StringView ATexte, StringView AMot) {
  String R(ATexte);
  if (AMot.empty()) return R;
  for (size_t P = R.find(AMot); P != String::npos; P = R.find(AMot, P)) R.erase(P, AMot.size());
  return R;
}

}  // namespace

// ---- Shared part -----------------------------------------------------------------------------

void TImportStage::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportVLT::InitialiserImport(ACorresp);
  FNbLigneIgnoree = 0;
}

Cardinal TImportStage::Civilite(const String& ANom) {
  Boolean Cree = false;
  const Cardinal N = ChercherOuCreerCiviliteImport(ANom, Cree);
  if (Cree) AjouterCreationEntite(u"Civilite", false);
  return N;
}

Cardinal TImportStage::FonctionEntreprise(const String& ANom) {
  Boolean Cree = false;
  const Cardinal N = ChercherOuCreerFonctionEntrepriseImport(ANom, Cree);
  if (Cree) AjouterCreationEntite(u"FonctionEnt", false);
  return N;
}

Cardinal TImportStage::CompagnieAssurance(const String& ANom) {
  Boolean Cree = false;
  const Cardinal N = ChercherOuCreerCompagnieAssuranceImport(ANom, Cree);
  if (Cree) AjouterCreationEntite(C_EntiteCieAssurance, false);
  return N;
}

TChampImportExport* TImportStage::DeclarerChampsEntreprise(Boolean AEnComposite) {
  FRaisonSoc = new TChampImportString(u"RaisonSoc", true, 50);
  FActivite = new TChampImportString(u"ACTIVITE", false, 45);
  FMetier = new TChampImportListe(u"METIER", false);
  FApe = new TChampImportString(u"APE", false, 30);
  FCommentaire = new TChampImportString(u"Comm", false, 255);
  FLieuCoord = new TChampImportCoordonnees(u"L-Coords", u"L", false, cCoordonneesEntreprise);
  FHeberge = new TChampImportBoolean(u"L-Heberge", false);
  FLieuSiret = new TChampImportString(u"L-Siret", false, 30);
  FLieuUrssaf = new TChampImportString(u"L-Urssaf", false, 30);
  FLieuCieAss = new TChampImportString(u"L-CieAss", false, 255);
  FLieuNumAss = new TChampImportString(u"L-NumAss", false, 255);
  auto* Lieu = new TChampImportInteger(u"Lieu", false, {FLieuCoord, FHeberge, FLieuSiret, FLieuUrssaf, FLieuCieAss, FLieuNumAss});
  FSiegeNom = new TChampImportString(u"S-Nom", true, 50);
  FSiegeCoord = new TChampImportCoordonnees(u"S-Coords", u"S", false, cCoordonneesEntreprise);
  FSiegeSiret = new TChampImportString(u"S-Siret", false, 30);
  FSiegeUrssaf = new TChampImportString(u"S-Urssaf", false, 30);
  FSiegeCieAss = new TChampImportString(u"S-CieAss", false, 255);
  FSiegeNumAss = new TChampImportString(u"S-NumAss", false, 255);
  auto* Siege =
      new TChampImportInteger(u"Siege", false, {FSiegeNom, FSiegeCoord, FSiegeSiret, FSiegeUrssaf, FSiegeCieAss, FSiegeNumAss});
  FRespNom = new TChampImportString(u"R-Nom", false, 60);
  FRespPrenom = new TChampImportString(u"R-PreNom", false, 25);
  FRespCiv = new TChampImportString(u"R_Civ", false, 20);
  FRespFonction = new TChampImportString(u"R-Fonction", false, 30);
  FRespTel = new TChampImportTelephone(u"R-Fixe", false, 20);
  FRespFax = new TChampImportTelephone(u"R-Fax", false, 20);
  FRespMobile = new TChampImportTelephone(u"R-Mobile", false, 20);
  FRespEmail = new TChampImportString(u"R-Email", false, 60);
  auto* Resp = new TChampImportInteger(
      u"Resp", false, {FRespNom, FRespPrenom, FRespCiv, FRespFonction, FRespTel, FRespFax, FRespMobile, FRespEmail});
  const TListeChampsImportExport Champs{FRaisonSoc, FActivite, FMetier, FApe, FCommentaire, Lieu, Siege, Resp};
  if (AEnComposite) {
    auto* Entreprise = new TChampImportComposite(u"ENTREPRISE", true, Champs);
    AjouterChamp(Entreprise);
    return Entreprise;
  }
  for (TChampImportExport* C : Champs) AjouterChamp(C);
  return nullptr;
}

TChampImportExport* TImportStage::DeclarerChampsMaitreDeStage(Boolean AEnComposite) {
  FMdsCiv = new TChampImportString(u"M_CIV", false, 20);
  FMdsNom = new TChampImportString(u"M_NOM", true, 60);
  FMdsPrenom = new TChampImportString(u"M_PRENOM", true, 25);
  FMdsFonction = new TChampImportString(u"M-Fonction", false, 30);
  FMdsCoords = new TChampImportCoordonnees(u"M_Coords", u"M", false, cCoordonneesMaitreDeStage);
  FMdsLogin = new TChampImportString(u"Login", false, 32);
  FMdsMdp = new TChampImportString(u"MDP", false, 12);
  FMdsCAS = new TChampImportString(u"CAS", false, 32);
  const TListeChampsImportExport Champs{FMdsCiv, FMdsNom, FMdsPrenom, FMdsFonction, FMdsCoords, FMdsLogin, FMdsMdp, FMdsCAS};
  if (AEnComposite) {
    auto* Mds = new TChampImportComposite(u"MDS", false, Champs);
    AjouterChamp(Mds);
    return Mds;
  }
  for (TChampImportExport* C : Champs) AjouterChamp(C);
  return nullptr;
}

TListeViewImportExportChamps TImportStage::ListeViewChampsStage() {
  return {{u"NUMERO", &SVueStageNumero, 10},
          {u"SESSION", &SVueStageSession, 255},
          {u"TYPE", &SVueStageType, 255},
          {u"SUJET", &SVueStageSujet, 255},
          {u"DETAIL", &SVueStageDetail, 255},
          {u"Periode", &SVueStagePeriode, 255},
          {u"Interrompu", &SVueStageInterrompu, 10},
          {u"ConvSignee", &SVueStageConvSignee, 6},
          {u"NOMELEVE", &SVueStageNom, 60},
          {u"PRENOMELEVE", &SVueStagePrenom, 25},
          {u"DDNELEVE", &SVueStageDDN, 10},
          {u"CLASSE", &SVueStageClasse, 30},
          {u"Groupe", &SVueStageGroupe, 255},
          {u"Referent", &SVueStageReferent, 255},
          {u"MDS", &SVueStageMDS, 0},
          {u"M_CIV", &SVueStageCivilite, 20},
          {u"M_NOM", &SVueStageNom, 60},
          {u"M_PRENOM", &SVueStagePrenom, 25},
          {u"M_Coords", &SVueStageCoordonnees, 0},
          {u"Login", &SVueStageLogin, 32},
          {u"MDP", &SVueStageMDP, 12},
          {u"ENT", &SVueStageENT, 32},
          {u"CAS", &SVueStageCAS, 32},
          {u"M-Fonction", &SVueStageFonction, 30},
          {u"ENTREPRISE", &SVueStageEntreprise, 0},
          {u"RaisonSoc", &SVueStageRaisonSoc, 50},
          {u"ACTIVITE", &SVueStageActivite, 45},
          {u"METIER", &SVueStageMetiers, 255},
          {u"APE", &SVueStageAPE, 30},
          {u"Comm", &SVueStageComm, 255},
          {u"Lieu", &SVueStageLieu, 0},
          {u"L-Coords", nullptr, 0},
          {u"L-Heberge", &SVueStageHeberge, 6},
          {u"L-Siret", &SVueStageSiret, 30},
          {u"L-Urssaf", &SVueStageUrssaf, 30},
          {u"L-CieAss", &SVueStageCieAss, 255},
          {u"L-NumAss", &SVueStageNumAss, 255},
          {u"Siege", &SVueStageSiege, 0},
          {u"S-Nom", &SVueStageNom, 50},
          {u"S-Coords", nullptr, 0},
          {u"S-Siret", &SVueStageSiret, 30},
          {u"S-Urssaf", &SVueStageUrssaf, 30},
          {u"S-CieAss", &SVueStageCieAss, 255},
          {u"S-NumAss", &SVueStageNumAss, 255},
          {u"Resp", &SVueStageResp, 0},
          {u"R_Civ", &SVueStageCivilite, 20},
          {u"R-Nom", &SVueStageNom, 60},
          {u"R-PreNom", &SVueStagePrenom, 25},
          {u"R-Fonction", &SVueStageFonction, 30},
          {u"R-Fixe", &SVueStageFixe, 20},
          {u"R-Fax", &SVueStageFax, 20},
          {u"R-Indic", &SVueStageIndic, 20},
          {u"R-Mobile", &SVueStageMobile, 20},
          {u"R-Email", &SVueStageEmail, 60}};
}

Cardinal TImportStage::EntrepriseDeLaLigne(const TCorrespondanceImport& ACorresp, Boolean& ACree, Boolean& AModifiee) {
  ACree = AModifiee = false;
  TXiEntreprise* Entreprises = TableCourante<TXiEntreprise>();
  if (!Entreprises) return 0;
  TypeEntreprise Entreprise;
  Entreprises->InitialiserContenu(Entreprise);
  Entreprise.RaisonSociale = FRaisonSoc->FVal;
  TypeCoordonnees Coordonnees;
  TypeListeString AutresCrees;
  FLieuCoord->MettreAJourLesCoordonnees(ACorresp, 0, Coordonnees, AutresCrees);
  AjouterCreationAutresEntites(AutresCrees);
  return ChercherOuCreerEntrepriseImport(Entreprise, Coordonnees, ACree, AModifiee);
}

Cardinal TImportStage::ImporterEntreprise(const TCorrespondanceImport& ACorresp, Boolean& AAccepte) {
  AAccepte = false;
  Boolean Cree = false, Modifiee = false;
  const Cardinal Numero = EntrepriseDeLaLigne(ACorresp, Cree, Modifiee);
  if (Cree)
    AjouterCreationEntite(u"Entreprise", true);
  else if (Modifiee)
    AjouterModificationEntite(u"Entreprise", true);
  const TXiEntreprise* Entreprises = TableCourante<TXiEntreprise>();
  TypeEntreprise E;
  if (Numero == 0 || !Entreprises || !Entreprises->LireSiExiste(Numero, E)) return 0;

  Boolean Change = false;
  const auto Ecrire = [&](auto&& AOperation) {
    if (AppelGarde(&GetServiceEntreprise, AOperation)) Change = true;
  };
  const auto Texte = [&](const TChampImportString* AChamp, const String& AStocke,
                         void (IServiceEntreprise::*AOperation)(Cardinal, const String&)) {
    if (ChampDonneImport(ACorresp, AChamp) && TexteDifferent(AChamp->FVal, AStocke))
      Ecrire([&](IServiceEntreprise& S) { (S.*AOperation)(Numero, AChamp->FVal); });
  };
  Texte(FApe, E.NoAPE, &IServiceEntreprise::ModifierNoAPE);
  Texte(FCommentaire, E.Commentaire, &IServiceEntreprise::ModifierCommentaire);
  Boolean CreeLookup = false;
  if (ChampDonneImport(ACorresp, FActivite)) {
    const Cardinal Domaine = ChercherOuCreerDomaineProfessionnelImport(FActivite->FVal, CreeLookup);
    if (CreeLookup) AjouterCreationEntite(u"ActiviteEnt", false);
    if (Domaine != 0 && Domaine != E.NumeroDomaineProfessionnel)
      Ecrire([&](IServiceEntreprise& S) { S.ModifierDomaineProfessionnel(Numero, Domaine); });
  }
  if (ChampDonneImport(ACorresp, FMetier)) {
    TCardinalDynArray Metiers;
    for (Integer I = 0; I < FMetier->NbValeurs(); ++I)
      if (const Cardinal M = ChercherOuCreerMetierImport(FMetier->GetValeur(I), CreeLookup)) Metiers.push_back(M);
    if (!Metiers.empty()) Ecrire([&](IServiceEntreprise& S) { S.ModifierMetiers(Numero, Metiers); });
  }
  if (ACorresp.ConcerneChamp(FHeberge) && FHeberge->FVal != E.Hebergement)
    Ecrire([&](IServiceEntreprise& S) { S.ModifierHebergement(Numero, FHeberge->FVal); });
  Texte(FLieuSiret, E.NoSIRET, &IServiceEntreprise::ModifierNoSIRET);
  Texte(FLieuUrssaf, E.NoURSSAF, &IServiceEntreprise::ModifierNoURSSAF);
  Texte(FLieuNumAss, E.PoliceAssurance, &IServiceEntreprise::ModifierPoliceAssurance);
  if (ChampDonneImport(ACorresp, FLieuCieAss)) {
    const Cardinal Compagnie = CompagnieAssurance(FLieuCieAss->FVal);
    if (Compagnie != 0 && Compagnie != E.NumeroCompagnieAssurance)
      Ecrire([&](IServiceEntreprise& S) { S.ModifierCompagnieAssurance(Numero, Compagnie); });
  }

  if (ChampDonneImport(ACorresp, FSiegeNom)) {
    const Cardinal Siege = ChercherOuCreerSiegeSocialImport(FSiegeNom->FVal, CreeLookup);
    if (CreeLookup) AjouterCreationEntite(C_EntiteSiegeSocial, false);
    if (Siege != 0 && Siege != E.NumeroSiegeSocial) Ecrire([&](IServiceEntreprise& S) { S.ModifierSiegeSocial(Numero, Siege); });
    const TXiSiegeSocial* Sieges = TableCourante<TXiSiegeSocial>();
    TypeSiegeSocial SS;
    if (Siege != 0 && Sieges && Sieges->LireSiExiste(Siege, SS)) {
      const auto Marquer = [&](Boolean AFait) { Change = Change || AFait; };
      TypeCoordonnees Coordonnees;
      TypeListeString AutresCrees;
      if (FSiegeCoord->MettreAJourLesCoordonnees(ACorresp, SS.NumeroCoordonnees, Coordonnees, AutresCrees)) {
        AjouterCreationAutresEntites(AutresCrees);
        Marquer(ModifierCoordonneesSiegeSocialImport(Siege, Coordonnees));
      }
      if (ChampDonneImport(ACorresp, FSiegeSiret) && TexteDifferent(FSiegeSiret->FVal, SS.NoSIRET))
        Marquer(ModifierNoSIRETSiegeSocialImport(Siege, FSiegeSiret->FVal));
      if (ChampDonneImport(ACorresp, FSiegeUrssaf) && TexteDifferent(FSiegeUrssaf->FVal, SS.NoURSSAF))
        Marquer(ModifierNoURSSAFSiegeSocialImport(Siege, FSiegeUrssaf->FVal));
      if (ChampDonneImport(ACorresp, FSiegeNumAss) && TexteDifferent(FSiegeNumAss->FVal, SS.PoliceAssurance))
        Marquer(ModifierPoliceAssuranceSiegeSocialImport(Siege, FSiegeNumAss->FVal));
      if (ChampDonneImport(ACorresp, FSiegeCieAss)) {
        const Cardinal Compagnie = CompagnieAssurance(FSiegeCieAss->FVal);
        if (Compagnie != 0 && Compagnie != SS.NumeroCompagnieAssurance)
          Marquer(ModifierCompagnieAssuranceSiegeSocialImport(Siege, Compagnie));
      }
    }
  }

  if (ChampDonneImport(ACorresp, FRespCiv)) {
    const Cardinal C = Civilite(FRespCiv->FVal);
    if (C != 0 && C != E.NumeroCiviliteResponsable)
      Ecrire([&](IServiceEntreprise& S) { S.ModifierCiviliteResponsable(Numero, C); });
  }
  Texte(FRespNom, E.NomResponsable, &IServiceEntreprise::ModifierNomResponsable);
  Texte(FRespPrenom, E.PrenomResponsable, &IServiceEntreprise::ModifierPrenomResponsable);
  if (ChampDonneImport(ACorresp, FRespFonction)) {
    const Cardinal F = FonctionEntreprise(FRespFonction->FVal);
    if (F != 0 && F != E.NumeroFonctionResponsable)
      Ecrire([&](IServiceEntreprise& S) { S.ModifierFonctionResponsable(Numero, F); });
  }
  Texte(FRespTel, E.TelephoneFixeResponsable, &IServiceEntreprise::ModifierTelFixeResponsable);
  Texte(FRespFax, E.FaxResponsable, &IServiceEntreprise::ModifierFaxResponsable);
  Texte(FRespMobile, E.TelephoneMobileResponsable.Numero, &IServiceEntreprise::ModifierTelephoneMobileResponsable);
  Texte(FRespEmail, E.EmailResponsable, &IServiceEntreprise::ModifierEmailResponsable);

  if (Change && !Cree) AjouterModificationEntite(u"Entreprise", true);
  AAccepte = true;
  return Numero;
}

Cardinal TImportStage::ImporterMaitreDeStage(const TCorrespondanceImport& ACorresp, Cardinal ANumeroEntreprise,
                                             Boolean& AAccepte) {
  AAccepte = false;
  Boolean Cree = false;
  const Cardinal Numero = ChercherOuCreerMaitreDeStageImport(ANumeroEntreprise, FMdsNom->FVal, FMdsPrenom->FVal, Cree);
  if (Cree) AjouterCreationEntite(u"MaitreStage", true);
  const TXiMaitreDeStage* Maitres = TableCourante<TXiMaitreDeStage>();
  TypeMaitreDeStage M;
  if (Numero == 0 || !Maitres || !Maitres->LireSiExiste(Numero, M)) return 0;

  Boolean Change = false;
  const auto Ecrire = [&](auto&& AOperation) {
    if (AppelGarde(&GetServiceMaitreDeStage, AOperation)) Change = true;
  };
  if (ChampDonneImport(ACorresp, FMdsCiv)) {
    const Cardinal C = Civilite(FMdsCiv->FVal);
    if (C != 0 && C != M.NumeroCivilite) Ecrire([&](IServiceMaitreDeStage& S) { S.ModifierCivilite(Numero, C); });
  }
  TypeCoordonnees Coordonnees;
  TypeListeString AutresCrees;
  if (FMdsCoords->MettreAJourLesCoordonnees(ACorresp, M.NumeroCoordonnees, Coordonnees, AutresCrees)) {
    Change = true;
    AjouterCreationAutresEntites(AutresCrees);
    const auto Appel = [&](auto&& AOperation) { AppelGarde(&GetServiceMaitreDeStage, AOperation); };
    Appel([&](IServiceMaitreDeStage& S) { S.ModifierEmail(Numero, Coordonnees.Email); });
    Appel([&](IServiceMaitreDeStage& S) { S.ModifierDestMail(Numero, !Trim(Coordonnees.Email).empty()); });
    Appel([&](IServiceMaitreDeStage& S) { S.ModifierTelFixe(Numero, Telephone20(Coordonnees.TelephoneFixe)); });
    Appel([&](IServiceMaitreDeStage& S) { S.ModifierNumeroFax(Numero, Telephone20(Coordonnees.AutreTelephone)); });
    Appel([&](IServiceMaitreDeStage& S) { S.ModifierTelPort(Numero, Telephone20(Coordonnees.TelephonePortable.Numero)); });
  }
  if (ChampDonneImport(ACorresp, FMdsLogin)) {
    const String Hexa = LoginImportEnHexa(FMdsLogin->FVal);
    AppelGarde(&GetServiceMaitreDeStage, [&](IServiceMaitreDeStage& S) { S.ModifierLogin(Numero, Hexa); });
  }
  if (ChampDonneImport(ACorresp, FMdsMdp)) {
    TypeAuthentifiant Authentifiant;
    const auto* Requetes = RequetesCourantes<TRequetesAuthentifiantMaitreDeStage>();
    if (Requetes) Requetes->LireAuthentifiant(Numero, Authentifiant);
    if (Requetes && !Authentifiant.MasquerMDP) {
      const String Hexa = MotDePasseImportEnHexa(FMdsMdp->FVal);
      AppelGarde(&GetServiceMaitreDeStage, [&](IServiceMaitreDeStage& S) { S.ModifierMotDePasse(Numero, Hexa, false); });
    }
  }
  if (ChampDonneImport(ACorresp, FMdsCAS)) {
    const String Hexa = LoginImportEnHexa(FMdsCAS->FVal);
    AppelGarde(&GetServiceMaitreDeStage, [&](IServiceMaitreDeStage& S) { S.ModifierLoginCAS(Numero, Hexa); });
  }
  if (ChampDonneImport(ACorresp, FMdsFonction)) {
    const Cardinal F = FonctionEntreprise(FMdsFonction->FVal);
    if (F != 0 && F != M.NumeroFonctionEntreprise)
      Ecrire([&](IServiceMaitreDeStage& S) { S.ModifierFonctionEntreprise(Numero, F); });
  }
  if (Change && !Cree) AjouterModificationEntite(u"MaitreStage", true);
  AAccepte = true;
  return Numero;
}

// ---- Companies -------------------------------------------------------------------------------

void TImportEntreprise::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  DeclarerChampsEntreprise(false);
}

Boolean TImportEntreprise::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  Boolean Accepte = false;
  ImporterEntreprise(ACorresp, Accepte);
  return Accepte;
}

TListeViewImportExportChamps TImportEntreprise::ConstruireListeViewChamps() {
  TListeViewImportExportChamps Vue = ListeViewChampsStage();
  InsererCoordonneesVue(u"L-Coords", u"L", Vue, Vue);
  InsererCoordonneesVue(u"S-Coords", u"S", Vue, Vue);
  return Vue;
}

// ---- Tutors ----------------------------------------------------------------------------------

void TIMportMaitreDeStage::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  DeclarerChampsMaitreDeStage(false);
  FRaisonSoc = new TChampImportString(u"RaisonSoc", true, 50);
  FLieuCoord = new TChampImportCoordonnees(u"L-Coords", u"L", false, {tcoordAdresse, tcoordPays});
  AjouterChamp(new TChampImportComposite(u"ENTREPRISE", true, {FRaisonSoc, FLieuCoord}));
}

Boolean TIMportMaitreDeStage::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  Boolean Cree = false, Modifiee = false;
  const Cardinal Entreprise = EntrepriseDeLaLigne(ACorresp, Cree, Modifiee);
  if (Cree)
    AjouterCreationEntite(u"Entreprise", false);
  else if (Modifiee)
    AjouterModificationEntite(u"Entreprise", false);
  if (Entreprise == 0) return false;
  Boolean Accepte = false;
  ImporterMaitreDeStage(ACorresp, Entreprise, Accepte);
  return Accepte;
}

TListeViewImportExportChamps TIMportMaitreDeStage::ConstruireListeViewChamps() {
  TListeViewImportExportChamps Vue = ListeViewChampsStage();
  InsererCoordonneesVue(u"M_Coords", u"M", Vue, Vue);
  InsererCoordonneesVue(u"L-Coords", u"L", Vue, Vue);
  return Vue;
}

// ---- Trainees --------------------------------------------------------------------------------

void TImportStagiaire::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  FSession = new TChampImportString(u"SESSION", false, 255);
  FTypeStage = new TChampImportString(u"TYPE", false, 255);
  FNom = new TChampImportString(u"NOMELEVE", true, 60);
  FPrenom = new TChampImportString(u"PRENOMELEVE", true, 25);
  FDDN = new TChampImportDate(u"DDNELEVE", true);
  AjouterChamp(FSession);
  AjouterChamp(FTypeStage);
  AjouterChamp(FNom);
  AjouterChamp(FPrenom);
  AjouterChamp(FDDN);
  DeclarerChampsEntreprise(true);
  DeclarerChampsMaitreDeStage(true);
  FSujet = new TChampImportString(u"SUJET", false, 255);
  FSujetDetail = new TChampImportString(u"DETAIL", false, 255);
  Fperiode = new TChampImportString(u"Periode", false);
  AjouterChamp(FSujet);
  AjouterChamp(FSujetDetail);
  AjouterChamp(Fperiode);
}

void TImportStagiaire::InitialiserImport(TCorrespondanceImport& ACorresp) {
  TImportStage::InitialiserImport(ACorresp);
  FTimeImportation = DateHeureImport(Now());
  FSession->FValDefaut = Format(u"%s (%s)", {Texte(SStagesImportes), FTimeImportation});
  FSession->FAccepterChaineVide = false;
  FSujet->FValDefaut = Format(u"%s (%s)", {Texte(SStagesImportesSansSujet), FTimeImportation});
  FSujet->FAccepterChaineVide = false;
}

TListeViewImportExportChamps TImportStagiaire::ConstruireListeViewChamps() {
  TListeViewImportExportChamps Vue = ListeViewChampsStage();
  InsererCoordonneesVue(u"M_Coords", u"M", Vue, Vue);
  InsererCoordonneesVue(u"L-Coords", u"L", Vue, Vue);
  InsererCoordonneesVue(u"S-Coords", u"S", Vue, Vue);
  return Vue;
}

Boolean TImportStagiaire::ImporterPeriodes(Cardinal ANumeroStage, StringView ATexte) {
  const String Du = Texte(SPeriodeDu), Au = Texte(SPeriodeAu);
  TIntervalDatetimeDynArray Dates;
  size_t Debut = 0;
  while (true) {
    const size_t Fin = ATexte.find(u';', Debut);
    const String Morceau = SansMot(ATexte.substr(Debut, Fin == StringView::npos ? StringView::npos : Fin - Debut), Du);
    if (const size_t P = Morceau.find(Au); P != String::npos) {
      const String DebutTexte(Trim(StringView(Morceau).substr(0, P)));
      const String FinTexte(Trim(StringView(Morceau).substr(P + Au.size(), 255)));
      TDateTime DateDebut = 0, DateFin = 0;
      if (!DebutTexte.empty() && !FinTexte.empty() && EssayerDateImport(DebutTexte, TConventionsImport{}, DateDebut) &&
          EssayerDateImport(FinTexte, TConventionsImport{}, DateFin))
        Dates.push_back(TypeIntervalDatetime::Creer(DateDebut, DateFin));
    }
    if (Fin == StringView::npos) break;
    Debut = Fin + 1;
  }
  return !Dates.empty() && Dates.size() <= cNbMaxPeriodesStage && ModifierStageDates(ANumeroStage, Dates);
}

Boolean TImportStagiaire::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  const TXiEleve* Eleves = TableCourante<TXiEleve>();
  const auto* RequetesEleves = RequetesCourantes<TRequetesEleveVlt>();
  TXiStage* Stages = TableCourante<TXiStage>();
  const auto* LiensSessions = TableCourante<TXiRelationSessionDeStageRessource>();
  if (!Eleves || !RequetesEleves || !Stages || !LiensSessions) return false;
  const Cardinal Eleve = Eleves->ChercherParNomPrenomNaissance(FNom->FVal, FPrenom->FVal, FDDN->FVal);
  if (Eleve == 0) return false;
  const Cardinal Classe = RequetesEleves->GetClasseDeLEleve(Eleve);
  if (Classe == 0) return false;

  Boolean Cree = false;
  const Cardinal TypeDeStage = ChercherOuCreerTypeDeStageImport(FTypeStage->FVal, Cree);
  if (Cree) AjouterCreationEntite(u"TypeStage", false);
  const Cardinal Session = ChercherOuCreerSessionDeStageImport(TypeDeStage, FSession->FVal, Cree);
  if (Cree) AjouterCreationEntite(u"SessionStage", false);
  if (TypeDeStage == 0 || Session == 0) return false;
  TypeRelationSessionDeStageRessource LienSession{};
  LienSession.NumeroSessionDeStage = Session;
  LienSession.GenreRessource = TypeGenreRessource::Classe;
  LienSession.NumeroRessource = Classe;
  if (LiensSessions->NumeroDeCle(LiensSessions->FIndexSession, LienSession, 3) == 0) {
    Cardinal N = 0;
    AppelGarde(&GetServiceRelationSessionDeStageRessource,
               [&](IServiceRelationSessionDeStageRessource& S) { S.Creer(Session, TypeGenreRessource::Classe, Classe, N); });
  }

  Boolean Accepte = false;
  const Cardinal Entreprise = ImporterEntreprise(ACorresp, Accepte);
  if (Entreprise == 0) return false;
  Cardinal Maitre = 0;
  if (ChampDonneImport(ACorresp, FMdsNom)) Maitre = ImporterMaitreDeStage(ACorresp, Entreprise, Accepte);

  const Cardinal Sujet = ChercherOuCreerSujetDeStageImport(FSujet->FVal, Cree);
  if (Cree) AjouterCreationEntite(u"SujetStage", false);
  if (Sujet == 0) return false;

  TypeStage Cle{};
  Cle.NumeroSessionDeStage = Session;
  Cle.NumeroEleve = Eleve;
  Cardinal Stage = 0;
  for (const Cardinal N : Stages->ListeNumerosDeCle(Stages->FIndexSessionEleve, Cle, 2)) {
    const TypeStage S = Stages->Lire(N);
    if (S.NumeroEntreprise == Entreprise && S.NumeroSujetDeStage == Sujet) {
      Stage = N;
      break;
    }
  }
  Boolean Change = false;
  Boolean StageCree = false;
  if (Stage != 0) {
    if (ChampDonneImport(ACorresp, FSujetDetail) && ModifierStageSujetDetaille(Stage, FSujetDetail->FVal)) Change = true;
  } else {
    TypeStage Nouveau;
    Stages->InitialiserContenu(Nouveau);
    Nouveau.NumeroEleve = Eleve;
    Nouveau.NumeroSessionDeStage = Session;
    Nouveau.NumeroEntreprise = Entreprise;
    Nouveau.NumeroSujetDeStage = Sujet;
    if (ChampDonneImport(ACorresp, FSujetDetail)) Nouveau.SujetDetaille = FSujetDetail->FVal;
    if (!CreerStageSurModele(Nouveau)) return false;
    Stage = Stages->Courant().NumeroArticleCourant();
    if (Stage == 0) return false;
    StageCree = true;
    AjouterCreationEntite(u"Stage", true);
  }
  if (ChampDonneImport(ACorresp, Fperiode) && ImporterPeriodes(Stage, Fperiode->FVal)) Change = true;
  if (Change && !StageCree) AjouterModificationEntite(u"Stage", true);
  const auto* Liens = TableCourante<TXiRelationStageMaitreDeStage>();
  if (Maitre != 0 && Liens && Liens->GetNumeroRelation(Stage, Maitre) == 0) {
    Cardinal N = 0;
    AppelGarde(&GetServiceRelationStageMaitreDeStage, [&](IServiceRelationStageMaitreDeStage& S) { S.Creer(Stage, Maitre, N); });
  }
  return true;
}

}  // namespace qv
