// The correspondences with the timetabling product's resources. The record,
// TXiCorrespondance_Base with its indexes and stored layouts come from
// TableDor_Correspondance.schema; the reference by ident, whose table the genre chooses, is
// declared here.
#pragma once

#include "core/base/Types.h"
#include "school/tables/communication/TableDor_Correspondance.schema.h"

namespace qv {

class TXiCorrespondance : public TXiCorrespondance_Base {
  QV_CLASSE(TXiCorrespondance)
 public:
  using TXiCorrespondance_Base::TXiCorrespondance_Base;

  // IdentVLT holds the ident (never the number) of an article of the genre's table, never 0.
  void DeclarerReferences() override;

  // The rows of that genre standing for the article of that ident, ascending.
  TCardinalDynArray CorrespondancesDeRessource(TypeCorrespondanceRessourceKrT AGenre, Cardinal AIdent) const {
    TypeCorrespondance LCle{};
    LCle.Genre = AGenre;
    LCle.IdentVLT = AIdent;
    return ListeNumerosDeCle(FIndexRessource, LCle);
  }
};

}  // namespace qv
