// The levels' and formation codes' (MEF) services, and the class/MEF links'. Deleting a level or a
// MEF first detaches or deletes, step by step and through the service that owns them, the records
// that name it, then deletes it, all in one transaction: the first refusal undoes the whole
// deletion. Each service finds the records of a step through one virtual lookup, so that a test
// can supply them.
#pragma once

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/teaching/ServiceRelationClasseMEF.interface.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"

namespace qv {

class TServiceNiveau : public TServiceTableDorvan<IServiceNiveau, TXiNiveau> {
  QV_CLASSE(TServiceNiveau)
 public:
  // The deletion's steps, in their order: the level cleared from the classes, groups; the
  // level/meta-subject, orientation and grading-period links, annual appraisals, history rows
  // and teacher/meta-subject links deleted; the level cleared from the forecast courses, MEFs,
  // forecast structures; the teacher/level links deleted; the level cleared from the forecast
  // classes; the history evaluations and progressions deleted.
  enum TypeEtape : Byte {
    Classes, Groupes, RelationsMetaMatiere, RelationsOrientation, RelationsPeriodeNotation, AppreciationsAnnuelles,
    Historiques, RelationsProfMetaMatiere, CoursPrevisionnels, MEFs, StructuresPRV, RelationsProfNiveau, ClassesPrev,
    EvaluationsHistorique, Progressions
  };
  TServiceNiveau(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // The model as it is, its origin included.
  void CreerSurModele(const TypeNiveau& ANiveau, Cardinal& ANumeroCree) override;
  // The table's empty level with that label: a user's level with the default orientation options.
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  // The stored level (0 or missing: EExceptionArticleInexistant) takes the model but its Ident and
  // its origin: no level's origin changes here. A built-in level keeps its label: a model changing
  // it, or asking another origin, is refused (the default-article result); its other fields (the
  // informative text and the orientation options, which have no other setter) are taken.
  void Modifier(Cardinal ANumeroNiveau, const TypeNiveau& ANiveau) override;
  // A built-in level is refused (the default-article result).
  void ModifierLibelle(Cardinal ANumeroNiveau, const String& ALibelle) override;
  // Any existing level, built-in ones included.
  void ModifierTexteInformatif(Cardinal ANumeroNiveau, const String& ATexteInformatif) override;
  void ModifierPublierTexteInformatif(Cardinal ANumeroNiveau, Boolean APublierTexteInformatif) override;
  // A built-in level is refused (the default-article result), a missing one raises
  // EExceptionArticleInexistant; then the steps and the level, in one transaction.
  void Supprimer(Cardinal ANumeroNiveau) override;
  // Only refusals that are results (a built-in level) are gathered as the option says; any other
  // failure (a missing level) ends the whole operation, undone.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauNiveaux, TypeOptionOperationTableau AOption) override;

 protected:
  // The records of the step that name the level.
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroNiveau);
};

class TServiceMEF : public TServiceTableDorvan<IServiceMEF, TXiMEF> {
  QV_CLASSE(TServiceMEF)
 public:
  // The deletion's steps: the students of the MEF in their current, then previous schooling
  // lose it; its class, subject and forecast-class links are deleted.
  enum TypeEtape : Byte { ElevesScolariteActive, ElevesScolaritePrecedente, RelationsClasse, RelationsMatiere,
                          RelationsClassePrev };
  TServiceMEF(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeMEF& AMEF, Cardinal& ANumeroCree) override;
  void Creer(const String& ACode, const String& ACode2, const String& ALibelle, const String& ALibelleLong,
             Boolean ACreationManuelle, Cardinal& ANumeroCree) override;
  void ModifierLibelleLong(Cardinal ANumeroMEF, const String& ALibelleLong) override;
  // The level must be 0 or exist, the MEF exist, before anything is written; then the MEF's level
  // and the renewal of the forecast structures of its subject links, in one transaction.
  void ModifierNiveau(Cardinal ANumeroMEF, Cardinal ANumeroNiveau) override;
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauMEF, Cardinal ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;
  // The national-import MEF must be 0 or exist.
  void ModifierMEFGEP(Cardinal ANumeroMEF, Cardinal ANumeroMEFGEP) override;
  TRef<IResultat> ModifierMEFGEPTableau(const TCardinalDynArray& ATableauMEF, Cardinal ANumeroMEFGEP,
                                        TypeOptionOperationTableau AOption) override;
  void ModifierEffectifParClasse(Cardinal ANumeroMEF, Cardinal AValeur) override;
  TRef<IResultat> ModifierEffectifParClasseTableau(const TCardinalDynArray& ATableauMEF, Cardinal AValeur,
                                                   TypeOptionOperationTableau AOption) override;
  // The MEF's head count, and with it that of its subject links that had the MEF's old one.
  void ModifierEffectifMEF(Cardinal ANumeroMEF, Cardinal AValeur) override;
  TRef<IResultat> ModifierEffectifMEFTableau(const TCardinalDynArray& ATableauMEF, Cardinal AValeur,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierCode(Cardinal ANumeroMEF, const String& ACode) override;
  void ModifierCode2(Cardinal ANumeroMEF, const String& ACode2) override;
  void ModifierMatricule(Cardinal ANumeroMEF, const String& AMatricule) override;
  void Supprimer(Cardinal ANumeroMEF) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauMEF, TypeOptionOperationTableau AOption) override;

 protected:
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroMEF);

 private:
  TRef<IResultat> Tableau(const TCardinalDynArray& ATableauMEF, TypeOptionOperationTableau AOption,
                          const std::function<void(Cardinal)>& AOperation);
};

class TServiceRelationClasseMEF : public TServiceTableDorvan<IServiceRelationClasseMEF, TXiRelationClasseMEF> {
  QV_CLASSE(TServiceRelationClasseMEF)
 public:
  TServiceRelationClasseMEF(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeRelationClasseMEF& ARelationClasseMEF, Cardinal& ANumeroCree) override;
  // The table refuses a pair already linked and the built-in class.
  void Creer(Cardinal ANumeroClasse, Cardinal ANumeroMEF, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationClasseMEF) override;
  // The partial result counts no success.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
