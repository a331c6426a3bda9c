// The import reports' remote service, IServiceRapportDImport, common to the maker's products: each
// report an XML file kept as an external file of genre 8 named after its label, with its
// catalogue article. Its operations in wire order (a client sends 3 + the position); those that
// answer a result answer none on success, failures are raised.
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "core/objets/Version.h"

namespace qv {

#define QV_METHODES_IServiceRapportDImport(M)                                                                   \
  M(TRef<IResultat>, Creer, (Const, String, ALibelle), (Valeur, TDateTime, ADate), (Valeur, Cardinal, ACreateur),  \
    (Valeur, TFluxSerialisable*, AStreamFichier), (Valeur, TypeProduitsMessage, AProduitsUtilisateurs),           \
    (Out, Cardinal, ANumeroCree))                                                                                 \
  M(TRef<IResultat>, Modifier, (Valeur, Cardinal, ANumeroRapportDImport), (Valeur, TDateTime, ADate),              \
    (Valeur, Cardinal, ACreateur), (Valeur, TFluxSerialisable*, AStreamFichier))                                  \
  M(TRef<IResultat>, Supprimer, (Valeur, Cardinal, ANumeroRapportDImport))                                         \
  M(void, RecupererStreamFichier, (Valeur, Cardinal, ANumeroRapportDImport), (Valeur, TFluxSerialisable*, AStream))
QV_INTERFACE_SERVICE(IServiceRapportDImport, "{A6305D13-D851-4513-B915-07D0B56EDA45}")

// The declared conversions: D(Numero, parameter, table).
#define QV_CONVERSIONS_IServiceRapportDImport(D) \
  D(Numero, ANumeroRapportDImport, TXiRapportDImport) \
  D(Numero, ANumeroCree, TXiRapportDImport)

}  // namespace qv
