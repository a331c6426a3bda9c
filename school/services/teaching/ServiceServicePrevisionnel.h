// Next year's forecast teaching services: root fathers derived from the curriculum lines of the
// forecast classes' MEFs, their sons (one teaching unit per kind of duration), groupings of
// fathers, and the cascades that keep sons, links, class needs, alignments, courses and teacher
// needs in step with every change of duration, subject, weighting, modality or activation. The
// other services of the forecast are reached through the list, inside the caller's transaction.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/SignalementCycles.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"

namespace qv {

class TRequetesPrevisionnels;
class TXiRelationServicesPrevisionnels;

class TServiceServicePrevisionnel
    : public TServiceTableDorvan<IServiceServicePrevisionnel, TXiServicePrevisionnel> {
  QV_CLASSE(TServiceServicePrevisionnel)
 public:
  TServiceServicePrevisionnel(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                              TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeServicePrevisionnel& AServicePrevisionnel, Cardinal& ANumeroCree) override;
  // Refused (a result naming the service) for a son or a grouping.
  void CreerFilsEnGroupe(Cardinal ANumeroServicePere, TypeDuree ADuree, Cardinal AEffectif,
                         TypeGenreDureePrev AGenreDuree, Boolean ACreationManuelle, Cardinal& ANumeroCree) override;
  void CreerSelonRelationMatiereMEFPourClassePrev(Cardinal ANumeroRelationMatiereMEF, Cardinal ANumeroClassePrev,
                                                  Boolean ADesactive, Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroServicePrevisionnel, const TypeServicePrevisionnel& AServicePrevisionnel) override;
  void ModifierDesactive(Cardinal ANumeroServicePrevisionnel, Boolean ADesactive) override;
  TRef<IResultat> ModifierDesactiveTableau(const TCardinalDynArray& ATableauServices, Boolean ADesactive,
                                           TypeOptionOperationTableau AOption) override;
  void ModifierAlignementMatierePrevisionnel(Cardinal ANumeroServicePrevisionnel, Cardinal ANumeroAlignementMatiere) override;
  TRef<IResultat> ModifierAlignementMatierePrevisionnelTableau(const TCardinalDynArray& ATableauServices,
                                                               Cardinal ANumeroAlignementMatiere,
                                                               TypeOptionOperationTableau AOption) override;
  // A father's class needs of the former discipline follow it.
  void ModifierDiscipline(Cardinal ANumeroServicePrevisionnel, Cardinal ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineTableau(const TCardinalDynArray& ATableauServices, Cardinal ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  // 4294967195: the computed head-count of the service's root.
  void ModifierEffectif(Cardinal ANumeroServicePrevisionnel, Cardinal AEffectif) override;
  TRef<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ATableauServices, Cardinal AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierPonderation(Cardinal ANumeroServicePrevisionnel, Cardinal ANumeroPonderation) override;
  TRef<IResultat> ModifierPonderationTableau(const TCardinalDynArray& ATableauServices, Cardinal ANumeroPonderation,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierModaliteDElection(Cardinal ANumeroServicePrevisionnel, TypeModaliteDElection AModaliteDElection) override;
  void ModifierMatiere(Cardinal ANumeroServicePrevisionnel, Cardinal ANumeroMatiere) override;
  TRef<IResultat> ModifierMatiereTableau(const TCardinalDynArray& ATableauServices, Cardinal ANumeroMatiere,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierCreationManuelle(Cardinal ANumeroServicePrevisionnel, Boolean ACreationManuelle) override;
  TRef<IResultat> ModifierCreationManuelleTableau(const TCardinalDynArray& ATableauServices, Boolean ACreationManuelle,
                                                  TypeOptionOperationTableau AOption) override;
  void ModifierNombreDeFils(Cardinal ANumeroServicePrevisionnel, Cardinal ANombreDeFils) override;
  void ActualisationDureeClasseEntiere(Cardinal ANumeroServicePrevisionnel, TypeDuree ADureeClasseEntiere) override;
  void ActualisationDureeDedoublee(Cardinal ANumeroServicePrevisionnel, TypeDuree ADureeDedoublee) override;
  void ActualisationDureeReduite(Cardinal ANumeroServicePrevisionnel, TypeDuree ADureeReduite) override;
  void ActualisationDuree(Cardinal ANumeroServicePrevisionnel, TypeDuree ADureeClasse, TypeDuree ADureeDedoublee,
                          TypeDuree ADureeReduite) override;
  void ModifierPere(Cardinal ANumeroServicePrevisionnel, Boolean AEstPere, Cardinal ANumeroServicePere) override;
  void CreerFilsDePere(Cardinal ANumeroServicePrevisionnel, Boolean ACreationManuelle) override;
  void CreerRegroupement(Cardinal ANumeroServicePrevisionnel) override;
  void CreerAlignement(Cardinal ANumeroServicePrevisionnel) override;
  void SupprimerAlignement(Cardinal ANumeroServicePrevisionnel) override;
  void DetacherDAlignement(Cardinal ANumeroServicePrevisionnel, Boolean AConserverProfesseurs) override;
  TRef<IResultat> ActualisationDureeTableau(const TCardinalDynArray& ATableauServices, TypeDuree ADureeClasse,
                                            TypeDuree ADureeDedoublee, TypeDuree ADureeReduite,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> DetacherTableauDAlignement(const TCardinalDynArray& ATableauServices, Boolean AConserverProfesseurs,
                                             TypeOptionOperationTableau AOption) override;
  void CreerSelonRelationClassePrevMEF(Cardinal ANumeroRelationClassePrevMEF, Cardinal ANumeroRelationMatiereMEF) override;
  void CreerDeMEFPourClassePrev(Cardinal ANumeroMEF, Cardinal ANumeroClassePrev) override;
  // The flag belongs to the calling connection (off at its start, gone when it closes); the
  // server's own calls have one of their own.
  void ForcerDesactivationCrees(Boolean ADesactivationForcee) override;
  void Supprimer(Cardinal ANumeroServicePrevisionnel) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauServices, TypeOptionOperationTableau AOption) override;
  void DetacherDeSesRegroupements(Cardinal ANumeroServicePrevisionnel, TypeGenresDureePrev AGenresDurees) override;
  TRef<IResultat> DetacherTableauDeSesRegroupements(const TCardinalDynArray& ATableauServices,
                                                    TypeGenresDureePrev AGenresDurees,
                                                    TypeOptionOperationTableau AOption) override;

  // Whether forecast fathers made for a curriculum line are made deactivated, for the caller.
  bool DesactivationForcee() const;

 private:
  // The operation on the service is already under way further up the cascade.
  class TPassage;

  TypeServicePrevisionnel Lire(Cardinal ANumero) const;
  const TRequetesPrevisionnels& Requetes() const;
  TXiRelationServicesPrevisionnels& Liens() const;
  TCardinalDynArray FilsDirects(Cardinal ANumero) const;
  Cardinal CoursDuService(Cardinal ANumero) const;
  Cardinal NiveauDeClasse(Cardinal AClassePrev) const;

  void ActualiserDureeDuGenre(Cardinal ANumero, TypeGenreDureePrev AGenre, TypeDuree ADuree);
  void ChangementDeGenre(Cardinal ANumero, TypeGenreDureePrev AGenre, TypeDuree ANouvelle, TypeDuree AAncienne);
  void EtapeCours(Cardinal ANumero);
  // The write and its propagation in a level of their own, or (ANiveauPropre false) in the
  // caller's, for a caller inside a level of its own that lets any failure through.
  void ChangerChamp(Cardinal ANumero, const char* AOperation, const std::function<void(TypeServicePrevisionnel&)>& AEcrire,
                    const std::function<void(const TypeServicePrevisionnel&)>& APropager, bool ANiveauPropre = true);
  // A root's computed head-count, once read in a cascade of head-counts.
  struct TEffectifDeRacine {
    Cardinal Racine = 0;
    Cardinal Effectif = 0;
    bool Calcule = false;
  };
  // ModifierEffectif, in the caller's level when ANiveauPropre is false (as ChangerChamp).
  void ModifierEffectif(Cardinal ANumero, Cardinal AEffectif, bool ANiveauPropre);
  void ModifierEffectif(Cardinal ANumero, Cardinal AEffectif, bool ANiveauPropre, TEffectifDeRacine& AConnu);
  // CreerSelonRelationClassePrevMEF, in the caller's level when ANiveauPropre is false.
  void CreerSelonRelationClassePrevMEF(Cardinal ANumeroRelationClassePrevMEF, Cardinal ANumeroRelationMatiereMEF,
                                       bool ANiveauPropre);
  void LeverNonPere(const TypeServicePrevisionnel& AService) const;
  // CreerFilsEnGroupe, CreerFilsDePere and CreerAlignement done in the caller's level, for a
  // caller inside a level of its own that lets any failure through (the failure undoes them with
  // the rest). The son is made under the father as read (APere, checked by the caller); the
  // father's sons and the son's alignment read and check the service first, as the operations do.
  Cardinal CreerFilsDansNiveau(Cardinal ANumeroPere, const TypeServicePrevisionnel& APere, TypeDuree ADuree,
                               Cardinal AEffectif, TypeGenreDureePrev AGenreDuree, Boolean ACreationManuelle);
  void CreerFilsDePereDansNiveau(Cardinal ANumeroPere, Boolean ACreationManuelle);
  void CreerFilsDePereDansNiveau(Cardinal ANumeroPere, const TypeServicePrevisionnel& APere, Boolean ACreationManuelle);
  void CreerAlignementDansNiveau(Cardinal ANumero);
  void CreerAlignementDansNiveau(Cardinal ANumero, const TypeServicePrevisionnel& AService);
  // The link of a son to its father, and a father's class needs of the three kinds, made in the
  // caller's level (as above) by the list's own services; a service of another kind in the list
  // is called through its interface, in a level of its own.
  Cardinal CreerLienDansNiveau(Cardinal ANumeroPere, Cardinal ANumeroFils);
  void CreerBesoinsDansNiveau(Cardinal ANumero);
  bool ReutilisableSelon(Cardinal AService, const TypeRelationMatiereMEF& ARelation) const;
  TRef<IResultat> Tableau(TGenreOperationTableau AGenre, const TCardinalDynArray& ATableauServices,
                          TypeOptionOperationTableau AOption, const std::function<void(Cardinal)>& AOperation);

  // The operations under way on this path of a cascade, each with its service.
  std::vector<std::pair<const char*, Cardinal>> FChemin;
  // The base's forecast queries, looked up once: they live as long as the base.
  mutable const TRequetesPrevisionnels* FRequetes = nullptr;
  TSignaleurCycles FCycles;
  bool FDesactivationForceeServeur = false;
};

}  // namespace qv
