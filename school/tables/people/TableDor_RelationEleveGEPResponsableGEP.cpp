/*
 * Chooses, link by link, whether the index treats its key as unique: links with guardian 0 may
 * share a key, links with guardian 12 may not.
 */
#include "school/tables/people/TableDor_RelationEleveGEPResponsableGEP.h"

#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_ResponsableGEP.h"
#include "school/tables/people/TableDor_EleveGEP.h"

namespace qv {

TypeModeIndexation TXiRelationEleveGEPResponsableGEP::FiltreIndex1(
    const TypeRelationEleveGEPResponsableGEP& AEnregistrement) const {
  return AEnregistrement.NumeroResponsableGEP == 0 ? modeNonUnique : modeUnique;
}

}  // namespace qv
