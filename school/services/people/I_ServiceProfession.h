// The guardians' professions' remote service,
// IServiceProfession: its operations in wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/contacts/TableDor_Profession.enregistrement.h"

namespace qv {

// Serves the guardians' professions through a proxy list: a creation yields the number by which
// the later edits and the deletion find the article. The label and code strings have no entry in
// the conversion list, which covers the record and the article numbers.
class TListeProxiesServicesInvocables;

// Unlike the similar label services, Creer also takes the Sconet code, so a profession can have
// its code from the first call. Both arguments are strings: swapping them compiles and stores the
// code as the label.
#define QV_METHODES_IServiceProfession(M)                                                                          \
  M(void, CreerSurModele, (Const, TypeProfession, AProfession), (Out, Cardinal, ANumeroCree))                                \
  M(void, Creer, (Const, String, ALibelleLong), (Const, String, ACodeSconet), (Out, Cardinal, ANumeroCree))                                                            \
  M(void, ModifierLibelleLong, (Valeur, Cardinal, ANumeroProfession), (Const, String, ALibelleLong))                       \
  M(void, ModifierLibelleCourt, (Valeur, Cardinal, ANumeroProfession), (Const, String, ALibelleCourt))                     \
  M(void, ModifierCodeSconet, (Valeur, Cardinal, ANumeroProfession), (Const, String, ACodeSconet))                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroProfession))
// Only the name and the GUID are passed here, so the list above has to keep its name, the
// QV_METHODES_ prefix followed by that of the interface.
QV_INTERFACE_SERVICE(IServiceProfession, "{ECBA8CB8-65D7-4AE7-8FA6-DB45B9BC98E7}")

#define QV_CONVERSIONS_IServiceProfession(D)   \
  D(Enregistrement, AProfession, TXiProfession)         \
  D(Numero, ANumeroCree, TXiProfession)        \
  D(Numero, ANumeroProfession, TXiProfession)

TRef<IServiceProfession> GetServiceProfession(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
