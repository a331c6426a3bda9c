// The in-memory record of the establishments held in a base (the fields that the older stored
// layouts are converted into).
#pragma once

#include "core/objets/Enregistrement.h"

namespace qv {

#define QV_CHAMPS_TypeEtablissementBase(C) \
  C(Cardinal, Ident)                       \
  C(Cardinal, Rang)                        \
  C(Boolean, Sensible)                     \
  C(Double, DateFichiersSconet)            \
  C(String, NumeroRNESconet)               \
  C(Integer, AnneeScolaireSconet)          \
  C(Cardinal, OrigineConstruction)         \
  C(String, CheminExportationVeltrac)      \
  C(String, NumeroHebergement)             \
  C(Cardinal, NumeroEtablissement)         \
  C(String, CheminExportationSocleEnt)
QV_ENREGISTREMENT(TypeEtablissementBase)

}  // namespace qv
