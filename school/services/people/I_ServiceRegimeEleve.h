// The student regimes' remote service, IServiceRegimeEleve: its operations in wire order and the
// parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/core/TableDor_RegimeEleve.enregistrement.h"

namespace qv {

// Handles the student regimes, which carry a meal kind and a boarding flag besides their labels
// and code. Creer sets the long label, the meal kind and the flag together; the short label and
// the Sconet code follow through their setters, under the number it returned. Neither the meal
// kind nor the flag is an article number, so neither has a conversion.
class TListeProxiesServicesInvocables;

// The meal kind is named AGenreRegime in Creer but AGenre in ModifierGenre; a conversion added for
// it would need an entry for each name.
#define QV_METHODES_IServiceRegimeEleve(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeRegimeEleve, ARegimeEleve), (Out, Cardinal, ANumeroCree))              \
  M(void, Creer, (Const, String, ALibelleLong), (Valeur, TypeRepasEleve, AGenreRegime),                      \
    (Valeur, Boolean, AInternat), (Out, Cardinal, ANumeroCree))                                              \
  M(void, ModifierLibelleLong, (Valeur, Cardinal, ANumeroRegimeEleve), (Const, String, ALibelleLong))        \
  M(void, ModifierLibelleCourt, (Valeur, Cardinal, ANumeroRegimeEleve), (Const, String, ALibelleCourt))      \
  M(void, ModifierGenre, (Valeur, Cardinal, ANumeroRegimeEleve), (Valeur, TypeRepasEleve, AGenre))           \
  M(void, ModifierCodeSconet, (Valeur, Cardinal, ANumeroRegimeEleve), (Const, String, ACodeSconet))          \
  M(void, ModifierInternat, (Valeur, Cardinal, ANumeroRegimeEleve), (Valeur, Boolean, AInternat))            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRegimeEleve))
QV_INTERFACE_SERVICE(IServiceRegimeEleve, "{6AF5678A-7F36-4C51-87B4-741374FD93A6}")

#define QV_CONVERSIONS_IServiceRegimeEleve(D)  \
  D(Enregistrement, ARegimeEleve, TXiRegimeEleve) \
  D(Numero, ANumeroCree, TXiRegimeEleve)       \
  D(Numero, ANumeroRegimeEleve, TXiRegimeEleve)

TRef<IServiceRegimeEleve> GetServiceRegimeEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
