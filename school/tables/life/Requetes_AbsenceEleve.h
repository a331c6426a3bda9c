// A student's absence, a run of places of the year's grid, turned into what the school reports:
// the end of an absence still open (the last worked place before the clock's present), the
// half-days it touches (raw), the part of each half-day it covers (calculated, in hundredths,
// the places of courses the student is exempted from taken off), the duration the report card
// counts and whether two absences follow each other without a worked half-day between them.
//
// A day is worked when it lies in the year, on an open day of the grid week and is no holiday.
// Its morning holds the places before the grid's PlaceDemiJourneeAbsence (PDJ), its afternoon
// the others. With the absence parameter PriseEnCompteCoursCalculDansDJ a half-day counts only
// when the student has a course in it. A half-day of no place (PDJ 0, or PDJ the places of a
// day) adds nothing to the calculated count; the other counts whole. Nothing raises: a missing
// absence counts 0, a missing reason is no exemption.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAbsenceEleve;
class TRequetesCoursDEleve;
class TRequetesDispense;
class TRequetesPlaces;
class TRequetesStage;
class TXiAbsenceEleve;
class TXiCours;
class TXiMotifAbsenceEleve;
struct TypeAbsenceEleve;

class TRequetesAbsenceEleve : public TRequetesXi {
 public:
  // Whole year: from place 0 to the last place.
  static constexpr Cardinal cPlaceFinAnnee = 0xFFFFFFFFu;

  // None of the objects is owned; the internships' queries are kept, not asked.
  TRequetesAbsenceEleve(TXiAbsenceEleve* AAbsences, TXiMotifAbsenceEleve* AMotifs, TXiCours* ACours,
                        TParametresAbsenceEleve* AParametres, TParametresGrille* AGrille,
                        TRequetesCoursDEleve* ACoursDEleve, TRequetesPlaces* APlaces, TRequetesDispense* ADispenses,
                        TRequetesStage* AStages);

  // The absence's last place; for an open one the last worked place at or before now, 0 when
  // none or the absence is missing.
  Cardinal GetPlaceFinEffective(Cardinal ANumeroAbsence) const;
  // Whether the student has a course he is not exempted from in the morning, the afternoon of
  // the date.
  void GetCoursDansDemiJournees(Cardinal ANumeroEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi) const;

  // Raw half-days: each worked half-day the absence touches between the bounds (included), but
  // those the table of free half-days marks (the grid's by default).
  Integer GetNombreDemiJourneesBrutes(Cardinal ANumeroAbsence) const;
  Integer GetNombreDemiJourneesBrutes(Cardinal ANumeroAbsence, const TypeDemiJoursLibres& ADemiJourneesLibres) const;
  Integer GetNombreDemiJourneesBrutes(Cardinal ANumeroAbsence, Cardinal APlaceDebut, Cardinal APlaceFin) const;
  Integer GetNombreDemiJourneesBrutes(Cardinal ANumeroAbsence, Cardinal APlaceDebut, Cardinal APlaceFin,
                                      const TypeDemiJoursLibres& ADemiJourneesLibres) const;
  // Calculated half-days, in hundredths: the part of each countable half-day covered.
  Integer GetDemiJourneesCalculees(Cardinal ANumeroAbsence) const;
  Integer GetDemiJourneesCalculees(Cardinal ANumeroAbsence, const TypeDemiJoursLibres& ADemiJourneesLibres) const;
  Integer GetDemiJourneesCalculees(Cardinal ANumeroAbsence, Cardinal APlaceDebut, Cardinal APlaceFin) const;
  Integer GetDemiJourneesCalculees(Cardinal ANumeroAbsence, Cardinal APlaceDebut, Cardinal APlaceFin,
                                   const TypeDemiJoursLibres& ADemiJourneesLibres) const;
  // What the report card counts over the year, in hundredths: 0 for an exemption's reason,
  // raw or calculated as the parameters say.
  Integer GetDureeAbsenceSurAnnee(Cardinal ANumeroAbsence) const;
  Integer GetDureeAbsenceSurAnnee(Cardinal ANumeroAbsence, const TypeDemiJoursLibres& ADemiJourneesLibres) const;
  // The second absence continues the first: the same student and reason, and only closed days
  // and free half-days between them.
  bool SontAbsencesContinues(const TypeAbsenceEleve& AAbsencePrecedente,
                             const TypeAbsenceEleve& AAbsenceSuivante) const;

 private:
  struct TBornes;
  // The absence's run cut to the bounds and to the year's last worked day; false when empty.
  bool Bornes(Cardinal ANumeroAbsence, Cardinal APlaceDebut, Cardinal APlaceFin, TBornes& ABornes) const;
  bool EstJourTravaille(TDateTime ADate) const;
  Integer RangJourOuvre(TDateTime ADate) const;
  // The day's half-days that may count for the student: both unless courses are asked.
  void DemiJourneesDuJour(Cardinal AEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi) const;
  // The last place of the year's last worked day (no place after it is worked).
  Int64 DernierePlaceComptee() const;
  Integer PlacesParJour() const;
  Integer PlaceDemiJournee() const;

  TXiAbsenceEleve* FAbsences;
  TXiMotifAbsenceEleve* FMotifs;
  TXiCours* FCours;
  TParametresAbsenceEleve* FParametres;
  TParametresGrille* FGrille;
  TRequetesCoursDEleve* FCoursDEleve;
  TRequetesPlaces* FPlaces;
  TRequetesDispense* FDispenses;
  TRequetesStage* FStages;
};

}  // namespace qv
