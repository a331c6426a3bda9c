// The school exams and their papers, the students' exam marks, their diploma records (one per
// student and competence stage) and the head teacher's opinions, over their tables: an exam's
// deletion clears the classes and pupils entered for it and takes its papers; an opinion's
// deletion takes the diploma records that hold it.
#pragma once

#include <functional>

#include "school/services/assessment/ServiceAvisChefDEtablissement.interface.h"
#include "school/services/lists/ServiceExamenScolaire.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceNoteExamen.interface.h"
#include "school/services/assessment/ServiceRelationExamenScolaireMetaMatiere.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiAvisChefDEtablissement;
class TXiExamenScolaire;
class TXiInfosBrevetEleve;
class TXiNoteExamen;
class TXiRelationExamenScolaireMetaMatiere;

// A pupil's exam changed through the students' service of the list (IServiceEleve,
// ModifierExamenScolaire), which this folder does not see: installed by the students' service.
// None installed: an exam entered by pupils is not deleted ("Service non recensé IServiceEleve").
using TModificationExamenEleve =
    std::function<void(TListeProxiesServicesInvocables* AListe, Cardinal ANumeroEleve, Cardinal ANumeroExamenScolaire)>;
void InstallerModificationExamenEleve(TModificationExamenEleve AModification);

class TServiceExamenScolaire : public TServiceTableScolaire<IServiceExamenScolaire, TXiExamenScolaire> {
  QV_CLASSE(TServiceExamenScolaire)
 public:
  TServiceExamenScolaire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(TypeOrigineCreationExamenScolaire AOrigineCreation, const String& AAbreviation, const String& ALibelleCourt,
             const String& ALibelleLong, const String& ALibelleOption, Cardinal& ANumeroCree) override;
  // A built-in exam is refused.
  void ModifierOrigineCreation(Cardinal ANumeroExamenScolaire, TypeOrigineCreationExamenScolaire AOrigineCreation) override;
  // A built-in exam refused before anything changes; in one level, the classes then the pupils
  // entered for it set to none through their services, its papers, then the exam.
  void Supprimer(Cardinal ANumeroExamenScolaire) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauExamenScolaire, TypeOptionOperationTableau AOption) override;
};

class TServiceRelationExamenScolaireMetaMatiere
    : public TServiceTableScolaire<IServiceRelationExamenScolaireMetaMatiere, TXiRelationExamenScolaireMetaMatiere> {
  QV_CLASSE(TServiceRelationExamenScolaireMetaMatiere)
 public:
  TServiceRelationExamenScolaireMetaMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere,
                      Cardinal& ANumeroCree) override;
  // The meta-subject and the exam required. The exam's paper of the meta-subject is made, or,
  // when there is one, rewritten with the five values when one of them differs (its number not
  // given back).
  void AjouterMetaMatiereALExamenScolaire(Cardinal ANumeroMetaMatiere, Cardinal ANumeroExamenScolaire, Cardinal AOrdre,
                                          const String& ACodeEpreuve, Word ACoefficient, Boolean ANonCalculee,
                                          Boolean AFacultatif, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroRelationExamenScolaireMetaMatiere,
                const TypeRelationExamenScolaireMetaMatiere& ARelationExamenScolaireMetaMatiere) override;
  void Supprimer(Cardinal ANumeroRelationExamenScolaireMetaMatiere) override;
};

class TServiceNoteExamen : public TServiceTableScolaire<IServiceNoteExamen, TXiNoteExamen> {
  QV_CLASSE(TServiceNoteExamen)
 public:
  TServiceNoteExamen(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The table checks the pupil, the meta-subject and the period (0 accepted).
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroPeriodeNotation, Word ANote,
             Cardinal& ANumeroCree) override;
  void CreerSurModele(const TypeNoteExamen& ANoteExamen, Cardinal& ANumeroCree) override;
  void ModifierValeur(Cardinal ANumeroNoteExamen, Word ANote) override;
  // The whole record but its stored ident.
  void ModifierValeurSurModele(Cardinal ANumeroNoteExamen, const TypeNoteExamen& ANoteExamen) override;
  void Supprimer(Cardinal ANumeroNoteExamen) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauNoteExamen, TypeOptionOperationTableau AOption) override;
};

class TServiceInfosBrevetEleve : public TServiceTableScolaire<IServiceInfosBrevetEleve, TXiInfosBrevetEleve> {
  QV_CLASSE(TServiceInfosBrevetEleve)
 public:
  TServiceInfosBrevetEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeInfosBrevetEleve& AInfosBrevetEleve, Cardinal& ANumeroCree) override;
  // The table checks the student, the stage and the pillar result.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroPalier, Cardinal ANumeroRelationElevePilier,
             Cardinal& ANumeroCree) override;
  // The pillar result checked (0 clears the link).
  void ModifierRelationElevePilier(Cardinal ANumeroInfosBrevetEleve, Cardinal ANumeroRelationElevePilier) override;
  void ModifierEvaluationA2LangueRegionale(Cardinal ANumeroInfosBrevetEleve, Cardinal AEvaluationA2LangueRegionale) override;
  void ModifierAvisChefDEtablissement(Cardinal ANumeroInfosBrevetEleve, Cardinal ANumeroAvisChefDEtablissement) override;
  void ModifierNiveauDAcquisitionSocle(Cardinal ANumeroInfosBrevetEleve, Cardinal ANumeroNiveauDAcquisitionSocle) override;
  TRef<IResultat> ModifierNiveauDAcquisitionSocleTableau(const TCardinalDynArray& ATableauInfosBrevet,
                                                         Cardinal ANumeroNiveauDAcquisitionSocle,
                                                         TypeOptionOperationTableau AOption) override;
  void ModifierDateAttestationSocle(Cardinal ANumeroInfosBrevetEleve, TDateTime ADateAttestationSocle) override;
  TRef<IResultat> ModifierDateAttestationSocleTableau(const TCardinalDynArray& ATableauInfosBrevet,
                                                      TDateTime ADateAttestationSocle,
                                                      TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroInfosBrevetEleve) override;
};

class TServiceAvisChefDEtablissement : public TServiceTableScolaire<IServiceAvisChefDEtablissement, TXiAvisChefDEtablissement> {
  QV_CLASSE(TServiceAvisChefDEtablissement)
 public:
  TServiceAvisChefDEtablissement(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeAvisChefDEtablissement& AAvisChefDEtablissement, Cardinal& ANumeroCree) override;
  // The whole record but its stored ident, a built-in opinion too.
  void ModifierSurModele(Cardinal ANumeroAvisChefDEtablissement,
                         const TypeAvisChefDEtablissement& AAvisChefDEtablissement) override;
  // Each refuses a built-in opinion.
  void ModifierLibelle(Cardinal ANumeroAvisChefDEtablissement, const String& ALibelle) override;
  void ModifierOrdre(Cardinal ANumeroAvisChefDEtablissement, Integer AOrdre) override;
  void ModifierActivation(Cardinal ANumeroAvisChefDEtablissement, Boolean AActiver) override;
  // A built-in opinion refused; in one level, the diploma records that hold it, then the opinion.
  void Supprimer(Cardinal ANumeroAvisChefDEtablissement) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAvisChefDEtablissement,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
