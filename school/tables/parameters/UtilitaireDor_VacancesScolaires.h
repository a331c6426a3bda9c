// The official school holidays of one zone, read from "vacances.xml", and the school year they
// give (its first day: the end of the summer holidays; its last day: the start of the next ones).
//
// The file (in the program's folder, DefinirRepertoire for another one):
//   <calendrier>
//     <zone libelle="A">
//       <vacances debut="2026-07-04" fin="2026-09-01"/>   one element per holiday, in date order
//       ...
// The holidays taken are the "vacances" children of the "zone" elements of that label under a
// "calendrier" element, in document order. Their "debut" and "fin" are dates written exactly
// YYYY-MM-DD; a holiday whose start or end is written otherwise is skipped. A file that cannot
// be read (malformed, too large) gives no holidays and one line in the event journal; a missing
// file gives no holidays.
//
// With Y the year the reader counts from, a zone of the northern hemisphere keeps the holidays
// that end from August of Y on and start before September of Y + 1, a start before August of Y
// moved to 31 July and an end after August of Y + 1 to 31 August; a zone of the southern
// hemisphere (the first holiday of the zone ends before July) keeps those that end from
// December of Y - 1 on and start before February of Y + 1, a start before December of Y - 1
// moved to 1 December and an end after January of Y + 1 to 31 January. Two holidays or fewer
// kept are no holidays at all.
#pragma once

#include <utility>
#include <vector>

#include "core/objets/InfoType.h"
#include "core/base/Types.h"

namespace qv {

QV_ENUMERATION(TypeZoneDeVacances, ZoneNulle, ZoneA, ZoneB, ZoneC, ZoneCorse, ZoneGuadeloupe, ZoneVovezaique,
               ZoneGuyane, ZoneReunion, ZoneMayotte, ZoneCaledonie, ZonePolynesie, ZoneStPierreMiquelon,
               ZoneWallisFutuna)

// The zone's label in "vacances.xml" (empty for ZoneNulle).
String LibelleZoneDeVacances(TypeZoneDeVacances AZone);

// One holiday: its first and last days.
using TypeVacancesScolaires = std::pair<TDateTime, TDateTime>;

class TRecuperateurDatesAnneeScolaireZone {
 public:
  // Y is the year of ADateDepartPourCalcul; for ZoneCaledonie and ZoneWallisFutuna, whose school
  // year is the calendar year, the next one when that date is nearer to the next 1 January than
  // to its own year's; for the other zones, the previous one when ADateLimitePourCalcul is after
  // 0 and not after 1 August of Y. Then the holidays are read.
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateDepartPourCalcul,
                                      TDateTime ADateLimitePourCalcul);

  // The end of the last holiday kept that contains 1 August of Y (1 January for the two
  // calendar-year zones); 0 when none does.
  TDateTime GetDateDebutAnneeScolaire() const;
  // The start of the last holiday kept that contains 31 July of Y + 1 (31 December of Y for the
  // two calendar-year zones); 0 when none does.
  TDateTime GetDateFinAnneeScolaire() const;
  Boolean LesVacancesScolairesSontDefinies() const { return !FVacances.empty(); }

  // The folder of "vacances.xml" (with its trailing separator): the one set, else the program's.
  static String Repertoire();
  // An empty folder restores the program's.
  static void DefinirRepertoire(const String& ARepertoire);

 private:
  void ChargerVacances();
  bool EstZoneAnneeCivile() const { return FZone == ZoneCaledonie || FZone == ZoneWallisFutuna; }
  // The holiday kept last that contains ADate (strictly inside): its start (ADebut) or end.
  TDateTime BorneDeVacancesContenant(TDateTime ADate, bool ADebut) const;

  TypeZoneDeVacances FZone;
  Word FAnneePourCalcul = 0;
  std::vector<TypeVacancesScolaires> FVacances;
};

}  // namespace qv
