// The in-memory record of the establishments held in a base (the school's main establishment
// and its secondary ones). The table itself is school/tables/core/TableDor_EtablissementBase.h; the
// record lives here because the older stored layouts are converted into it by the store.
#pragma once

#include "core/objets/Enregistrement.h"
#include "core/objets/InfoType.h"

namespace qv {

// The main establishment of the base (one at most) or a secondary one.
QV_ENUMERATION(TypeRangEtablissement, Et_Principal, Et_Secondaire)
// How the base was built: new, from the timetabling product, from the national staff export,
// otherwise.
QV_ENUMERATION(TypeOrigineConstruction, OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE)

#define QV_CHAMPS_TypeEtablissementBase(C)         \
  C(Cardinal, Ident)                               \
  C(TypeRangEtablissement, Rang)                   \
  C(Cardinal, NumeroEtablissement)                 \
  C(Boolean, Sensible)                             \
  C(TDateTime, DateFichiersSconet)                 \
  C(String, NumeroRNESconet)                       \
  C(Integer, AnneeScolaireSconet)                  \
  C(TypeOrigineConstruction, OrigineConstruction)  \
  C(String, CheminExportationVeltrac)              \
  C(String, NumeroHebergement)                     \
  C(String, CheminExportationSocleEnt)             \
  C(Cardinal, NumeroEnteteParDefaut)
QV_ENREGISTREMENT(TypeEtablissementBase)

}  // namespace qv
