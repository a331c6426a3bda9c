/*
 * Carries gate or canteen movements and absences between a base file and a folder or a second
 * base, one function per command. A missing folder or second base raises an exception before
 * ModifierBaseHorsLigne is called. The work itself runs in the callback given to that call, whose
 * boolean answer asks for the base to be written or left alone; the exports answer false. Results
 * leave the callback through locals captured by reference, so messages and exit code are settled
 * afterwards, the imports weighing their own result against the outcome for the base file.
 */
#include "program/CommandeControleAcces.h"

#include <sys/stat.h>

#include <ctime>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "imports/bases/viescolaire/VltControleAcces.h"
#include "imports/bases/viescolaire/VltExportAbsences.h"
#include "imports/bases/viescolaire/VltExportControleAcces.h"
#include "imports/bases/viescolaire/VltImportAbsencesAutreBase.h"
#include "imports/bases/viescolaire/VltImportAbsencesDBF.h"
#include "program/BaseHorsLigne.h"

namespace qv {

QV_RESOURCESTRING(SControleAccesDossierAbsent, u"Le dossier %s n'existe pas.")
QV_RESOURCESTRING(SControleAccesSystemeInconnu, u"Système inconnu : %s (COBA, AES, GEDEP, TURBOSELF ou CONTROLABS).")
QV_RESOURCESTRING(SMouvementsBaseEcrite, u"Base %s écrite ; l'ancienne conservée sous %s")
QV_RESOURCESTRING(SMouvementsInterrompus, u"Import interrompu : la base et le fichier des mouvements n'ont pas été modifiés.")

int ImporterMouvementsHorsLigne(const String& AFichier, const String& ADossier, const String& ASysteme,
                                const std::function<void(const String&)>& ADire,
                                const std::function<void(Cardinal)>& AProgression) {
  // The initial value is a placeholder: the lookup replaces it, and an unknown name is refused
  // before the folder is examined.
  TypeSystemeControleAcces Systeme = SCA_COBA;
  if (!SystemeControleAccesDeNom(ASysteme, Systeme)) throw Exception(Texte(SControleAccesSystemeInconnu, {ASysteme}));
  // Trailing slashes are dropped, so "/srv/mvt/" becomes "/srv/mvt"; the size test keeps the root
  // "/" from becoming an empty path.
  String Dossier = ExpandFileName(ADossier);
  while (Dossier.size() > 1 && Dossier.back() == u'/') Dossier.pop_back();
  if (!TDirectory::Exists(Dossier)) throw Exception(Texte(SControleAccesDossierAbsent, {Dossier}));
  const String Fichier = ExpandFileName(AFichier);

  // Declared outside the callback because PlacerReecriture needs the same object once the base has
  // been written.
  TImportMouvementsControleAcces Import(Systeme, Dossier);
  Import.SetProgression(AProgression);
  TResultatImportMouvements Resultat;
  String Conservee;
  const TypeIssueBaseHorsLigne Issue = ModifierBaseHorsLigne(
      Fichier, u"mouvements",
      [&](TNetBase&) {
        // The object must be named: an unnamed temporary would be destroyed at the end of the
        // statement, before the import runs.
        const TIdentiteSuperviseur Superviseur;
        Resultat = ImporterMouvementsControleAcces(Import, false);
        // The tests' latch: the movements applied and their copy written, the base not yet.
        if (Resultat.Reussi) PointArretHorsLigne("mouvements");
        // An interruption noticed after a successful import still answers false, so the applied
        // movements do not reach the base file.
        return Resultat.Reussi && !InterruptionHorsLigne();
      },
      Conservee);
  // Two cases end here: an interruption, and a successful import whose base was not written. A
  // failed import that was not interrupted passes on, so that its own message is printed below.
  if (Issue == TypeIssueBaseHorsLigne::Interrompue || (Resultat.Reussi && Issue != TypeIssueBaseHorsLigne::Ecrite)) {
    ADire(Texte(SMouvementsInterrompus));
    return 1;
  }
  ADire(Resultat.Message);
  if (!Resultat.Reussi) return 1;
  String Raison;
  // The marked movement file takes its place only after the base is written. In the other order, a
  // failed write would leave movements marked as processed that the base does not hold. If the
  // placing fails, the base is already written, so both facts are reported and the code is 1.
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
  // The outcome is not kept because the callback answers false; Conservee is there only to fill
  // the parameter.
  ModifierBaseHorsLigne(
      ExpandFileName(AFichier), u"export",
      [&](TNetBase&) {
        const TIdentiteSuperviseur Superviseur;
        Resultat = ExporterFichiersControleAcces(Dossier, ARemplacer, Date(), AProgression);
        return false;
      },
      Conservee);
  for (const String& M : Resultat.Messages) ADire(M);
  // Success needs the files written and exactly one message: with Ecrit true and two messages, the
  // code is 1.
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

QV_RESOURCESTRING(SAbsencesInterrompues, u"Import interrompu : la base n'a pas été modifiée.")

int ImporterAbsencesDBFHorsLigne(const String& AFichier, const String& ADossier, bool AFermerAbsencesOuvertes,
                                 const std::function<void(const String&)>& ADire) {
  String Dossier = ExpandFileName(ADossier);
  while (Dossier.size() > 1 && Dossier.back() == u'/') Dossier.pop_back();
  if (!TDirectory::Exists(Dossier)) throw Exception(Texte(SControleAccesDossierAbsent, {Dossier}));
  TOptionsImportAbsencesDBF Options;
  Options.FermerAbsencesOuvertes = AFermerAbsencesOuvertes;
  // The day the absences' file was written, in local time.
  struct stat Etat {};
  // When the file's state cannot be read, DateFichiers keeps the default of the options and the
  // import still goes ahead.
  if (::stat(StringVersUtf8(Dossier + u"/VLT_ABSENCE.DBF").c_str(), &Etat) == 0) {
    std::tm Local{};
    const std::time_t Instant = Etat.st_mtime;
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 8 give September 2025.
    if (localtime_r(&Instant, &Local))
      Options.DateFichiers = EncodeDate(static_cast<Word>(Local.tm_year + 1900), static_cast<Word>(Local.tm_mon + 1),
                                        static_cast<Word>(Local.tm_mday));
  }
  TResultatImportAbsencesDBF Resultat;
  String Conservee;
  const TypeIssueBaseHorsLigne Issue = ModifierBaseHorsLigne(
      ExpandFileName(AFichier), u"absences",
      [&](TNetBase&) {
        const TIdentiteSuperviseur Superviseur;
        Resultat = ImporterAbsencesRetardsDBase(Dossier, Options);
        if (Resultat.Reussi) PointArretHorsLigne("absences");
        return Resultat.Reussi && !InterruptionHorsLigne();
      },
      Conservee);
  // A refused import that was not interrupted goes past this test, so its messages are printed
  // before the code 1.
  if (Issue == TypeIssueBaseHorsLigne::Interrompue || (Resultat.Reussi && Issue != TypeIssueBaseHorsLigne::Ecrite)) {
    ADire(Texte(SAbsencesInterrompues));
    return 1;
  }
  for (const String& M : Resultat.Messages) ADire(M);
  if (!Resultat.Reussi) return 1;
  ADire(Texte(SMouvementsBaseEcrite, {ExpandFileName(AFichier), Conservee}));
  return 0;
}

QV_RESOURCESTRING(SAbsencesAutreBaseNonLue, u"La base %s n'a pu être lue : aucune absence n'a été importée.")

int ImporterAbsencesBaseHorsLigne(const String& AFichier, const String& AAutre, bool AFermerAbsencesOuvertes,
                                  const std::function<void(const String&)>& ADire) {
  const String Fichier = ExpandFileName(AFichier), Autre = ExpandFileName(AAutre);
  if (!TFile::Exists(Autre)) throw Exception(Texte(SBaseHorsLigneAbsente, {Autre}));
  TImportateurDonneesAbsencesRetards Import;
  Import.SetFermerAbsencesOuvertes(AFermerAbsencesOuvertes);
  // The base is written below, as the other commands write it.
  Import.SetEnregistrerBase(false);
  TResultatImportAbsencesAutreBase Resultat;
  String Conservee;
  // Kept outside the callback so that, after the call, a write that was asked for and not done can
  // be told from one that was never asked for.
  bool AEcrire = false;
  const TypeIssueBaseHorsLigne Issue = ModifierBaseHorsLigne(
      Fichier, u"absences",
      [&](TNetBase&) {
        const TIdentiteSuperviseur Superviseur;
        Resultat = Import.ImporterAbsences(Autre);
        // Written when the import ran to its end: committed, or refused for the other base's
        // parameters with its journal entry; not after a fault.
        AEcrire = Resultat.Lue && (Resultat.Reussi || !Resultat.Erreurs.EstVide());
        if (AEcrire) PointArretHorsLigne("absences-base");
        return AEcrire && !InterruptionHorsLigne();
      },
      Conservee);
  // Tested before the outcome: with Lue false no write was requested, and the message has to name
  // the other base as the cause.
  if (!Resultat.Lue) {
    ADire(Texte(SAbsencesAutreBaseNonLue, {Autre}));
    return 1;
  }
  if (Issue == TypeIssueBaseHorsLigne::Interrompue || (AEcrire && Issue != TypeIssueBaseHorsLigne::Ecrite)) {
    ADire(Texte(SAbsencesInterrompues));
    return 1;
  }
  for (const String& M : Resultat.Messages) ADire(M);
  if (Issue == TypeIssueBaseHorsLigne::Ecrite) ADire(Texte(SMouvementsBaseEcrite, {Fichier, Conservee}));
  // Both conditions count. An import refused with entries in Erreurs still has its base written,
  // so the line above reports the written file while the code here is 1.
  return Resultat.Reussi && Issue == TypeIssueBaseHorsLigne::Ecrite ? 0 : 1;
}

}  // namespace qv
