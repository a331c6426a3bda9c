/*
 * Finds the mount point that holds a path and judges from it the state and the kind of the drive.
 * A path is first made absolute with its links resolved, then compared with the process's mount
 * table. The state comes from listing the folder, the system's error number being translated into
 * a status; the kind comes from the type name in the mount table, or from the file system's magic
 * number when no mount matches. Nothing is cached but the drive's name, so each question asks the
 * system again.
 */
#include "core/systeme/DisqueVolumeInformations.h"

#include <dirent.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/systeme/QVPath.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

namespace fs = std::filesystem;

QV_RESOURCESTRING(SDisqueEtatIndetermine, u"Le disque est dans un état indéterminé.")
QV_RESOURCESTRING(SDisquePlusDeFichier, u"Il n'y a plus de fichier.")

namespace {

struct TMontage {
  std::string Point;
  std::string Type;
};

// "\040" and the like, as the kernel writes spaces, tabs, line feeds and backslashes.
std::string DeEchapperMontage(const std::string& AChamp) {
  std::string R;
  for (size_t I = 0; I < AChamp.size(); ++I) {
    // I + 3 must still be inside the text, so a backslash too near the end is copied as it is. For
    // "\040" the digits give 0 x 64 + 4 x 8 + 0 = 32, a space.
    if (AChamp[I] == '\\' && I + 3 < AChamp.size() &&
        std::all_of(AChamp.begin() + static_cast<long>(I) + 1, AChamp.begin() + static_cast<long>(I) + 4,
                    [](char C) { return C >= '0' && C <= '7'; })) {
      R += static_cast<char>(((AChamp[I + 1] - '0') << 6) | ((AChamp[I + 2] - '0') << 3) | (AChamp[I + 3] - '0'));
      I += 3;
    } else {
      R += AChamp[I];
    }
  }
  return R;
}

// The mount holding the path: the longest mount point that is the path or one of its parents.
bool MontageDuChemin(const fs::path& AChemin, TMontage& AMontage) {
  // If the table cannot be opened, the loop reads nothing and the answer is False, which callers
  // handle with a fallback.
  std::ifstream Table("/proc/self/mounts");
  std::string Ligne;
  const std::string Chemin = AChemin.string();
  bool Trouve = false;
  while (std::getline(Table, Ligne)) {
    std::istringstream Champs(Ligne);
    std::string Peripherique, Point, Type;
    if (!(Champs >> Peripherique >> Point >> Type)) continue;
    // Decoded only after the line is split: a space inside the mount point would otherwise cut the
    // field in two.
    Point = DeEchapperMontage(Point);
    // The character after the prefix must be a "/": the mount "/mnt/a" holds "/mnt/a/x" but not
    // "/mnt/ab". The root is tested apart because its own final "/" would make that check fail.
    const bool Contient = Point == "/" || Chemin == Point ||
                          (Chemin.size() > Point.size() && Chemin.compare(0, Point.size(), Point) == 0 &&
                           Chemin[Point.size()] == '/');
    // The last of equal mount points is the one in force.
    if (Contient && (!Trouve || Point.size() >= AMontage.Point.size())) {
      AMontage = {Point, DeEchapperMontage(Type)};
      Trouve = true;
    }
  }
  return Trouve;
}

// weakly_canonical accepts a path whose last parts do not exist yet, so a file still to be created
// gets a drive too. When resolving fails, the absolute path is only tidied as text, its links left
// unresolved.
fs::path CheminResolu(const String& AChemin) {
  std::error_code Erreur;
  fs::path Absolu = fs::absolute(detail::CheminSysteme(AChemin), Erreur);
  if (Erreur) return detail::CheminSysteme(AChemin);
  fs::path Resolu = fs::weakly_canonical(Absolu, Erreur);
  return Erreur ? Absolu.lexically_normal() : Resolu;
}

// A drive is taken as given, with only its delimiters normalised; any other path goes through the
// mount table.
String LecteurDe(const String& AStrLecteur, bool AEstUnLecteur) {
  return AEstUnLecteur ? detail::NormaliserDelimiteurs(AStrLecteur) : TDisqueInfos::LecteurDuChemin(AStrLecteur);
}

}  // namespace

namespace detail {

// 0 means that the listing succeeded; the empty folder is told apart by the caller, before this is
// called. An error not listed, such as EACCES, gives DS_UnKnown.
EDiskStatus StatutDisqueDeErreur(int AErreur) {
  switch (AErreur) {
    case 0: return DS_DiskHasFiles;
    case ENOENT:
    case ENOTDIR: return DS_PathNotFound;
    case EROFS: return DS_DiskIsWriteProtected;
    case ENOMEDIUM: return DS_NoDiskInDrive;
    case ENODEV:
    case ENXIO: return DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT: return DS_DiskIsFull;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ESTALE: return DS_NetworkUnReachable;
    case EUCLEAN: return DS_DiskIsCorrupted;
    case EMEDIUMTYPE: return DS_DiskIsUnFormatted;
    default: return DS_UnKnown;
  }
}

Cardinal TypeDisqueDuSystemeDeFichiers(std::string_view AType) {
  static constexpr std::string_view Distants[] = {"nfs",   "nfs4",      "cifs", "smb3",  "smbfs",     "ncpfs",
                                                  "afs",   "9p",        "ceph", "fuse.sshfs", "glusterfs",
                                                  "davfs", "fuse.davfs"};
  static constexpr std::string_view Memoire[] = {"tmpfs", "ramfs"};
  static constexpr std::string_view Optiques[] = {"iso9660", "udf"};
  auto Parmi = [AType](const auto& AListe) { return std::find(std::begin(AListe), std::end(AListe), AType) != std::end(AListe); };
  if (AType.empty()) return DRIVE_UNKNOWN;
  if (Parmi(Distants)) return DRIVE_REMOTE;
  if (Parmi(Memoire)) return DRIVE_RAMDISK;
  if (Parmi(Optiques)) return DRIVE_CDROM;
  // An unlisted type, such as ext4, counts as a fixed disk; only an empty name is unknown.
  return DRIVE_FIXED;
}

Cardinal TypeDisqueDuNombreMagique(unsigned long AMagique) {
  switch (AMagique) {
    case 0x6969:       // nfs
    case 0x517B:       // smb
    case 0xFF534D42:   // cifs
    case 0xFE534D42:   // smb2
    case 0x01021997:   // 9p
    case 0x00C36400:   // ceph
    // All FUSE file systems share this number, so here they all count as remote, whereas by name
    // only the listed ones do.
    case 0x65735546:   // fuse (sshfs, davfs and the like)
      return DRIVE_REMOTE;
    case 0x01021994:   // tmpfs
    case 0x858458F6:   // ramfs
      return DRIVE_RAMDISK;
    case 0x9660:       // iso9660
    case 0x15013346:   // udf
      return DRIVE_CDROM;
    default:
      return DRIVE_FIXED;
  }
}

}  // namespace detail

TDisqueInfos::TDisqueInfos(const String& AChemin) : FStrLecteur(LecteurDuChemin(AChemin)) {}

String TDisqueInfos::LecteurDuChemin(const String& AChemin) {
  const fs::path Chemin = CheminResolu(AChemin);
  TMontage Montage;
  if (MontageDuChemin(Chemin, Montage)) return Utf8VersString(Montage.Point);
  // With no matching mount, the root stands in, so the drive is never empty.
  return u"/";
}

EDiskStatus TDisqueInfos::GetStatutDisque(String* AMessage) const { return GetStatutDisque(FStrLecteur, AMessage, true); }

EDiskStatus TDisqueInfos::GetStatutDisque(const String& AStrLecteur, String* AMessage, bool AEstUnLecteur) {
  const String Lecteur = LecteurDe(AStrLecteur, AEstUnLecteur);
  int Erreur = 0;
  bool Vide = false;
  if (DIR* Dossier = ::opendir(StringVersUtf8(Lecteur).c_str())) {
    Vide = true;
    // readdir returns null both at the end and on an error; only errno tells them apart, so it
    // must be 0 before the loop.
    errno = 0;
    while (const dirent* Entree = ::readdir(Dossier)) {
      // One real entry is enough to settle the answer, so a large folder is not read through.
      if (std::strcmp(Entree->d_name, ".") != 0 && std::strcmp(Entree->d_name, "..") != 0) {
        Vide = false;
        break;
      }
    }
    // A listing that broke off before any real entry is an error, not an empty drive. The number
    // is saved before closedir can change errno.
    if (Vide && errno != 0) {
      Erreur = errno;
      Vide = false;
    }
    ::closedir(Dossier);
  } else {
    Erreur = errno;
  }
  const EDiskStatus Statut = Vide ? DS_DiskIsEmpty : detail::StatutDisqueDeErreur(Erreur);
  // AMessage is left untouched when the drive has files. For an empty drive "/mnt/usb" it receives
  // "Il n'y a plus de fichier. (/mnt/usb/)".
  if (AMessage && Statut != DS_DiskHasFiles) {
    String Raison;
    if (Statut == DS_UnKnown)
      Raison = Texte(SDisqueEtatIndetermine);
    else if (Vide)
      Raison = Texte(SDisquePlusDeFichier);
    else
      Raison = Utf8VersString(std::system_category().message(Erreur));
    *AMessage = Raison + Format(u" (%s)", {IncludeTrailingPathDelimiter(Lecteur)});
  }
  return Statut;
}

bool TDisqueInfos::LeDisqueEstPret(String* AMessage) const { return LeDisqueEstPret(FStrLecteur, AMessage, true); }

bool TDisqueInfos::LeDisqueEstPret(const String& AStrLecteur, String* AMessage, bool AEstUnLecteur) {
  switch (GetStatutDisque(AStrLecteur, AMessage, AEstUnLecteur)) {
    case DS_Success:
    case DS_FileNotFound:
    case DS_DiskHasFiles:
    case DS_DiskIsEmpty:
    // A full disk counts as ready: this answers whether the drive responds, not whether there is
    // room left to write.
    case DS_DiskIsFull: return true;
    default: return false;
  }
}

Cardinal TDisqueInfos::GetTypeDisque() const { return GetTypeDisque(FStrLecteur, true); }

Cardinal TDisqueInfos::GetTypeDisque(const String& AStrLecteur, bool AEstUnLecteur) {
  const String Lecteur = LecteurDe(AStrLecteur, AEstUnLecteur);
  struct statvfs Infos;
  // Tested first because the mount search also succeeds for a folder that does not exist, through
  // one of its parents.
  if (::statvfs(StringVersUtf8(Lecteur).c_str(), &Infos) != 0) return DRIVE_NO_ROOT_DIR;
  TMontage Montage;
  if (MontageDuChemin(CheminResolu(Lecteur), Montage)) return detail::TypeDisqueDuSystemeDeFichiers(Montage.Type);
  // Reached only when no line of the mount table contains the path.
  struct statfs Systeme;
  if (::statfs(StringVersUtf8(Lecteur).c_str(), &Systeme) != 0) return DRIVE_UNKNOWN;
  return detail::TypeDisqueDuNombreMagique(static_cast<unsigned long>(Systeme.f_type));
}

}  // namespace qv
