// The specialities of an orientation, IServiceSpecialite: its operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article. Its service is with the
// subjects' families (school/services/teaching/ServicesFamillesMatieres.h); the interface is
// written here, where an orientation's deletion reaches it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_Specialite.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceSpecialite(M)                                                                    \
  M(void, CreerSurModele, (Const, TypeSpecialite, ASpecialite), (Out, Cardinal, ANumeroCree))                \
  M(void, Creer, (Const, String, ALibelle), (Valeur, Cardinal, ANumeroOrientation), (Out, Cardinal, ANumeroCree)) \
  M(void, Modifier, (Valeur, Cardinal, ANumeroSpecialite), (Const, TypeSpecialite, ASpecialite))             \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSpecialite))                                                  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSpecialite),                       \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceSpecialite, "{467A8837-B8BB-4319-B946-892B8937073B}")

#define QV_CONVERSIONS_IServiceSpecialite(D)              \
  D(Enregistrement, ASpecialite, TXiSpecialite)           \
  D(Numero, ANumeroCree, TXiSpecialite)                   \
  D(Numero, ANumeroSpecialite, TXiSpecialite)             \
  D(Numero, ATableauSpecialite.Elements, TXiSpecialite)   \
  D(Numero, ANumeroOrientation, TXiOrientation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSpecialite> GetServiceSpecialite(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
