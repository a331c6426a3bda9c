// The text-message templates' remote service, IServiceSMSType (follow-up services): the five
// operations of IServiceSMSTypeCP first, then its own, which take the school's enumerations, in
// wire order (a client sends 3 + the position), and the parameters that carry an article.
#pragma once

#include "school/services/followup/I_ServiceSMSTypeCP.h"
#include "school/stored/people/Type_OptionVisibiliteMessage.h"
#include "school/tables/contacts/Type_Message.h"
#include "core/objets/Version.h"

namespace qv {

#define QV_METHODES_IServiceSMSType(M)                                                                     \
  M(TRef<IResultat>, Creer, (Valeur, TypeOrigineCreationSMSType, AOrigineCreation),                        \
    (Valeur, TypeGenreIndividuMessage, AGenreDestinataire), (Valeur, TypeCategorieMessage, ACategorie),    \
    (Const, String, ALibelle), (Const, String, ATexte), (Valeur, TypeProduitsMessage, AProduitsUtilisateurs), \
    (Valeur, TypeOptionsVisibiliteMessage, AOptionsVisibilite), (Out, Cardinal, ANumeroCree))              \
  M(TRef<IResultat>, Modifier, (Valeur, Cardinal, ANumeroSMSType), (Valeur, TypeOrigineCreationSMSType, AOrigineCreation), \
    (Valeur, TypeGenreIndividuMessage, AGenreDestinataire), (Valeur, TypeCategorieMessage, ACategorie),    \
    (Const, String, ALibelle), (Const, String, ATexte), (Valeur, Boolean, AProposeParDefaut),             \
    (Valeur, TypeOptionsVisibiliteMessage, AOptionsVisibilite))                                            \
  M(TRef<IResultat>, ModifierGenreDestinataire, (Valeur, Cardinal, ANumeroSMSType),                        \
    (Valeur, TypeGenreIndividuMessage, AGenreDestinataire))                                                \
  M(TRef<IResultat>, ModifierCategorie, (Valeur, Cardinal, ANumeroSMSType), (Valeur, TypeCategorieMessage, ACategorie))
QV_INTERFACE_SERVICE_DERIVEE(IServiceSMSType, IServiceSMSTypeCP, "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceSMSType(D)          \
  D(Numero, ANumeroSMSType, TXiSMSType)            \
  D(Numero, ATableauSMSTypes.Elements, TXiSMSType) \
  D(Numero, ANumeroCree, TXiSMSType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSMSType> GetServiceSMSType(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
