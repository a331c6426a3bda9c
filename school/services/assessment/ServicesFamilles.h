// The services of the families. A family says which kinds of element it accepts; a link files an
// element of such a kind into one of its sub-families. Deleting a family deletes, in one
// transaction, its sub-families, then its remaining links, then the family; deleting a generic
// family deletes its appraisals first.
#pragma once

#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"

namespace qv {

class TServiceFamille : public TServiceTableDorvan<IServiceFamille, TXiFamille> {
  QV_CLASSE(TServiceFamille)
 public:
  TServiceFamille(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // The set of kinds may be empty here (no link can then be made in the family).
  void Creer(const String& ANom, TypeGenresFamille AGenresFamille, Cardinal& ANumeroCree) override;
  void AjouterGenre(Cardinal ANumeroFamille, TypeGenreFamille AGenreFamille) override;
  void ModifierNom(Cardinal ANumeroFamille, const String& ANom) override;
  // An empty set is refused ("Modification impossible"); the links of the kinds left out stay.
  void ModifierGenres(Cardinal ANumeroFamille, TypeGenresFamille AGenres) override;
  void Supprimer(Cardinal ANumeroFamille) override;
  // Successful deletions are not counted.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauFamilles, TypeOptionOperationTableau AOption) override;
};

class TServiceRelationFamille : public TServiceTableDorvan<IServiceRelationFamille, TXiRelationFamille> {
  QV_CLASSE(TServiceRelationFamille)
 public:
  TServiceRelationFamille(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // The link in the family of the sub-family, which must exist and accept the kind ("Modification
  // impossible" otherwise); the table refuses a missing element and a link made twice.
  void Creer(Cardinal ANumeroSousFamille, TypeGenreFamille AGenreFamilleElement, Cardinal ANumeroElement,
             Cardinal& ANumeroCree) override;
  // The model whole but the stored Ident; the model's family is not matched with its sub-family.
  void ModifierSurModele(Cardinal ANumeroRelationFamille, const TypeRelationFamille& ARelationFamille) override;
  void Supprimer(Cardinal ANumeroRelationFamille) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsFamille,
                                   TypeOptionOperationTableau AOption) override;
  // Each element's links of that kind outside the sub-families to keep are deleted, then its links
  // to the new sub-families made, in order; an element that fails keeps what was done for it
  // before the failure and the next element is processed (as the option says).
  TRef<IResultat> MettreAJourSousFamillesElements(TypeGenreFamille AGenreElements, const TCardinalDynArray& ANumerosElements,
                                                  const TCardinalDynArray& ANouveauxNumerosSousFamilles,
                                                  const TCardinalDynArray& ANumerosSousFamillesALaisser,
                                                  TypeOptionOperationTableau AOption) override;
};

class TServiceFamilleGenerique : public TServiceTableDorvan<IServiceFamilleGenerique, TXiFamilleGenerique> {
  QV_CLASSE(TServiceFamilleGenerique)
 public:
  TServiceFamilleGenerique(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeFamilleGenerique& AFamilleGenerique, Cardinal& ANumeroCree) override;
  // The teacher must be 0 (a shared family) or exist, checked before anything is written.
  void Creer(TypeGenreFamilleGenerique AGenre, const String& ALibelle, Cardinal ANumeroProfesseur,
             Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroFamilleGenerique, const String& ALibelle) override;
  // The family's generic appraisals, then the family, in one transaction.
  void Supprimer(Cardinal ANumeroFamilleGenerique) override;
};

}  // namespace qv
