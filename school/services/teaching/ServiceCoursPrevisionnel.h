// Next year's forecast courses: the service that creates them (as given, empty, or from a forecast
// service's weekly hours cut into compositions), changes their level or compositions and deletes
// them.
#pragma once

#include "school/services/teaching/ServiceCoursPrevisionnel.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"

namespace qv {

class TRequetesPrevisionnels;

class TServiceCoursPrevisionnel : public TServiceTableDorvan<IServiceCoursPrevisionnel, TXiCoursPrevisionnel> {
  QV_CLASSE(TServiceCoursPrevisionnel)
 public:
  TServiceCoursPrevisionnel(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeCoursPrevisionnel& ACoursPrevisionnel, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroNiveau, Cardinal ANumeroService, Cardinal ANumeroAlignement, Cardinal& ANumeroCree) override;
  // The course of the service's hours, or of the alignment's when one is given (at the level its
  // services' classes share, else 0). A father service, or one without hours, gives none:
  // ANumeroCree is then 0.
  void CreerPourService(Cardinal ANumeroService, Cardinal ANumeroAlignement, Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroCoursPrevisionnel, const TypeCoursPrevisionnel& ACoursPrevisionnel) override;
  void ModifierNiveau(Cardinal ANumeroCoursPrevisionnel, Cardinal ANumeroNiveau) override;
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauCours, Cardinal ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;
  // The compositions made again from the three durations; level, service and alignment kept.
  void ReInitialiserSuivantDuree(Cardinal ANumeroCoursPrevisionnel, TypeDuree ADureeClasse, TypeDuree ADureeDedoublee,
                                 TypeDuree ADureeReduite) override;
  void Supprimer(Cardinal ANumeroCoursPrevisionnel) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCours, TypeOptionOperationTableau AOption) override;

 private:
  // The compositions of the reduced, then split, then whole-class durations, equal ones merged.
  void Composer(TypeCoursPrevisionnel& ACours, TypeDuree ADureeClasse, TypeDuree ADureeDedoublee,
                TypeDuree ADureeReduite) const;
  // The base's forecast queries, looked up once: they live as long as the base.
  const TRequetesPrevisionnels* Requetes() const;

  mutable const TRequetesPrevisionnels* FRequetes = nullptr;
};

}  // namespace qv
