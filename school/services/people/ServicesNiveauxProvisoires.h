// The stand-ins of I_ServicesNiveauxProvisoires.h, and those of the subject/MEF links and forecast
// structures that act on their tables: each operation records its call
// (TServiceEnregistreur::Appels), then, on a table that is built, makes its change through the
// table's checked operations, element by element (a partial result counting no success).
#pragma once

#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/services/people/I_ServicesNiveauxProvisoires.h"

namespace qv {

QV_SERVICE_ENREGISTREUR_(IServiceRelationOrientationNiveau)
QV_SERVICE_ENREGISTREUR_(IServiceRelationStructureMatiereMEF)
QV_SERVICE_ENREGISTREUR_(IServiceServicePrevisionnel)
QV_SERVICE_ENREGISTREUR_(IServiceStructurePRV)

class TServiceRelationNiveauPeriodeNotationProvisoire : public TServiceEnregistreur,
                                                        public virtual IServiceRelationNiveauPeriodeNotation {
  QV_CLASSE(TServiceRelationNiveauPeriodeNotationProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationNiveauPeriodeNotation)
 public:
  TServiceRelationNiveauPeriodeNotationProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Supprimer(Cardinal ANumeroArticle) override;
};

// The forecast structures: a structure made for a subject/MEF relation (its level, subjects,
// discipline, weighting, modality and the relation's duration of the kind), deleted with its
// discipline slots and relation links, its level and weighting set, all on their tables; the other
// operations recorded.
class TServiceStructurePRVProvisoire : public TIServiceStructurePRVProvisoire {
  QV_CLASSE(TServiceStructurePRVProvisoire)
 public:
  using TIServiceStructurePRVProvisoire::TIServiceStructurePRVProvisoire;
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                        TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                             TypeOptionOperationTableau AOption) override;
  void CreerDeRelationMatiereMEF(Cardinal ANumeroRelationMatiereMEF, TypeGenreDureePrev AGenreDuree,
                                 Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroStructurePRV) override;
};

// The links between structures and subject/MEF relations: made, pointed elsewhere, deleted and
// detached on their table (a structure left without link goes with its discipline slots).
class TServiceRelationStructureMatiereMEFProvisoire : public TIServiceRelationStructureMatiereMEFProvisoire {
  QV_CLASSE(TServiceRelationStructureMatiereMEFProvisoire)
 public:
  using TIServiceRelationStructureMatiereMEFProvisoire::TIServiceRelationStructureMatiereMEFProvisoire;
  void Creer(Cardinal ANumeroStructure, Cardinal ANumeroRelation, Cardinal& ANumeroCree) override;
  void ModifierStructure(Cardinal ANumeroRelationStructureMatiereMEF, Cardinal ANumeroStructure) override;
  void ModifierRelationMatiereMEF(Cardinal ANumeroRelationStructureMatiereMEF,
                                  Cardinal ANumeroRelationMatiereMEF) override;
  void Supprimer(Cardinal ANumeroRelationStructureMatiereMEF) override;
  TRef<IResultat> DetacherStructuresTableau(const TCardinalDynArray& ATableauArticles,
                                            TypeOptionOperationTableau AOption) override;
};

// The forecast services: created as given, or as a root father from a subject/MEF relation
// (linked to it, its sons and needs recorded), deleted with their relation links, their weighting
// and their father set, on their tables; the other operations recorded.
class TServiceServicePrevisionnelProvisoire : public TIServiceServicePrevisionnelProvisoire {
  QV_CLASSE(TServiceServicePrevisionnelProvisoire)
 public:
  using TIServiceServicePrevisionnelProvisoire::TIServiceServicePrevisionnelProvisoire;
  void CreerSurModele(const TypeServicePrevisionnel& AServicePrevisionnel, Cardinal& ANumeroCree) override;
  // Each service's head-count set; -101 gives it the head-count computed for its root.
  TRef<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ATableauServices, Cardinal AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void CreerSelonRelationMatiereMEFPourClassePrev(Cardinal ANumeroRelationMatiereMEF, Cardinal ANumeroClassePrev,
                                                  Boolean ADesactive, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroServicePrevisionnel) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumero,
                                             TypeOptionOperationTableau AOption) override;
  // The father must exist (0 accepted).
  void ModifierPere(Cardinal ANumeroServicePrevisionnel, Boolean AEstPere, Cardinal ANumeroServicePere) override;
};

}  // namespace qv
