#include "admin/VltServiceAdminServeurArchivageSauvegarde.h"

#include "core/base/Chaines.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace {

// "<name>NN.sauv", exactly.
bool EstSauvegardeDeLaBase(const String& AFichier, const String& ANomBase) {
  static constexpr StringView CExtension = u".sauv";
  if (AFichier.size() != ANomBase.size() + 2 + CExtension.size()) return false;
  const StringView F(AFichier);
  return F.substr(0, ANomBase.size()) == ANomBase && EstChiffre(F[ANomBase.size()]) && EstChiffre(F[ANomBase.size() + 1]) &&
         F.substr(ANomBase.size() + 2) == CExtension;
}

}  // namespace

std::vector<TInfosArchiveSauvegarde> ListerArchivesEtSauvegardes(const String& AFichierBase,
                                                                 const String& ARepertoireSauvegarde,
                                                                 const String& ARepertoireArchivage) {
  std::vector<TInfosArchiveSauvegarde> Liste;
  const String NomBase = ChangeFileExt(ExtractFileName(AFichierBase), u"");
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
