// The remote services of three link tables around the teachers: pairs of incompatible teachers,
// the teachers a progression belongs to, and the subjects a teacher can take as a replacement.
// Each: its operations in wire order (a client sends 3 + the position) and the parameters that
// carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares three services over link tables, each as a list of operations, an interface with its
// own GUID and a list of conversions. All three share a core: Creer joins two articles and gives
// back the link's number, Supprimer and SupprimerTableau take such numbers. None can edit a link,
// so changing one means deleting it and creating another. The replacement service adds operations
// that work from teachers and subjects instead of link numbers.
class TListeProxiesServicesInvocables;

// Both ends of the pair are teachers, so ANumeroProf1 and ANumeroProf2 have distinct names and a
// conversion line each, both to TXiProfesseur. Supprimer takes the number of the link, not of a
// teacher: if Creer(12, 30) gives back 5, the pair is removed with Supprimer(5). All these numbers
// are Cardinal, so the compiler does not catch a mix-up.
#define QV_METHODES_IServiceRelationProfsIncompatibles(M)                                                    \
  M(void, Creer, (Valeur, Cardinal, ANumeroProf1), (Valeur, Cardinal, ANumeroProf2), (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationProfsIncompatibles))                                 \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsProfsIncompatibles),     \
    (Valeur, TypeOptionOperationTableau, AOption))
// The GUID is what finds this service in a proxy list, so it must stay unique and match on both
// sides. The conversions follow the interface and name parameters exactly as the operations do;
// for an array, the suffix .Elements declares the numbers inside it.
QV_INTERFACE_SERVICE(IServiceRelationProfsIncompatibles, "{E411D22B-DC32-4BBC-A93F-E15F5C551EE9}")

#define QV_CONVERSIONS_IServiceRelationProfsIncompatibles(D)                              \
  D(Numero, ANumeroProf1, TXiProfesseur)                                                 \
  D(Numero, ANumeroProf2, TXiProfesseur)                                                 \
  D(Numero, ANumeroCree, TXiRelationProfsIncompatibles)                                  \
  D(Numero, ANumeroRelationProfsIncompatibles, TXiRelationProfsIncompatibles)            \
  D(Numero, ATableauRelationsProfsIncompatibles.Elements, TXiRelationProfsIncompatibles)

#define QV_METHODES_IServiceRelationProgressionProfesseur(M)                                                 \
  M(void, Creer, (Valeur, Cardinal, ANumeroProgression), (Valeur, Cardinal, ANumeroProfesseur),             \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationProgressionProfesseur))                              \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsProgressionProfesseur),  \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationProgressionProfesseur, "{3711390F-8D5D-45FC-9C43-71B09CA31120}")

#define QV_CONVERSIONS_IServiceRelationProgressionProfesseur(D)                                 \
  D(Numero, ANumeroProgression, TXiProgression)                                                \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                                                  \
  D(Numero, ANumeroCree, TXiRelationProgressionProfesseur)                                     \
  D(Numero, ANumeroRelationProgressionProfesseur, TXiRelationProgressionProfesseur)            \
  D(Numero, ATableauRelationsProgressionProfesseur.Elements, TXiRelationProgressionProfesseur)

#define QV_METHODES_IServiceRelationRemplacantMatiere(M)                                                     \
  M(void, Creer, (Valeur, Cardinal, ANumeroRemplacant), (Valeur, Cardinal, ANumeroMatiere),                 \
    (Out, Cardinal, ANumeroCree))                                                                            \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationRemplacantMatiere))                                  \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsRemplacantMatiere),      \
    (Valeur, TypeOptionOperationTableau, AOption))                                                           \
  M(void, AffecterToutesLesMatieresAuProfesseur, (Valeur, Cardinal, ANumeroProfesseur))                     \
  M(TRef<IResultat>, AffecterToutesLesMatieresAuxProfesseurs, (Const, TCardinalDynArray, ANumerosProfesseurs), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                           \
  M(void, AffecterLesMatieresEnseigneesAuProfesseur, (Valeur, Cardinal, ANumeroProfesseur))                 \
  M(TRef<IResultat>, AffecterLesMatieresEnseigneesAuxProfesseurs, (Const, TCardinalDynArray, ANumerosProfesseurs), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                           \
  M(void, AffecterMatieresAuProfesseur, (Const, TCardinalDynArray, ANumerosMatieres),                       \
    (Valeur, Cardinal, ANumeroProfesseur))                                                                   \
  M(TRef<IResultat>, AffecterMatieresAuxProfesseurs, (Const, TCardinalDynArray, ANumerosMatieres),          \
    (Const, TCardinalDynArray, ANumerosProfesseurs), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationRemplacantMatiere, "{A9B3630B-3273-4658-A68B-BFA5606D4382}")

#define QV_CONVERSIONS_IServiceRelationRemplacantMatiere(D)                               \
  D(Numero, ANumeroRemplacant, TXiProfesseur)                                            \
  D(Numero, ANumeroMatiere, TXiMatiere)                                                  \
  D(Numero, ANumeroCree, TXiRelationRemplacantMatiere)                                   \
  D(Numero, ANumeroRelationRemplacantMatiere, TXiRelationRemplacantMatiere)              \
  D(Numero, ATableauRelationsRemplacantMatiere.Elements, TXiRelationRemplacantMatiere)   \
  D(Numero, ANumeroProfesseur, TXiProfesseur)                                            \
  D(Numero, ANumerosProfesseurs.Elements, TXiProfesseur)                                 \
  D(Numero, ANumerosMatieres.Elements, TXiMatiere)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationProfsIncompatibles> GetServiceRelationProfsIncompatibles(const TListeProxiesServicesInvocables* AListe);
// This service has the same three operations, in the same order and with the same parameter types,
// as the incompatible teachers' one. Only the interface type, the GUID and the conversions tell
// them apart: number 5 sent to the wrong one would name a link of the other table.
TRef<IServiceRelationProgressionProfesseur> GetServiceRelationProgressionProfesseur(
    const TListeProxiesServicesInvocables* AListe);
// Its Affecter operations come in pairs: the form for one teacher returns nothing, the form for an
// array of teachers takes an option and returns an IResultat. AffecterMatieresAuxProfesseurs takes
// subjects first, then teachers; both are TCardinalDynArray, so swapped arrays compile and would
// be converted against the wrong tables. Subjects 3 and 5 with teachers 10, 11 and 12 stand for 2
// x 3 = 6 pairs. None of them gives back link numbers, unlike Creer.
TRef<IServiceRelationRemplacantMatiere> GetServiceRelationRemplacantMatiere(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
