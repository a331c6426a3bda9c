// The remote service of the competences of the competence framework (assessment services):
// IServiceCompetence, its operations in wire order (a client sends 3 + the position) and the
// parameters that carry an article.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_Competence.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceCompetence(M)                                                                     \
  M(void, CreerSurModele, (Const, TypeCompetence, ACompetence), (Out, Cardinal, ANumeroCree))                  \
  M(void, Creer, (Valeur, Cardinal, ANumeroElementPilierDeCompetence), (Valeur, Integer, AOrdre),              \
    (Const, String, ALibelle), (Const, String, AIdCompetence), (Valeur, Boolean, ADepuisXML),                  \
    (Out, Cardinal, ANumeroCree))                                                                              \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroCompetence), (Const, TypeCompetence, ACompetence))      \
  M(void, ModifierCode, (Valeur, Cardinal, ANumeroCompetence), (Const, String, ACode))                         \
  M(void, ModifierTexteLibelle, (Valeur, Cardinal, ANumeroCompetence), (Const, String, ALibelle))              \
  M(void, EchangerOrdre, (Valeur, Cardinal, ANumeroCompetenceA), (Valeur, Cardinal, ANumeroCompetenceB))       \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCompetence))                                                    \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauCompetences),                        \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceCompetence, "{AD7F0E46-AFBE-47F9-90FE-EF34C89F946D}")

#define QV_CONVERSIONS_IServiceCompetence(D)                          \
  D(Enregistrement, ACompetence, TXiCompetence)                       \
  D(Numero, ANumeroCree, TXiCompetence)                               \
  D(Numero, ANumeroCompetence, TXiCompetence)                         \
  D(Numero, ANumeroCompetenceA, TXiCompetence)                        \
  D(Numero, ANumeroCompetenceB, TXiCompetence)                        \
  D(Numero, ATableauCompetences.Elements, TXiCompetence)              \
  D(Numero, ANumeroElementPilierDeCompetence, TXiElementPilierDeCompetence)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceCompetence> GetServiceCompetence(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
