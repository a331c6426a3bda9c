// The absence import from the twelve "VLT_*.DBF" files another base of the product exported
// (VltExportAbsences.h): the grid and the year checked first from VLT_CONSTANTE.DBF, then the
// motives, absences, boarding and meal absences, lateness and exemptions recreated through the
// school services, each imported record put in place of the student's records it overlaps. The
// whole import runs in one base transaction: an incompatible base imports nothing, and a fault
// while reading rolls back everything the run had done.
#pragma once

#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "imports/otherbase/importer/Type_ErreursImportAutreBase.h"

namespace qv {

QV_RESOURCESTRING(SImportAbsencesEchec, u"L'import des absences et retards a échoué.")

// The school-life records counted before and after an import.
struct TCompteursAbsences {
  Integer Absences = 0;
  Integer Retards = 0;
  Integer Dispenses = 0;
  Integer AbsencesInternat = 0;
  Integer AbsencesRepas = 0;
};

// The counts of the current base.
TCompteursAbsences CompterAbsencesBaseCourante();

// "L'import est terminé" and a line per kind of what the import added; a count that did not grow
// reads as none.
String MessageBilanImportAbsences(const TCompteursAbsences& AAvant, const TCompteursAbsences& AApres);

// Closes, through the absences' service, each of the absences that is still open at the last
// place of the day AJour, unless that place comes before its start.
void FermerAbsencesOuvertesAuJour(const std::vector<Cardinal>& AAbsences, TDateTime AJour);
// The absences (the report-card half-days kept), lateness and, with AAvecInternat, boarding
// absences of the current base brought onto its open days and holidays; false when a service
// refused.
bool ConvertirAbsencesJoursOuvresEtFeries(bool AAvecInternat = true);

struct TOptionsImportAbsencesDBF {
  // Close the absences created open at the last place of ADateFichiers (when not before their
  // start).
  bool FermerAbsencesOuvertes = false;
  TDateTime DateFichiers = 0;
};

struct TResultatImportAbsencesDBF {
  bool Reussi = false;
  TypeErreursImportAutreBase Erreurs;
  TCompteursAbsences Avant, Apres;
  std::vector<Cardinal> AbsencesOuvertes;  // created open, ascending
  Integer SuivisSansEleve = 0;             // follow-ups of an older file, which names no student
  std::vector<String> Messages;            // in the order they are to be shown
};

// Imports the VLT files found in the folder into the current base (a file missing is skipped;
// VLT_CONSTANTE.DBF is required).
TResultatImportAbsencesDBF ImporterAbsencesRetardsDBase(const String& ADossier,
                                                        const TOptionsImportAbsencesDBF& AOptions = {});

}  // namespace qv
