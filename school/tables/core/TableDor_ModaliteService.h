// The service modalities of the teachers (full time, shared, half time): built-in labels and
// the users' own.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationModaliteService, OCMS_Utilisateur, OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage,
               OCMS_Pre_MiTemps)

#define QV_CHAMPS_TypeModaliteService(C)                 \
  C(Cardinal, Ident)                                     \
  C(TypeOrigineCreationModaliteService, OrigineCreation) \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeModaliteService)

class TXiModaliteService : public TXiLibellePredefini<TypeModaliteService> {
  QV_CLASSE(TXiModaliteService)
 public:
  TXiModaliteService() = default;
};

}  // namespace qv
