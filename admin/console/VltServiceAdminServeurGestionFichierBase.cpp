/*
 * Answers the "GestionFichierBase" SOAP port, through which a remote console creates, loads,
 * saves, renames, deletes and replaces the served base, and declares the folders bases may be in.
 * Base paths come in as "|CODE|\rest" and go through Absolu, which resolves the code with the
 * folders manager and raises when the rest is refused. The file manager's questions are answered
 * by TIHMGestionFichierADistance, with a name fixed beforehand and errors raised as exceptions.
 * RemplacerBaseCourante works in steps that push their undo on a stack, unwound when a later step
 * fails. The handlers share the process's current base, so renaming and replacing are refused
 * while the server is active.
 */
#include "admin/console/VltServiceAdminServeurGestionFichierBase.h"

#include <filesystem>

#include "admin/GestionStatistiquesHebergement.h"
#include "admin/I_GestionBasesAnneesPrecedentes.h"
#include "admin/PortsAdministration.h"
#include "app/AdminJournalEvenement.h"
#include "core/config/DonneesApplication.h"
#include "app/GestionnaireFichier.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/Base64.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "admin/hosting/AdminGestionBase.h"
#include "admin/served/InfosAnneeScolaireDor.h"
#include "admin/hosting/ServiceFichiersHebergement.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"
#include "admin/ExceptionFichierExistant.h"
#include "admin/ExtracteurArchive.h"
#include "core/base/AuFinal.h"
#include "users/I_GestionNetBaseUtilisateurs.h"

namespace qv {

QV_RESOURCESTRING(SGfbCreationBase, u"Création de la base %0:s")
QV_RESOURCESTRING(SGfbEchecCreationBase, u"Échec lors de la création de la base %0:s")
QV_RESOURCESTRING(SGfbOuvertureBase, u"Ouverture de la base %0:s")
QV_RESOURCESTRING(SGfbEchecOuvertureBase, u"Échec lors de l'ouverture de la base %0:s")
QV_RESOURCESTRING(SGfbEchecRenommerServeurActif, u"Échec (n°124) lors de la modification du nom de la base")
QV_RESOURCESTRING(SGfbModificationNomBase, u"Modification du nom de la base %0:s en %1:s")
QV_RESOURCESTRING(SGfbSuppressionBase, u"Suppression de la base %0:s")
QV_RESOURCESTRING(SGfbSuppressionBaseImpossible, u"Suppression de la base %0:s impossible (%1:s)")
QV_RESOURCESTRING(SGfbRepertoireInexistant, u"Répertoire inexistant")
QV_RESOURCESTRING(SGfbRepertoireNonAutorise, u"Le répertoire %s n'est pas un répertoire autorisé pour le serveur")
QV_RESOURCESTRING(SGfbCheminRelatifInvalide, u"Chemin invalide : %s")
QV_RESOURCESTRING(SGfbNomFichierInvalide, u"Le nom %s n'est pas un nom de fichier")
QV_RESOURCESTRING(SGfbAucuneBaseChargee, u"Aucune base chargée")
QV_RESOURCESTRING(SGfbFichierDejaExistant, u"Fichier déjà existant")
QV_RESOURCESTRING(SGfbImpossibleRenommerFichier, u"Impossible de renommer le fichier [%0:s] en [%1:s]")
QV_RESOURCESTRING(SGfbEnregistrementImpossible, u"Enregistrement de la base impossible")
QV_RESOURCESTRING(SGfbServiceIndisponible, u"Le service %s n'est pas disponible")
QV_RESOURCESTRING(SGfbAbsencePreparation, u"Absence du fichier préparation année suivante %d")
QV_RESOURCESTRING(SGfbEchecRemplacementProfils, u"Echec remplacement base profils")
// Replacement of the served base.
QV_RESOURCESTRING(SGfbRlbDebut, u"---> Début de la commande RemplacerBaseCourante")
QV_RESOURCESTRING(SGfbRlbServeurActif, u"Échec (n°139) lors de la réouverture d'une base")
QV_RESOURCESTRING(SGfbRlbBaseChargee, u"Une base courante est chargée : execution de GererCasBaseCouranteChargee")
QV_RESOURCESTRING(SGfbRlbEchecFermeture, u"Échec (n°132) lors de la réouverture d'une base ")
QV_RESOURCESTRING(SGfbRlbSuccesFermeture, u"Succes lors de la fermeture de la base")
QV_RESOURCESTRING(SGfbRlbCopier, u"CopierFichiersBase de [%0:s] vers [%1:s]")
QV_RESOURCESTRING(SGfbRlbSuccesCopier, u"Succes du CopierFichiersBase")
QV_RESOURCESTRING(SGfbRlbVider, u"Vider le contenu du répertoire base courante")
QV_RESOURCESTRING(SGfbRlbMiseEnPlace, u"Entree sur GererMiseEnPlaceBaseDeRemplacement")
QV_RESOURCESTRING(SGfbRlbExistante, u"Remplacement par une base existante")
QV_RESOURCESTRING(SGfbRlbCopierSansSuppression, u"CopierFichiersBase sans suppression de [%0:s] vers [%1:s]")
QV_RESOURCESTRING(SGfbRlbReouverture, u"Réouverture de la base %0:s")
QV_RESOURCESTRING(SGfbRlbHvlt, u"Remplacement par un HVLT")
QV_RESOURCESTRING(SGfbRlbEchecMiseEnPlace, u"Échec (n°133) lors de la réouverture d'une base")
QV_RESOURCESTRING(SGfbExtractionDe, u"Extraction de ")
QV_RESOURCESTRING(SGfbRlbNouvelle, u"Remplacement par une nouvelle base")
QV_RESOURCESTRING(SGfbRlbCreationOuverture, u"Création et ouverture de la base %0:s ")
QV_RESOURCESTRING(SGfbRlbInexistant, u"Le fichier [%0:s] est inexistant. Impossible de charger la base.")
QV_RESOURCESTRING(SGfbRlbChargement, u"Chargement de la nouvelle base courante [%0:s]")
QV_RESOURCESTRING(SGfbRlbFin, u"Fin de la commande RemplacerBaseCourante <---")
QV_RESOURCESTRING(SGfbRlbEchec, u"Echec de la commande Remplacer la base courante (%0:s)")
QV_RESOURCESTRING(SGfbRlbDebutRollback, u"--> Début du rollback (commande RemplacerBaseCourante)")
QV_RESOURCESTRING(SGfbRlbFinRollback, u"Fin du rollback (commande RemplacerBaseCourante) <--")
QV_RESOURCESTRING(SGfbRlbEchecTraitement, u"Échec lors du traitement de la commande")
QV_RESOURCESTRING(SGfbRlbActualiser, u"Il est préférable d'actualiser la console par la touche (F5)")
QV_RESOURCESTRING(SGfbRlbEchecTraitementMessage, u"Échec lors du traitement de la commande (%0:s)")
QV_RESOURCESTRING(SGfbRlbSansSauvegarde, u"Aucun répertoire de sauvegarde pour les fichiers du répertoire base courante")
QV_RESOURCESTRING(SGfbRbFermer, u"Rollback de ActionFermerBaseCourante : ChargerBase(%s)")
QV_RESOURCESTRING(SGfbRbCreerRepertoire, u"Rollback de ActionCreerRepertoire : suppression %0:s")
QV_RESOURCESTRING(SGfbRbDeplacer, u"Rollback de ActionDeplacerBase : deplacer %0:s vers %1:s")
QV_RESOURCESTRING(SGfbRbDate, u"Rollback de ActionModifierDateCreation")
QV_RESOURCESTRING(SGfbRbMiseEnPlace, u"Rollback de ActionMiseEnPlaceBaseDeRemplacement : suppression de %s")
QV_RESOURCESTRING(SGfbRbCharger, u"Rollback de ActionChargerBase : fermer base %s")
QV_RESOURCESTRING(SGfbRbExtraire, u"Rollback de ActionExtraireHebergement : suppression de %0:s")
// A failed base.
QV_RESOURCESTRING(SGfbBaseNonChargee, u"La base de données n'a pas pu être chargée")
QV_RESOURCESTRING(SGfbProblemeConsole,
                  u"La console d'hébergement rencontre un problème, veuillez contacter notre service d'assistance.")
QV_RESOURCESTRING(SGfbCopieGestionErreurs, u"Copie du fichier %s en %s impossible")

namespace {

namespace fs = std::filesystem;

// The category is looked up first. The code below is the fallback, and also what Renommer compares
// with to know that the served base is meant.
constexpr char16_t CCategorieBaseCourante[] = u"CATBASECOURANTE";
constexpr char16_t CCodeBaseCourante[] = u"BASECOURANTE";
// The extensions a base's move or copy leaves behind.
const std::vector<String> CExtensionsNonDeplacees = {u".sem", u".bak", u".tmp", u".zip", u".sav"};

// Raises instead of returning nil, so callers can use the result directly.
TRef<IGestionnaireRepertoire> Repertoires() {
  const TRef<IGestionnaireRepertoire> R = ExtensionPubliee<IGestionnaireRepertoire>();
  if (!R) throw Exception(Texte(SGfbServiceIndisponible, {String(u"IGestionnaireRepertoire")}));
  return R;
}

// A journal that is not published drops the line silently: logging must not stop an operation on a
// base.
void Journal(const String& ACategorie, Integer AStatut, const String& AMessage) {
  if (const TRef<IAdminJournalEvenement> J = ExtensionPubliee<IAdminJournalEvenement>()) J->AjouterEvenement(ACategorie, AStatut, AMessage);
}

// Without a published journal the path comes back unchanged, so the result can go into a message
// in either case.
String Marque(const String& AChemin) {
  const TRef<IAdminJournalEvenement> J = ExtensionPubliee<IAdminJournalEvenement>();
  return J ? J->MarquerTexte(AChemin) : AChemin;
}

void Rlbc(const String& AMessage, Integer AStatut = 1) { Journal(u"RlBC", AStatut, AMessage); }

// No published server counts as inactive, which lets renaming and replacing go on.
bool ServeurActif() {
  const TRef<IServeur> S = GetServeur();
  return S && S->EstActif();
}

// One character is kept at least, so "/" stays "/" while "/data//" becomes "/data".
String SansDelimiteurFinal(String A) {
  while (A.size() > 1 && EstDelimiteur(A.back())) A.pop_back();
  return A;
}

// The text between the first two "|" of a relative path; empty when it has none.
String CodeDuChemin(const String& ARelatif) {
  // "|DOC|\a.vlt" gives "DOC". A text not starting with "|", one without a second "|" ("|DOC") and
  // "||x" all give an empty code, which DossierDuCode then refuses.
  if (ARelatif.empty() || ARelatif[0] != u'|') return {};
  const size_t Fin = ARelatif.find(u'|', 1);
  return Fin == String::npos ? String() : ARelatif.substr(1, Fin - 1);
}

// The folder of a declared code, without its final delimiter; raises when none.
String DossierDuCode(const String& ACode, const String& ARelatif) {
  // An empty code is not even asked of the manager. A code without a folder ends in the same
  // error, which quotes the path as the caller gave it.
  const String Dossier = ACode.empty() ? String() : Repertoires()->GetChemin(ACode);
  if (Dossier.empty()) throw Exception(Texte(SGfbCheminRelatifInvalide, {ARelatif}));
  return SansDelimiteurFinal(Dossier);
}

// "|CODE|\rest" made absolute, the rest kept inside the code's folder; raises otherwise.
String Absolu(const String& ARelatif) {
  // The order matters: DossierDuCode raises on an empty code, so the substr after it runs only on
  // a text that has both bars. For "|DOC|\a\b.vlt" the code has 3 characters, and the rest starts
  // at 3 + 2 = 5: "\a\b.vlt".
  const String Code = CodeDuChemin(ARelatif);
  const String Dossier = DossierDuCode(Code, ARelatif);
  String Reste = ARelatif.substr(Code.size() + 2);
  // The one delimiter after the code.
  if (!Reste.empty() && EstDelimiteur(Reste.front())) Reste.erase(0, 1);
  // An empty result is the refusal of a rest that does not stay in the folder. It must be tested
  // before use, since an empty path would otherwise go on to the file operations.
  const String R = CheminContenuDansRacine(Dossier, Reste);
  if (R.empty()) throw Exception(Texte(SGfbCheminRelatifInvalide, {ARelatif}));
  return R;
}

// A folder given as "|CODE|" or "|CODE|\sub": the code's folder itself, or below it.
String DossierAbsolu(const String& ARelatif) {
  const String Code = CodeDuChemin(ARelatif);
  const String Dossier = DossierDuCode(Code, ARelatif);
  // The delimiters are stripped here only to see whether anything is left: "|DOC|" and "|DOC|\"
  // both mean the code's own folder. Any other text is handed whole to Absolu, which applies its
  // own check.
  String Reste = ARelatif.substr(Code.size() + 2);
  while (!Reste.empty() && EstDelimiteur(Reste.front())) Reste.erase(0, 1);
  return Reste.empty() ? Dossier : Absolu(ARelatif);
}

// A single file name: no delimiter, not "." nor "..".
String NomSimple(const String& ANom) {
  // Names joined to a folder by the callers go through here first, so that a new name cannot move
  // the file to another folder.
  if (!EstNomFichierSimple(ANom))
    throw Exception(Texte(SGfbNomFichierInvalide, {ANom}));
  return ANom;
}

// The manager gives a category's code between bars, hence CodeDuChemin to unwrap it. When the
// category has none, the fixed code is used. The category name passed last serves only as the text
// of the error.
String DossierBaseCourante() {
  const TRef<IGestionnaireRepertoire> R = Repertoires();
  const String Code = CodeDuChemin(R->GetCodeCategorie(CCategorieBaseCourante));
  return DossierDuCode(Code.empty() ? String(CCodeBaseCourante) : Code, CCategorieBaseCourante);
}

// Silent because the requests come from a remote console, with nobody at the server to answer a
// question about a locked file.
TRef<IGestionResultatVerrouillageFichier> Verrouillage() {
  const auto G = Creer<TGestionnaireResultatVerrouillageFichierServeur>();
  G->FSilencieux = true;
  return TRef<IGestionResultatVerrouillageFichier>(G.get());
}

// ANom is the answer given to any question about a file name. AEcrasement says whether replacing
// an existing file is accepted, and is refused by default.
TRef<IIHMGestionFichier> Ihm(const String& ANom, bool AEcrasement = false) {
  return TRef<IIHMGestionFichier>(Creer<TIHMGestionFichierADistance>(ANom, AEcrasement).get());
}

// The number is tested before the base is fetched; nil means that no base is loaded. Callers must
// handle nil, usually through AucuneBase.
TNetBase* BaseChargee() {
  const Integer N = GetNumeroBaseCourante();
  return EstNetBaseChargee(N) ? GetNetBaseParNumero(N) : nullptr;
}

// The code "1001" travels with the fault, so a caller can recognise the absence of a base without
// reading the message.
[[noreturn]] void AucuneBase() { throw ERemotableExceptionCodee(Texte(SGfbAucuneBaseChargee), u"1001"); }

// The loaded state is tested first, then the base itself; either one missing raises the same coded
// fault, so the result is never nil.
TBaseXiVlt* BaseXiRequise() {
  TBaseXiVlt* Base = BaseChargee() ? GetBaseXiVltCourante() : nullptr;
  if (!Base) AucuneBase();
  return Base;
}

// The application's own kind of file manager is preferred, and the plain one is used when it
// supplies none. ABase is nil for renaming and deleting, which work on a file by its name and not
// on the loaded base.
std::unique_ptr<TGestionnaireFichier> Gestionnaire(const String& ANom, TNetBase* ABase, const TRef<IIHMGestionFichier>& AIhm) {
  std::unique_ptr<TGestionnaireFichier> G = TGestionnaireFichier::CreerDepuisApplication(ANom, ABase, AIhm);
  if (!G) G = std::make_unique<TGestionnaireFichier>(ANom, ABase, AIhm);
  G->SetGestionnaireVerrouillage(Verrouillage());
  return G;
}

// Loads a base as number 0 from an absolute path, with one history line on success and one trace
// line on failure. The replacement and its undo both end here, so the exception must be passed on
// for them to see the failure.
void ChargerAbsolu(const String& AAbsolu) {
  try {
    // A true answer is not enough: number 0 must really be loaded afterwards. Otherwise the
    // exception thrown here goes through the catch below, which logs it.
    if (!TGestionnaireFichier::OuvrirBaseDansInterface(AAbsolu, 0, Ihm(AAbsolu), Verrouillage()) || !EstNetBaseChargee(0))
      throw Exception(Texte(SGfbEchecOuvertureBase, {AAbsolu}));
    Journal(u"HIST", 0, Texte(SGfbOuvertureBase, {Marque(AAbsolu)}));
  } catch (const Exception&) {
    Journal(u"TRACE", 2, Texte(SGfbEchecOuvertureBase, {Marque(AAbsolu)}));
    throw;
  }
}

void NouvelleBase(bool AEcrasement, const String& ANom) {
  // The new base can only be created in the served folder. The full path is given to the Ihm,
  // which returns it when the file manager asks for the new base's name.
  const String Absolu = CheminContenuDansRacine(DossierBaseCourante(), NomSimple(ANom));
  if (Absolu.empty()) throw Exception(Texte(SGfbNomFichierInvalide, {ANom}));
  try {
    if (!TGestionnaireFichier::DemanderEtCreerBase(0, Ihm(Absolu, AEcrasement), Verrouillage()))
      throw Exception(Texte(SGfbEchecCreationBase, {Absolu}));
    Journal(u"HIST", 0, Texte(SGfbCreationBase, {Marque(Absolu)}));
  } catch (const Exception&) {
    Journal(u"TRACE", 2, Texte(SGfbEchecCreationBase, {Marque(Absolu)}));
    throw;
  }
}

// The files (not folders) directly in a folder, in name order.
std::vector<String> FichiersDe(const String& ADossier) {
  std::vector<String> R;
  std::error_code E;
  // With the error code overload, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& Entree : fs::directory_iterator(detail::CheminSysteme(ADossier), E)) {
    std::error_code ET;
    if (!Entree.is_directory(ET)) R.push_back(detail::DepuisCheminSysteme(Entree.path()));
  }
  // A directory iterator has no defined order; sorting makes the moves and their log lines the
  // same from one run to the next.
  std::sort(R.begin(), R.end());
  return R;
}

// Moves one file, replacing a target of the same name, so a caller that must keep an existing
// target has to test for it first.
void DeplacerFichier(const String& ASource, const String& ACible) {
  std::error_code E;
  fs::rename(detail::CheminSysteme(ASource), detail::CheminSysteme(ACible), E);
  // A rename cannot cross file systems, and the backup folder may be on another one. The file is
  // then copied, and the source deleted only after the copy succeeded. If either fails, E keeps
  // the rename's error and the exception below is raised.
  if (E && RemplacerParCopie(ASource, ACible) && TFile::Delete(ASource)) E.clear();
  if (E) throw Exception(Texte(SGfbImpossibleRenommerFichier, {ASource, ACible}));
  ForcerDossierSurDisque(ACible);
}

// The base's files moved (or copied) under another base name (the store's move of a base).
void DeplacerBase(const String& ASource, const String& ACible, bool ADeplacer) {
  TRef<IErreur> Erreur;
  // The store reports a failure through Erreur and not by raising. It is turned into an exception
  // here, because the replacement starts its undo on exceptions.
  TNetBase::RenommerFichiersAnnexes(ASource, ACible, Erreur, CExtensionsNonDeplacees, false, true, ADeplacer);
  if (Erreur) throw Exception(Erreur->GetMessage());
}

// The undoable steps of a replacement.
class TActionGestionFichierBase : public TAction {};

// Pushed first, so undone last: reloading the old base needs its files back under their first
// path, which the undo of the later steps takes care of.
class TActionFermerBaseCourante : public TActionGestionFichierBase {
 public:
  explicit TActionFermerBaseCourante(String AChemin) : FChemin(std::move(AChemin)) {}
  void Defaire() override {
    Rlbc(Texte(SGfbRbFermer, {Marque(FChemin)}));
    ChargerAbsolu(FChemin);
  }

 private:
  String FChemin;
};

// fs::remove deletes a folder only when it is empty. A backup folder that still holds files is
// therefore left in place, without an error and without a log line.
class TActionCreerRepertoire : public TActionGestionFichierBase {
 public:
  explicit TActionCreerRepertoire(String AChemin) : FChemin(std::move(AChemin)) {}
  void Defaire() override {
    std::error_code E;
    if (fs::remove(detail::CheminSysteme(FChemin), E) && !E) Rlbc(Texte(SGfbRbCreerRepertoire, {Marque(FChemin)}));
  }

 private:
  String FChemin;
};

// The undo is the same move with its two ends exchanged, so it needs the file still to be at
// FDestination.
class TActionDeplacerBase : public TActionGestionFichierBase {
 public:
  TActionDeplacerBase(String ASource, String ADestination) : FSource(std::move(ASource)), FDestination(std::move(ADestination)) {}
  void Defaire() override {
    Rlbc(Texte(SGfbRbDeplacer, {Marque(FDestination), Marque(FSource)}));
    DeplacerBase(FDestination, FSource, true);
  }

 private:
  String FSource, FDestination;
};

// FFichier is the path in the backup folder. This undo must run before the one of the move, after
// which no file is left at that path.
class TActionModifierDateCreation : public TActionGestionFichierBase {
 public:
  TActionModifierDateCreation(String AFichier, TDateTime ADate) : FFichier(std::move(AFichier)), FDate(ADate) {}
  void Defaire() override {
    Rlbc(Texte(SGfbRbDate));
    MarquerDateCreationFichier(FFichier, FDate);
  }

 private:
  String FFichier;
  TDateTime FDate;
};

// The served folder's files were moved aside into FMisDeCote; the undo removes what was placed
// there since and moves them back.
class TActionMiseEnPlaceBaseDeRemplacement : public TActionGestionFichierBase {
 public:
  TActionMiseEnPlaceBaseDeRemplacement(String ADossier, std::vector<std::pair<String, String>> ADeplaces)
      : FDossier(std::move(ADossier)), FDeplaces(std::move(ADeplaces)) {}
  void Defaire() override {
    Rlbc(Texte(SGfbRbMiseEnPlace, {Marque(FDossier)}));
    for (const String& F : FichiersDe(FDossier)) TFile::Delete(F);
    for (auto It = FDeplaces.rbegin(); It != FDeplaces.rend(); ++It) DeplacerFichier(It->second, It->first);
  }

 private:
  String FDossier;
  // (original, where it was moved)
  std::vector<std::pair<String, String>> FDeplaces;
};

// The path is only for the log line; the undo closes whichever base is current.
class TActionChargerBase : public TActionGestionFichierBase {
 public:
  explicit TActionChargerBase(String AChemin) : FChemin(std::move(AChemin)) {}
  void Defaire() override {
    Rlbc(Texte(SGfbRbCharger, {Marque(FChemin)}));
    TGestionnaireFichier::FermerBaseDansInterface();
  }

 private:
  String FChemin;
};

// The files a hosting archive placed (the base in the served folder, its letters and web
// categories below their roots): removed, a file they replaced put back from where it was kept, then
// the folders the placing created removed when empty.
class TActionExtraireHebergement : public TActionGestionFichierBase {
 public:
  explicit TActionExtraireHebergement(TMiseEnPlace APlaces) : FPlaces(std::move(APlaces)) {}
  void Defaire() override {
    // Taken from the last file placed to the first, so if a target was written twice its earliest
    // kept file is the one that ends up there.
    for (auto It = FPlaces.Fichiers.rbegin(); It != FPlaces.Fichiers.rend(); ++It) {
      Rlbc(Texte(SGfbRbExtraire, {Marque(It->Cible)}));
      TFile::Delete(It->Cible);
      // An empty Conserve means that the file replaced nothing, and deleting it is enough.
      if (!It->Conserve.empty()) DeplacerFichier(It->Conserve, It->Cible);
    }
    // In reverse order, a subfolder recorded after its parent goes first, which leaves the parent
    // empty in its turn. A folder holding anything else is kept.
    for (auto It = FPlaces.Dossiers.rbegin(); It != FPlaces.Dossiers.rend(); ++It) {
      std::error_code E;
      if (fs::is_empty(detail::CheminSysteme(*It), E) && !E) fs::remove(detail::CheminSysteme(*It), E);
    }
  }

 private:
  TMiseEnPlace FPlaces;
};

// A hosting archive (".hvlt") extracted by the hosting extractor, its base into ADossier, its
// other contents into their roots; the undo of what it placed pushed, also after a failure of
// the placing. The base's file.
String ExtraireHebergement(const String& AArchive, const String& ADossier, TPileActions& APile) {
  Journal(u"TRACE", 0, Texte(SGfbExtractionDe) + AArchive);
  TArchivesHebergementServeur Hebergement(nullptr, nullptr);
  Hebergement.FDestinationBase = ADossier;
  try {
    TFileStream Flux(AArchive, fmOpenRead);
    Hebergement.Extraire(false, &Flux);
  } catch (...) {
    if (!Hebergement.FFichiersPlaces.Fichiers.empty())
      APile.Empiler(std::make_unique<TActionExtraireHebergement>(std::move(Hebergement.FFichiersPlaces)));
    throw;
  }
  // Pushed before the name is checked, so that the error raised below for an unusable name still
  // has the placed files removed.
  APile.Empiler(std::make_unique<TActionExtraireHebergement>(std::move(Hebergement.FFichiersPlaces)));
  // The name was supplied by the extraction, not by this code, so it must be a plain file name
  // that stays in ADossier before it is joined to it.
  const String Cible = EstNomFichierSimple(Hebergement.FNomBaseExtraite)
                           ? CheminContenuDansRacine(ADossier, Hebergement.FNomBaseExtraite)
                           : String();
  if (Cible.empty()) throw Exception(Texte(SGfbRlbInexistant, {Marque(IncludeTrailingPathDelimiter(ADossier) + Hebergement.FNomBaseExtraite)}));
  return Cible;
}

// Closes the current base and moves it to a dated backup folder, clears the served folder, puts
// the replacement there and loads it. ACourante is empty when no base is to be closed.
// ARemplacement is either a "|CODE|\file" path to an existing base or archive, or a plain name for
// a new base. Any Exception on the way unwinds Pile and is raised again with its message inside a
// general one, so a new step that changes something must push its own undo.
void RemplacerBaseCourante(const String& ACourante, const String& ARemplacement, const String& ASauvegarde) {
  TPileActions Pile;
  Rlbc(Texte(SGfbRlbDebut));
  try {
    // Tested before anything is changed: the stack is still empty, so the common error path has
    // nothing to undo.
    if (ServeurActif()) {
      Rlbc(Texte(SGfbRlbServeurActif), 2);
      throw Exception(Texte(SGfbRlbServeurActif));
    }
    const String Dossier = DossierBaseCourante();
    String DossierSauvegarde;
    if (!ACourante.empty()) {
      // Resolved before the base is closed, so that an invalid path fails while the old base is
      // still loaded.
      const String Ancien = Absolu(ACourante);
      Rlbc(Texte(SGfbRlbBaseChargee));
      if (!TGestionnaireFichier::FermerBaseDansInterface()) {
        Rlbc(Texte(SGfbRlbEchecFermeture), 2);
        Journal(u"HIST", 2, Texte(SGfbRlbEchecFermeture));
        throw Exception(Texte(SGfbRlbEchecFermeture));
      }
      // From here on a failure must reload the old base; pushing this at once covers even the
      // creation of the backup folder.
      Pile.Empiler(std::make_unique<TActionFermerBaseCourante>(Ancien));
      Rlbc(Texte(SGfbRlbSuccesFermeture));
      DossierSauvegarde = CreerDossierHorodate(DossierAbsolu(ASauvegarde));
      Pile.Empiler(std::make_unique<TActionCreerRepertoire>(DossierSauvegarde));
      const String Nouveau = IncludeTrailingPathDelimiter(DossierSauvegarde) + ExtractFileName(Ancien);
      Rlbc(Texte(SGfbRlbCopier, {Ancien, Nouveau}));
      DeplacerBase(Ancien, Nouveau, true);
      Pile.Empiler(std::make_unique<TActionDeplacerBase>(Ancien, Nouveau));
      // The old date is read before it is overwritten, because the undo needs it. The backup then
      // carries the time of the replacement as its creation date.
      const TDateTime DateInitiale = DateCreationFichier(Nouveau);
      MarquerDateCreationFichier(Nouveau, Now());
      Pile.Empiler(std::make_unique<TActionModifierDateCreation>(Nouveau, DateInitiale));
      Rlbc(Texte(SGfbRlbSuccesCopier));
    }

    // The folder's remaining files go aside into the backup folder, never deleted.
    Rlbc(Texte(SGfbRlbVider));
    // Listed after the base has left: what remains are the files its move leaves behind, such as
    // ".bak" or ".sem", and unrelated ones.
    const std::vector<String> Restants = FichiersDe(Dossier);
    std::vector<std::pair<String, String>> Deplaces;
    if (!Restants.empty()) {
      // The folder exists already when a base was closed above. Otherwise it is created now, and
      // only because there are files to put in it. Without a backup path the replacement stops
      // here and those files are not touched.
      if (DossierSauvegarde.empty()) {
        if (ASauvegarde.empty()) throw Exception(Texte(SGfbRlbSansSauvegarde));
        DossierSauvegarde = CreerDossierHorodate(DossierAbsolu(ASauvegarde));
        Pile.Empiler(std::make_unique<TActionCreerRepertoire>(DossierSauvegarde));
      }
      try {
        for (const String& F : Restants) {
          const String Cible = IncludeTrailingPathDelimiter(DossierSauvegarde) + ExtractFileName(F);
          // The rename would silently replace a file of the same name, and this folder may already
          // hold the old base's files.
          if (TFile::Exists(Cible)) throw Exception(Texte(SGfbImpossibleRenommerFichier, {F, Cible}));
          DeplacerFichier(F, Cible);
          Deplaces.emplace_back(F, Cible);
        }
      } catch (const Exception&) {
        Pile.Empiler(std::make_unique<TActionMiseEnPlaceBaseDeRemplacement>(Dossier, std::move(Deplaces)));
        throw;
      }
    }
    // Pushed even when nothing was moved: the undo also removes what the next steps write in the
    // served folder.
    Pile.Empiler(std::make_unique<TActionMiseEnPlaceBaseDeRemplacement>(Dossier, std::move(Deplaces)));

    Rlbc(Texte(SGfbRlbMiseEnPlace));
    String Cible;
    // The form of the text decides: "|SAUV|\lycee.sauv" carries a code and names an existing file,
    // while "lycee.vlt" has none and names a base to create.
    if (!CodeDuChemin(ARemplacement).empty()) {
      Rlbc(Texte(SGfbRlbExistante));
      const String Source = Absolu(ARemplacement);
      try {
        if (detail::MemeNomSansCasse(ExtractFileExt(Source), u".hvlt")) {
          Rlbc(Texte(SGfbRlbHvlt));
          Cible = ExtraireHebergement(Source, Dossier, Pile);
        } else {
          // For "lycee-1.sauv" the target is "lycee.sauv", which RendreBaseUtilisable below
          // renames to "lycee.vlt". The final false makes it a copy, so the source stays where it
          // was.
          Cible = IncludeTrailingPathDelimiter(Dossier) + NomBaseDepuisSauvegarde(ExtractFileName(Source));
          Rlbc(Texte(SGfbRlbCopierSansSuppression, {Source, Cible}));
          DeplacerBase(Source, Cible, false);
          Rlbc(Texte(SGfbRlbReouverture, {Marque(Cible)}), 0);
        }
      } catch (const Exception&) {
        Rlbc(Texte(SGfbRlbEchecMiseEnPlace), 2);
        throw;
      }
      try {
        // Cible must take the returned name: after a rename the old one no longer exists, and the
        // test and loading below would fail.
        Cible = RendreBaseUtilisable(Cible);
      } catch (const Exception& E) {
        Rlbc(E.Message(), 2);
        throw;
      }
    } else {
      Rlbc(Texte(SGfbRlbNouvelle));
      // Built in the same way as in NouvelleBase, so that both speak of the same file.
      Cible = CheminContenuDansRacine(Dossier, NomSimple(ARemplacement));
      Journal(u"HIST", 0, Texte(SGfbRlbCreationOuverture, {Marque(Cible)}));
      NouvelleBase(true, ARemplacement);
      // The new base is closed again so that the three cases join below, with a file on disk
      // loaded by ChargerAbsolu and covered by a single undo.
      TGestionnaireFichier::FermerBaseDansInterface();
    }
    if (!TFile::Exists(Cible)) throw Exception(Texte(SGfbRlbInexistant, {Marque(Cible)}));
    Rlbc(Texte(SGfbRlbChargement, {Cible}));
    ChargerAbsolu(Cible);
    // On top of the stack, so the new base is closed before the undo of the earlier steps deletes
    // its file.
    Pile.Empiler(std::make_unique<TActionChargerBase>(Cible));
    Rlbc(Texte(SGfbRlbFin));
  } catch (const Exception& E) {
    Rlbc(Texte(SGfbRlbEchec, {E.Message()}));
    Rlbc(Texte(SGfbRlbDebutRollback));
    try {
      // Relies on the last step being undone first. For a closed base that means: date restored,
      // files moved back, backup folder removed, base reloaded.
      Pile.Defaire();
    } catch (const Exception&) {
      const String Message = Texte(SGfbRlbEchecTraitement) + u"\r\n" + Texte(SGfbRlbActualiser);
      Rlbc(Message);
      Rlbc(Texte(SGfbRlbFinRollback));
      // When the undo itself fails, the caller gets this general message without the first cause,
      // which was logged before the undo began.
      throw Exception(Texte(SGfbRlbEchecTraitement));
    }
    Rlbc(Texte(SGfbRlbFinRollback));
    throw Exception(Texte(SGfbRlbEchecTraitementMessage, {E.Message()}));
  }
}

// Every file of ASource, below it too, copied into ACible (created); false at the first failure.
bool CopierDossier(const String& ASource, const String& ACible, String& AErreur) {
  std::error_code E;
  for (auto It = fs::recursive_directory_iterator(detail::CheminSysteme(ASource), E); !E && It != fs::end(It);
       It.increment(E)) {
    const fs::path Relatif = fs::relative(It->path(), detail::CheminSysteme(ASource), E);
    if (E) break;
    const fs::path Cible = detail::CheminSysteme(ACible) / Relatif;
    std::error_code ET;
    // Links are passed over, and the iterator does not enter linked folders by default, so the
    // copy holds only what is really in the folder.
    if (It->is_symlink(ET)) continue;
    if (It->is_directory(ET)) {
      fs::create_directories(Cible, ET);
    } else if (!RemplacerParCopie(detail::DepuisCheminSysteme(It->path()), detail::DepuisCheminSysteme(Cible))) {
      AErreur = Texte(SGfbCopieGestionErreurs, {detail::DepuisCheminSysteme(It->path()), detail::DepuisCheminSysteme(Cible)});
      return false;
    }
  }
  // The loop also ends when the walk or the relative path fails. E then tells this case from a
  // normal end, so a partial copy is reported as a failure.
  if (E) AErreur = Utf8VersString(E.message());
  return !E;
}

// Sets a failed served base aside: the base is closed, its folder copied to a dated folder under
// "GestionErreurs", then emptied. The event is recorded before any of this, so it remains known
// even if the rest fails. Without a folders manager or an existing folder there is nothing to
// copy, and the method ends quietly.
void GererErreurBaseCourante(const String& AMessage) {
  Journal(u"HIST", 2, Texte(SGfbBaseNonChargee));
  AjouterEvenementSiPublie(u"Base", u"Anomalie", AMessage, u"Etat incohérent base courante", 1);
  try {
    // Closed before the copy, so that the files are not in use while they are read and then
    // deleted.
    if (EstNetBaseChargee(GetNumeroBaseCourante())) TGestionnaireFichier::FermerBaseDansInterface();
    const TRef<IGestionnaireRepertoire> R = ExtensionPubliee<IGestionnaireRepertoire>();
    if (!R) return;
    const String Dossier = SansDelimiteurFinal(R->GetChemin(CCodeBaseCourante));
    if (Dossier.empty() || !TDirectory::Exists(Dossier)) return;
    const String Erreurs = IncludeTrailingPathDelimiter(RepertoireDonneesApplication()) + u"GestionErreurs";
    TDirectory::CreateDirectory(Erreurs);
    const String Cible = CreerDossierHorodate(Erreurs);
    String Erreur;
    if (!CopierDossier(Dossier, Cible, Erreur)) throw Exception(Erreur);
    // Emptied only once the copy is whole.
    TDirectory::DeleteContent(Dossier, u"*.*");
  } catch (const Exception& E) {
    Journal(u"HIST", 2, Texte(SGfbProblemeConsole));
    Journal(u"TRACE", 2, E.Message());
    // The caller gets only the general message; the real cause goes to the trace line just above.
    throw Exception(Texte(SGfbProblemeConsole));
  }
}

// The users base replaced by the one of the year's next-year preparation file, written for the
// replacement into a private temporary folder removed afterwards.
void RecupererBaseProfilsDepuisZipPreparation(Word AAnnee) {
  const TRef<IGestionBasePreparationAnneeSuivante> Preparation = GetGestionBasePreparationAnneeSuivante();
  if (!Preparation) throw Exception(Texte(SGfbServiceIndisponible, {String(u"IGestionBasePreparationAnneeSuivante")}));
  const String Zip = Preparation->GetNomFichierPreparation(AAnnee);
  if (!TFile::Exists(Zip)) throw Exception(Texte(SGfbAbsencePreparation, {Integer{AAnnee}}));
  const std::string Profils = TExtracteurBasePreparationAnneeSuivante::ExtraitFluxProfils(Zip);
  if (Profils.empty()) throw Exception(Texte(SGfbAbsencePreparation, {Integer{AAnnee}}));
  const TRef<IGestionNetBaseUtilisateurs> Utilisateurs = GetGestionNetBaseUtilisateurs();
  if (!Utilisateurs) throw Exception(Texte(SGfbServiceIndisponible, {String(u"IGestionNetBaseUtilisateurs")}));
  const String Dossier = CreerDossierTemporairePrive(u"quorvale-profils-");
  if (Dossier.empty()) throw Exception(Texte(SGfbEchecRemplacementProfils));
  // Declared as soon as the folder exists, so it is removed on every way out of the function,
  // exceptions included.
  TAuFinal Nettoyer([&Dossier] { TDirectory::Delete(Dossier, true); });
  const String Fichier = Dossier + u"Preparation.profils";
  bool Remplace = false;
  try {
    // Mode 0600 lets only the server's own account read this copy of the users. Remplacer is
    // called only when the writing returned 0, so it is not given a file that failed to be
    // written.
    Remplace = EcrireFichierAtomique(Fichier, Profils.data(), Profils.size(), 0600) == 0 && Utilisateurs->Remplacer(Fichier);
  } catch (const Exception&) {
    // An exception counts as a refusal: both lead to the one error below, raised outside the try.
    Remplace = false;
  }
  if (!Remplace) throw Exception(Texte(SGfbEchecRemplacementProfils));
}

// The folder GererRepertoire may declare: an existing absolute folder inside the allowed roots
// (those the settings store lists, RepertoiresAutorisesServeur), never "/" nor a folder of the
// system or of the program.
void VerifierRepertoireAutorise(const String& AChemin) {
  const fs::path Chemin = detail::CheminSysteme(AChemin);
  std::error_code E;
  if (AChemin.empty() || !Chemin.is_absolute() || !fs::is_directory(Chemin, E) || E)
    throw Exception(Texte(SGfbRepertoireInexistant));
  // Links are resolved first, so a folder "/data/x" that points to "/etc" is judged as "/etc".
  const fs::path Reel = fs::canonical(Chemin, E);
  const fs::path Programme = fs::canonical("/proc/self/exe", E).parent_path();
  // If the path could not be resolved, Reel is empty and equals its own empty root path, so it is
  // refused too. This matters because E holds the outcome of the second call by now.
  bool Refuse = E || Reel == Reel.root_path();
  for (const char* Systeme : {"/bin", "/boot", "/dev", "/etc", "/lib", "/lib64", "/proc", "/run", "/sbin", "/sys", "/usr"}) {
    const fs::path S(Systeme);
    // The comparison goes by path components, not characters: "/usr/local" begins with all the
    // components of "/usr" and is refused, whereas "/usrdata" is not taken for it.
    if (std::mismatch(S.begin(), S.end(), Reel.begin(), Reel.end()).first == S.end()) Refuse = true;
  }
  // The program's folder, or a folder holding it.
  if (!Programme.empty() && std::mismatch(Reel.begin(), Reel.end(), Programme.begin(), Programme.end()).first == Reel.end())
    Refuse = true;
  if (Refuse || !DestinationStatistiquesAutorisee(AChemin, RepertoiresAutorisesServeur(
                                                              ExtensionPubliee<IPersistanceParametresApplicatif>().get())))
    throw Exception(Texte(SGfbRepertoireNonAutorise, {AChemin}));
}

// Only the child elements count, so the white space between them adds no empty strings. Their
// order is kept.
std::vector<String> Chaines(const TArgumentsSoap& A, StringView ANom) {
  std::vector<String> R;
  for (const TNoeudXml& E : A.Noeud(ANom).Enfants())
    if (E.EstElement()) R.push_back(E.Texte());
  return R;
}

}  // namespace

// There is no screen to show the message on; raising it makes the running operation fail and
// carries the text to its caller.
void TIHMGestionFichierADistance::AfficherErreur(const String& AMessage, const String&) { throw Exception(AMessage); }

// True stands for a user who confirmed the dialog, with the name fixed at construction as the
// answer.
bool TIHMGestionFichierADistance::DemanderNomNouvelleBase(String& AFichier, const String&, const String&) {
  AFichier = FNomFichierImpose;
  return true;
}

// Never answers false: without permission it raises, so that the caller learns the file exists
// instead of seeing an operation quietly given up.
bool TIHMGestionFichierADistance::ConfirmerRemplacement() {
  if (!FEcrasementAutorise) throw REFichierDejaExistant(Texte(SGfbFichierDejaExistant));
  return true;
}

std::unique_ptr<TInfosFichierEnregistrerSous> TIHMGestionFichierADistance::GetInfosEnregistrerSous(const String&) {
  auto R = std::make_unique<TInfosFichierEnregistrerSous>();
  R->InitChoixImpose(FNomFichierImpose, false);
  return R;
}

// Takes the last two characters off a backup's name: "lycee-1.sauv" becomes "lycee.sauv". Other
// extensions are returned unchanged, whatever the case of the letters, and so is a name of one
// character. The length is measured on the file name alone, so the cut cannot reach into the
// folder part.
String NomBaseDepuisSauvegarde(const String& ANom) {
  const String Ext = ExtractFileExt(ANom);
  if (MinusculesAscii(Ext) != u".sauv") return ANom;
  const String Sans = ChangeFileExt(ANom, u"");
  const String Nom = ExtractFileName(Sans);
  if (Nom.size() < 2) return ANom;
  return Sans.substr(0, Sans.size() - 2) + Ext;
}

// Gives the name under which the base can be loaded. A ".sauv" or ".arch" file is really renamed
// to ".vlt" on disk; for ".hvlt" only the name is worked out and no file is touched; any other
// name comes back as it is. The caller must go on with the result.
String RendreBaseUtilisable(const String& ANom) {
  const String Ext = MinusculesAscii(ExtractFileExt(ANom));
  const String Vlt = ChangeFileExt(ANom, u".vlt");
  if (Ext == u".hvlt") return Vlt;
  if (Ext != u".sauv" && Ext != u".arch") return ANom;
  std::error_code E;
  fs::rename(detail::CheminSysteme(ANom), detail::CheminSysteme(Vlt), E);
  if (E) throw Exception(Texte(SGfbImpossibleRenommerFichier, {ANom, Vlt}));
  return Vlt;
}

// Binds each operation's name to a handler that reads its arguments by name. Operations with
// nothing to give back return an empty string; failures leave as exceptions. Paths from the caller
// must pass through Absolu, DossierAbsolu, NomSimple or VerifierRepertoireAutorise before they
// reach a file.
TPortSoap PortGestionFichierBase() {
  return TPortSoap::Declare(
      u"GestionFichierBase",
      {
          {u"NouvelleBase",
           [](const TArgumentsSoap& A) {
             // XML Schema writes a true boolean as "true" or "1". Anything else, a missing value
             // included, means no overwriting.
             const String Champ = A.Champ(u"AContexte", u"ForcerEcrasementFichier");
             NouvelleBase(Champ == u"true" || Champ == u"1", A.Champ(u"AContexte", u"NomFichierChoisi"));
             return String();
           }},
          {u"ChargerBase",
           [](const TArgumentsSoap& A) {
             ChargerAbsolu(Absolu(A.Texte(u"ANomBase")));
             return String();
           }},
          {u"Enregistrer",
           [](const TArgumentsSoap&) {
             TNetBase* Base = BaseChargee();
             if (!Base) AucuneBase();
             if (!Gestionnaire(Base->GetNomFichier(), Base, Ihm(Base->GetNomFichier()))->EnregistrerLaBaseCourante())
               throw Exception(Texte(SGfbEnregistrementImpossible));
             return String();
           }},
          {u"EnregistrerSous",
           [](const TArgumentsSoap& A) {
             TNetBase* Base = BaseChargee();
             if (!Base) AucuneBase();
             const String Nom = Absolu(A.Champ(u"AInfos", u"NomFichierChoisi"));
             // The Ihm supplies the target name and accepts an overwrite, so an existing file of
             // that name does not stop the saving.
             if (!Gestionnaire(Base->GetNomFichier(), Base, Ihm(Nom, true))->EnregistrerLaBaseSous())
               throw Exception(Texte(SGfbEnregistrementImpossible));
             return String();
           }},
          {u"Renommer",
           [](const TArgumentsSoap& A) {
             if (ServeurActif()) {
               Journal(u"HIST", 2, Texte(SGfbEchecRenommerServeurActif));
               throw Exception(Texte(SGfbEchecRenommerServeurActif));
             }
             const String AncienRelatif = A.Champ(u"AInfos", u"AncienNom");
             const String Ancien = Absolu(AncienRelatif);
             // Only the file name can change: the folder is taken from the old path, and NomSimple
             // refuses a new name with a delimiter.
             const String Nouveau = ExtractFilePath(Ancien) + NomSimple(A.Champ(u"AInfos", u"NouveauNom"));
             // The code in the given path, compared without regard to case, tells whether the
             // served base is meant. If so it is closed before its files are renamed, and loaded
             // again under the new name afterwards.
             const bool Courante = detail::MemeNomSansCasse(CodeDuChemin(AncienRelatif), CCodeBaseCourante);
             if (Courante && !TGestionnaireFichier::FermerBaseDansInterface()) return String();
             const String Ligne = Texte(SGfbModificationNomBase, {Marque(Ancien), Marque(Nouveau)});
             try {
               Gestionnaire(Ancien, nullptr, Ihm(Ancien))->RenommerLaBase(Ancien, Nouveau);
               Journal(u"HIST", 0, Ligne);
             } catch (const Exception& E) {
               Journal(u"HIST", 2, Ligne);
               Journal(u"TRACE", 2, E.Message());
               return String();
             }
             if (Courante) ChargerAbsolu(Nouveau);
             return String();
           }},
          {u"EcrireCopieBase",
           [](const TArgumentsSoap&) {
             TNetBase* Base = BaseChargee();
             if (!Base) AucuneBase();
             TMemoryStream Flux;
             {
               TBinaryFormatter Ecrivain(&TEncoding::UTF8(), true, &Flux);
               Base->EcrireFichiersDansFlux(&Ecrivain, true);
             }
             const TBytes& O = Flux.Octets();
             // The first 4 bytes of the stream are left out: 10 bytes written give 6 encoded ones,
             // that is 8 Base64 characters. The size test comes first because the subtraction
             // would wrap around on a shorter stream.
             return O.size() <= 4 ? String() : EncoderBase64(O.data() + 4, O.size() - 4, false);
           }},
          {u"GetBases",
           [](const TArgumentsSoap& A) {
             String Xml;
             const std::vector<String> C = Chaines(A, u"ACategories");
             Repertoires()->GetContenuXML(TStringDynArray(C.begin(), C.end()), Xml);
             return Xml;
           }},
          {u"GetCarteIdentiteBase",
           [](const TArgumentsSoap& A) {
             String Xml;
             const auto Admin = ExtensionPubliee<IAdministrationGestionBase>();
             if (!Admin) throw Exception(Texte(SGfbServiceIndisponible, {String(u"IAdministrationGestionBase")}));
             Admin->GetCarteIdentiteBase(Absolu(A.Texte(u"ANomFichierBase")), Xml);
             return Xml;
           }},
          {u"GererRepertoire",
           [](const TArgumentsSoap& A) {
             const String Chemin = A.Texte(u"ACheminAbsolu");
             // Must come before the declaration: once declared, a code's folder becomes a root
             // below which Absolu accepts paths for loading, renaming and deleting.
             VerifierRepertoireAutorise(Chemin);
             Repertoires()->AjouterRepertoire(A.Texte(u"ACode"), A.Texte(u"ACategorie"), false, Chemin);
             return String();
           }},
          {u"SupprimerRepertoire",
           [](const TArgumentsSoap& A) {
             Repertoires()->SupprimerRepertoire(A.Texte(u"ACode"));
             return String();
           }},
          {u"SupprimerBase",
           [](const TArgumentsSoap& A) {
             const String Nom = Absolu(A.Texte(u"ACheminRelatifBase"));
             try {
               Gestionnaire(Nom, nullptr, Ihm(Nom))->SupprimerLaBase(Nom);
               Journal(u"HIST", 0, Texte(SGfbSuppressionBase, {Marque(Nom)}));
             } catch (const Exception& E) {
               const String Ligne = Texte(SGfbSuppressionBaseImpossible, {Marque(Nom), E.Message()});
               Journal(u"TRACE", 2, Ligne);
               // The same line is logged and sent back, so the caller sees the cause of the
               // refusal along with the base's name.
               throw Exception(Ligne);
             }
             return String();
           }},
          {u"GetInfoBaseExisteDeja",
           [](const TArgumentsSoap& A) {
             const TRef<IGestionnaireRepertoire> R = Repertoires();
             const String Code = CodeDuChemin(R->GetCodeCategorie(A.Texte(u"ACategorie")));
             // A category without a code holds no base, so the answer is false and not an error.
             // Below, the code is passed twice because the second argument only feeds the error
             // text.
             if (Code.empty()) return BooleenSoap(false);
             const String Nom = CheminContenuDansRacine(DossierDuCode(Code, Code), NomSimple(A.Texte(u"ANomFichierBase")));
             return BooleenSoap(!Nom.empty() && TFile::Exists(Nom));
           }},
          {u"RemplacerBaseCourante",
           [](const TArgumentsSoap& A) {
             RemplacerBaseCourante(A.Texte(u"ACheminRelatifBaseCourante"), A.Texte(u"ACheminRelatifBaseDeRemplacement"),
                                   A.Texte(u"ACheminRelatifRepertoireSauvegardeBaseCourante"));
             return String();
           }},
          {u"GererErreurBaseCourante",
           [](const TArgumentsSoap& A) {
             GererErreurBaseCourante(A.Texte(u"AMessage"));
             return String();
           }},
          {u"GetParametresBase",
           [](const TArgumentsSoap&) {
             TParametresConfiguration* C = BaseXiRequise()->Parametres<TParametresConfiguration>();
             // Missing parameters are reported with the same coded fault as a missing base.
             if (!C) AucuneBase();
             const TypeDeconnexionAutomatique D = C->GetDeconnexionAutomatique();
             return ElementSoapStructure(
                 u"DeconnexionAutomatique", u"pn:TInfosDeconnexionAutomatique",
                 ElementSoap(u"Activation", u"xsd:boolean", BooleenSoap(D.ActivationDeconnexionAutomatique)) +
                     ElementSoap(u"Delai", u"xsd:unsignedInt", IntToStr(static_cast<Int64>(D.DelaiDeconnexionAutomatique))));
           }},
          {u"FabriquerZipPreparationAnneeSuivante",
           [](const TArgumentsSoap& A) {
             // Called only for its exception: it guarantees that BaseChargee() is not nil on the
             // line that follows.
             BaseXiRequise();
             // The served base's own hosting-files service.
             TListeProxiesServicesInvocables* Liste = BaseChargee()->GetListeProxies();
             // The service is looked up only if the base's list knows it. A missing list and an
             // unknown service both end in the "not available" error below.
             const auto S = Liste && Liste->ProxyRecense(IServiceFichiersHebergementServeur::IID)
                                ? Supports<IServiceFichiersHebergementServeur>(Liste->GetService(IServiceFichiersHebergementServeur::IID))
                                : TRef<IServiceFichiersHebergementServeur>();
             if (!S) throw Exception(Texte(SGfbServiceIndisponible, {String(u"IServiceFichiersHebergementServeur")}));
             try {
               S->FabriquerZipPreparationAnneeSuivante(A.Booleen(u"AForcerEcrasement"));
             } catch (const TExceptionFichierExistant& E) {
               // Converted into a fault with its own code and the existing file's date, so the
               // caller can ask its user and call again with AForcerEcrasement set.
               REFichierDejaExistantAvecDate F(Texte(SGfbFichierDejaExistant), E.FDateFichier);
               F.CodeFaute = u"1000";
               throw F;
             }
             return String();
           }},
          {u"FabriquerBAPDepuisZipPreparationAnneeSuivante",
           [](const TArgumentsSoap& A) {
             // The bounds are those of a Word, so the conversion loses nothing.
             const auto Annee = static_cast<Word>(A.Entier(u"AAnneeDebut", 0, 65535));
             // When no manager of the previous years' bases is published, the call does nothing
             // and still answers normally.
             if (const auto G = ExtensionPubliee<IGestionBasesAnneesPrecedentes>()) G->DeclarerAnnee(Annee, true);
             return String();
           }},
          {u"RecupererBaseProfilsDepuisZipPreparationAnneeSuivante",
           [](const TArgumentsSoap& A) {
             RecupererBaseProfilsDepuisZipPreparation(static_cast<Word>(A.Entier(u"AAnneeDebut", 0, 65535)));
             return String();
           }},
          {u"GetAnneeScolaireBaseCourante",
           [](const TArgumentsSoap&) {
             TDateTime Debut = 0, Fin = 0;
             // BaseXiRequise raises when no base is loaded, so the zero dates set above are not
             // sent back in that case.
             TInfosAnneeScolaireDor(false).GetDatesAnneeScolaire(BaseXiRequise(), Debut, Fin);
             return ElementSoap(u"DateDebut", u"xsd:dateTime", DateHeureSoap(Debut)) +
                    ElementSoap(u"DateFin", u"xsd:dateTime", DateHeureSoap(Fin));
           }},
      });
}

}  // namespace qv
