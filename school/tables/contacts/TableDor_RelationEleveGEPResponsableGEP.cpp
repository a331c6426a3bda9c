#include "school/tables/contacts/TableDor_RelationEleveGEPResponsableGEP.h"

#include "school/tables/contacts/TableDor_LienParente.h"
#include "school/tables/contacts/TableDor_ResponsableGEP.h"
#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_EleveGEP.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiRelationEleveGEPResponsableGEP, TXiRelationEleveGEPResponsableGEP_Base)

TypeModeIndexation TXiRelationEleveGEPResponsableGEP::FiltreIndex1(
    const TypeRelationEleveGEPResponsableGEP& AEnregistrement) const {
  return AEnregistrement.NumeroResponsableGEP == 0 ? modeNonUnique : modeUnique;
}

QV_FABRIQUE_TABLE_VLT(TXiRelationEleveGEPResponsableGEP)

}  // namespace qv
