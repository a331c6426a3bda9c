// The classes of the meeting sessions. The record, its references, the unique (session, class)
// key and the links of a session or a class come from
// TableDor_RelationClasseSessionRencontre.schema; here: a session's classes.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.schema.h"

namespace qv {

class TXiRelationClasseSessionRencontre : public TXiRelationClasseSessionRencontre_Base {
  QV_CLASSE(TXiRelationClasseSessionRencontre)
 public:
  using TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base;

  // The session's classes, ascending.
  TCardinalDynArray GetListeClassesDeSessionRencontre(Cardinal ASession) const;
  bool ClasseParticipeASession(Cardinal ASession, Cardinal AClasse) const {
    return GetNumeroRelationClasseSession(ASession, AClasse) != 0;
  }
};

}  // namespace qv
