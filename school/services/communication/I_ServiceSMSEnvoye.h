// The sent text messages' remote service, IServiceSMSEnvoye (communication services): the six
// operations of IServiceSMSEnvoyeCP first, then its own, in wire order (a client sends 3 + the
// position).
#pragma once

#include "core/objets/Version.h"
#include "school/services/communication/I_ServiceSMSEnvoyeCP.h"
#include "school/tables/core/TypesGenresVlt.h"

namespace qv {

#define QV_METHODES_IServiceSMSEnvoye(M)                                                                   \
  M(TRef<IResultat>, Creer, (Const, String, AVTSMID), (Valeur, TDateTime, ADateEnvoi),                     \
    (Valeur, TypeGenreIndividuMessage, AGenreCible), (Const, String, ANomCible), (Const, String, ANomClasseCible), \
    (Valeur, Cardinal, ANumeroCible), (Valeur, TypeGenreIndividuMessage, AGenreDestinataire),               \
    (Const, String, ANomDestinataire), (Const, String, ATelDestinataire), (Valeur, Cardinal, ANumeroDestinataire), \
    (Const, String, ALibelleSMSType), (Valeur, Cardinal, ANumeroSMSType), (Const, String, ATexte),          \
    (Valeur, TypeProduitMessage, AProduitEnvoyeur), (Out, Cardinal, ANumeroCree))                           \
  M(void, GererSuppressionCibleOuDestinataire, (Valeur, TypeGenreIndividuMessage, AGenreCibleOuDestinataire), \
    (Valeur, Cardinal, ANumeroCibleOuDestinataire))
QV_INTERFACE_SERVICE_DERIVEE(IServiceSMSEnvoye, IServiceSMSEnvoyeCP, "{F19FF407-D5F8-4630-9ACC-E574B1A8790F}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSMSEnvoye> GetServiceSMSEnvoye(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
