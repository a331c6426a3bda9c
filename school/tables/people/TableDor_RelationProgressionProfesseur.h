// The teachers a progression is shared with. The record, the tables the table takes, its
// references, the value they refuse and its indexes (a link by progression and teacher, a
// progression's links, a teacher's links) come from TableDor_RelationProgressionProfesseur.schema.
#pragma once

#include "school/tables/people/TableDor_RelationProgressionProfesseur.schema.h"

namespace qv {

class TXiRelationProgressionProfesseur : public TXiRelationProgressionProfesseur_Base {
  QV_CLASSE(TXiRelationProgressionProfesseur)
 public:
  using TXiRelationProgressionProfesseur_Base::TXiRelationProgressionProfesseur_Base;

  // Whether the progression is shared with the teacher (neither number 0).
  bool EstProgressionDuProfesseur(Cardinal ANumeroProgression, Cardinal ANumeroProfesseur) const {
    return ANumeroProgression != 0 && ANumeroProfesseur != 0 && ChercherRelation(ANumeroProgression, ANumeroProfesseur) != 0;
  }
  // The teacher's progressions in the order of the progressions' titles (title, level, subject).
  TCardinalDynArray GetProgressionsDeProfesseurTriees(Cardinal ANumeroProfesseur) const;
  // Those of them for the level and the subject.
  TCardinalDynArray GetProgressionsDeProfesseurPourNiveauMatiere(Cardinal ANumeroProfesseur, Cardinal ANumeroNiveau,
                                                                 Cardinal ANumeroMatiere) const;
};

}  // namespace qv
