// The subjects each class follows: single links, weights, and the builders that add the links a
// list of subjects or the timetable implies without removing or reweighting any.
#pragma once

#include "school/services/teaching/ServiceRelationClasseMatiere.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiRelationClasseMatiere;

class TServiceRelationClasseMatiere
    : public TServiceTableScolaire<IServiceRelationClasseMatiere, TXiRelationClasseMatiere> {
  QV_CLASSE(TServiceRelationClasseMatiere)
 public:
  TServiceRelationClasseMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeRelationClasseMatiere& ARelation, Cardinal& ANumeroCree) override;
  // An existing pair, a missing or built-in class or subject are refused by the table.
  void Creer(Cardinal ANumeroClasse, Cardinal ANumeroMatiere, Cardinal APoids, Cardinal& ANumeroCree) override;
  // Any weight, 0 included.
  void ModifierPoids(Cardinal ANumeroRelation, Cardinal APoids) override;
  // The class must exist. Each subject not linked yet gets a link of weight 1; a subject whose
  // link cannot be made is journalled and skipped, the call returning normally with the links
  // made so far.
  void Construire(Cardinal ANumeroClasse, const TCardinalDynArray& ATableauMatieres) override;
  // For each normal teaching course, in number order: the subjects it teaches over the year to
  // each class it has, and to each class part's class, go through Construire.
  void CreerParDefautSelonCours() override;
  void Supprimer(Cardinal ANumeroRelation) override;
  // Failures gathered by AOption; the deletions done are not counted.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
