// The remote service of the students' results on the competences (assessment services):
// IServiceRelationEleveCompetence, its operations in wire order (a client sends 3 + the position)
// and the parameters that carry an article. The people's cascades (a teacher's or a staff
// member's deletion, a teacher moved to the history) call it (ServicesResultatsCompetences.h).
#pragma once

#include <vector>

#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.enregistrement.h"

namespace qv {

using TTypeRelationEleveCompetenceDynArray = std::vector<TypeRelationEleveCompetence>;

#define QV_METHODES_IServiceRelationEleveCompetence(M)                                                          \
  M(void, CreerSurModele, (Const, TypeRelationEleveCompetence, ARelationEleveCompetence),                        \
    (Out, Cardinal, ANumeroCree))                                                                                \
  M(void, Creer, (Valeur, Cardinal, ANumeroEleve), (Valeur, Cardinal, ANumeroCompetence),                        \
    (Valeur, Cardinal, ANumeroRelationElevePilier), (Valeur, TDateTime, ADateEvaluation),                        \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Valeur, Boolean, AImportee),                                 \
    (Valeur, TypeGenreIndividu, AGenreIndividu), (Valeur, Cardinal, ANumeroIndividu), (Out, Cardinal, ANumeroCree)) \
  M(void, ModifierNiveauDAcquisition, (Valeur, Cardinal, ANumeroRelationEleveCompetence),                        \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition))                                                               \
  M(TRef<IResultat>, ModifierNiveauDAcquisitionTableau, (Const, TCardinalDynArray, ATableauRelationsEleveCompetence), \
    (Valeur, Cardinal, ANumeroNiveauDAcquisition), (Valeur, TypeOptionOperationTableau, AOption))               \
  M(void, ModifierDateEvaluation, (Valeur, Cardinal, ANumeroRelationEleveCompetence),                            \
    (Valeur, TDateTime, ADateEvaluation))                                                                        \
  M(TRef<IResultat>, ModifierDateEvaluationTableau, (Const, TCardinalDynArray, ATableauRelationsEleveCompetence), \
    (Valeur, TDateTime, ADateEvaluation), (Valeur, TypeOptionOperationTableau, AOption))                         \
  M(void, ModifierDonneeImportee, (Valeur, Cardinal, ANumeroRelationEleveCompetence), (Valeur, Boolean, AImportee)) \
  M(void, ModifierIndividu, (Valeur, Cardinal, ANumeroRelationEleveCompetence),                                  \
    (Valeur, TypeGenreIndividu, AGenreIndividu), (Valeur, Cardinal, ANumeroIndividu))                            \
  M(TRef<IResultat>, ModifierIndividuTableau, (Const, TCardinalDynArray, ATableauRelationsEleveCompetence),      \
    (Valeur, TypeGenreIndividu, AGenreIndividu), (Valeur, Cardinal, ANumeroIndividu),                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  M(void, ModifierNumeroRelElevePilier, (Valeur, Cardinal, ANumeroRelationEleveCompetence),                      \
    (Valeur, Cardinal, ANumeroRelationElevePilier))                                                              \
  M(void, CreerListe, (Const, TTypeRelationEleveCompetenceDynArray, ATableauRelationsEleveCompetence))           \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationEleveCompetence))                                         \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelationsEleveCompetence),             \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationEleveCompetence, "{F6490704-911A-4759-8785-02A41875EBB1}")

// Not said here, declared by the service's constructor: ATableauRelationsEleveCompetence, an
// array of numbers of results but CreerListe's array of whole results (one name, two kinds); the
// individual, whose table its genre chooses (DeclarerNumerosParGenre).
#define QV_CONVERSIONS_IServiceRelationEleveCompetence(D)                            \
  D(Enregistrement, ARelationEleveCompetence, TXiRelationEleveCompetence)            \
  D(Numero, ANumeroCree, TXiRelationEleveCompetence)                                 \
  D(Numero, ANumeroRelationEleveCompetence, TXiRelationEleveCompetence)              \
  D(Numero, ANumeroEleve, TXiEleve)                                                  \
  D(Numero, ANumeroCompetence, TXiCompetence)                                        \
  D(Numero, ANumeroRelationElevePilier, TXiRelationElevePilierDeCompetence)          \
  D(Numero, ANumeroNiveauDAcquisition, TXiNiveauDAcquisition)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceRelationEleveCompetence> GetServiceRelationEleveCompetence(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
