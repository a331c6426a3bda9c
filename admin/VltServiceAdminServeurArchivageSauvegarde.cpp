/*
 * Builds the list of one base's backups and archives from what the two folders hold, using file
 * names and last write times without reading any content. Both scans append to the same list,
 * backups first, and a folder that is not given or does not exist adds nothing.
 */
#include "admin/VltServiceAdminServeurArchivageSauvegarde.h"

#include "admin/VltSauvegardeArchivage.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {


std::vector<TInfosArchiveSauvegarde> ListerArchivesEtSauvegardes(const String& AFichierBase,
                                                                 const String& ARepertoireSauvegarde,
                                                                 const String& ARepertoireArchivage) {
  std::vector<TInfosArchiveSauvegarde> Liste;
  const String NomBase = ChangeFileExt(ExtractFileName(AFichierBase), u"");
  // Without a file name there is no stem to match, and the archive scan would look for a file
  // named just ".arch".
  if (NomBase.empty()) return Liste;
  if (!ARepertoireSauvegarde.empty() && TDirectory::Exists(ARepertoireSauvegarde)) {
    const String Dossier = IncludeTrailingPathDelimiter(ARepertoireSauvegarde);
    for (const String& Nom : TDirectory::GetFiles(Dossier, u"*", true)) {
      if (!EstSauvegardeDeLaBase(Nom, NomBase) || !TFile::Exists(Dossier + Nom)) continue;
      TInfosArchiveSauvegarde I;
      I.Genre = TypeGenreArchiveSauvegarde::GAS_Sauvegarde;
      I.Date = TFile::LastWriteTime(Dossier + Nom);
      Liste.push_back(I);
    }
  }
  if (!ARepertoireArchivage.empty() && TDirectory::Exists(ARepertoireArchivage)) {
    const String Dossier = IncludeTrailingPathDelimiter(ARepertoireArchivage);
    for (const String& SousDossier : TDirectory::GetDirectories(Dossier)) {
      // For base "Ecole.vlt" and sub-folder "2023" this is "2023/Ecole.arch" below the archive
      // folder; a sub-folder without that file is passed over.
      const String Archive = IncludeTrailingPathDelimiter(Dossier + SousDossier) + NomBase + u".arch";
      if (!TFile::Exists(Archive)) continue;
      TInfosArchiveSauvegarde I;
      I.Genre = TypeGenreArchiveSauvegarde::GAS_Archive;
      I.Date = TFile::LastWriteTime(Archive);
      Liste.push_back(I);
    }
  }
  return Liste;
}

}  // namespace qv
