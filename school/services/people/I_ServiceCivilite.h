// The civilities' remote service, IServiceCivilite: its operations in wire order and the
// parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/core/TableDor_Civilite.enregistrement.h"

namespace qv {

// Lets a caller create, rename, re-mark the origin of and delete civilities through an interface
// taken from a proxy list, each one designated after its creation by the number that creation
// returned.
class TListeProxiesServicesInvocables;

// Creer takes only a name; an origin goes in through the record of CreerSurModele or through a
// later ModifierOrigineCreation.
#define QV_METHODES_IServiceCivilite(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeCivilite, ACivilite), (Out, Cardinal, ANumeroCree))                \
  M(void, Creer, (Const, String, ANomCivilite), (Out, Cardinal, ANumeroCree))                            \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroCivilite), (Const, String, ANom))                       \
  M(void, ModifierOrigineCreation, (Valeur, Cardinal, ANumeroCivilite),                                  \
    (Valeur, TypeOrigineCreationCivilite, AOrigineCreation))                                             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCivilite))
// The conversion list below refers to parameters by name, so renaming ACivilite or ANumeroCivilite
// above means renaming it there too.
QV_INTERFACE_SERVICE(IServiceCivilite, "{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}")

#define QV_CONVERSIONS_IServiceCivilite(D)     \
  D(Enregistrement, ACivilite, TXiCivilite)    \
  D(Numero, ANumeroCree, TXiCivilite)          \
  D(Numero, ANumeroCivilite, TXiCivilite)

TRef<IServiceCivilite> GetServiceCivilite(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
