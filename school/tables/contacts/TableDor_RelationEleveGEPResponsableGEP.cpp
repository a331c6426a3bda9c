/*
 * Chooses, record by record, whether the first index demands a unique key.
 */
#include "school/tables/contacts/TableDor_RelationEleveGEPResponsableGEP.h"

#include "school/tables/contacts/TableDor_LienParente.h"
#include "school/tables/contacts/TableDor_ResponsableGEP.h"
#include "school/tables/core/TableDor_EleveGEP.h"

namespace qv {

// Records without a GEP guardian (number 0) may share a key; those naming one may not.
TypeModeIndexation TXiRelationEleveGEPResponsableGEP::FiltreIndex1(
    const TypeRelationEleveGEPResponsableGEP& AEnregistrement) const {
  return AEnregistrement.NumeroResponsableGEP == 0 ? modeNonUnique : modeUnique;
}

}  // namespace qv
