/*
 * Computes, for one of the two menu bars, a map from item name to its visible and enabled flags,
 * from nothing but the state structure passed in. EtatsCommandesMenus creates the map, wraps it in
 * a small rule writer and runs the rule list of the chosen bar over it. Most rules are direct
 * writes, but a few near the end of the loaded bar's file section read back flags written earlier,
 * so the order of those statements matters. No state survives between two calls.
 */
#include "ui/screens/ReglesMenusServeur.h"

namespace qv {

namespace {

// Thin writer over the map being built. It holds a reference, so the map must outlive it. Writing
// an item again replaces its earlier flags, hence the last rule for a name wins.
struct TRegles {
  TEtatsCommandes& Etats;
  void operator()(const char* AItem, bool AVisible, bool AEnabled) { Etats[AItem] = {AVisible, AEnabled}; }
  // at() throws std::out_of_range for an item that has no rule yet, so an item may be read only
  // below the rule that sets it.
  bool Visible(const char* AItem) const { return Etats.at(AItem).Visible; }
  bool Enabled(const char* AItem) const { return Etats.at(AItem).Enabled; }
};

// Rules for the bar shown while no base is loaded. Neither the exclusive mode nor the active
// server is consulted here; only the import interface, the available services and screens, and the
// build change anything.
void BarreSansBase(TRegles& R, const TypeEtatMenusServeur& E) {
  const bool I = E.ImportExport;
  R("FichierDebut", true, true);
  R("ChargerBaseDebut", true, true);
  R("RechargerBaseDebut", true, true);
  R("CmdRecupererBaseCompacteeDebut", true, true);
  R("NouvelleBaseDebut", true, true);
  // Import items pass the same flag twice: without the import interface they disappear instead of
  // staying greyed.
  R("AssistantDeConstructionDeBaseDebut", I, I);
  R("Ouvrirunesauvegarde1", true, true);
  R("CmdArchiverEtCompacterDebut", true, true);
  R("CmdDesenregistrerLesServicesVeltrac", true, E.ServiceProduitExiste);
  for (const char* Sous : {"CmdStsWeb2", "CmdServeurDebutKRT", "CmdServeurDebutZQ", "CmdServeurDebutVELTRAC", "N2Debut"})
    R(Sous, I, I);
  R("ConstruirelabasedepuisSTSWEB2", I, I);
  R("CmdServeurDebutCreerBaseDepuisKRT", I, I);
  R("CmdServeurDebutCreerBaseDepuisZQ", I, I);
  R("CmdConstruireDepuisAnneePrecedenteDebut", I, I);
  R("CmdServeurDebutUtilitaires", true, true);
  R("RechercherBase2", true, E.RechercheBase);
  R("cmdAdminUtilisateursDebut", true, E.AdministrationUtilisateurs);
  R("QuitterDebut", true, true);

  R("MenuAssistanceBaseNonChargee", true, true);
  R("TelechargerUneMiseAJour1", true, true);
  R("ActivationeMiseAJourAuto", E.ProgrammeSurDisqueLocal, true);
  R("CmdEnvoyerUneBaseNonChargeeAssistance", true, E.MailAssistance);
  R("CmdJournalEvenementD", true, true);
  R("ParametresConnexion1", true, E.ParametresMessagerie);
  R("GererProfilsMessagerie1", true, E.ProfilsMessagerie);

  R("AideDebut", true, true);
  R("AproposDebut", true, true);

  // The maker's menu: its options window comes with the maker's tools.
  R("MenuSAV", E.Developpeur && E.MenuQuorvaleVisible, true);
  R("CmdOptionsDebugD", false, false);
  R("CmdDebugD", false, true);
  R("CmdActualiserDebut", false, false);
}

// Rules for the bar shown with a loaded base. The usual pattern is that X hides an item while A
// only greys it: with X false and A true, "CmdEnregistrer" gets visible true and enabled false;
// with X true both flags are false.
void BarreAvecBase(TRegles& R, const TypeEtatMenusServeur& E) {
  const bool X = E.ModeExclusif, A = E.Actif, I = E.ImportExport;
  R("FileMenu", true, true);
  R("CmdActiverServeur", true, true);
  for (const char* Item : {"CmdNouvelleBase", "CmdChargerBase", "RechargerBase", "CmdRecupererBaseCompactee",
                           "CmdEnregistrer", "CmdEnregistrerSous", "CmdArchiverEtCompacter", "CmdRestaurerUneBase"})
    R(Item, !X, !X && !A);
  R("RechercherBase", !X, !X && !A && E.RechercheBase);
  // A copy can be made while the server is active, so A is left out of this rule, unlike in the
  // group above.
  R("CmdCreerCopieBase", !X, !X);
  for (const char* Item : {"CmdServeurChargeKRT", "CmdServeurChargeZQ", "CmdImportAutoKrT", "CmdImportAutoZQ"})
    R(Item, !X, !X);
  R("CmdServeurChargeUtilitaires", !X, true);
  for (const char* Item : {"CmdAssistantDeConstructionDeBase", "CmdSconet", "CmdStsWeb1", "CmdServeurImporterDonneesKrT",
                           "CmdServeurChargeCreerDepuisZQ", "CmdServeurImporterDonneesZQ", "CmdServeurChargeVELTRAC",
                           "CmdServeurChargeCOBA", "CmdServeurImporterASCII", "CmdServeurAttribuerAutomatiquementPhoto",
                           "CmdServeurExportDesPhotos"})
    R(Item, I && !X, I && !X && !A);
  // Here A hides the item too: in that same case it vanishes while its neighbours stay greyed.
  R("CmdServeurChargeCreerDepuisKRT", I && !X && !A, I && !X && !A);
  // The children of the submenus the rules above hide with their parent.
  for (const char* Item : {"ConstruirelabasedepuisSTSWEB1", "CmdRecupererLesDonnees", "CmdImporterElevesDepuisSconet",
                           "CmdConstruireDepuisAnneePrecedenteCharge", "CmdExportDonneesBaseARD", "CmdImporterAbsenceARD",
                           "CmdServeurAttribuerAutomatiquementPhotoEleve", "CmdServeurAttribuerAutomatiquementPhotoProf",
                           "CmdServeurExportPhotosEleve", "CmdServeurExportPhotosProfesseur"})
    R(Item, I, I);
  // A parent item follows its children: shown if one of the three is shown, usable if one is
  // usable. This must stay below the loop that sets them, because reading a missing name throws.
  R("CmdImportExportAscii",
    R.Visible("CmdServeurImporterASCII") || R.Visible("CmdServeurAttribuerAutomatiquementPhoto") ||
        R.Visible("CmdServeurExportDesPhotos"),
    R.Enabled("CmdServeurImporterASCII") || R.Enabled("CmdServeurAttribuerAutomatiquementPhoto") ||
        R.Enabled("CmdServeurExportDesPhotos"));
  R("TraitExportPhotos", R.Visible("CmdServeurExportDesPhotos"), true);
  // The separator stays as long as one item of its group is visible, so these reads also depend on
  // the rules above.
  R("Trait4Fichier",
    R.Visible("CmdEnregistrer") || R.Visible("CmdEnregistrerSous") || R.Visible("CmdCreerCopieBase"), true);

  // Registering and unregistering are opposites on ServiceEnregistre, so at most one of the two is
  // usable. Without the service management interface both are greyed.
  R("CmdEnregistrerLeService", true, E.GestionServiceNT && !E.ServiceEnregistre);
  R("CmdDesEnregistrerLeService", true, E.GestionServiceNT && E.ServiceEnregistre);
  R("CmdDesenregistrerLesServicesVeltrac1", true, E.ServiceProduitExiste);
  R("CmdServeurChargeHebergement", E.Hebergement, true);
  // The hosting files' generation and recovery come with the hosting tool's screens.
  R("FGenererFichiersH", true, false);
  R("FItemRecupFichiersH", E.Developpeur, false);
  R("cmdAdminUtilisateurs", true, E.AdministrationUtilisateurs);
  R("CmdQuitter", true, true);

  R("MenuAssistance", true, true);
  R("EnvoyerUneBaseAuSAV", true, E.MailAssistance);
  R("CmdTelechargerUneMiseAjour", !X, !X && !A);
  R("CmdActivationMiseAJourAuto", E.ProgrammeSurDisqueLocal, !X && !A);
  R("CmdJournalEvenement", true, true);
  R("CmdParametresConnexion", true, E.ParametresMessagerie);
  R("CmdGererProfilsMessagerie", true, E.ProfilsMessagerie);
  // Hidden in every state; the enabled flag is still worked out, so it follows X and A like the
  // visible items.
  R("CmdRecupererPhotosCompactees", false, !X && !A);
  R("CmdArchiverEtCompacterPhotosEleves", false, !X && !A);

  R("Aide1", true, true);
  R("Apropos1", true, true);
  R("CmdAfficherInformationBase", true, E.InformationBase);
  R("CmdDebugCompteur", false, E.Compteurs);

  // The maker's menu: only the items whose tools this program has.
  R("MenuSAVch", E.Developpeur && E.MenuQuorvaleVisible, true);
  R("SauvegarderbasesPourComparaison", E.Developpeur, E.Developpeur);
  for (const char* Item : {"Activerdsactiverlavrificationdesynchronisationfichier",
                           "CmdOptionsDebugCh", "CmdTesterBaseUtilisateurs", "CmdAfficherTracesTestOrdresReseau",
                           "CmdVerificateurBaseActif", "CmdVerifierBase", "CmdDebugCorrigerBase"})
    R(Item, false, false);
  R("CmdTestSupportException", true, true);
  R("CmdTesthebergement", true, true);
  R("CmdBoucleInfinie", true, true);
  R("CmdDebug", false, true);
  R("CmdActualiserCharge", false, false);
}

}  // namespace

// The writer refers to the local map, which is returned by value once the rules have run. Every
// bar value other than SansBase gets the rules of the loaded base.
TEtatsCommandes EtatsCommandesMenus(TypeBarreMenus ABarre, const TypeEtatMenusServeur& AEtat) {
  TEtatsCommandes Etats;
  TRegles R{Etats};
  if (ABarre == TypeBarreMenus::SansBase)
    BarreSansBase(R, AEtat);
  else
    BarreAvecBase(R, AEtat);
  return Etats;
}

// The caption names what a click will do, not the present state: with the setting on it offers to
// deactivate. Both strings are literals, so the caller has nothing to free.
const char16_t* LibelleActivationMiseAJour(bool AAlerteMiseAJour) {
  return AAlerteMiseAJour ? u"Désactiver la mise à jour automatique" : u"Activer la mise à jour automatique";
}

}  // namespace qv
