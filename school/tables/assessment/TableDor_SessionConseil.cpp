/*
 * Sets the defaults of a new council session from the school year, the timetable grid and the
 * grading periods, each of which may be absent and then has a fallback.
 */
#include "school/tables/assessment/TableDor_SessionConseil.h"

#include <cmath>

#include "core/base/DateHeure.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

namespace qv {

void TXiSessionConseil::InitialiserContenu(TypeSessionConseil& S) {
  S = TypeSessionConseil{};
  const TDateTime LAujourdhui = Date();
  S.DateDebut = FAnnee && FAnnee->EstDansAnnee(LAujourdhui) ? LAujourdhui : (FAnnee ? FAnnee->GetPremiereDate() : LAujourdhui);
  // The whole part of a date is its day, so the end falls at midnight whatever time DateDebut
  // holds.
  S.DateFin = std::floor(static_cast<Double>(S.DateDebut)) + 7;
  const Cardinal G = FGrille ? FGrille->GetPlacesParSequence() : 0;
  S.PlaceRelativeAKrT = FGrille ? G * FGrille->GetSequencesParJour() : 0;
  S.PlacesParSequence = G;
  // With 2 places per sequence and 9 sequences per day, the session starts at place 18, lasts 4
  // places a day and a council lasts 2.
  S.DureeParJour = S.PlacesDansSession = 2 * G;
  S.DureeParDefaut = G;
  S.NumeroPeriodeNotation = FPeriodes ? FPeriodes->GetNumeroPeriodePredefinie(pnAnnuelle) : 0;
  S.ProfsObligatoiresSurAjoutConseil = true;
}

}  // namespace qv
