// The teaching services' service: a service's shapes kept (its own parent, a group service's
// class parts, the class-level copies of a group's sub-services), its creation with the links
// that go with it (meta-subject links, grading-period links, default progression), the
// co-teaching sub-services and the change of teacher, subject or attachment with the tests moved
// where they belong; the report-card settings, the general coefficients, the default layout
// re-applied, and the deletion with everything that hangs on the service.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/teaching/ServiceService.service.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiService;

// The lists of a service's records that its deletion hands to other services, each read from its
// table's index.
enum class TypeListeService : Byte { Appreciations, AppreciationsAnnuelles, Evaluations, RelationsElevePilier };

class TServiceService : public TServiceTableScolaire<IServiceService, TXiService> {
  QV_CLASSE(TServiceService)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceService(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The setters of one field and their array forms, declared (ServiceService.service): the
  // service modifiable, then the field.
  QV_OPERATIONS_DECLAREES_TServiceService

 protected:
  // The service's records of the list AListe.
  virtual TCardinalDynArray Liste(TypeListeService AListe, Cardinal ANumeroService);
  // The classes sharing students with the group over the school year.
  virtual TypeEnsembleCardinal ClassesDeGroupe(Cardinal ANumeroGroupe);
  // The levels of a service: its class's, or those of its group's classes over the year.
  virtual TypeEnsembleCardinal NiveauxDeService(const TypeService& AService);
  // The general-coefficient record that applies to the service in the period; 0 when none.
  virtual Cardinal CoefficientGeneralDeService(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation);
  // The period accepts no change for the class.
  virtual bool EstPeriodeBloqueePourClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);

 private:
  Cardinal CreerAvecEtapes(TypeService AService, const TCardinalDynArray& ACoEnseignants);
  void CreerSousServicesCoEnseignement(Cardinal ANumeroService, Cardinal AProfesseur, TCardinalDynArray AListe,
                                       Cardinal AProfesseurEnTete);
  void PerdreProfesseurs(Cardinal ANumeroService, const TypeEnsembleCardinal& AProfesseurs);
  void AppliquerStatutCoEnseignement(Cardinal ANumeroService, bool AEstEnCoEnseignement);
  void DeplacerDevoirs(Cardinal ASource, Cardinal ADestination, bool AOuvertsSeulement);
  TCardinalDynArray RelationsDevoirs(Cardinal ANumeroService, bool AOuvertsSeulement) const;
  bool AUnDevoir(Cardinal ANumeroService) const;
  TCardinalDynArray PartiesDeClasse(Cardinal ANumeroService) const;
  // The service, then its class parts when it has no class.
  TCardinalDynArray ServiceEtSesParties(Cardinal ANumeroService) const;
  void CreerLiensMetaMatiere(const TypeService& AService, Cardinal ANumeroService);
  void MettreAJourMetaMatieres(Cardinal ANumeroService, Cardinal AMatiereAvant, Cardinal AProfesseurAvant);
  // Another service than AExclu at that level and meta-subject (of that teacher unless 0; only
  // the subject services when asked).
  bool ExisteServiceDe(Cardinal ANiveau, Cardinal AMetaMatiere, Cardinal AProfesseur, Cardinal AExclu,
                       bool ASeulementMatiere);
  Cardinal NiveauDeClasse(Cardinal ANumeroClasse) const;
  Cardinal RelationProfMetaMatiere(Cardinal AProfesseur, Cardinal AMetaMatiere, Cardinal ANiveau) const;
  void ModifierChamp(Cardinal ANumeroService, const std::function<void(TypeService&)>& AChanger);
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                  const std::function<void(Cardinal)>& AModifier);
};

}  // namespace qv
