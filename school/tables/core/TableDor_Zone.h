// The geographic zones of establishments (the academy, abroad, the public sectors...): the
// built-in zones, one of each origin, can be neither modified nor deleted.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"
#include "tables/Xi.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationZone, OCZ_Utilisateur, OCZ_Pre_PRAcademie, OCZ_Pre_Etranger, OCZ_Pre_PUAcademie,
               OCZ_Pre_PUHorsAcademie, OCZ_Pre_PUHorsSecteur, OCZ_Pre_PUSecteur)

#define QV_CHAMPS_TypeZone(C)                         \
  C(Cardinal, Ident)                                  \
  C(TypeOrigineCreationZone, OrigineCreation)         \
  C(Cardinal, Ordre)                                  \
  C(String, Libelle)
QV_ENREGISTREMENT(TypeZone)

class TXiZone_Base : public TXiClientServeur<TypeZone> {
  QV_CLASSE(TXiZone_Base)
 public:
  TXiZone_Base();

  // Only the built-in zones are indexed (uniquely).
  virtual TypeModeIndexation FiltreIndexOrigine(const TypeZone& AEnregistrement) const = 0;

  TIndexComparaison<TypeZone>* FIndexLibelle;       // unique
  TIndexComparaison<TypeZone>* FIndexOrdreLibelle;  // non-unique (Ordre, Libelle)
  TIndexComparaison<TypeZone>* FIndexOrigine;       // filtered
};

class TXiZone : public TXiZone_Base {
  QV_CLASSE(TXiZone)
 public:
  TXiZone() = default;

  TypeModeIndexation FiltreIndexOrigine(const TypeZone& AEnregistrement) const override;
  // Zeroed: a user's zone.
  void InitialiserContenu(TypeZone& AEnregistrement) override;
  // A user's zone that exists (neither a built-in zone nor a missing one).
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;
};

}  // namespace qv
