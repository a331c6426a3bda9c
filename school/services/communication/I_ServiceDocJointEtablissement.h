// The establishment documents' remote services: IServiceDocJointEtablissement (a link to a URL
// or a file kept as an external file of genre 7 under its published label, changed, renamed and
// deleted with its links to news items and events) and IServiceDocJointEtablissementServeur (a
// document's file read back by a client). Operations in wire order (a client sends 3 + the
// position).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_DocJointEtablissement.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceDocJointEtablissement(M)                                                               \
  M(void, Creer, (Const, TypeLienExterne, ALienExterne), (Out, Cardinal, ANumeroCree))                             \
  M(void, CreerPieceJointe, (Const, String, AAdressePhysique), (Const, String, ALibellePublie),                     \
    (Valeur, TFluxSerialisable*, AStream), (Out, Cardinal, ANumeroCree))                                           \
  M(void, Modifier, (Valeur, Cardinal, ANumeroDocJointEtablissement), (Const, String, AAdressePhysique),           \
    (Valeur, TFluxSerialisable*, AStream))                                                                          \
  M(void, ModifierLibellePublie, (Valeur, Cardinal, ANumeroDocJointEtablissement), (Const, String, ALibellePublie)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroDocJointEtablissement))                                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableau), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceDocJointEtablissement, "{88485277-A4C9-4FD6-BBB4-6D61A391C49C}")

#define QV_CONVERSIONS_IServiceDocJointEtablissement(D)                     \
  D(Numero, ALienExterne.NumeroFichierExterne, TXiFichierExterne)           \
  D(Numero, ANumeroCree, TXiDocJointEtablissement)                          \
  D(Numero, ANumeroDocJointEtablissement, TXiDocJointEtablissement)         \
  D(Numero, ATableau.Elements, TXiDocJointEtablissement)

#define QV_METHODES_IServiceDocJointEtablissementServeur(M)                                                 \
  M(TRef<IResultat>, RecupererSurLeClient, (Valeur, Cardinal, ANumeroDocJointEtablissement),               \
    (Valeur, TFluxSerialisable*, AStream))
QV_INTERFACE_SERVICE(IServiceDocJointEtablissementServeur, "{68644148-24D3-4918-AFC5-9287F2DDABC3}")

#define QV_CONVERSIONS_IServiceDocJointEtablissementServeur(D) \
  D(Numero, ANumeroDocJointEtablissement, TXiDocJointEtablissement)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceDocJointEtablissement> GetServiceDocJointEtablissement(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceDocJointEtablissementServeur> GetServiceDocJointEtablissementServeur(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
