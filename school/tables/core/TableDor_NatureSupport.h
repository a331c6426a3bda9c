// The natures of the teachers' posts: built-in labels and the users' own.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationNatureSupport, OCNS_Utilisateur, OCNS_Pre_BMP, OCNS_Pre_CH, OCNS_Pre_PEPS,
               OCNS_Pre_SNB)

#define QV_CHAMPS_TypeNatureSupport(C)                 \
  C(Cardinal, Ident)                                   \
  C(TypeOrigineCreationNatureSupport, OrigineCreation) \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeNatureSupport)

class TXiNatureSupport : public TXiLibellePredefini<TypeNatureSupport> {
  QV_CLASSE(TXiNatureSupport)
 public:
  TXiNatureSupport() = default;
};

}  // namespace qv
