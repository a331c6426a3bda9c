// The student subject links' service over the school base's links table: a student's options,
// each a subject at an order (1 to 12 when placed by the adding operations) for the current or
// the previous school year, with how it was chosen.
#pragma once

#include "school/services/teaching/ServiceRelationMatiereEleve.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiRelationMatiereEleve;

// The highest order at which the adding operations place an option.
constexpr Cardinal COrdreMaximumOption = 12;

class TServiceRelationMatiereEleve : public TServicesBaseTransactionnel, public virtual IServiceRelationMatiereEleve {
  QV_CLASSE(TServiceRelationMatiereEleve)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationMatiereEleve)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceRelationMatiereEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The table's checks only.
  void CreerSurModele(const TypeRelationMatiereEleve& ARelationMatiereEleve, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre, TypeGenreAnnee AGenreAnnee,
             TypeModaliteDElection AModaliteDElection, Cardinal& ANumeroCree) override;
  // The subject must exist (0 refused), then the link's subject and modality are replaced.
  void ModifierMatiere(Cardinal ANumeroRelationMatiereEleve, Cardinal ANumeroMatiere,
                       TypeModaliteDElection AModaliteDElection) override;
  // The array forms of the setters and of the deletion count no success per element.
  TRef<IResultat> ModifierMatiereTableau(const TCardinalDynArray& ATableauRelationsMatiereEleve, Cardinal ANumeroMatiere,
                                         TypeModaliteDElection AModaliteDElection,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierOrdre(Cardinal ANumeroRelationMatiereEleve, Cardinal AOrdre) override;
  TRef<IResultat> ModifierOrdreTableau(const TCardinalDynArray& ATableauRelationsMatiereEleve, Cardinal AOrdre,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierGenreAnnee(Cardinal ANumeroRelationMatiereEleve, TypeGenreAnnee AGenreAnnee) override;
  TRef<IResultat> ModifierGenreAnneeTableau(const TCardinalDynArray& ATableauRelationsMatiereEleve,
                                            TypeGenreAnnee AGenreAnnee, TypeOptionOperationTableau AOption) override;
  // One subject (which must exist) given to each student of the array, as Creer; ARelationsCrees
  // the links made, in the array's order. The partial result names the failing students.
  TRef<IResultat> CreerDepuisTableauEleves(Cardinal ANumeroMatiere, const TCardinalDynArray& ATableauEleves,
                                           Cardinal AOrdre, TypeGenreAnnee AGenreAnnee,
                                           TypeModaliteDElection AModaliteDElection, TCardinalDynArray& ARelationsCrees,
                                           TypeOptionOperationTableau AOption) override;
  // The link must exist; no cascade.
  void Supprimer(Cardinal ANumeroRelationMatiereEleve) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsMatiereEleve,
                                   TypeOptionOperationTableau AOption) override;
  // Places the subject at AOrdre among the student's options for that year, each option from
  // there on moving one order down and taking the call's modality; with AReInitOptions the
  // student's options of that year are deleted first. A subject he already has is left where it
  // is (ANumeroCree 0). All or nothing: when the last option would end above order 12, or a step
  // is refused, the call raises and nothing is changed ("Modification impossible" for the order).
  void AjouterMatiereALEleveVT(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre,
                               TypeGenreAnnee AGenreAnnee, Boolean AReInitOptions,
                               TypeModaliteDElection AModaliteDElection, Cardinal& ANumeroCree) override;
  // Places the subject at AOrdre replacing what is there: the student's first option at or after
  // AOrdre takes the subject (keeping its order); without one a link is created at AOrdre, above
  // order 12 "Modification impossible". A subject he already has changes nothing (ANumeroCree 0).
  void AjouterMatiereALEleveKRT(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre,
                                TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                Cardinal& ANumeroCree) override;

 private:
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                  const std::function<void(Cardinal)>& AModifier);

  TXiRelationMatiereEleve* FTable;
};

}  // namespace qv
