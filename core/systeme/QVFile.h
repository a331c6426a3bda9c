// File operations that the rest of the program uses instead of calling the system directly.
// Paths follow the rules of QVPath.h ("\" read as "/").
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"
#include "core/objets/Version.h"

namespace qv {

class TFile : public TClasseNonInstanciable {
 public:
  // Deletes the file. A symbolic link is removed itself, never what it points to (a link to a
  // folder included). On failure errno is left as the deletion set it.
  static bool Delete(const String& APath);
  // A file (anything but a folder) exists there (links followed).
  static bool Exists(const String& APath);
  // Same size and same bytes; two empty files are the same. Raises EFOpenError when either
  // cannot be opened for reading.
  static bool SameFile(const String& APath1, const String& APath2);
  // Times of the first entry matching the path (the name may hold wildcards), in local time;
  // 0 when nothing matches. The creation time is the file system's birth time, or the last
  // write time where the file system keeps none.
  static TDateTime CreationTime(const String& APath);
  static TDateTime LastWriteTime(const String& APath);
  static Int64 GetSize(const String& APath);
  // Every character of \ / : * ? " < > | and of AExtraIllegal replaced by AReplaceTo. For a
  // single name: delimiters are replaced too.
  static String ReplaceIllegalChars(const String& APath, const String& AReplaceTo, const String& AExtraIllegal = {});
  // The absolute folder of the path followed by the name as stored on disk (the entry whose
  // name equals the given one without regard to case, the exact one first); empty when the
  // path has no name or nothing matches.
  static String ExactFileCase(const String& APath);
  // The path itself when it has a folder part, else its absolute form in the current folder.
  static String ExpandName(const String& APath);
  // Linux file systems keep the birth time of a file themselves and let no program change
  // it: the file is left as it is.
  static void ModifierDateDeCreationDuFichier(const String& ANomFichier, TDateTime ADateCreation);
  // Creates and deletes a file named by a new GUID in the folder: true unless the creation fails.
  static bool DroitReelDEcrireDansRepertoire(const String& APathRep);
  // The path begins with two delimiters (a network path "\\serveur\partage").
  static bool EstCheminUNC(const String& APathRep);
  // Creates an empty file with a new unique name in the folder (the temporary folder when
  // empty), beginning with the first three characters of the prefix, and returns its name.
  // With an extension, the file is deleted again and the name takes that extension (given
  // with its dot), so the name returned does not exist. Empty when no file could be created.
  static String NomFichierTemporaire(const String& APathRep, const String& APrefixe, const String& AExtension);
};

// With a suffix that is not blank, the name becomes its folder (the current folder when it has
// none), its name without extension, the suffix and the extension.
void AjouterSuffixeAuNomDeFichier(const String& ASuffixe, String& ANomFichier);
// Adds "_V_" and the first three numbers of the version joined by "_" (base_V_21_0_0.vlt).
void AjouterVersionAuNomDeFichier(const TypeVersion& AVersion, String& ANomFichier);
// Copies the file; an existing target is replaced only with AEcraser.
bool CopierFichier(const String& ASource, const String& ACible, bool AEcraser);
// Forces the entries of the file's folder to disk, so that a rename or a creation there
// survives a crash; best effort.
void ForcerDossierSurDisque(const String& ANomFichier);
// Forces the file's contents to disk (a copy about to be renamed over a file); best effort.
void ForcerFichierSurDisque(const String& ANomFichier);
// Writes the whole file or leaves it as it was: the bytes go to a new file beside it (with the
// permissions AMode), forced to the disk and renamed over it, then the folder is forced to the
// disk. 0, or the system's error code (the new file is then removed).
int EcrireFichierAtomique(const String& ANomFichier, const void* AOctets, size_t ATaille, unsigned AMode);
// Copies the file into a new file beside the target (named by a new GUID and the target's
// extension, created by CreerFichierPrive), forces it to disk, then renames it over the target:
// a crash at any moment leaves the old target or the whole copy, never a part of it. False when
// any step fails (nothing is left behind then).
bool RemplacerParCopie(const String& ASource, const String& ACible);
// Creates the file empty with mode 0600, readable and writable by its owner only: the files of
// a base (main file, per-table files, their temporaries and companion copies, the users file)
// hold personal data and ciphered passwords, and only the server's account reads them. False
// when it exists already or cannot be created.
bool CreerFichierPrive(const String& ANom);

// Why a file could not be read whole (LireFichierOrdinaire).
enum class TypeEchecLectureFichier { Aucun, Ouverture, PasOrdinaire, Proprietaire, TropGrand, Lecture };

// The whole of a regular file, opened without following a link, when it holds at most AMax
// bytes; with AProprietaireSeul only when it belongs to the process's user and is closed to the
// others (a key, a certificate). The bytes are those the file holds when it is opened: one that
// grows meanwhile is read up to that size, one that shrinks is a failure. On failure AOctets is
// empty (wiped first with AProprietaireSeul) and ARaison, when given, says why in words.
TypeEchecLectureFichier LireFichierOrdinaire(const String& AFichier, size_t AMax, bool AProprietaireSeul,
                                             TBytes& AOctets, String* ARaison = nullptr);

namespace detail {
// A system time (seconds and nanoseconds since 1970 UTC) as a local date-time.
TDateTime DateHeureLocale(Int64 ASecondes, Int64 ANanosecondes);
}  // namespace detail

}  // namespace qv
