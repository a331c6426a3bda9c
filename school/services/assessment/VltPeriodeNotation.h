// The grading periods seen from the domain code of the current school base: the period of a label
// or of a date, the official rank of a date, whether a period matches a rhythm, the averaging
// criteria of a period or of a choice, whether the current criteria take a period or the current
// test, the current week, and the current student's class over the year with its counts.
//
// The averaging criteria, the current period and choice and the notation context (the current
// trimester and semester, each held plus 2) are kept per school base (TContexteNotation, one per
// base, following its transactions), never for the whole process: a caller that changes them
// for one computation puts them back (TContexteNotationSauve).
//
//   const Cardinal T3 = TPeriodeNotation::GetArticleNumero(Trimestrielle, Date);
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "tables/ObjetTransactionnel.h"

namespace qv {

// What a school base's averages are computed under.
struct TypeEtatNotation {
  TypePeriodeNotationCalcul CriteresPeriodeNotation{};
  TypeChoixNotation ChoixNotationCourant = TousLesDevoirs;
  Cardinal NumeroPeriodeNotationCourante = 0;
  // The current official trimester (semester) plus 2; below 2, none.
  Byte TrimestreCourant = 0;
  Byte SemestreCourant = 0;
  // The rhythm the averages use when no class gives one.
  TypeGenreNotation GenreNotationCourant = Trimestrielle;
};

// One per school base (its transactional singletons): emptied with the base, rolled back with it.
class TContexteNotation : public TObjetTransactionnelDe<TContexteNotation> {
  QV_CLASSE(TContexteNotation)
 public:
  TContexteNotation() = default;
  TContexteNotation(const TContexteNotation&) = default;
  TContexteNotation& operator=(const TContexteNotation&) = default;

  const TypeEtatNotation& Etat() const noexcept { return FEtat; }
  void SetEtat(const TypeEtatNotation& AEtat);
  void SetCriteresPeriodeNotation(const TypePeriodeNotationCalcul& ACriteres);
  void Initialiser() override { SetEtat({}); }

 private:
  TypeEtatNotation FEtat;
};

// The context of the base of that number (the current one when negative); none without base.
TContexteNotation* ContexteNotation(Integer A_IBase = -1);
// The state of the current base's context (the empty state without base).
TypeEtatNotation EtatNotationCourant();

// The current base's context saved on construction and put back on destruction.
class TContexteNotationSauve {
 public:
  TContexteNotationSauve();
  ~TContexteNotationSauve();
  TContexteNotationSauve(const TContexteNotationSauve&) = delete;
  TContexteNotationSauve& operator=(const TContexteNotationSauve&) = delete;

 private:
  Integer FBase;
  TypeEtatNotation FEtat;
};

class TPeriodeNotation {
 public:
  TPeriodeNotation() = delete;
  // The period whose label, trimmed, equals the given one ignoring case and accents (the first
  // at or after it in the label index); 0 when none.
  static Cardinal GetArticleNumero(const String& ALibelle);
  static Cardinal GetArticleNumero(Integer A_IBase, const String& ALibelle);
  // The built-in period of that rhythm holding the date (found by its kind, whatever its label):
  // 0 outside [first date, last date[ of the year and for a rhythm other than the trimesters,
  // the semesters and the year.
  static Cardinal GetArticleNumero(TypeGenreNotation AGenreNotation, TDateTime ADate);
  // The official trimester or semester holding the date; PeriodeContinue (none) outside
  // [first date, last date[ and for any other rhythm.
  static TypePeriodeNotationOfficielle GetPeriodeOfficielle(TypeGenreNotation AGenreNotation, TDateTime ADate);
  // Of one of the six built-in origins; false for a missing period.
  static bool EstUnePeriodeNotationOfficielle(const TypePeriodeNotation& AArticle);
  static bool EstUnePeriodeNotationOfficielle(Cardinal ANumero);
  // Empty for a missing period.
  static void StrLibelle(Cardinal ANumero, String& ALibelle);
  // Period 0 and every period that is not built-in match every rhythm; a built-in one only its
  // own rhythm (the year's period the year's); Aucun and Multiple match every period.
  static bool GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation AGenreNotation,
                                                              Cardinal ANumeroPeriodeNotation);
};

// The period's label through the periods' cursor (put back); empty when absent.
void StrLibellePeriodeNotation(Cardinal ANumero, String& ALibelle);
// The built-in first semester for Semestrielle, the year's period for Annuelle, else the first
// trimester's.
Cardinal PremierePeriodeOfficielleDuGenre(TypeGenreNotation AGenre);
// The criteria of a period: the whole year for 0 (or without periods); a user's period by its
// own dates (ParPeriode); a built-in one by its rhythm's official dates (NotationParDefaut), the
// last period of a rhythm ending on its official end date, the others the day before. A missing
// period leaves the criteria empty.
void CriteresDeLaPeriodeNotation(Cardinal ANumero, TypePeriodeNotationCalcul& ACriteres);
// The criteria of a choice: every test and the whole year over the year's dates, a period's
// (NotationParDefaut, ParPeriode) as above, between two dates the given ones; another choice
// sets nothing but itself.
void RemplirCriteresPeriodeNotation(TypeChoixNotation AChoix, Cardinal ANumero, TypePeriodeNotationCalcul& ACriteres,
                                    TDateTime ADateDebut, TDateTime ADateFin);
// RemplirCriteresPeriodeNotation with the current base's choice and period and the year's
// grading dates.
void CriteresPeriodeNotationCourants(TypePeriodeNotationCalcul& ACriteres);
// The current base's criteria take the period (the current test and its current link for the
// choices by dates and by period); false for 0 or a missing period.
bool PeriodeRetenueParLesCriteres(Cardinal ANumero);
// One of the current test's services (of the filter's class when its value is not 0) is taken
// by the criteria for its link's principal or secondary period; with a filter, at least one of
// its students (the filter's class, or the service's, within its group when it has one) is
// present on the test's date.
bool DevoirCourantRetenuPourLaClasse(const Cardinal* AFiltreClasse);
// The current period's dates when above 0, else the year's.
TDateTime DateDebutPeriodeCourante();
TDateTime DateFinPeriodeCourante();
// The grid's week holding today, within the year: after the year's last date D, from D - 7;
// otherwise from the grid's first day of the week at or before today, raised to the year's first
// date; ending six days later, lowered to D. False without base or parameters.
bool SemaineCourante(Integer A_IBase, TDateTime& ADebut, TDateTime& AFin);
// The classes' cursor on the current student's class over the school year; true when reached.
bool AccederALaClasseAnnuelleDeLEleveCourant();
bool EleveCourantDansClasseCouranteCetteAnnee();
bool ClasseAnnuelleDeLEleveCourantEnSixieme();
bool ClasseAnnuelleDeLEleveCourantEnSeconde();
// The current student's latest link with the current class over the span: its start raised to
// the year's first date (its end lowered to the year's last); 0 without one. Cursor put back.
TDateTime DateDebutScolariteDansClasseCourante(TDateTime ADebut, TDateTime AFin);
TDateTime DateFinScolariteDansClasseCourante(TDateTime ADebut, TDateTime AFin);
// The students of a class (the current one) over the span, each once.
Integer NombreElevesDeLaClasseCourante(TDateTime ADebut, TDateTime AFin);
Integer NombreElevesDeLaClasse(Cardinal AClasse, TDateTime ADebut, TDateTime AFin);
// The classes of the current student over the span, each once.
Integer NombreClassesDeLEleveCourant(TDateTime ADebut, TDateTime AFin);

}  // namespace qv
