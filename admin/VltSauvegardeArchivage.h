// The served base's rotating backups and dated archives: their names, their schedules, the
// purges of what they leave behind, and the copy that writes one of them. Nothing here reads
// the school base: the server's tasks (admin/served/VltSauvegarde.h, admin/served/VltArchivage.h) give
// the names, folders and settings, and run the copies and purges on a worker thread; every
// routine below is safe from any thread.
//
// Rotating backups: "<name>NN.sauv" in the backup folder, NN the slot on two digits, the slots
// reused in turn from 1 to the number of backups a day. Archives: "<name>.arch" in a folder of
// the archive folder named after the day, month, day and year without leading zeros
// ("3-7-2012" for the 7th of March 2012), with the chosen zips beside it.
#pragma once

#include <functional>
#include <vector>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SImpossibleCreerRepertoireSauvegarde,
                  u"Impossible d'accéder ou de créer le  répertoire de sauvegarde '%s'.")
QV_RESOURCESTRING(SErreurSauvegarderBase, u"Erreur TSauvegardeBase.Sauvegarder : ")
QV_RESOURCESTRING(SImpossibleCreerRepertoireArchives,
                  u"Impossible de créer ou d'accéder au répertoire des archives '%s'.")
QV_RESOURCESTRING(SImpossibleCreerSousRepertoireArchivage,
                  u"Impossible de créer ou d'accéder au sous-répertoire d'archivage '%s'.")
QV_RESOURCESTRING(SRepertoireArchivageNonTrouve,
                  u"Le répertoire d'archivage n'a pas été trouvé : l'archivage a échoué !")
QV_RESOURCESTRING(SProblemeDestructionArchives,
                  u"Un problème est survenu lors de la destruction d'anciennes archives !")
QV_RESOURCESTRING(SImpossibleSupprimerArchive, u"Impossible de supprimer l'archive %s")
QV_RESOURCESTRING(STitreSuccesSauvegarde, u"Succès sauvegarde")
QV_RESOURCESTRING(STitreEchecSauvegarde, u"Echec sauvegarde")
QV_RESOURCESTRING(STitreSuccesArchivage, u"Succès archivage")
QV_RESOURCESTRING(STitreEchecArchivage, u"Echec archivage")
QV_RESOURCESTRING(SArchivageEnCours, u"Archivage en cours")
QV_RESOURCESTRING(SArchivagePhotosEnCours, u"Archivage photos en cours")
QV_RESOURCESTRING(SArchivageLettresTypesEnCours, u"Archivage lettres types en cours")
QV_RESOURCESTRING(SArchivageDocumentsJointsEnCours, u"Archivage documents joints en cours")
QV_RESOURCESTRING(SSauvegardeDejaEnCours, u"Une sauvegarde ou un archivage de la base est déjà en cours")
QV_RESOURCESTRING(SCopieIncomplete, u"Copie incomplète de %s : %s")
QV_RESOURCESTRING(STemporaireCopieSupprime, u"Fichier provisoire d'une copie interrompue supprimé : %s")

inline constexpr StringView CExtensionSauvegarde = u".sauv";
inline constexpr StringView CExtensionArchive = u".arch";
// The trace the backups and archives share, in the data folder.
inline constexpr StringView CFichierTraceArchiSauv = u"ArchiEtSauv.TRC";

// --- Backups

// The slot of the next backup from the task's counter: 1 when the counter is 0, negative or
// above the number of backups a day.
Integer CreneauSauvegarde(Integer ACompteur, Integer AFrequence);
// The base file's name without folder, its extension replaced by the slot on two digits and
// ".sauv": "College.vlt" and 3 give "College03.sauv".
String NomFichierSauvegarde(const String& AFichierBase, Integer ACreneau);
// "<name>NN.sauv" exactly, ANomBase the base file's name without folder and extension; the
// slot in ACreneau when given.
bool EstSauvegardeDeLaBase(const String& AFichier, const String& ANomBase, Integer* ACreneau = nullptr);
// One day divided by the number of backups a day (by 4 when it is 0 or negative), by 60 again
// in minutes (the developer option).
TDateTime PeriodeSauvegarde(Integer AFrequence, bool AEnMinutes);
// Today at midnight plus the start point plus one period, plus a period as long as it is not
// later than the last backup.
TDateTime ProchaineSauvegarde(TDateTime AMaintenant, TDateTime APointInitial, Integer AFrequence,
                              TDateTime ADateDerniere, bool AEnMinutes);
// Deletes from the folder this base's backups whose slot is above the number of backups a day
// (1 when it is 0 or negative): regular files named exactly "<name>NN.sauv", or "<name>NN<ext>"
// with ext one of AExtensions (the other files of a base kept one file per table), never a
// link, a folder nor another base's file. The names deleted.
std::vector<String> PurgerSauvegardesHorsCreneaux(const String& ARepertoire, const String& ANomBase, Integer AFrequence,
                                                  const std::vector<String>& AExtensions = {},
                                                  const std::function<bool()>& AArrete = {});

// --- Archives

// Today at midnight plus the archive hour (time of day only), plus a day as long as it is not
// later than now.
TDateTime ProchainArchivage(TDateTime AMaintenant, TDateTime AHeureArchivage);
// "m-d-yyyy" of the date, without leading zeros.
String NomRepertoireJourArchivage(TDateTime ADate);
// Whether the name is exactly the day folder of a date (NomRepertoireJourArchivage of it); the
// date then in ADate. Read here, whatever the process's date format.
bool LireRepertoireJourArchivage(const String& ANom, TDateTime& ADate);
// Deletes, oldest first, the day folders of the archive folder beyond ANombreGardes (at least
// one is kept: the archive just written survives a count of 0). Candidates are only real
// folders named exactly as a day that hold AFichierArchive ("<name>.arch"); a folder of
// another name, a link or a day folder without this base's archive stays. The folders that
// could not be deleted go to AEchecs.
void DetruireAnciennesArchives(const String& ARepertoire, const String& AFichierArchive, Cardinal ANombreGardes,
                               std::vector<String>& AEchecs);
// One folder of an archive's zip: its files matching the mask (sub-folders followed), stored
// relative to the root.
struct TDossierZipArchive {
  String Racine;
  String Dossier;
  String Masque;
};
// Writes into AZip the folders that exist (none: no zip is written). The number of files.
Integer ZipperDossiersArchive(const String& AZip, const std::vector<TDossierZipArchive>& ADossiers);

// --- Temporaries left by a copy killed before its rename

// The target whose temporary file of a copy the name is ("<target>.tmp-" and the six letters or
// digits the copy drew); empty when the name is no such temporary.
String CibleTemporaireCopie(const String& ANom);
// Removes from the folder the copies' temporaries (regular files, never a link or a folder)
// whose target AEstNotreCible accepts. The names removed.
std::vector<String> SupprimerTemporairesCopies(const String& ADossier,
                                               const std::function<bool(const String& ACible)>& AEstNotreCible);
// The leftovers of a zip writer killed before its end: its private folder of work
// (TDossierTravailPrive, not held by a living writer) and, from earlier versions, its new file
// named by a GUID and libzip's temporary of it beside the target (EstProvisoireEcrivainZip,
// regular files only). The names removed.
std::vector<String> SupprimerProvisoiresEcrivainZip(const String& ADossier);
// Those and the staging folders of the extractions killed before their end (".extraction-").
std::vector<String> SupprimerTravauxAbandonnes(const String& ADossier);
// This base's in the backup folder: targets "<name>NN<ext>", ext ".sauv" or one of
// AExtensions (the base's other files).
std::vector<String> SupprimerTemporairesSauvegardes(const String& ADossier, const String& ANomBase,
                                                    const std::vector<String>& AExtensions = {});
// This base's in the day folders of the archive folder: targets "<name>.arch" or
// "<name><ext>", ext one of AExtensions; and, in the day folders holding "<name>.arch", what its
// zips' writer left.
std::vector<String> SupprimerTemporairesArchives(const String& ARacine, const String& ANomBase,
                                                 const std::vector<String>& AExtensions = {});
// The special archives' private folders ("<yyyy_mm_dd_hh_nn[_k]>.zip.tmp-XXXXXX", real folders
// holding AFichierBase, the base's main file name) removed with their content, and what the
// zip writer left in the folder. The names removed.
std::vector<String> SupprimerTemporairesArchivesSpeciales(const String& ADossier, const String& AFichierBase);

// --- The copy

// One file of a copy: an open file (read at its offsets, its position untouched), the length of
// it to copy and the copy's full name.
struct TFichierACopier {
  int Descripteur = -1;
  Int64 Longueur = 0;
  String Cible;
};
// Copies the files of a base, each as CopierDebutFichierAtomique does, every copy on disk before
// the first rename; then the others are renamed over their targets and the first (the main
// file) last, and the folders forced. A crash before the renames leaves every old target
// whole. AAvantRemplacement runs once, all the copies on disk; AAvancement after each piece
// read, with the bytes copied of all the files' lengths. A failure or a stop removes the
// temporaries left; targets renamed before a failed rename stay replaced.
void CopierFichiersAtomique(const std::vector<TFichierACopier>& AFichiers, const std::function<bool()>& AArrete = {},
                            const std::function<void()>& AAvantRemplacement = {},
                            const std::function<void(Int64 AFaits, Int64 ATotal)>& AAvancement = {});
// Copies the first ALongueur bytes of the open file ADescripteur (read at their offsets, the
// descriptor's position untouched) into ACible: a new file beside it (0600), forced to disk,
// renamed over it, then the folder forced; a crash at any moment leaves the old target whole.
// AAvantRemplacement, when given, runs once the copy is on disk and before the rename (the
// tests hold a copy there). Raises Exception (SCopieIncomplete) when a step fails, or when
// AArrete asks to stop: the temporary file is then removed and the target left as it was.
void CopierDebutFichierAtomique(int ADescripteur, Int64 ALongueur, const String& ACible,
                                const std::function<bool()>& AArrete = {},
                                const std::function<void()>& AAvantRemplacement = {});
// The test latch of the backups and archives: when QV_POINT_ARRET_SAUVEGARDE names a file, a
// copy creates that file once its bytes are on disk and waits until the file is removed (or
// AArrete asks to stop). Nothing without the variable.
void AttendrePointArretSauvegarde(const std::function<bool()>& AArrete);

}  // namespace qv
