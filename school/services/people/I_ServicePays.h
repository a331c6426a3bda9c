// The countries' remote service, IServicePays: its operations in wire order and the parameters
// that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"

namespace qv {

// Manages countries by separate fields, with no creation from a whole record; hence the conversion
// list has number entries alone and no record header is included. TXiPays is just text inside that
// macro, so a file that expands it must have the table's declaration in sight.
class TListeProxiesServicesInvocables;

// The name, nationality and code are all strings, so the compiler accepts them in a wrong order; a
// caller must keep to name, nationality, code.
#define QV_METHODES_IServicePays(M)                                                                        \
  M(void, Creer, (Const, String, ANom), (Const, String, ANationalite), (Const, String, ACode),               \
    (Out, Cardinal, ANumeroCree))                                                                           \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroPays), (Const, String, ANom))                              \
  M(void, ModifierNationalite, (Valeur, Cardinal, ANumeroPays), (Const, String, ANationalite))              \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroPays), (Const, String, ACode))                            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroPays))
QV_INTERFACE_SERVICE(IServicePays, "{BFF072CB-2955-48A7-AFD6-1235532C2133}")

#define QV_CONVERSIONS_IServicePays(D) \
  D(Numero, ANumeroCree, TXiPays)      \
  D(Numero, ANumeroPays, TXiPays)

TRef<IServicePays> GetServicePays(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
