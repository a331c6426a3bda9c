// Whether a drive is usable before the program writes a base file there.
//
// On Linux the "drive" of a path is the mount point of the file system that holds it (the
// longest mount point of /proc/self/mounts that contains the path, links resolved). Its state
// is read from a listing of that folder, its kind from the file system's type.
#pragma once

#include <string_view>

#include "core/base/Types.h"

namespace qv {

enum EDiskStatus : Byte {
  DS_UnKnown,
  DS_Success,
  DS_FileNotFound,
  DS_PathNotFound,
  DS_DriveIsInvalid,
  DS_DiskHasFiles,
  DS_DiskIsEmpty,
  DS_NoDiskInDrive,
  DS_DiskIsUnAccessible,
  DS_DiskIsFull,
  DS_DiskIsCorrupted,
  DS_DiskIsUnFormatted,
  DS_DiskIsWriteProtected,
  DS_NetworkUnReachable,
};

// Kinds of drive, numbered as the Windows editions store them.
constexpr Cardinal DRIVE_UNKNOWN = 0;
constexpr Cardinal DRIVE_NO_ROOT_DIR = 1;
constexpr Cardinal DRIVE_REMOVABLE = 2;
constexpr Cardinal DRIVE_FIXED = 3;
constexpr Cardinal DRIVE_REMOTE = 4;
constexpr Cardinal DRIVE_CDROM = 5;
constexpr Cardinal DRIVE_RAMDISK = 6;

class TDisqueInfos {
 public:
  // Keeps the drive of the path (a drive or any path).
  explicit TDisqueInfos(const String& AChemin);

  const String& Lecteur() const { return FStrLecteur; }

  // Lists the drive: DS_DiskHasFiles or DS_DiskIsEmpty when it can, otherwise the status of
  // the system's error. When AMessage is given and the drive has no files, it receives the
  // reason followed by " (drive/)".
  EDiskStatus GetStatutDisque(String* AMessage = nullptr) const;
  // The same for a drive (AEstUnLecteur) or for the drive of a path.
  static EDiskStatus GetStatutDisque(const String& AStrLecteur, String* AMessage, bool AEstUnLecteur);

  // True for DS_Success, DS_FileNotFound, DS_DiskHasFiles, DS_DiskIsEmpty and DS_DiskIsFull.
  bool LeDisqueEstPret(String* AMessage = nullptr) const;
  static bool LeDisqueEstPret(const String& AStrLecteur, String* AMessage, bool AEstUnLecteur);

  // One of the DRIVE_ kinds. Removable media are not told apart from fixed ones.
  Cardinal GetTypeDisque() const;
  static Cardinal GetTypeDisque(const String& AStrLecteur, bool AEstUnLecteur);

  // The mount point that holds the path, with no final delimiter but for "/".
  static String LecteurDuChemin(const String& AChemin);

 private:
  String FStrLecteur;
};

namespace detail {
EDiskStatus StatutDisqueDeErreur(int AErreur);
Cardinal TypeDisqueDuSystemeDeFichiers(std::string_view AType);
// The same from the file system's magic number (statfs), for a mount that the process's mount
// table does not list (in a chroot, the mounts outside the new root are not shown).
Cardinal TypeDisqueDuNombreMagique(unsigned long AMagique);
}  // namespace detail

}  // namespace qv
