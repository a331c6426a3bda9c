#include "core/config/FournisseurLogStatistiques.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/config/Journal.h"
#include "core/config/JournalEvenements.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"

namespace qv {

QV_RESOURCESTRING(SErreurCopieLog, u"Erreur de la copie du fichier %s vers %s")
QV_RESOURCESTRING(SErreurCreationRepertoireLog, u"Impossible de créer le répertoire %s")

namespace {
// The object's identity: its IInterface.
IInterface* Identite(const TRef<IInterface>& A) {
  const TRef<IInterface> I = Supports<IInterface>(A);
  return I.get();
}

void SignalerEchec(const String& AMessage) {
  AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAnomalie), AMessage, u"TransfererLogHier", 1);
}
}  // namespace

void TListeFournisseurLogStatistiques::Ajouter(const TRef<IInterface>& AFournisseur) {
  if (AFournisseur) FFournisseurs.push_back(AFournisseur);
}

void TListeFournisseurLogStatistiques::Retirer(const TRef<IInterface>& AFournisseur) {
  IInterface* Cherche = AFournisseur ? Identite(AFournisseur) : nullptr;
  for (auto I = FFournisseurs.begin(); I != FFournisseurs.end(); ++I)
    if (Identite(*I) == Cherche) {
      FFournisseurs.erase(I);
      return;
    }
}

TRef<IFournisseurLogStatistiques> TListeFournisseurLogStatistiques::GetFournisseur(Integer APosition) {
  if (APosition < 0 || APosition >= GetNombre()) return {};
  return Supports<IFournisseurLogStatistiques>(FFournisseurs[static_cast<size_t>(APosition)]);
}

void TListeFournisseurLogStatistiques::TransfererLogHier(const String& ARepertoire) {
  // The journals' lines still queued are in their files before a copy.
  TCustomJournal::Vidanger();
  for (Integer I = 0; I < GetNombre(); ++I) {
    try {
      const TRef<IFournisseurLogStatistiques> F = GetFournisseur(I);
      if (!F) continue;
      const String Source = F->GetFichierLogVeille();
      if (!TFile::Exists(Source)) continue;
      const String Dossier = IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(ARepertoire) + FSousRepertoire) +
                             F->GetNomLog();
      if (!TDirectory::CreateDirectory(Dossier)) {
        SignalerEchec(Texte(SErreurCreationRepertoireLog, {Dossier}));
        continue;
      }
      const String Cible = IncludeTrailingPathDelimiter(Dossier) + ExtractFileName(Source);
      if (!CopierFichier(Source, Cible, true)) SignalerEchec(Texte(SErreurCopieLog, {Source, Cible}));
    } catch (const Exception& E) {
      SignalerEchec(E.Message());
    }
  }
}

}  // namespace qv
