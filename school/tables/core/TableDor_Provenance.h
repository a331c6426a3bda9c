// The provenances of the students (long label unique, national code).
#pragma once

#include "school/tables/core/TableDor_ListeSconet.h"

namespace qv {

#define QV_CHAMPS_TypeProvenance(C) QV_CHAMPS_LISTE_SCONET_(C)
QV_ENREGISTREMENT(TypeProvenance)

class TXiProvenance : public TXiListeSconet<TypeProvenance> {
  QV_CLASSE(TXiProvenance)
};

}  // namespace qv
