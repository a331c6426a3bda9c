// The import and export administration: IAdminImportExportDonnees, the one entry through which the
// administration window starts every import, export and base construction, published in the
// dictionary of extensions by the windowed program while it runs (the server without windows
// publishes none).
//
// TAdminServeurImportExportDonnees holds the operations' order of events (the kind of the import
// under way written first, the scheduled archiving switched off around a national import and
// put back as it was on every path, the base saved only after a run that went to its end), and
// nothing of the screens: what each operation shows or runs is a hook of
// TEnvironnementAdminImportExport, which the window fills with its screens and with the runs the
// administration command's subcommands use. An empty hook does nothing (a boolean one answers
// false), so a screen another part of the window has not given yet leaves its operation inert.
// Every operation runs on the main thread; exceptions of the hooks pass through unchanged, the
// archiving put back first.
#pragma once

#include <functional>

#include "core/base/Interface.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SChoixRepertoireDestination, u"Choix du répertoire de destination")
QV_RESOURCESTRING(SBoutonExporter, u"Exporter")
QV_RESOURCESTRING(STitreRecuperationAbsencesAdmin, u"Récupération des absences...")
QV_RESOURCESTRING(SMessageRecuperationAbsences, u"Récupérer les absences de l'année en cours depuis une autre base")
QV_RESOURCESTRING(SFiltreFichiersBase, u"Fichiers vlt (*.vlt)|*.vlt|")

// The operations in the interface's order (numbered from 1 after IInterface's three).
struct IAdminImportExportDonnees : virtual IInterface {
  static constexpr TGUID IID = GUID("{5DD08F7E-9B1F-4532-B576-2FAB20F6F52A}");
  virtual Boolean EstGestionEntrepriseActive() = 0;                  // 1
  virtual void RecupererDonneesDepuisZQ() = 0;                       // 2
  virtual void RecupererDonneesDepuisKRT() = 0;                      // 3
  virtual void RecupererDonneesDepuisGEP() = 0;                      // 4
  virtual void ExporterDonneesBaseCOBA() = 0;                        // 5
  virtual void ImporterMoyennesAnneePrecedente() = 0;                // 6
  virtual void ImporterBaseGEP() = 0;                                // 7
  virtual void RecupererAbsencesAutreBase() = 0;                     // 8
  virtual void RecupererAbsencesCOBA() = 0;                          // 9
  virtual void RecupererAbsencesFichiersVLT() = 0;                   // 10
  virtual void ConstruireBaseDepuisGEP() = 0;                        // 11
  virtual void ConstruireBaseDepuisKRT() = 0;                        // 12
  virtual void ConstruireBaseDepuisZQ() = 0;                         // 13
  virtual void ConstruireBaseDepuisAnneePrecedente() = 0;            // 14
  virtual void ConstruireBaseDepuisSTSWEB() = 0;                     // 15
  virtual void RecupererDonneesSTSWEB() = 0;                         // 16
  virtual void RecupererElevesSconet() = 0;                          // 17
  virtual void ImporterFichierTexte() = 0;                           // 18
  virtual void AttribuerPhotosAutomatiquement(Integer AGenre) = 0;   // 19
  virtual Boolean LancerImportAutomatique() = 0;                     // 20
  virtual void ExporterAbsencesVersDBF() = 0;                        // 21
  virtual void ExporterPhotos(Integer AGenre) = 0;                   // 22
};

// The STSWEB staging base's modes.
inline constexpr Byte cModeStsWebConstruction = 0;
inline constexpr Byte cModeStsWebRecuperation = 1;

// The file-open dialog of the construction from last year's base, as it opens.
struct TDialogueBaseAnneePrecedente {
  String RepertoireInitial;  // with its final delimiter
  String NomFichier;         // empty: none proposed
  String Filtre;             // SFiltreFichiersBase
};

// The dialog's state from the remembered base file (empty: none) and the data folder (with its
// final delimiter), AExiste telling whether a file is there: the remembered file's folder and
// name, its name cleared when the file is gone; without one the data folder and no name.
TDialogueBaseAnneePrecedente PreparerDialogueBaseAnneePrecedente(const String& AFichierMemorise,
                                                                const String& ARepertoireDonnees,
                                                                const std::function<bool(const String&)>& AExiste);

// What the operations show and run; each hook empty until the window gives it.
struct TEnvironnementAdminImportExport {
  // The construction screens, which read GenreImportEnCours: the notice of the timetable
  // products (2, 3, 5, 6), and the construction and file-finding screen (1, 4, 7, 8).
  std::function<void()> AfficherNoticeConstruction;
  std::function<void()> AfficherFicheBasesGEP1;
  // The photos screen for students (0) or teachers (1), attributing (AExport false) or exporting.
  std::function<void(Integer AGenre, bool AExport)> AfficherPhotos;
  // The text-file import dialog for that data kind.
  std::function<void(Integer AGenreDonnees)> OuvrirImportFichierTexte;
  // The previous-year averages: the choice of the base, its confirmation, the import and the save.
  std::function<void()> ImporterMoyennes;
  // The absence import from another base of the product, under that title and message.
  std::function<void(const String& ATitre, const String& AMessage)> ImporterAbsencesAutreBase;
  // The folder chooser (true with a folder), then what is written there.
  std::function<bool(String& ADossier, const String& ATitre, const String& ABouton)> ChoisirRepertoire;
  std::function<void(const String& ADossier)> ExporterCOBA;
  std::function<void(const String& ADossier)> ExporterAbsencesDBF;
  // The national runs on the current base: STSWEB in that mode, true when it went to its end
  // (not abandoned); SCONET with the match screen, true when it changed the base. Each records
  // its operation in the base's history inside its own transaction.
  std::function<bool(Byte AMode)> LancerStsWeb;
  std::function<bool()> LancerSconet;
  // The current base's scheduled archiving: whether it is active, and setting it.
  std::function<bool()> ArchivageActif;
  std::function<void(bool AActif)> ActiverArchivage;
  // The current base written to its own file; false when the write failed (shown).
  std::function<bool()> EnregistrerBaseCourante;
  // The construction from last year's base: the remembered base file, the data folder, whether
  // a file exists, the current base closed after the question (false: kept), the dialog (true
  // with the chosen file in ANomFichier), the chosen file read into the current slot in cleaning
  // mode (true when loaded); then the new year's cleaning of the base read, after its options'
  // screen (false: the operator cancelled; raises when it failed), its save under a new name
  // (false: refused or failed), and the base closed without being written.
  std::function<String()> FichierBaseMemorise;
  std::function<String()> RepertoireDonnees;
  std::function<bool(const String&)> FichierExiste;
  std::function<bool()> FermerBaseCouranteAvecConfirmation;
  std::function<bool(const TDialogueBaseAnneePrecedente& ADialogue, String& ANomFichier)> ChoisirFichierBase;
  std::function<bool(const String& ANomFichier)> LireBaseAvecNettoyage;
  std::function<bool()> NettoyerBaseLue;
  std::function<bool()> EnregistrerBaseSous;
  std::function<void()> FermerBaseSansEnregistrer;
  // The automatic re-import's check; empty: ImportAutomatiqueKrT.
  std::function<bool()> ImportAutomatique;
  // Whether the served base (number 0) is loaded with company management on; empty: read from
  // the list of bases and the base's configuration parameters.
  std::function<bool()> GestionEntrepriseActive;
};

class TAdminServeurImportExportDonnees : public TObjetInterfacable, public virtual IAdminImportExportDonnees {
  QV_INTERFACES(TObjetInterfacable, IAdminImportExportDonnees)
 public:
  explicit TAdminServeurImportExportDonnees(TEnvironnementAdminImportExport AEnvironnement);

  Boolean EstGestionEntrepriseActive() override;
  void RecupererDonneesDepuisZQ() override;
  void RecupererDonneesDepuisKRT() override;
  void RecupererDonneesDepuisGEP() override;
  void ExporterDonneesBaseCOBA() override;
  void ImporterMoyennesAnneePrecedente() override;
  void ImporterBaseGEP() override;
  void RecupererAbsencesAutreBase() override;
  void RecupererAbsencesCOBA() override;
  void RecupererAbsencesFichiersVLT() override;
  void ConstruireBaseDepuisGEP() override;
  void ConstruireBaseDepuisKRT() override;
  void ConstruireBaseDepuisZQ() override;
  void ConstruireBaseDepuisAnneePrecedente() override;
  void ConstruireBaseDepuisSTSWEB() override;
  void RecupererDonneesSTSWEB() override;
  void RecupererElevesSconet() override;
  void ImporterFichierTexte() override;
  void AttribuerPhotosAutomatiquement(Integer AGenre) override;
  Boolean LancerImportAutomatique() override;
  void ExporterAbsencesVersDBF() override;
  void ExporterPhotos(Integer AGenre) override;

  const TEnvironnementAdminImportExport& Environnement() const { return FEnvironnement; }

 private:
  void Notice(Byte AGenre);
  void FicheBasesGEP1(Byte AGenre);
  void StsWeb(Byte AMode);
  TEnvironnementAdminImportExport FEnvironnement;
};

// Whether the served base (number 0) is loaded and its configuration parameters have company
// management on; no parameter is read without a loaded base.
bool GestionEntrepriseActiveBaseServie();

// Publishes one service over that environment under IAdminImportExportDonnees::IID (replacing
// any), and removes it.
void PublierAdminImportExportDonnees(TEnvironnementAdminImportExport AEnvironnement);
void RetirerAdminImportExportDonnees();
// The published service; nil when none.
TRef<IAdminImportExportDonnees> AdminImportExportDonnees();

}  // namespace qv
