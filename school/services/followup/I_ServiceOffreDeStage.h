// The internship offers' remote service, IServiceOffreDeStage (follow-up services): its operations
// in wire order (a client sends 3 + the position) and the parameters that carry an article. The
// service is declared in school/services/followup/ServiceOffreDeStage.service, whose operations
// are these, in this order; the kinds' and subjects' deletions and the people's folder reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/contacts/TableDor_OffreDeStage.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceOffreDeStage(M)                                                                     \
  M(void, CreerSurModele, (Const, TypeOffreDeStage, AOffreDeStage), (Out, Cardinal, ANumeroCree))               \
  M(void, Creer, (Valeur, Cardinal, ANumeroEntreprise), (Valeur, Cardinal, ANumeroTypeDeStage),                 \
    (Valeur, Cardinal, ANumeroSujetDeStage), (Out, Cardinal, ANumeroCree))                                      \
  M(void, ModifierSujetDeStage, (Valeur, Cardinal, ANumeroOffreDeStage), (Valeur, Cardinal, ANumeroSujetDeStage)) \
  M(void, ModifierSujetDetaille, (Valeur, Cardinal, ANumeroOffreDeStage), (Const, String, ASujetDetaille))      \
  M(void, ModifierCommentaire, (Valeur, Cardinal, ANumeroOffreDeStage), (Const, String, ACommentaire))          \
  M(void, ModifierTypeDeStage, (Valeur, Cardinal, ANumeroOffreDeStage), (Valeur, Cardinal, ANumeroTypeDeStage)) \
  M(void, ModifierNombre, (Valeur, Cardinal, ANumeroOffreDeStage), (Valeur, Integer, ANombre))                 \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroOffreDeStage))                                                   \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauOffresDeStage),                      \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceOffreDeStage, "{9FAE295B-341A-41B3-8470-1271532F83DE}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceOffreDeStage(D)                 \
  D(Enregistrement, AOffreDeStage, TXiOffreDeStage)            \
  D(Numero, ANumeroCree, TXiOffreDeStage)                      \
  D(Numero, ANumeroOffreDeStage, TXiOffreDeStage)              \
  D(Numero, ATableauOffresDeStage.Elements, TXiOffreDeStage)   \
  D(Numero, ANumeroEntreprise, TXiEntreprise)                  \
  D(Numero, ANumeroTypeDeStage, TXiTypeDeStage)                \
  D(Numero, ANumeroSujetDeStage, TXiSujetDeStage)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceOffreDeStage> GetServiceOffreDeStage(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
