// The teaching disciplines' remote service, IServiceDiscipline, and its local integrity
// interface for the server's own code, IServiceIntegriteDiscipline: their operations in wire
// order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/core/TableDor_Discipline.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceDiscipline(M)                                                                    \
  M(void, CreerSurModele, (Const, TypeDiscipline, ADiscipline), (Out, Cardinal, ANumeroCree))                 \
  M(void, Creer, (Const, String, ANom), (Const, String, ALibelle), (Out, Cardinal, ANumeroCree))              \
  M(void, ModifierNom, (Valeur, Cardinal, ANumeroDiscipline), (Const, String, ANom))                          \
  M(void, ModifierDisciplineGEP, (Valeur, Cardinal, ANumeroDiscipline), (Valeur, Cardinal, ANumeroDisciplineGEP)) \
  M(TRef<IResultat>, ModifierDisciplineGEPTableau, (Const, TCardinalDynArray, ATableauDisciplines),           \
    (Valeur, Cardinal, ANumeroDisciplineGEP), (Valeur, TypeOptionOperationTableau, AOption))                  \
  M(void, ModifierLibelle, (Valeur, Cardinal, ANumeroDiscipline), (Const, String, ALibelle))                  \
  M(TRef<IResultat>, SupprimerNonUtilisees, (Valeur, TypeOptionOperationTableau, AOption))                    \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroDiscipline))                                                   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauDisciplines),                       \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceDiscipline, "{1554E518-37DF-4EA4-95D6-C5BE5130A3F4}")

#define QV_CONVERSIONS_IServiceDiscipline(D)                \
  D(Enregistrement, ADiscipline, TXiDiscipline)             \
  D(Numero, ANumeroCree, TXiDiscipline)                     \
  D(Numero, ANumeroDiscipline, TXiDiscipline)               \
  D(Numero, ATableauDisciplines.Elements, TXiDiscipline)    \
  D(Numero, ANumeroDisciplineGEP, TXiDisciplineGEP)

// For the server's own code only: whether a discipline may go (its table accepts its deletion
// and no subject, teacher or inspector link names it).
#define QV_METHODES_IServiceIntegriteDiscipline(M) M(Boolean, EstNonUtilisee, (Valeur, Cardinal, ANumeroDiscipline))
QV_INTERFACE_SERVICE(IServiceIntegriteDiscipline, "{FB24387D-7F20-4B21-8861-585EA78C2DFC}")

TRef<IServiceDiscipline> GetServiceDiscipline(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceIntegriteDiscipline> GetServiceIntegriteDiscipline(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
