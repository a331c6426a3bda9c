// The calendars: named models of periods, ordered by a unique rank. The record and
// TXiCalendrier_Base with its indexes come from TableDor_Calendrier.schema.
#pragma once

#include "school/tables/timetable/TableDor_Calendrier.schema.h"

namespace qv {

class TXiCalendrier : public TXiCalendrier_Base {
  QV_CLASSE(TXiCalendrier)
 public:
  bool EstNonVide() const { return NombreArticles() > 0; }
  // The calendar of the lowest rank; 0 when there is none.
  Cardinal PremierCalendrier() const { return CalendrierDeRang(1); }
  // The first calendar in rank order other than ANumero; 0 when none.
  Cardinal PremierCalendrierAutreQue(Cardinal ANumero) const;
  // Its Rang; 0 when it does not exist.
  Cardinal RangDeCalendrier(Cardinal ANumero) const;
  // The calendar at that position (from 1) in rank order; 0 for position 0 and past the count.
  Cardinal CalendrierDeRang(Cardinal APosition) const;
  // The only calendar of that model; 0 when none or several have it.
  Cardinal CalendrierUniqueDeModele(TypeModeleCalendrier AModele) const;
};

}  // namespace qv
