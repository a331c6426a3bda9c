/*
 * Parses the command line, then hands ModifierBaseHorsLigne a callback that runs the import on the
 * opened base and answers whether that base is to be written. The callback leaves its outcome in
 * Resultat, while ModifierBaseHorsLigne answers separately whether the file was written. The exit
 * code needs both, the import's own outcome being judged first.
 */
#include "program/CommandeMoyennes.h"

#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "imports/bases/administration/VltChoixBaseImport.h"
#include "program/BaseHorsLigne.h"
#include "store/NetBase.h"

namespace qv {

int ImporterMoyennesHorsLigne(const std::vector<String>& AArguments, const std::function<void(const String&)>& ADire) {
  std::vector<String> Positionnels;
  bool Confirmer = false;
  for (const String& P : AArguments) {
    if (P == u"--confirmer") Confirmer = true;
    else if (P.rfind(u"--", 0) == 0) return 2;
    else Positionnels.push_back(P);
  }
  if (Positionnels.size() != 2) return 2;
  const String Fichier = ExpandFileName(Positionnels[0]), Ancienne = ExpandFileName(Positionnels[1]);
  if (!TFile::Exists(Ancienne)) {
    ADire(Texte(SBaseHorsLigneAbsente, {Ancienne}));
    return 1;
  }
  TResultatImportMoyennes Resultat;
  String Conservee;
  const TypeIssueBaseHorsLigne Issue = ModifierBaseHorsLigne(
      Fichier, u"moyennes",
      [&](TNetBase&) {
        const TIdentiteSuperviseur Superviseur;
        Resultat = ImporterMoyennesAnneePrecedente(Ancienne, [&](const TInfosTransfertHistorique& AInfos) {
          ADire(TitrePanneauTransfertHistorique(AInfos));
          for (const TLigneTransfertHistorique& L : LignesTransfertHistorique(AInfos)) ADire(L.Titre + u" : " + L.Valeur);
          // The rows are printed before this answer, so a run without --confirmer still shows what
          // the other base holds.
          return Confirmer;
        });
        const bool AEcrire = Resultat.Issue == TypeIssueImportMoyennes::Importee;
        // The stop point comes before the interrupt test, so that an interrupt received while
        // stopped there still makes the callback answer false.
        if (AEcrire) PointArretHorsLigne("moyennes");
        return AEcrire && !InterruptionHorsLigne();
      },
      Conservee);
  for (const String& M : Resultat.Messages) ADire(M);
  switch (Resultat.Issue) {
    case TypeIssueImportMoyennes::BaseNonLue:
    case TypeIssueImportMoyennes::AnneeRefusee:
      return 1;
    case TypeIssueImportMoyennes::NonConfirme:
      ADire(Texte(SMoyennesNonConfirmees));
      return 0;
    case TypeIssueImportMoyennes::Importee:
      break;
  }
  // Only an import that succeeded gets here. When the callback saw an interrupt it asked for no
  // writing, and the success messages below must not be told.
  if (Issue != TypeIssueBaseHorsLigne::Ecrite) {
    ADire(Texte(SMoyennesInterrompues));
    return 1;
  }
  ADire(Texte(SMoyennesImportees));
  ADire(Texte(SMoyennesBaseEcrite, {Fichier, Conservee}));
  return 0;
}

}  // namespace qv
