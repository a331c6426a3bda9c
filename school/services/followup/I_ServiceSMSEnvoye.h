// The sent text messages' remote service, IServiceSMSEnvoye (follow-up services): the six
// operations of IServiceSMSEnvoyeCP first, then its own, in wire order (a client sends 3 + the
// position), and the parameters that carry an article. The persons (ANumeroCible,
// ANumeroDestinataire) travel by their kind, declared by the service itself.
#pragma once

#include "core/objets/Version.h"
#include "school/services/followup/I_ServiceSMSEnvoyeCP.h"
#include "school/tables/parameters/TypesGenresVlt.h"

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

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceSMSEnvoye(D)            \
  D(Numero, ANumeroSMSEnvoye, TXiSMSEnvoye)            \
  D(Numero, ATableauSMSEnvoyes.Elements, TXiSMSEnvoye) \
  D(Numero, ANumeroCree, TXiSMSEnvoye)                 \
  D(Numero, ANumeroSMSType, TXiSMSType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSMSEnvoye> GetServiceSMSEnvoye(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
