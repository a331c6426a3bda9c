#include "program/CommandeControleAcces.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVPath.h"
#include "imports/bases/viescolaire/VltControleAcces.h"
#include "imports/bases/viescolaire/VltExportAbsences.h"
#include "imports/bases/viescolaire/VltExportControleAcces.h"
#include "program/BaseHorsLigne.h"

namespace qv {

QV_RESOURCESTRING(SControleAccesDossierAbsent, u"Le dossier %s n'existe pas.")
QV_RESOURCESTRING(SControleAccesSystemeInconnu, u"Système inconnu : %s (COBA, AES, GEDEP, TURBOSELF ou CONTROLABS).")
QV_RESOURCESTRING(SMouvementsBaseEcrite, u"Base %s écrite ; l'ancienne conservée sous %s")
QV_RESOURCESTRING(SMouvementsInterrompus, u"Import interrompu : la base et le fichier des mouvements n'ont pas été modifiés.")

int ImporterMouvementsHorsLigne(const String& AFichier, const String& ADossier, const String& ASysteme,
                                const std::function<void(const String&)>& ADire,
                                const std::function<void(Cardinal)>& AProgression) {
  TypeSystemeControleAcces Systeme = SCA_COBA;
  if (!SystemeControleAccesDeNom(ASysteme, Systeme)) throw Exception(Texte(SControleAccesSystemeInconnu, {ASysteme}));
  String Dossier = ExpandFileName(ADossier);
  while (Dossier.size() > 1 && Dossier.back() == u'/') Dossier.pop_back();
  if (!TDirectory::Exists(Dossier)) throw Exception(Texte(SControleAccesDossierAbsent, {Dossier}));
  const String Fichier = ExpandFileName(AFichier);

  TImportMouvementsControleAcces Import(Systeme, Dossier);
  Import.SetProgression(AProgression);
  TResultatImportMouvements Resultat;
  String Conservee;
  const TypeIssueBaseHorsLigne Issue = ModifierBaseHorsLigne(
      Fichier, u"mouvements",
      [&](TNetBase&) {
        const TIdentiteSuperviseur Superviseur;
        Resultat = ImporterMouvementsControleAcces(Import, false);
        // The tests' latch: the movements applied and their copy written, the base not yet.
        if (Resultat.Reussi) PointArretHorsLigne("mouvements");
        return Resultat.Reussi && !InterruptionHorsLigne();
      },
      Conservee);
  if (Issue == TypeIssueBaseHorsLigne::Interrompue || (Resultat.Reussi && Issue != TypeIssueBaseHorsLigne::Ecrite)) {
    ADire(Texte(SMouvementsInterrompus));
    return 1;
  }
  ADire(Resultat.Message);
  if (!Resultat.Reussi) return 1;
  String Raison;
  if (!Import.PlacerReecriture(Raison)) {
    ADire(Texte(SMouvementsNonPlaces, {Import.NomFichier(), Import.NomCopie(), Raison}));
    ADire(Texte(SMouvementsBaseEcrite, {Fichier, Conservee}));
    return 1;
  }
  ADire(Texte(SMouvementsBaseEcrite, {Fichier, Conservee}));
  return 0;
}

int ExporterControleAccesHorsLigne(const String& AFichier, const String& ADossier, bool ARemplacer,
                                   const std::function<void(const String&)>& ADire,
                                   const std::function<void(Integer, const String&)>& AProgression) {
  String Dossier = ExpandFileName(ADossier);
  while (Dossier.size() > 1 && Dossier.back() == u'/') Dossier.pop_back();
  if (!TDirectory::Exists(Dossier)) throw Exception(Texte(SControleAccesDossierAbsent, {Dossier}));
  TResultatExportControleAcces Resultat;
  String Conservee;
  ModifierBaseHorsLigne(
      ExpandFileName(AFichier), u"export",
      [&](TNetBase&) {
        const TIdentiteSuperviseur Superviseur;
        Resultat = ExporterFichiersControleAcces(Dossier, ARemplacer, Date(), AProgression);
        return false;
      },
      Conservee);
  for (const String& M : Resultat.Messages) ADire(M);
  return Resultat.Ecrit && Resultat.Messages.size() == 1 ? 0 : 1;
}

int ExporterAbsencesDBFHorsLigne(const String& AFichier, const String& ADossier,
                                 const std::function<void(const String&)>& ADire,
                                 const std::function<void(Integer, const String&)>& AProgression) {
  String Dossier = ExpandFileName(ADossier);
  while (Dossier.size() > 1 && Dossier.back() == u'/') Dossier.pop_back();
  if (!TDirectory::Exists(Dossier)) throw Exception(Texte(SControleAccesDossierAbsent, {Dossier}));
  TResultatExportAbsences Resultat;
  String Conservee;
  ModifierBaseHorsLigne(
      ExpandFileName(AFichier), u"export",
      [&](TNetBase&) {
        const TIdentiteSuperviseur Superviseur;
        Resultat = EcrireFichiersAbsencesDBF(Dossier, AProgression);
        return false;
      },
      Conservee);
  for (const String& M : MessagesExportAbsences(Resultat)) ADire(M);
  return Resultat.Complet() ? 0 : 1;
}

}  // namespace qv
