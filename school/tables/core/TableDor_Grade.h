// The teachers' grades: a unique label; the built-in grades are known by their origin.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationGrade, OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE)

#define QV_CHAMPS_TypeGrade(C)                   \
  C(Cardinal, Ident)                             \
  C(TypeOrigineCreationGrade, OrigineCreation)   \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeGrade)

class TXiGrade : public TXiClientServeur<TypeGrade> {
  QV_CLASSE(TXiGrade)
 public:
  TXiGrade();

  // Zeroed, the user's origin.
  void InitialiserContenu(TypeGrade& AEnregistrement) override;
  // The grade exists and is built in.
  bool EstPredefini(Cardinal ANumero) const;
  bool EstModifiable(Cardinal ANumero) override { return !EstPredefini(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstPredefini(ANumero); }

  // Unique (Libelle); OrigineCreation unique among the built-in grades, the others left out.
  TIndexComparaison<TypeGrade>* FIndexLibelle;
  TIndexComparaison<TypeGrade>* FIndexOrigine;
};

}  // namespace qv
