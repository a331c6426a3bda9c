// The stand-ins of I_ServicesNiveauxProvisoires.h, and those of the subject/MEF links, forecast
// structures, alignments and their subject lines that act on their tables: each operation records its call
// (TServiceEnregistreur::Appels), then, on a table that is built, makes its change through the
// table's checked operations, element by element (a partial result counting no success).
#pragma once

#include "school/services/people/ServicesSuiviProvisoires.h"
#include "school/services/people/I_ServicesNiveauxProvisoires.h"

namespace qv {

QV_SERVICE_ENREGISTREUR_(IServiceRelationOrientationNiveau)
QV_SERVICE_ENREGISTREUR_(IServiceRelationStructureMatiereMEF)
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

// The forecast alignments: made, given a subject or a colour, and deleted with their subject
// lines (the services on them detached, their teacher needs deleted) and their courses, on their
// tables.
class TServiceAlignementPrevisionnelProvisoire : public TIServiceAlignementPrevisionnelProvisoire {
  QV_CLASSE(TServiceAlignementPrevisionnelProvisoire)
 public:
  using TIServiceAlignementPrevisionnelProvisoire::TIServiceAlignementPrevisionnelProvisoire;
  void Creer(Cardinal ANumeroMatiere, Cardinal ACouleur, Cardinal& ANumeroCree) override;
  void ModifierMatiere(Cardinal ANumeroAlignementPrevisionnel, Cardinal ANumeroMatiere) override;
  void ModifierCouleur(Cardinal ANumeroAlignementPrevisionnel, Cardinal ACouleur) override;
  void Supprimer(Cardinal ANumeroAlignementPrevisionnel) override;
};

// The subject lines of the forecast alignments: made, replaced and deleted (the services on them
// detached, their teacher needs deleted) on their tables.
class TServiceAlignementMatierePrevisionnelProvisoire : public TIServiceAlignementMatierePrevisionnelProvisoire {
  QV_CLASSE(TServiceAlignementMatierePrevisionnelProvisoire)
 public:
  using TIServiceAlignementMatierePrevisionnelProvisoire::TIServiceAlignementMatierePrevisionnelProvisoire;
  void Creer(Cardinal ANumeroMatiere, Cardinal ANumeroAlignementPrev, Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroAlignementMatierePrevisionnel,
                         const TypeAlignementMatierePrevisionnel& AAlignementMatierePrevisionnel) override;
  void Supprimer(Cardinal ANumeroAlignementMatierePrevisionnel) override;
};

}  // namespace qv
