// The classes and groups an internship session concerns, each once per session, never the
// built-in empty class nor the empty group. The record, its references, indexes and stored
// layouts come from TableDor_RelationSessionDeStageRessource.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.schema.h"

namespace qv {

class TXiRelationSessionDeStageRessource : public TXiRelationSessionDeStageRessource_Base {
  QV_CLASSE(TXiRelationSessionDeStageRessource)
 public:
  using TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base;

  // The empty class and the empty group, once the base is read.
  void DeclarerValeursInterdites() override;

  // The link of the session and that resource, 0 when none.
  Cardinal GetNumeroRelation(Cardinal ASession, TypeGenreRessource AGenre, Cardinal ARessource) const;
  // The links of a resource, by session.
  TCardinalDynArray GetListeNumerosParRessource(Cardinal ARessource, TypeGenreRessource AGenre) const;
  // The resources of that genre the session concerns, in ascending number.
  void GetListeRessourcesDeGenre(Cardinal ASession, TypeGenreRessource AGenre, TCardinalDynArray& AListe) const;
};

}  // namespace qv
