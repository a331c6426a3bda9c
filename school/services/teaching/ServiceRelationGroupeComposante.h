// The groups' components: a link names a whole class or a class part whose students the group
// draws. Creating or deleting a link brings the group's contract up to date through the groups'
// service; changing the component of a link does not.
#pragma once

#include "school/services/teaching/ServiceRelationGroupeComposante.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"

namespace qv {

class TServiceRelationGroupeComposante
    : public TServiceTableScolaire<IServiceRelationGroupeComposante, TXiRelationGroupeComposante> {
  QV_CLASSE(TServiceRelationGroupeComposante)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceRelationGroupeComposante(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The link from the table's defaults (the table refuses the empty group, a missing component
  // and a link held already), then the group's contract, in one transaction.
  void Creer(Cardinal ANumeroGroupe, Cardinal ANumeroComposante, TypeGenreRessource AGenreComposante,
             Cardinal& ANumeroCree) override;
  // The component must be 0 or exist in the table of its kind.
  void ModifierNumeroComposante(Cardinal ANumeroRelationGroupeComposante, Cardinal ANumeroComposante,
                                TypeGenreRessource AGenreComposante) override;
  // The link deleted, then its group's contract, in one transaction.
  void Supprimer(Cardinal ANumeroRelationGroupeComposante) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsGroupeComposante,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
