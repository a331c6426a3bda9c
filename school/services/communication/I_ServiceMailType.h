// The e-mail templates' remote services: IServiceMailTypeCP, common to the maker's products, and
// the school's IServiceMailType, which extends it; their operations in wire order (a client sends
// 3 + the position), each answering a result, none when it succeeds, and the parameters that
// carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/stored/people/Type_OptionVisibiliteMessage.h"
#include "school/tables/contacts/Type_Message.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceMailTypeCP(M)                                                            \
  M(TRef<IResultat>, ModifierLibelle, (Valeur, Cardinal, ANumeroMailType), (Const, String, ALibelle)) \
  M(TRef<IResultat>, ModifierObjet, (Valeur, Cardinal, ANumeroMailType), (Const, String, AObjet))     \
  M(TRef<IResultat>, ModifierTexte, (Valeur, Cardinal, ANumeroMailType), (Const, String, ATexte))     \
  M(TRef<IResultat>, Supprimer, (Valeur, Cardinal, ANumeroMailType))
QV_INTERFACE_SERVICE(IServiceMailTypeCP, "{154740FA-D5EC-432A-9C2C-03720BC61CDE}")

#define QV_METHODES_IServiceMailType(M)                                                                          \
  M(TRef<IResultat>, Creer, (Valeur, TypeOrigineCreationMailType, AOrigineCreation),                             \
    (Valeur, TypeCategorieModeleMail, ACategorie), (Const, String, ALibelle), (Const, String, AObjet),            \
    (Const, String, ATexte), (Valeur, TypeOptionsVisibiliteMessage, AOptionsVisibilite), (Out, Cardinal, ANumeroCree)) \
  M(TRef<IResultat>, Modifier, (Valeur, Cardinal, ANumeroMailType), (Valeur, TypeOrigineCreationMailType, AOrigineCreation), \
    (Valeur, TypeCategorieModeleMail, ACategorie), (Const, String, ALibelle), (Const, String, AObjet),            \
    (Const, String, ATexte), (Valeur, TypeOptionsVisibiliteMessage, AOptionsVisibilite))
QV_INTERFACE_SERVICE_DERIVEE(IServiceMailType, IServiceMailTypeCP, "{8D06BF61-2985-4B3F-BE7E-335993A67557}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceMailTypeCP(D) D(Numero, ANumeroMailType, TXiMailType)
#define QV_CONVERSIONS_IServiceMailType(D) \
  D(Numero, ANumeroMailType, TXiMailType)  \
  D(Numero, ANumeroCree, TXiMailType)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceMailType> GetServiceMailType(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
