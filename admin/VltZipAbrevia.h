// The archive of a whole base into a zip chosen by the administrator, and its restore into a base
// file name chosen by him. These zips carry no table of contents: on restore, the kind of each
// entry comes from its path and extension (GenreEntreeArchiveBase). A restore checks the whole
// zip first (TArchiveZipLue), stages every file and places them only once all were written
// (TExtractionArchive): a refused or interrupted restore leaves the target's base and folders as
// they were.
#pragma once

#include <functional>
#include <vector>

#include "admin/LecteurZip.h"

namespace qv {

class TNetBase;

// The kind of an entry of a restored zip, from its stored name ("/" and "\" alike): 1 a photo
// in a "PHOTO" folder (former layout), 2 another photo (".jpg" exactly, in a folder), 3 a letter
// template (parent "Courrier"), 4 an archived letter (parent "Archive"), 5 an attached document
// (a name holding "DocJoint"), 0 the base file or a companion file.
Integer GenreEntreeArchiveBase(StringView ANom);

// The folders that the archive takes its external files from and the restore puts them back in.
struct TDossiersArchivageBase {
  // The photo root (the folder that holds "PHOTO") and the base's folders of the three kinds of
  // people (students, teachers, staff).
  String RacinePhotos;
  std::vector<String> DossiersPhotos;
  // The students' photo folder of a base identifier (the former layout's photos).
  std::function<String(Cardinal)> DossierPhotosEleves;
  // The folders holding "Courrier" (letter templates) and "Archive" (archived letters).
  String RacineCourriers;
  String RacineArchives;
  // The roots of the base's attached documents and of the establishment's, with the sub-folders
  // of the base ("DocJoint/12", "DocJointEtablissement/12").
  String RacineDocJoints;
  String SousDossierDocJoints;
  String RacineDocJointEtablissement;
  String SousDossierDocJointEtablissement;
  // The event journal's file.
  String FichierJournal;
};

struct TOptionsArchivageBase {
  bool Photos = false;
  bool LettresTypes = false;
  bool CourriersArchives = false;
  bool DocumentsJoints = false;
  bool Journal = false;
  // The web categories' pictures (the complete archive's builder alone reads it).
  bool InternetCategorie = false;
};

class TUtilitaireZipAb {
 public:
  // N.vlt gives N(vlt).zip.
  static String NomZipPropose(const String& ABase);
  // The zip less its extension followed by "_Archive.vlt".
  static String NomBaseProposee(const String& AZip);
  // The extensions a base archive leaves out.
  static std::vector<String> ExtensionsIgnorees();

  // Writes the base ABase with its companion files and the chosen external files into AZip
  // (over an older zip only with ARemplacer; the older zip stays whole until the new one is, and
  // the new one is written in a private folder beside it: TEcrivainZip). ABaseServie, when
  // given, adds its own files when it is the very file ABase; the base file is only read. AEtape
  // is told of the writer's steps. The number of entries written.
  static Integer ArchiverBase(const String& ABase, const String& AZip, const TOptionsArchivageBase& AOptions,
                              const TDossiersArchivageBase& ADossiers, bool ARemplacer, TNetBase* ABaseServie = nullptr,
                              const std::function<void(TEcrivainZip::TEtape)>& AEtape = {});

  // Zips the base ANomFichierOrigine with its companion files and users' folder into a zip beside
  // it (its name, made safe, with ".zip"; an older zip replaced once the new one is whole), the
  // extensions the store does not archive and ".sauv" left out. With ABaseCourante, ABaseServie
  // adds its own files when it is the very file. The zip in ANomFichierZip; raises when the base
  // is missing or the zip cannot be written.
  static bool CompresserFichierDastrel(const String& ANomFichierOrigine, bool ABaseCourante, String& ANomFichierZip,
                                       TNetBase* ABaseServie = nullptr);
  // Unzips a zip of CompresserFichierDastrel into its own folder (every entry checked and staged
  // before any is placed, files replaced kept as ".bak" or ".bak.N"); ANomFichierDecompresse is
  // the first entry's file. A name whose extension is not exactly ".zip" is given back as it is.
  // False, the name empty, when the zip holds no file.
  static bool DecompresserFichierDastrel(const String& ANomFichierZip, String& ANomFichierDecompresse,
                                         const TLimitesArchiveZip& ALimites = {});

  // Restores AZip as the base ABaseCible, its files renamed after it, the external files below
  // the roots of ADossiers: the entries of "Courrier/", "Archive/" and the attached documents'
  // folders, and the photos of the folder layout, with the paths they were archived under; an
  // existing base file is replaced only with ARemplacer (each file replaced kept beside as
  // ".bak", or ".bak.N" when that name is taken: TExtractionArchive). AAvantMiseEnPlace runs
  // once every file was staged. The entries skipped (a photo folder that names no base) in
  // AIgnorees. The restored base file.
  static String RestaurerBase(const String& AZip, const String& ABaseCible, const TDossiersArchivageBase& ADossiers,
                              bool ARemplacer, std::vector<String>& AIgnorees,
                              const std::function<void()>& AAvantMiseEnPlace = {}, const TLimitesArchiveZip& ALimites = {});
};

}  // namespace qv
