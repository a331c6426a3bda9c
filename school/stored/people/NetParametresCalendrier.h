// The blocks of the school year ("ANNEE"), the timetable grid ("GRL") and the hour labels
// ("LIBL"), declared in NetParametresCalendrier.blocs. Their rules and older forms
// (wire types of NetParametresBaseDor.h; C = Canary):
//
// "ANNEE": Double first day, Double last day (whole days) | 3 x Int64 week sets H, QZ1, QZ2.
// The week sets of a base of this product below 20 are read and dropped
// (its timetabling block gives them). Base of this product from 11 to below 12:
//   name | DateTime first, DateTime last | C 6 x DateTime C | DateTime, DateTime notation |
//   String year's name | C 7 x Boolean worked days C | C 7 x 2 x Boolean half-days C
// (worked days by the grid's position; a half-day flag of a worked day stored inverted).
//
// "GRL" (TParametresGrille), 5,994 bytes:
//   name | Cardinal sequences per day | Cardinal places per sequence | Double sequence length |
//   Cardinal first day of the week | C | 7 x Boolean worked days | C | Boolean continuous day |
//   C | Boolean half-board active, Boolean spread | Cardinal half-board start, end |
//   4 x meal service (Cardinal start, Cardinal end, Cardinal head count, 52 x 7 Cardinal
//   filling, Boolean active) | C | 7 x Boolean half-board days | C | 2 x break (Boolean active,
//   Cardinal place) | C | 2 x 7 x Boolean free half-days | C | Boolean full hours in the
//   afternoon | C | Boolean grid imposed by the timetabling product | C | Cardinal absence
//   half-day place
// Below 20.0.0.0 the last Canary and Cardinal are absent: the half-board end gives the place.
//
// "LIBL": Integer N | 2 lists x N x (DateTime time, 2 x Boolean flags), then S x (String
// label, 2 x Boolean display flags), N the grid's last place of the day plus one, S its
// sequences per day. The timetabling product below 16.0.2 has a Canary and 7 Strings (dropped)
// before the second Canary. This product's bases below 20 keep, for list 0 then list 1, N
// records (at most 145) of Raw(24) below 11 (no name: length byte and 5 characters of an old
// label, unused, the time at 8, flags at 16 and 17) or Raw(32) from 11 (old label in 12 bytes,
// the time at 16, flags at 24 and 25); records 0 to N-2 give the places' times and flags, the
// last is not used.
#pragma once

#include <array>

#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetParametresCalendrier.blocs.h"
#include "school/tables/parameters/ParametresDor_Annee.h"

namespace qv {

class TParametresGrille;

// The six official periods in the order their end dates are stored.
inline constexpr std::array<TypePeriodeNotationOfficielle, 6> cPeriodesNotationOfficielles = {
    PremierTrimestre, SecondTrimestre, TroisiemeTrimestre, PremierSemestre, SecondSemestre, PeriodeContinue};

// The worked days of an older base (by the grid's positions) and its 7 x 2 half-day flags (two
// a day; the flag of a worked day is stored inverted), given to the grid (none: nothing).
void DonnerJoursAnciensGrille(TParametresGrille* AGrille, const std::array<Boolean, 7>& AOuvres,
                              const std::array<Boolean, 14>& ADemiJours);

class TNetParametresLibelle : public TNetParametresBaseDorvan {
 public:
  using TNetParametresBaseDorvan::TNetParametresBaseDorvan;
  QV_BLOC_DECLARE_TNetParametresLibelle

 private:
  // The records of bases of this product below 20, ATaille bytes each (24 below 11, 32 from
  // 11): the time at ADecalage, the two flags after it.
  void LireAnciensLibelles(IFormatter* AFormatter, Integer ATaille, Integer ADecalage);
};

}  // namespace qv
