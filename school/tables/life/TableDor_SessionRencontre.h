// The sessions of parent-teacher meetings. The record, the unique label and the sessions by
// calendar period come from TableDor_SessionRencontre.schema; here: a new session's day and
// period, and a session's day.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_SessionRencontre.schema.h"

namespace qv {

class TXiSessionRencontre : public TXiSessionRencontre_Base {
  QV_CLASSE(TXiSessionRencontre)
 public:
  using TXiSessionRencontre_Base::TXiSessionRencontre_Base;

  // From 17:00 for two hours, meetings of five minutes, on today (the clock's day) brought into
  // the school year (its first date when earlier, its last when later), over the calendar
  // periods' whole-year period; the subject the most taught.
  void InitialiserContenu(TypeSessionRencontre& ASession) override;

  // The session's day; EExceptionArticleInexistant when there is no such session.
  TDateTime GetJourSessionRencontre(Cardinal ASession) const;
};

}  // namespace qv
