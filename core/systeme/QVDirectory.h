// Folder operations: creation with parents, recursive copy and deletion, listings and counts,
// special folders. Paths follow the rules of QVPath.h ("\" read as "/"); listing masks those
// of a folder listing ("*.*" takes every name; see detail::CorrespondMasque).
//
// Symbolic links: a link met while deleting is removed itself, never followed; copies and
// counts follow links to folders, but never into a folder they are already inside.
#pragma once

#include <cstdint>

#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"

namespace qv {

struct IProgression;

class TDirectory : public TClasseNonInstanciable {
 public:
  // The folder and its missing parents are created; true when it then exists.
  static bool CreateDirectory(const String& APath);
  // Copies the tree of APath into APathDest, never replacing an existing file; a failed copy
  // of a file is ignored. A destination folder comes into being when a file is copied into
  // it, or, with AAvecRecopieDesRepertoireVide, for every source folder, empty ones
  // included. The progression advances by one for each file. Folders whose names begin with
  // "." are not copied.
  static void CopyDirectory(const String& APath, const String& APathDest, bool AAvecRecopieDesRepertoireVide,
                            IProgression* AProgression = nullptr);
  // Deletes every entry of the folder whose name matches the filter, folders with their whole
  // content; false at the first failure (what was deleted stays deleted); true otherwise,
  // also when nothing matched or the folder does not exist.
  static bool DeleteContent(const String& APath, const String& AFiltre);
  // With ARecursive, first DeleteContent(APath, "*.*"); then removes the folder. A link to a
  // folder is removed itself.
  static bool Delete(const String& APath, bool ARecursive);
  // A folder exists there (links followed).
  static bool Exists(const String& APath);
  // Names of the sub-folders whose names do not begin with ".", in order of name.
  static TStringDynArray GetDirectories(const String& APath);
  // Names of the entries matching the mask: files, and sub-folders whose names do not begin
  // with "." unless UniquementLesFichiers; in order of name.
  static TStringDynArray GetFiles(const String& APath, const String& AMasque, bool UniquementLesFichiers);
  // The number of files (not folders) in the folder.
  static Integer FilesCount(const String& APath);
  // The files matching the filter, plus, with AvecSousRepertoire, the counts of the
  // sub-folders whose names match the filter and do not begin with ".".
  static Integer AllFilesCount(const String& APath, const String& AFiltre, bool AvecSousRepertoire);
  // The folder that stands for a Windows special folder (its CSIDL number), without a final
  // delimiter; empty when there is none. Application data (local or roaming) is
  // $XDG_DATA_HOME or ~/.local/share; the profile and the documents are the home folder.
  // AHandle (a window) is not used.
  static String SpecialFolder(Integer ACSIDL_Folder, std::intptr_t AHandle = 0);
};

constexpr Integer CSIDL_PERSONAL = 0x0005;
constexpr Integer CSIDL_APPDATA = 0x001A;
constexpr Integer CSIDL_LOCAL_APPDATA = 0x001C;
constexpr Integer CSIDL_PROFILE = 0x0028;

// The user's home folder ($HOME, else the password database's), without a final delimiter;
// empty when there is none.
String RepertoireUtilisateur();
// The server's configuration folder (the registry files live there): $QV_DOSSIER_CONFIG, else
// $XDG_CONFIG_HOME/Quorvale, else ~/.config/Quorvale; without a final delimiter.
String RepertoireConfigurationServeur();
// A new folder of the system's temporary folder named APrefixe and six random characters, mode
// 0700 (mkdtemp): no other account can place or replace anything in it. With a final
// delimiter; empty when it could not be made (errno tells why).
String CreerDossierTemporairePrive(const String& APrefixe);

}  // namespace qv
