// The one unit over libzip. TLecteurZip lists the entries of an archive with their names, dates
// and uncompressed sizes, as its central directory gives them, and never raises: an archive that
// cannot be opened or read (missing, not a zip, damaged directory) has no entries. Below it, the
// checked reader and the writer of the archives the server restores and builds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Types.h"

namespace qv {

struct TInfosEntreeZip {
  String Nom;            // the name stored in the archive, "/" between folders
  TDateTime Date = 0;    // the entry's modification time, local time
  Int64 Taille = 0;      // uncompressed size in bytes
};

class TLecteurZip {
 public:
  // The archive's entries, in the order of its directory; false when it cannot be read.
  static bool LireEntrees(const String& AFichier, std::vector<TInfosEntreeZip>& AEntrees);
  // The first entry whose name's extension is AExtension (case ignored, with its dot); false when
  // there is none or the archive cannot be read.
  static bool PremiereEntreeDExtension(const String& AFichier, const String& AExtension, TInfosEntreeZip& AEntree);
};

// ---------------------------------------------------------------------------------------------
// Writing and checked reading, for the archives the server builds and restores.
//
// An archive read for extraction comes from outside (a client, an administrator, another
// server) and is hostile until checked. TArchiveZipLue refuses, before anything is extracted:
// more than FMaxEntrees entries; an entry whose name, "\" read as "/", is empty, absolute,
// names a drive ("C:"), holds an empty, "." or ".." component or a NUL; an entry stored as a
// symbolic link (Unix attributes); declared sizes above the bounds. While extracting, the bytes
// actually expanded are counted against the same bounds, so an entry whose header lies about
// its size stops at the bound. A refusal raises EArchiveZipRefusee with its reason.

QV_EXCEPTION(EArchiveZipRefusee, Exception)

struct TLimitesArchiveZip {
  Int64 FMaxEntrees = 100'000;
  Int64 FMaxOctetsEntree = Int64(4) * 1024 * 1024 * 1024;
  Int64 FMaxOctetsTotal = Int64(16) * 1024 * 1024 * 1024;
};

struct TEntreeZipLue {
  String Nom;          // "/" between folders; a folder entry ends with "/"
  Int64 Index = 0;
  Int64 Taille = 0;    // as declared
  bool Dossier = false;
};

class TArchiveZipLue {
 public:
  TArchiveZipLue();
  ~TArchiveZipLue();
  TArchiveZipLue(const TArchiveZipLue&) = delete;
  TArchiveZipLue& operator=(const TArchiveZipLue&) = delete;

  // Opens and checks the archive (the bytes are kept by the reader); raises EArchiveZipRefusee.
  void Ouvrir(const String& AFichier, const TLimitesArchiveZip& ALimites = {});
  void OuvrirOctets(std::string AOctets, const TLimitesArchiveZip& ALimites = {});
  void Fermer();
  bool Ouverte() const;

  const std::vector<TEntreeZipLue>& Entrees() const { return FEntrees; }
  // The first entry of that name ("\" read as "/", case ignored); nullptr when none.
  const TEntreeZipLue* Chercher(StringView ANom) const;
  // The entries whose names match the mask ("\" read as "/", case ignored, "*" crossing
  // folders), in archive order, folders left out.
  std::vector<const TEntreeZipLue*> Correspondant(StringView AMasque) const;

  // The entry's bytes, within the bounds.
  std::string Lire(const TEntreeZipLue& AEntree);
  // The entry written to AFichier (created, or replaced, mode 0600), within the bounds, forced to
  // the disk unless the caller forces many at once (AForcer false); a partial file is removed
  // before the error passes on.
  void ExtraireVers(const TEntreeZipLue& AEntree, const String& AFichier, bool AForcer = true);
  // The bytes expanded so far by Lire and ExtraireVers.
  Int64 OctetsExtraits() const { return FOctetsExtraits; }

 private:
  void Charger(const TLimitesArchiveZip& ALimites);
  template <class F>
  void LireParBlocs(const TEntreeZipLue& AEntree, F&& ABloc);

  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
  std::vector<TEntreeZipLue> FEntrees;
  TLimitesArchiveZip FLimites;
  Int64 FOctetsExtraits = 0;
};

// A private folder of work beside the files it prepares (a zip being written, the files of an
// extraction being staged): made 0700 in AParent, named APrefixe and six letters or digits, and
// locked (flock) for as long as the object lives, so that a sweep of the folders left by killed
// runs (SupprimerDossiersTravailAbandonnes) never takes one still at work. Removed with what it
// holds when the object goes.
class TDossierTravailPrive {
 public:
  // Raises EArchiveZipRefusee when the folder cannot be made.
  TDossierTravailPrive(const String& AParent, StringView APrefixe);
  ~TDossierTravailPrive();
  TDossierTravailPrive(const TDossierTravailPrive&) = delete;
  TDossierTravailPrive& operator=(const TDossierTravailPrive&) = delete;
  const String& Chemin() const { return FChemin; }

 private:
  String FChemin;
  int FVerrou = -1;
};

// The names of the private folders of work.
inline constexpr char16_t CPrefixeEcritureZip[] = u".ecriture-zip-";
inline constexpr char16_t CPrefixeExtraction[] = u".extraction-";

// Removes from ADossier the private folders of work of that prefix that killed runs left (the
// prefix followed by six letters or digits, or by a GUID's 32 hexadecimal digits as the
// extractions named them before), with their content: real folders of this user that no living
// run holds. The names removed, sorted.
std::vector<String> SupprimerDossiersTravailAbandonnes(const String& ADossier, StringView APrefixe);

// A new archive written to a file: the entries go to a new file (0600, named by a new GUID) in a
// private folder of work beside the target (TDossierTravailPrive, same file system), where
// libzip also writes its own temporary of it; Terminer forces it to disk, renames it over the
// target and forces the folder. An archive that is not finished (an error, or destroyed before
// Terminer) leaves the target as it was and its folder removed; one killed leaves only its
// private folder, unreadable by others, which the next writer into that folder removes (with the
// temporaries that the writers of earlier versions left beside their targets).
class TEcrivainZip {
 public:
  explicit TEcrivainZip(const String& AFichier);
  ~TEcrivainZip();
  TEcrivainZip(const TEcrivainZip&) = delete;
  TEcrivainZip& operator=(const TEcrivainZip&) = delete;

  // The stored name takes "/" for "\"; a name stored twice keeps the last content. Raises
  // EArchiveZipRefusee when the file cannot be read or the name is refused (the rules of
  // TArchiveZipLue).
  void AjouterFichier(const String& ANomStocke, const String& AFichierDisque);
  void AjouterOctets(const String& ANomStocke, std::string AOctets);
  // The first ALongueur bytes of the open file ADescripteur, read at their offsets (its position
  // untouched) when the archive is written, through a duplicate the writer holds until then: an
  // open base file as far as it is committed. Raises EArchiveZipRefusee when the descriptor
  // cannot be duplicated or the name is refused.
  void AjouterDescripteur(const String& ANomStocke, int ADescripteur, Int64 ALongueur);
  // A regular file, never read through a link: AFichier's last component is not followed, now
  // nor when the archive is written, when it is opened again and must still be the same file
  // (device and inode) holding at least the bytes it holds now, which are those stored; else the
  // writing fails. False, nothing added, when it is no regular file now or cannot be opened.
  bool AjouterFichierOrdinaire(const String& ANomStocke, const String& AFichier);
  Integer NombreEntrees() const;
  // Writes the archive over the target; raises EArchiveZipRefusee on a write error.
  void Terminer();
  const String& Fichier() const { return FFichier; }

  // The points of Terminer that FEtape is told of (the tests stop a writer there): every entry
  // given, before libzip writes; libzip past half of its writing; the archive written, before
  // its rename over the target.
  enum class TEtape { EntreesDonnees, MoitieEcrite, Ecrite };
  std::function<void(TEtape)> FEtape;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
  String FFichier;
  String FProvisoire;
};

// Whether the name is one that a TEcrivainZip of an earlier version left beside its target when
// killed before its end: its new file ("<32 upper-case hex digits>.zip") or libzip's own
// temporary of it ("<that>.XXXXXX", six letters or digits).
bool EstProvisoireEcrivainZip(StringView ANom);

// The system's text for errno.
String MessageErreurSysteme();

// The stored name of an entry, "\" read as "/", when it may be used; empty when it is refused.
String NomEntreeZipAdmis(StringView ANom);

}  // namespace qv
