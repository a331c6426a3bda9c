// The parent-teacher meetings. The record, its references (the blank teacher refused) and the
// indexes by session, student, teacher, class and planning order come from
// TableDor_Rencontre.schema; here: the lookups of a session's meetings and the tests of a
// meeting's times.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_Rencontre.schema.h"

namespace qv {

// A time of the meeting day that is no time (the minutes of a day run from 0 to 1439).
inline constexpr Cardinal cPlaceRencontreAucune = 1440;

class TXiRencontre : public TXiRencontre_Base {
  QV_CLASSE(TXiRencontre)
 public:
  using TXiRencontre_Base::TXiRencontre_Base;

  // Placed nowhere, five minutes, to place, both wishing it, extracted and indispensable; the
  // class's blank class and the teachers' blank teacher, so that a caller sets a real teacher.
  void InitialiserContenu(TypeRencontre& ARencontre) override;

  // The student's meetings of the session, by teacher; with only that teacher's when AProfesseur
  // is not 0.
  TCardinalDynArray GetListeRencontresDeSessionEtEleve(Cardinal ASession, Cardinal AEleve,
                                                       Cardinal AProfesseur = 0) const;
  // The meeting and its session exist and the meeting ends after the end of the clock hour it
  // starts in.
  bool RencontreDepasseHeure(Cardinal ARencontre) const;
  // The meeting exists, is imposed or placed, and starts before APremiere or ends after ADerniere.
  bool RencontreHorsPlage(Cardinal ARencontre, Cardinal APremiere, Cardinal ADerniere) const;
  // The meetings of the whole table that must take place.
  Integer NombreRencontresIndispensables() const;
  // The day of the meeting's session; EExceptionArticleInexistant when there is no such meeting.
  TDateTime GetJourRencontre(Cardinal ARencontre) const;
};

}  // namespace qv
