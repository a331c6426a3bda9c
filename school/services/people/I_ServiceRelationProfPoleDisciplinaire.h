// The teacher-pole links' remote service, IServiceRelationProfPoleDisciplinaire: its operations in
// wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceRelationProfPoleDisciplinaire(M)                                                   \
  M(void, Creer, (Valeur, Cardinal, ANumeroProf), (Valeur, Cardinal, ANumeroPole), (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationProfPoleDisciplinaire))                                 \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                          \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationProfPoleDisciplinaire, "{CFBA04D8-D7CE-4658-965B-7F4A39F58054}")

#define QV_CONVERSIONS_IServiceRelationProfPoleDisciplinaire(D)                                \
  D(Numero, ANumeroCree, TXiRelationProfPoleDisciplinaire)                                     \
  D(Numero, ANumeroRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire)            \
  D(Numero, ATableauRelations.Elements, TXiRelationProfPoleDisciplinaire)                      \
  D(Numero, ANumeroProf, TXiProfesseur)                                                        \
  D(Numero, ANumeroPole, TXiPoleDisciplinaire)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationProfPoleDisciplinaire> GetServiceRelationProfPoleDisciplinaire(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
