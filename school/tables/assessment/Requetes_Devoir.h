// The tests of a teaching service gathered through its test-service relations: a group's service
// through its class-level children, a subject service with its sub-services and the services
// attached to it when asked, a teacher filter, and the periods whose marks are closed left out
// when asked.
#pragma once

#include <functional>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiDevoir;
class TXiRelationDevoirService;
class TRequetesServiceNotation;
class TXiService;

QV_ENUMERATION(TypeOptionDevoirsDeService, AvecSousServices, AvecServicesRattaches, SansPeriodesCloturees)
using TypeOptionsDevoirsDeService = TEnsemble<TypeOptionDevoirsDeService>;

class TRequetesDevoir : public TRequetesXi {
 public:
  // None of the tables is owned.
  TRequetesDevoir(TXiDevoir* ADevoirs, TXiService* AServices, TXiRelationDevoirService* ARelations);
  // The graded-service queries, made after this object, tell which periods are closed; until
  // they are given, none is.
  void SetRequetesServiceNotation(const TRequetesServiceNotation* ARequetes) { FServiceNotation = ARequetes; }

  // The tests (the test-service relations) the walk from a service reaches, ascending; only the
  // services one of whose teachers is in AProfesseurs, when given, keep their own tests. A missing
  // service raises EExceptionArticleInexistant.
  TCardinalDynArray GetListeDevoirsDeService(Cardinal AService, TypeOptionsDevoirsDeService AOptions,
                                             const TCardinalDynArray& AProfesseurs = {}) const;
  TCardinalDynArray GetListeRelationsDevoirsDeService(Cardinal AService, TypeOptionsDevoirsDeService AOptions,
                                                      const TCardinalDynArray& AProfesseurs = {}) const;
  // The tests of every service of a group, ascending.
  TCardinalDynArray GetListeDevoirsDeGroupe(Cardinal AGroupe) const;
  // The same walk in its order: each test-service relation of a service it keeps, with that
  // service, passed to AVisite until it answers true (then true). The set of what was visited,
  // when a caller wants each test once, is the caller's, one per walk.
  using TVisiteRelationDevoir = std::function<bool(Cardinal ARelation, Cardinal AService)>;
  bool ParcourirRelationsDevoirsDeService(Cardinal AService, TypeOptionsDevoirsDeService AOptions,
                                          const TCardinalDynArray& AProfesseurs,
                                          const TVisiteRelationDevoir& AVisite) const;
  // The walk finds no test (through the sub-services and attached services when the service has
  // sub-services).
  bool ServiceSansDevoir(Cardinal AService) const;

 private:
  void Parcourir(Cardinal AService, TypeOptionsDevoirsDeService AOptions, bool ARelations,
                 const TCardinalDynArray& AProfesseurs, TypeEnsembleCardinal& AResultat) const;

  TXiDevoir* FDevoirs;
  TXiService* FServices;
  TXiRelationDevoirService* FRelations;
  const TRequetesServiceNotation* FServiceNotation = nullptr;
};

}  // namespace qv
