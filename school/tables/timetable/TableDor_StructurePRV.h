// Next year's forecast structures. The record, TXiStructurePRV_Base with its indexes (the unique
// eight-field key among them) and references come from TableDor_StructurePRV.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_StructurePRV.schema.h"

namespace qv {

class TXiStructurePRV : public TXiStructurePRV_Base {
  QV_CLASSE(TXiStructurePRV)
 public:
  using TXiStructurePRV_Base::TXiStructurePRV_Base;

  // Its groups for GS_Groupe, its classes for GS_Classe; 0 for a missing structure.
  Cardinal NombreDeStructures(Cardinal ANumero, TypeGenreStructure AGenre) const {
    TypeStructurePRV S;
    if (!LireArticle(ANumero, S)) return 0;
    return AGenre == GS_Groupe ? S.NombreGroupes : S.NombreClasses;
  }
  // The structure of the full key (the unique index); 0 when none.
  Cardinal ChercherParCle(const TypeStructurePRV& ACle) const {
    TypeStructurePRV L = ACle;
    return ChercherEtLireDeCle(FIndexCle, L);
  }
};

}  // namespace qv
