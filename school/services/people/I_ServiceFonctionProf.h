// The teachers' functions' remote service, IServiceFonctionProf: its operations in wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/tables/core/TableDor_FonctionProf.enregistrement.h"

namespace qv {

// Lets a caller create, relabel and delete teachers' functions, one at a time, through an
// interface taken from a proxy list.
class TListeProxiesServicesInvocables;

// Creer asks for the origin before the label, and no operation here changes the origin alone
// afterwards, so the caller has to choose it correctly at creation. Deleting five functions takes
// five calls, as the list has no array form.
#define QV_METHODES_IServiceFonctionProf(M)                                                                  \
  M(void, CreerSurModele, (Const, TypeFonctionProf, AFonctionProf), (Out, Cardinal, ANumeroCree))                        \
  M(void, Creer, (Valeur, TypeOrigineCreationFonctionProf, AOrigineCreation), (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))                                                    \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroFonctionProf), (Const, String, ALibelle))                       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroFonctionProf))
// A new interface modelled on this one needs its own GUID.
QV_INTERFACE_SERVICE(IServiceFonctionProf, "{03824899-2966-4E65-B15C-9917DF15E18D}")

#define QV_CONVERSIONS_IServiceFonctionProf(D) \
  D(Enregistrement, AFonctionProf, TXiFonctionProf)       \
  D(Numero, ANumeroCree, TXiFonctionProf)      \
  D(Numero, ANumeroFonctionProf, TXiFonctionProf)

TRef<IServiceFonctionProf> GetServiceFonctionProf(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
