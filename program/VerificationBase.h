// The verification of a school base by hand, one routine for the stopped base and the served one.
//
// ExecuterVerificationBase runs the verifier of a loaded base with {OV_AvecMessage,
// OV_InvocationManuelle} (and OV_AvecCorrection to correct), the base made the current one
// meanwhile, each table of each pass told to the progress ("Références : table n sur N (class)",
// then "Vérifications métiers : ..."). A correcting run first backs the base up and corrects
// nothing when that fails; its corrections are one outer transaction level of the base, validated
// at the end of the run and rolled back when the run is stopped between two articles (an
// interrupt) or raises. A report is written to a file of the journal's folder.
//
// Around it:
//  - the administration command (quorvale-admin verifier-base <base> [--corriger]): the base
//    read at its own rank without writing, its files checked first; the backup a dated copy
//    (EnregistrerUneCopieSous); SIGINT stops the run; the corrected base written as a copy beside
//    the file, renamed over it only once the run is over, so that a run killed at any moment
//    leaves the file as it was (VerifierBaseHorsLigne);
//  - the served base ("Corriger la base", app/CorrectionBase.h, installed by the program): the
//    backup its committed image copied atomically, the wait window's interrupt stops the run, the
//    level's changes stored and sent to the connected clients as any request's
//    (CorrigerBaseServie).
// A correction made lasting is journalled with its backup and its number of report lines.
#pragma once

#include <functional>

#include "core/base/Progression.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/serial/Resultat.h"

namespace qv {

class TNetBase;
class TVerificateurBase;
struct IErreur;
struct IVerifiable;

QV_RESOURCESTRING(SVerificationTitreErreur, u"Erreur base de données (%d ms)")
QV_RESOURCESTRING(SVerificationSansErreur, u"Aucune erreur base de données détectée ! (%d ms)")
QV_RESOURCESTRING(SVerificationTitreCorrection, u"Correction base de données")
QV_RESOURCESTRING(SVerificationSansCorrection, u"Aucune correction nécessaire de la base de données !")
QV_RESOURCESTRING(SProgressionReferences, u"Références : table %d sur %d (%s)")
QV_RESOURCESTRING(SProgressionMetiers, u"Vérifications métiers : table %d sur %d (%s)")
QV_RESOURCESTRING(SVerificationInterrompue, u"Vérification interrompue : la base n'a pas été modifiée.")

// A dated copy of the loaded base in its backup folder (the folder of its backup settings, else
// "Sauvegardes_<name>" beside its file), never over another file, its files forced to the disk;
// the copy's main file. Raises when it cannot be written.
String SauvegarderAvantCorrection(TNetBase& ANetBase);
// The same dated copy of the served base, from its committed image (every file flushed, then
// copied into temporaries forced to the disk and renamed, the main file last), as its backups
// are; on the loop, outside a pass. Raises when it cannot be written.
String SauvegarderBaseServieAvantCorrection(TNetBase& ANetBase);

// The report's lines: the error's message, then its descendants', depth first, each message's
// line breaks as LF.
String TexteRapportVerification(IErreur* AErreur);

// How a correction backs its base up first: the backup's main file; raises when it cannot.
using TSauvegardeAvantCorrection = std::function<String(TNetBase& ABase)>;

// How one run goes.
struct TConduiteVerification {
  bool Corriger = false;
  // Called before any change when correcting (required then).
  TSauvegardeAvantCorrection Sauvegarder;
  // Told each table of each pass; ended with the run.
  IProgressionEtapes* Progression = nullptr;
  // Asked after each article and each table: true stops the run.
  std::function<bool()> Arret;
  // Told the backup's line once it is made.
  std::function<void(const String&)> Dire;
  // Before each table, after the progress (the tests' latch).
  std::function<void(Integer APasse, Integer ARang)> AvantTable;
};

// What one run gave.
struct TBilanVerification {
  TRef<IErreur> Rapport;  // nil: nothing found
  String Texte;           // TexteRapportVerification of it
  Integer Duree = 0;      // the verifier's run, in milliseconds
  bool Interrompue = false;
  String Sauvegarde;      // the backup made first
  String FichierRapport;  // where the report was written (when there is one)
  // The report's lines.
  Integer Lignes() const;
};

// One run of AVerificateur (over ABase's school base) as AConduite says (see the top of the file).
// A failure of the backup raises before anything is corrected; an exception of the run rolls the
// level back and goes on.
TBilanVerification ExecuterVerificationBase(TNetBase& ABase, TVerificateurBase& AVerificateur,
                                            const TConduiteVerification& AConduite);

// The journal's entry of a correction made lasting: the base, its backup, the report's lines.
void JournaliserCorrectionBase(const String& ABase, const String& ASauvegarde, Integer ALignes);

// The run on the base file AFichier (the server stopped): 0 nothing found, 3 something found
// (and corrected with ACorriger), 1 on failure or interrupt (the file then unchanged). AProgression
// is told each pass's tables; ADire prints a line.
int VerifierBaseHorsLigne(const String& AFichier, bool ACorriger, const std::function<void(const String&)>& ADire,
                          IProgressionEtapes* AProgression);

// The correction by hand of the served base (base 0, loaded) by its verifier AVerificateur:
// backed up first (SauvegarderBaseServieAvantCorrection), one network processing of the base
// around the run, so that its changes are flushed and notified as a request's. AErreur: the
// report, nil when nothing was found. Raises (the base unchanged) when the verifier is not the
// served base's, when the backup fails, and with SVerificationInterrompue when AProgression's wait
// window was interrupted.
void CorrigerBaseServie(IVerifiable* AVerificateur, IProgressionEtapes* AProgression, TRef<IErreur>& AErreur);
// CorrigerBaseServie installed as the base correction of the menu (app/CorrectionBase.h), or taken off.
void InstallerCorrectionBaseServie();
void RetirerCorrectionBaseServie();

}  // namespace qv
