// The courses that hinder a council session. The record, the unique (session, course) key and
// the lists by course and by session come from TableDor_CoursGenantSession.schema; here: a
// course's priority and the courses that may hinder a session.
#pragma once

#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.schema.h"

namespace qv {

class TXiCoursGenantSession : public TXiCoursGenantSession_Base {
  QV_CLASSE(TXiCoursGenantSession)
 public:
  using TXiCoursGenantSession_Base::TXiCoursGenantSession_Base;

  // 0 when none.
  Cardinal GetNumeroCoursGenant(Cardinal ASession, Cardinal ACours) const;
  // pcgAnnule when the course is not recorded as hindering the session.
  TypePrioriteCoursGenant GetPrioriteCoursGenant(Cardinal ACours, Cardinal ASession) const;
  // The courses, in article order, that carry no council and are no parent course.
  void GetListeCoursPouvantGener(TypeListeCardinal& AListe) const;
};

}  // namespace qv
