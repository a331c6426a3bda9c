// The assignment modalities of the teachers (on a permanent post, as a replacement): built-in
// labels and the users' own.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationModaliteAffectation, OCMA_Utilisateur, OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement)

#define QV_CHAMPS_TypeModaliteAffectation(C)                 \
  C(Cardinal, Ident)                                         \
  C(TypeOrigineCreationModaliteAffectation, OrigineCreation) \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeModaliteAffectation)

class TXiModaliteAffectation : public TXiLibellePredefini<TypeModaliteAffectation> {
  QV_CLASSE(TXiModaliteAffectation)
 public:
  TXiModaliteAffectation() = default;
};

}  // namespace qv
