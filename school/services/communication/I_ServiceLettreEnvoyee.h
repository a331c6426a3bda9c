// The sent letters' remote services: IServiceLettreEnvoyeeCP, common to the maker's products
// (written from ServiceLettreEnvoyeeCP.service), the school's IServiceLettreEnvoyee, which extends
// it, IServiceLettreEnvoyeeServeur, which hands a letter's document to a client, and
// IServiceLettreEnvoyeeLocal, for the server's own code (a letter recorded without document); their
// operations in wire order (a client sends 3 + the position), each answering a result, none when it
// succeeds, and the parameters that carry an article. A letter's document is an external file of
// genre 3. The persons (ANumeroDestinataire, ANumeroCible, ANumeroCibleOuDestinataire) travel by
// their kind, declared by the service itself.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/Type_MediaLettreEnvoyee.h"
#include "school/tables/contacts/Type_Message.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/ResultatOperationTableau.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceLettreEnvoyee(M)                                                                     \
  M(TRef<IResultat>, Creer, (Const, String, ANomFichier), (Valeur, TFluxSerialisable*, AStreamFichier),          \
    (Valeur, TypeGenreIndividuMessage, AGenreDestinataire), (Const, String, ANomDestinataire),                   \
    (Valeur, Cardinal, ANumeroDestinataire), (Valeur, TypeGenreIndividuMessage, AGenreCible),                    \
    (Const, String, ANomCible), (Const, String, ANomClasseCible), (Valeur, Cardinal, ANumeroCible),              \
    (Valeur, TypeCategorieMessage, ACategorie), (Valeur, TDateTime, ADateEnvoi), (Const, String, ALibelleLettreType), \
    (Valeur, Cardinal, ANumeroLettreType), (Valeur, Cardinal, ANumeroEntete), (Valeur, TypeMediaLettreEnvoyee, AMedia), \
    (Valeur, TypeProduitMessage, AProduitEnvoyeur), (Out, Cardinal, ANumeroCree))                                 \
  M(void, GererSuppressionCibleOuDestinataire, (Valeur, TypeGenreIndividuMessage, AGenreCibleOuDestinataire),    \
    (Valeur, Cardinal, ANumeroCibleOuDestinataire))
QV_INTERFACE_SERVICE_DERIVEE(IServiceLettreEnvoyee, IServiceLettreEnvoyeeCP, "{38A4B43E-6D70-4341-9A53-C84DB226E520}")

// The letter's document written into AStreamFichier.
#define QV_METHODES_IServiceLettreEnvoyeeServeur(M)                                          \
  M(TRef<IResultat>, RecupererStreamFichier, (Valeur, Cardinal, ANumeroLettreEnvoyee),      \
    (Valeur, TFluxSerialisable*, AStreamFichier))
QV_INTERFACE_SERVICE(IServiceLettreEnvoyeeServeur, "{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}")

// A letter recorded without its document: its external file's article has no file, named after
// the template's title with "_SansFichier_" and the first free number.
#define QV_METHODES_IServiceLettreEnvoyeeLocal(M)                                                                \
  M(TRef<IResultat>, CreerSansFichier, (Valeur, TypeGenreIndividuMessage, AGenreDestinataire),                   \
    (Const, String, ANomDestinataire), (Valeur, Cardinal, ANumeroDestinataire),                                  \
    (Valeur, TypeGenreIndividuMessage, AGenreCible), (Const, String, ANomCible), (Const, String, ANomClasseCible), \
    (Valeur, Cardinal, ANumeroCible), (Valeur, TypeCategorieMessage, ACategorie), (Valeur, TDateTime, ADateEnvoi), \
    (Const, String, ALibelleLettreType), (Valeur, Cardinal, ANumeroLettreType), (Valeur, TypeMediaLettreEnvoyee, AMedia), \
    (Valeur, TypeProduitMessage, AProduitEnvoyeur), (Out, Cardinal, ANumeroCree))
QV_INTERFACE_SERVICE(IServiceLettreEnvoyeeLocal, "{556EE6EB-DBEB-4F32-9FEF-FB53F8F9E933}")

#define QV_CONVERSIONS_IServiceLettreEnvoyee(D) \
  QV_CONVERSIONS_IServiceLettreEnvoyeeCP(D)     \
  D(Numero, ANumeroCree, TXiLettreEnvoyee)      \
  D(Numero, ANumeroEntete, TXiEntete)
#define QV_CONVERSIONS_IServiceLettreEnvoyeeServeur(D) D(Numero, ANumeroLettreEnvoyee, TXiLettreEnvoyee)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceLettreEnvoyee> GetServiceLettreEnvoyee(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceLettreEnvoyeeLocal> GetServiceLettreEnvoyeeLocal(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
