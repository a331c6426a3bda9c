// The rooms of the teachers during the meeting sessions. The record, its references, the
// refused blank teacher, the unique (teacher, session, room) key and the links of a teacher, a
// room or a session come from TableDor_RelationSessionRencontreProfSalle.schema; here: a new
// link's blank teacher and room, and a teacher's links in one session.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_RelationSessionRencontreProfSalle.schema.h"

namespace qv {

class TXiRelationSessionRencontreProfSalle : public TXiRelationSessionRencontreProfSalle_Base {
  QV_CLASSE(TXiRelationSessionRencontreProfSalle)
 public:
  using TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base;

  // The built-in blank teacher (to be replaced before creation) and the built-in blank room.
  void InitialiserContenu(TypeRelationSessionRencontreProfSalle& ARelation) override;

  // The teacher's links in that session, by room.
  TCardinalDynArray GetListeRelationsProfSalleDeProfesseurDansSession(Cardinal ASession, Cardinal AProfesseur) const;
};

}  // namespace qv
