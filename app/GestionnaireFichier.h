// The base-file manager: the file work done on one base file and one database object for
// whoever is at the screen (through IIHMGestionFichier): saving the base in place, saving it
// under a new name, and the steps the program runs around a base's reading and closing.
//
// Here: reading (the file identified first: a format the product cannot read is refused, with
// its message when a later version wrote it), the missing-files question after a read, the two
// saves, the creation of a base and the operator's new base and copy, the copy and the backup
// beside the base, the deletion and the renaming of base files, the virtual steps the server's
// own manager (FichiersServeur.h) overrides, and the lock-result handlers.
//
// A new base or a copy that the operator names goes only into the server's folders, never over
// a loaded base's file; a file it replaces is kept first under ".bak" (renamed over an older
// ".bak"), and a copy is written beside its target and renamed into place once whole.
//
// Deleting and renaming work only inside the server's folders (the fixed folders the folder
// manager gives and the default folder of bases, with their subfolders), never on a file of a
// loaded base, and touch only the base's companion files (GetExtensionsFichiersAnnexes, plus
// ".sauv" and ".arch"): a backup or an archive of the last 15 days is never deleted, also as a
// companion. Creation dates come from DateCreationFichier; "now" from the clock (Now()).
#pragma once

#include <memory>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"
#include "store/I_IHMGestionFichier.h"
#include "store/NetBase.h"

namespace qv {

QV_RESOURCESTRING(SEnregistrementEnCours, u"Enregistrement en cours ...")
QV_RESOURCESTRING(SSauvegardeEnCours, u"Sauvegarde en cours")
QV_RESOURCESTRING(SLectureBaseImpossible, u"Lecture de la base impossible")
QV_RESOURCESTRING(SErreurGenerationSauvegarde, u"Erreur de la génération du fichier de sauvegarde")
QV_RESOURCESTRING(SSuppressionRepertoireInexistant, u"Impossible de supprimer la base (répertoire inexistant)")
QV_RESOURCESTRING(SSuppressionPasBaseVeltrac,
                  u"Suppression impossible : Le nom de fichier n'est pas celui d'une base veltrac")
QV_RESOURCESTRING(SSuppressionBaseInexistante, u"Suppression impossible : la base n'existe pas")
QV_RESOURCESTRING(SSauvegardesRecentesNonSupprimables,
                  u"Les sauvegardes et archives des 15 derniers jours ne sont pas supprimables.")
QV_RESOURCESTRING(SSuppressionFichierImpossible, u"Impossible de supprimer le fichier %0:s de la base")
QV_RESOURCESTRING(SRenommageRepertoireInexistant, u"Impossible de renommer la base (répertoire inexistant)")
QV_RESOURCESTRING(SPasBaseVeltrac, u"Le nom de fichier n'est pas celui d'une base veltrac")
QV_RESOURCESTRING(SBaseInexistante, u"La base n'existe pas")
QV_RESOURCESTRING(SRenommageImpossible, u"Impossible de renommer la base")
QV_RESOURCESTRING(SFichierHorsRepertoiresServeur, u"Le fichier %s n'est pas dans un dossier du serveur")
QV_RESOURCESTRING(SFichierBaseChargee, u"Le fichier %s est celui d'une base ouverte")
QV_RESOURCESTRING(SNouveauNomInvalide, u"Le nouveau nom %s n'est pas un nom de fichier")
QV_RESOURCESTRING(SDeplacementAnnexeImpossible, u"Le fichier %s n'a pas pu être renommé en %s")
QV_RESOURCESTRING(SBaseEnCoursUtilisation, u"la base %s est en cours d'utilisation.")
QV_RESOURCESTRING(SFichiersEnCoursUtilisation, u"%d/%d fichiers de la base %s sont en cours d'utilisation.")
QV_RESOURCESTRING(SBaseEnLectureSeule, u"la base %s est en lecture seule.")
QV_RESOURCESTRING(SFichiersEnLectureSeule, u"%d/%d fichiers de la base %s sont en lecture seule.")
QV_RESOURCESTRING(SPasDeDroitEcriture, u"Vous ne possédez pas les droits permettant d'écrire le fichier %s")
QV_RESOURCESTRING(SEnregistrerModifications, u"Voulez-vous enregistrer les modifications ?")
QV_RESOURCESTRING(SBaseDeDonneesIncomplete, u"Base de données incomplète")
QV_RESOURCESTRING(SFichiersManquants,
                  u"%s fichier(s) sont manquants, les données qu'ils contiennent ne seront pas présentes dans la base. "
                  u"\r\nÊtes-vous sûr de vouloir ouvrir la base ?")
QV_RESOURCESTRING(SCopieDeLaBase, u"Copie de la base")
QV_RESOURCESTRING(SPrefixeCopie, u"Copie_")
QV_RESOURCESTRING(SSansNom, u"Sans_Nom")
QV_RESOURCESTRING(SConservationBakImpossible, u"Le fichier %s n'a pas pu être conservé en %s")

// The whole days a backup or an archive is kept before it may be deleted.
inline constexpr Integer CJoursConservationSauvegardes = 15;

// The creation date of a file, the one routine for it: the file system's birth time, else the
// date the server recorded on the file (MarquerDateCreationFichier), else its last write time;
// 0 for a missing file.
TDateTime DateCreationFichier(const String& ANomFichier);
// Records ADate on the file as its creation date where the file system keeps no birth time
// (an extended attribute); false when it could not be recorded.
bool MarquerDateCreationFichier(const String& ANomFichier, TDateTime ADate);
// The kind of drive holding the file (DRIVE_ kinds of DisqueVolumeInformations.h): from the
// mount's file system (statfs), a fixed block device the kernel marks removable giving
// DRIVE_REMOVABLE.
Cardinal GenreLecteurDuFichier(const String& ANomFichier);
// True when the folder is one of the server's fixed folders (codes "BASECOURANTE",
// "SAUVEGARDE", "ARCHIVAGE", "ANCIENNESBASESDETRAVAIL", "TELECHARGEMENT" of the published
// folder manager), both compared as absolute paths with a trailing delimiter, letter case
// kept. A code never declared matches nothing; without a folder manager nothing matches.
bool EstRepertoireServeur(const String& ARepertoire);
// The file lies in one of the server's folders (the fixed folders and the default folder of
// bases) or below, links on the way followed.
bool EstDansRepertoiresServeur(const String& ANomFichier);
// The file is one of a loaded base's files (or its first file's name).
bool EstFichierBaseChargee(const String& ANomFichier);
// The default folder of bases under the program's data folder: "Base de données" when it
// exists there, else "Bases de données", with a trailing delimiter (not created).
String RacineBasesParDefaut();

class TGestionnaireFichier {
 public:
  // The base is not owned (the list of bases keeps it); the interface may be nil (nothing is
  // shown then).
  TGestionnaireFichier(const String& ANomFichier, TNetBase* ANetBase, const TRef<IIHMGestionFichier>& AIHMGestionFichier);
  virtual ~TGestionnaireFichier() = default;
  TGestionnaireFichier(const TGestionnaireFichier&) = delete;
  TGestionnaireFichier& operator=(const TGestionnaireFichier&) = delete;

  // Writes the base to its own files (progress "Enregistrement en cours ..."); false on a write
  // error, after the error was shown.
  bool EnregistrerLaBaseCourante();
  // Saves the base under the name the interface gives from ARepertoire (the base then works on
  // the new files); false when the user refuses or the save fails (a failure is shown).
  bool EnregistrerLaBaseSous(const String& ARepertoire = {});
  // Reads the base from the manager's file (modes: ModesLecture) and runs TraiterApresLecture;
  // a failure is shown (abandoned reading: its own message and title; otherwise with the title
  // "Lecture de la base impossible"), the base unloaded and its slot freed: false.
  bool LireLaBase(bool AAvecNettoyage, const String& ANomFichierFinalParDefaut);
  // Closes the loaded base without writing it (AvantViderFermeture first) and frees its slot.
  bool FermerBase();
  // Asks the base's formatter list for the file's format and version; a missing, locked or
  // unknown file is shown (empty title) and every later read refused. Run by the first read.
  void IdentifierFichier();
  // The manager takes the base's present file (after a save-as or a creation moved it).
  void ReprendreNomBase(TNetBase* ANetBase);
  // Creates an empty base in ANomFichier (the store's after-load step runs), then ApresCreation;
  // an exception goes to the interface, false.
  bool CreerBase(const String& ANomFichier);
  void SetGestionnaireVerrouillage(const TRef<IGestionResultatVerrouillageFichier>& AGestionnaire) {
    FGestionnaireVerrouillage = AGestionnaire;
  }

  // The base of slot ARangBase (-1: the current slot) closed when ConfirmerFermeture agrees, or
  // at once with the command-line switch "UnitTests"; true when nothing is loaded there.
  static bool FermerBaseAvecConfirmation(bool APourQuitter, Integer ARangBase);
  // Closes the current slot's base with confirmation, then reads ANomFichier into slot ARangBase
  // (its base object made when absent) through a manager of the application's kind.
  static bool OuvrirBaseDansInterface(const String& ANomFichier, Integer ARangBase,
                                      const TRef<IIHMGestionFichier>& AIHMGestionFichier,
                                      const TRef<IGestionResultatVerrouillageFichier>& AGestionnaire);
  // Closes the current slot's base without a question; true when it holds none.
  static bool FermerBaseDansInterface();
  // Closes the current base with confirmation, asks the interface for a new base's name (in the
  // default folder of bases, with the extension of the slot's format), keeps a file of that
  // name as ".bak" when the replacement is confirmed, and creates the base in slot ARangBase.
  static bool DemanderEtCreerBase(Integer ARangBase, const TRef<IIHMGestionFichier>& AIHMGestionFichier,
                                  const TRef<IGestionResultatVerrouillageFichier>& AGestionnaire);
  // Asks the interface for the name of a copy of the slot's base ("Copie_<name>" proposed, in
  // the folder of the session value "RepertoireCopieDeBase", else the base's own), keeps a file
  // of that name as ".bak" when the replacement is confirmed, and copies the base there; the
  // chosen folder is remembered. False when refused or failed (a failure is shown).
  static bool DemanderEtCopierBase(Integer ARangBase, const TRef<IIHMGestionFichier>& AIHMGestionFichier);

  // A complete copy of the base in ANomCopie with its companions, backups and archives left
  // out (progress titled ATitreProgression when one is given); false with the reason in
  // AStrErreur.
  bool CreerCopieDeLaBase(const String& ANomCopie, const String& ATitreProgression, String& AStrErreur);
  // The backup beside the base (its name with ".sauv"; in the data folder when the base is on
  // a removable drive and AAutoriseSurAmovible is false): a copy to "<backup>.$$$" renamed over
  // the old backup, so that a failure leaves the old backup as it was and the temporary copy
  // removed. False on failure (shown with AAvecMessageErreur).
  bool EnregistrerFichierSauvegarde(bool AAutoriseSurAmovible, bool AAvecMessageErreur);
  // Deletes a base file (".vlt", ".hvlt", ".sauv", ".arch") with its companions, then its folder
  // when it is empty and not one of the server's fixed folders; raises Exception with the
  // reason (see the top of the file).
  void SupprimerLaBase(const String& ANom);
  // Renames a ".vlt" base file within its folder (ANouveauNom: a file name, no folder, or a path
  // in the same folder) and its companions with it; a companion that cannot be moved is
  // journalled and the renaming goes on. Raises Exception with the reason.
  void RenommerLaBase(const String& AAncienNom, const String& ANouveauNom);

  // The virtual steps, in their order.
  // Whether closing may go on (AQuitter: the program is quitting): at once without unsaved
  // changes (no open work session); otherwise the interface is asked whether to save them: yes
  // saves (a failed save keeps the base), no closes without, cancel (or no interface) keeps it.
  virtual bool ConfirmerFermeture(bool AQuitter);
  // After a read (ANettoyage: the base is read to be cleaned; ACible: a target folder, may be
  // empty): unless cleaning, a base of the program's version (or later) whose files are not all
  // on disk is opened only when the interface answers yes to the missing-files question (else
  // EExceptionAbandonLecture, silent), then the display is refreshed.
  virtual void TraiterApresLecture(bool ANettoyage, const String& ACible);
  // After a creation: the display is refreshed.
  virtual void ApresCreation() { RafraichirAffichage(); }
  // Just before the base is emptied at closing; nothing here.
  virtual void AvantViderFermeture() {}
  // Nothing here.
  virtual void RafraichirAffichage() {}

  // The manager of the application's kind, made by the published instantiator of managers;
  // none when the application publishes none.
  static std::unique_ptr<TGestionnaireFichier> CreerDepuisApplication(const String& ANomFichier, TNetBase* ANetBase,
                                                                      const TRef<IIHMGestionFichier>& AIHMGestionFichier);

  const String& NomFichier() const { return FNomFichier; }
  TNetBase* NetBase() const { return FNetBase; }

 protected:
  // The opening modes of a read: read-write when cleaning, else the store's defaults (empty).
  virtual TModeOuvertureFichierDynArray ModesLecture(bool AAvecNettoyage);
  TRef<IGestionResultatVerrouillageFichier> FGestionnaireVerrouillage;
  // Copies the base to ACible through "<ACible>.$$$" renamed over it; with AConserver, a file at
  // ACible is kept first as its ".bak". False with the reason in AErreur; the temporary copy is
  // never left behind and a file replaced stays as it was when the copy failed.
  bool CopierVers(const String& ACible, const String& ATitreProgression, bool AConserver, String& AErreur);

  String FNomFichier;
  // What the identification found: the format's class, the file's version; FEchecOuverture
  // when the file could not be identified.
  TNetFormatterClass FClasseFormatter = nullptr;
  TypeVersion FVersion;
  bool FEchecOuverture = false;
  bool FIdentifie = false;
  TNetBase* FNetBase;
  TRef<IIHMGestionFichier> FIHMGestionFichier;
};

// How each application makes its own base-file managers: published by the application at
// initialisation.
struct IInstanciateurGestionnaireFichier : virtual IInterface {
  static constexpr TGUID IID = GUID("{84FB97C8-F8DF-428E-B98E-1E40233D615D}");
  virtual std::unique_ptr<TGestionnaireFichier> CreerGestionnaireFichier(
      const String& ANomFichier, TNetBase* ANetBase, const TRef<IIHMGestionFichier>& AIHMGestionFichier) = 0;
};

// The base instantiator: makes none.
class TInstanciateurGestionnaireFichier : public TObjetInterfacable, public virtual IInstanciateurGestionnaireFichier {
  QV_INTERFACES(TObjetInterfacable, IInstanciateurGestionnaireFichier)
 public:
  explicit TInstanciateurGestionnaireFichier(bool ALiberationAutomatique = true)
      : TObjetInterfacable(ALiberationAutomatique) {}
  std::unique_ptr<TGestionnaireFichier> CreerGestionnaireFichier(const String&, TNetBase*,
                                                                 const TRef<IIHMGestionFichier>&) override {
    return nullptr;
  }
};

// The published instantiator, nil when none.
TRef<IInstanciateurGestionnaireFichier> GetInstanciateurGestionnaireFichier();

// Reports the files of a base that could not be had once every opening mode failed. Silent
// handlers show nothing; the message is always raised (EExceptionVerrouillageFichier).
class TGestionnaireResultatVerrouillageFichier : public TObjetInterfacable,
                                                 public virtual IGestionResultatVerrouillageFichier {
  QV_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)
 public:
  // The message is shown through AIHM (nothing shown when nil).
  explicit TGestionnaireResultatVerrouillageFichier(const TRef<IIHMGestionFichier>& AIHM = {})
      : TObjetInterfacable(true), FIHM(AIHM) {}
  void EchecVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier AModeTente,
                         const std::vector<String>& AFichiersVerrouilles, TypeModeOuvertureFichier AModeSuivant) override;
  void SuccesVerrouillage(TNetBase*, TypeModeOuvertureFichier) override {}
  // Raises the message of AFichiers (shown first when AAfficher and not silent).
  [[noreturn]] void TraiterVerrouillage(TNetBase* ANetBase, const std::vector<String>& AFichiers, bool AAfficher);
  // The message for the listed files of a base of ANombreFichiers files whose first file is
  // ACheminBase; empty for an empty list.
  static String MessageVerrouillage(const std::vector<String>& AFichiers, const String& ACheminBase,
                                    Integer ANombreFichiers);
  bool FSilencieux = false;

 private:
  TRef<IIHMGestionFichier> FIHM;
};

// Never shows the message.
class TGestionnaireResultatVerrouillageFichierAuxiliaire : public TGestionnaireResultatVerrouillageFichier {
 public:
  using TGestionnaireResultatVerrouillageFichier::TGestionnaireResultatVerrouillageFichier;
  void EchecVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier AModeTente,
                         const std::vector<String>& AFichiersVerrouilles, TypeModeOuvertureFichier AModeSuivant) override;
};

// The served base's: a base being created or written to a new file has its message built (and
// shown when written to a new file); otherwise a bare exception unless the exclusive
// read-write mode failed, whose message is raised without being shown.
class TGestionnaireResultatVerrouillageFichierServeur : public TGestionnaireResultatVerrouillageFichier {
 public:
  using TGestionnaireResultatVerrouillageFichier::TGestionnaireResultatVerrouillageFichier;
  void EchecVerrouillage(TNetBase* ABase, TypeModeOuvertureFichier AModeTente,
                         const std::vector<String>& AFichiersVerrouilles, TypeModeOuvertureFichier AModeSuivant) override;
};

}  // namespace qv
