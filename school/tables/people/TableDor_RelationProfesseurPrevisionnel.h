// The splits of next year's forecast teacher needs, each child need to its one father. The
// record, the table and its indexes come from TableDor_RelationProfesseurPrevisionnel.schema;
// here, the walks over a need's descendants and a teacher's needs with or without the children.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/timetable/SignalementCycles.h"
#include "school/tables/people/TableDor_RelationProfesseurPrevisionnel.schema.h"

namespace qv {

class TXiRelationProfesseurPrevisionnel : public TXiRelationProfesseurPrevisionnel_Base {
  QV_CLASSE(TXiRelationProfesseurPrevisionnel)
 public:
  using TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base;

  bool EstFils(Cardinal ABesoin) const { return ChercherParFils(ABesoin) != 0; }
  // The father of the need, else the need itself.
  Cardinal PereOuLuiMeme(Cardinal ABesoin) const;
  // Every descendant that exists, a missing child skipped with its subtree. A cycle read from a
  // file ends the walk (journalled once); the needs on it are their own descendants.
  TypeEnsembleCardinal FilsDescendants(Cardinal ABesoin) const;
  // The relation articles of the whole subtree, missing children included.
  TypeEnsembleCardinal RelationsDescendantes(Cardinal ABesoin) const;
  // The need's group, that group's group and so on upwards, nearest first. A cycle read from a
  // file ends the walk (journalled once) before a group is met twice.
  TCardinalDynArray GroupesAscendants(Cardinal ABesoin) const;
  // The needs wishing (proposing) that teacher, in the order of their index; without the
  // children, the needs that are the child of a relation are left out.
  TCardinalDynArray NumerosDeProfSouhaite(Cardinal AProfesseur, bool AAvecFils) const;
  TCardinalDynArray NumerosDeProfPropose(Cardinal AProfesseur, bool AAvecFils) const;
  TCardinalDynArray NumerosDeProfProposeDeLaDiscipline(Cardinal AProfesseur, bool AAvecFils) const;

 private:
  // The walk of both descendant queries: AVisiter(relation, child) for each relation met,
  // answering whether to go below the child.
  template <class F>
  void ParcourirDescendants(Cardinal ABesoin, F AVisiter) const;
  TCardinalDynArray SansLesFils(TCardinalDynArray ABesoins, bool AAvecFils) const;

  TSignaleurCycles FCycles;
};

}  // namespace qv
