// The classes, groups and class parts each staff member looks after; a member is tied to a
// resource once. The record, TXiRelationPersonnelRessource_Base with its tables and indexes
// come from TableDor_RelationPersonnelRessource.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.schema.h"

namespace qv {

class TXiRelationPersonnelRessource : public TXiRelationPersonnelRessource_Base {
  QV_CLASSE(TXiRelationPersonnelRessource)
 public:
  using TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base;

  // The member, then the resource in the table its genre chooses; neither may be 0.
  void DeclarerReferences() override;

  bool EstPersonnelDeClasse(Cardinal ANumeroPersonnel, Cardinal ANumeroClasse) const {
    return NumeroDeRelation(ANumeroPersonnel, TypeGenreRessource::Classe, ANumeroClasse) != 0;
  }
  TCardinalDynArray ListeDePersonnel(Cardinal ANumeroPersonnel) const {
    return ListeNumerosDeChamp(FIndexPersonnel, &TypeRelationPersonnelRessource::NumeroPersonnel, ANumeroPersonnel);
  }
  TCardinalDynArray ListeDeRessource(Cardinal ANumeroRessource, TypeGenreRessource AGenre) const;
  // The resources of that genre the member looks after, ascending, each once.
  TCardinalDynArray RessourcesDePersonnel(Cardinal ANumeroPersonnel, TypeGenreRessource AGenre) const;
};

}  // namespace qv
