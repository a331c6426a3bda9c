// The absence import from another base file of the product (a copy of this base taken earlier or
// used elsewhere): the other base read beside the served one, read-only, and its absences,
// lateness, boarding and meal absences, exemptions, motives, letter and SMS templates, media,
// staff and follow-ups copied through the per-table routines (VltFonctionsImportDonneesD1AutreBase.h),
// each record put in place of the student's records it overlaps.
//
// The whole import runs in one base transaction: a fault anywhere rolls back everything the run
// had done ("L'import des absences et retards a échoué."). A base that is no copy of this one, or
// whose grid, first date or holidays differ, imports nothing; the import is then journalled as
// failed. The summary is the one of the import from the dBASE files (MessageBilanImportAbsences).
#pragma once

#include <vector>

#include "core/base/DateHeure.h"
#include "imports/bases/viescolaire/VltFonctionsImportDonneesD1AutreBase.h"
#include "imports/bases/viescolaire/VltImportAbsence.h"
#include "imports/bases/viescolaire/VltImportAbsencesDBF.h"

namespace qv {

QV_RESOURCESTRING(STitreRecuperationAbsences, u"Récupération des absences...")

struct TResultatImportAbsencesAutreBase {
  bool Lue = false;     // the other base was read
  bool Reussi = false;  // the bases agreed and the import was committed
  TypeErreursImportAutreBase Erreurs;
  TCompteursAbsences Avant, Apres;
  std::vector<Cardinal> AbsencesOuvertes;  // created open, in the order of creation
  TDateTime DateFichier = 0;               // the other base file's last change, local time
  std::vector<String> Messages;            // in the order they are to be shown
};

class TImportateurDonneesAbsencesRetards : public TImportateurDonneesAutreBase {
 public:
  TImportateurDonneesAbsencesRetards();

  // Imports from the base file ANomFichier into the current (served) base.
  const TResultatImportAbsencesAutreBase& ImporterAbsences(const String& ANomFichier);
  const TResultatImportAbsencesAutreBase& Resultat() const noexcept { return FResultat; }

  // The answer to the question whether the absences imported open are closed on the other base
  // file's last day (none: no).
  void SetFermerAbsencesOuvertes(bool AFermer) { FFermerAbsencesOuvertes = AFermer; }
  // Whether the served base is written to its file at the end (the administration command writes
  // it itself).
  void SetEnregistrerBase(bool AEnregistrer) { FEnregistrerBase = AEnregistrer; }

 protected:
  void DeclarerDonneesAImporter() override;
  void ExecuterImportation() override;
  bool VerifierCompatibiliteBases() override;
  void AjouterSuiviAbsenceRetard(const TypeSuiviAbsenceRetard& ASuivi) override;
  void ApresImportationTables() override;
  void AjouterAbsenceOuverte(Cardinal ANumeroAbsence) override;

 private:
  TypeListeSuivis FListeSuivis;
  std::vector<Cardinal> FAbsencesOuvertes;
  TResultatImportAbsencesAutreBase FResultat;
  String FNomFichier;
  bool FFermerAbsencesOuvertes = false;
  bool FEnregistrerBase = true;
};

}  // namespace qv
