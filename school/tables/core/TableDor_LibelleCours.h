// The course labels (general course, tutorial, practical work): the built-in ones, told by their
// origin, and the users' own. Callers look a label up with NumeroDeCle on FIndexLibelle or on
// FIndexOrigine.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationLibelleCours, OCLC_Utilisateur, OCLC_Pre_General, OCLC_Pre_TD, OCLC_Pre_TP)

#define QV_CHAMPS_TypeLibelleCours(C)                   \
  C(Cardinal, Ident)                                    \
  C(TypeOrigineCreationLibelleCours, OrigineCreation)   \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeLibelleCours)

// Only an existing label of the user's origin is modifiable and deletable.
class TXiLibelleCours : public TXiModifiableSiUtilisateur<TypeLibelleCours> {
  QV_CLASSE(TXiLibelleCours)
 public:
  TXiLibelleCours();

  // 1: unique (Libelle); 2: the built-in origins (FIndexOrigine).
  TIndexComparaison<TypeLibelleCours>* FIndexLibelle;
};

}  // namespace qv
