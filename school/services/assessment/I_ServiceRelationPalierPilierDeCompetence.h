// The remote service of the pillars each stage holds (assessment services):
// IServiceRelationPalierPilierDeCompetence, its operations in wire order (a client sends 3 + the
// position) and the parameters that carry an article.
#pragma once

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.enregistrement.h"

namespace qv {

#define QV_METHODES_IServiceRelationPalierPilierDeCompetence(M)                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroPalier), (Valeur, Cardinal, ANumeroPilierDeCompetence),               \
    (Valeur, Boolean, ALectureSeule), (Valeur, Boolean, AAvecSousItems), (Valeur, Boolean, AAvecValidationDomaine), \
    (Const, String, AReferenceBO), (Valeur, Boolean, ADepuisXML), (Const, String, AIdLPC),                       \
    (Const, String, ACodeNOTANET), (Valeur, Integer, AOrdreDansPalier), (Out, Cardinal, ANumeroCree))            \
  M(void, ModifierAvecSousItems, (Valeur, Cardinal, ANumeroRelationPalierPilierDeCompetence),                    \
    (Valeur, Boolean, AAvecSousItems))                                                                           \
  M(void, ModifierAvecValidationDomaine, (Valeur, Cardinal, ANumeroRelationPalierPilierDeCompetence),            \
    (Valeur, Boolean, AAvecValidationDomaine))                                                                   \
  M(void, ModifierLectureSeule, (Valeur, Cardinal, ANumeroRelationPalierPilierDeCompetence),                     \
    (Valeur, Boolean, ALectureSeule))                                                                            \
  M(void, EchangerOrdreDansPalier, (Valeur, Cardinal, ANumeroRelationA), (Valeur, Cardinal, ANumeroRelationB))   \
  M(void, RechargerSousItemsDepuisXML)                                                                           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationPalierPilierDeCompetence))                                \
  M(void, Modifier, (Valeur, Cardinal, ANumeroRelationPalierPilierDeCompetence),                                 \
    (Const, TypeRelationPalierPilierDeCompetence, ARelationPalierPilierDeCompetence))
QV_INTERFACE_SERVICE(IServiceRelationPalierPilierDeCompetence, "{0C6213B5-F409-4545-80C2-59ED0A634555}")

#define QV_CONVERSIONS_IServiceRelationPalierPilierDeCompetence(D)                                 \
  D(Enregistrement, ARelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence)        \
  D(Numero, ANumeroCree, TXiRelationPalierPilierDeCompetence)                                      \
  D(Numero, ANumeroRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence)          \
  D(Numero, ANumeroRelationA, TXiRelationPalierPilierDeCompetence)                                 \
  D(Numero, ANumeroRelationB, TXiRelationPalierPilierDeCompetence)                                 \
  D(Numero, ANumeroPalier, TXiPalier)                                                              \
  D(Numero, ANumeroPilierDeCompetence, TXiPilierDeCompetence)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationPalierPilierDeCompetence> GetServiceRelationPalierPilierDeCompetence(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
