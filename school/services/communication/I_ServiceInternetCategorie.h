// The news categories' remote services: IServiceInternetCategorie (create, rename, publish, give
// or drop the picture, delete with its news items) and IServiceInternetCategorieServeur (a
// category's picture read back by the web front end). Operations in wire order (a client sends
// 3 + the position); the picture is an external file of genre 6 named by the category's ident
// and ".jpg".
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_InternetCategorie.enregistrement.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceInternetCategorie(M)                                                                     \
  M(void, CreerSurModele, (Const, TypeInternetCategorie, AInternetCategorie), (Out, Cardinal, ANumeroCree))          \
  M(void, Creer, (Const, String, ANom), (Valeur, Boolean, AAvecReponse), (Valeur, Boolean, APubliee),                \
    (Out, Cardinal, ANumeroCree))                                                                                    \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroInternetCategorie), (Const, String, ANom))                          \
  M(void, ModifierPubliee, (Valeur, Cardinal, ANumeroInternetCategorie), (Valeur, Boolean, APubliee))                \
  M(void, CreerImage, (Valeur, Cardinal, ANumeroInternetCategorie), (Valeur, TFluxSerialisable*, AStreamImage))      \
  M(void, ModifierImage, (Valeur, Cardinal, ANumeroInternetCategorie), (Valeur, TFluxSerialisable*, AStreamImage))   \
  M(void, LireToutesImages, (Valeur, TFluxSerialisable*, AStreamToutesImages))                                       \
  M(void, SupprimerImage, (Valeur, Cardinal, ANumeroInternetCategorie), (Valeur, Boolean, ASuppressionFichierExterne)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroInternetCategorie))
QV_INTERFACE_SERVICE(IServiceInternetCategorie, "{F7EBF9A1-FAD6-4F92-9936-0AF38292D508}")

#define QV_CONVERSIONS_IServiceInternetCategorie(D)                 \
  D(Enregistrement, AInternetCategorie, TXiInternetCategorie)       \
  D(Numero, ANumeroCree, TXiInternetCategorie)                      \
  D(Numero, ANumeroInternetCategorie, TXiInternetCategorie)

#define QV_METHODES_IServiceInternetCategorieServeur(M) \
  M(TRef<IResultat>, LireImage, (Valeur, Cardinal, ANumeroInternetCategorie), (Valeur, TFluxSerialisable*, AStream))
QV_INTERFACE_SERVICE(IServiceInternetCategorieServeur, "{75320013-4E5E-4F36-BE48-93EEA57B1E09}")

#define QV_CONVERSIONS_IServiceInternetCategorieServeur(D) D(Numero, ANumeroInternetCategorie, TXiInternetCategorie)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceInternetCategorie> GetServiceInternetCategorie(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceInternetCategorieServeur> GetServiceInternetCategorieServeur(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
