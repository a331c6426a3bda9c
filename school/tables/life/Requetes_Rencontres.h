// The questions about parent-teacher meetings that span guardians, students and sessions: a
// guardian's other children met in a session, a session's weeks, and whether a student with two
// legal guardians meets them together or apart. Nothing is kept between calls.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiPeriodeCalendrier;
class TXiRelationEleveResponsable;
class TXiRelationRencontreResponsable;
class TXiRencontre;
class TXiSessionRencontre;

class TRequetesRencontres : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesRencontres(TXiRelationEleveResponsable* ALiensEleves, TXiRencontre* ARencontres,
                      TXiSessionRencontre* ASessions, TXiRelationRencontreResponsable* ALiensRencontres,
                      TXiPeriodeCalendrier* APeriodes);

  // A meeting of the session concerns another student than AEleve of whom the guardian is first
  // or second legal guardian.
  bool AutreEnfantAUneRencontre(Cardinal AResponsable, Cardinal AEleve, Cardinal ASession) const;
  // The weeks of the session's calendar period; EExceptionArticleInexistant when there is no
  // such session.
  TypeDomaine DomaineDeSessionRencontre(Cardinal ASession) const;
  // For a student with exactly two legal guardians: one of his meetings of the session has more
  // than one guardian; False for any other student.
  bool RencontreAvecPlusieursResponsables(Cardinal AEleve, Cardinal ASession) const;
  // The same condition, then one of his meetings of the session has exactly one guardian.
  bool RencontreAvecUnSeulResponsable(Cardinal AEleve, Cardinal ASession) const;

 private:
  // The student has two legal guardians and one of his meetings of the session has a number of
  // guardians that AAccepter accepts.
  template <class TAccepter>
  bool RencontreDeuxResponsablesLegaux(Cardinal AEleve, Cardinal ASession, TAccepter&& AAccepter) const;

  TXiRelationEleveResponsable* FLiensEleves;
  TXiRencontre* FRencontres;
  TXiSessionRencontre* FSessions;
  TXiRelationRencontreResponsable* FLiensRencontres;
  TXiPeriodeCalendrier* FPeriodes;
};

}  // namespace qv
