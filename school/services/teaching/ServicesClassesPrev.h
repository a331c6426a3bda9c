// Next year's forecast classes and their MEF links. A class is carried over from this year's
// classes or made by hand; each of its MEF links derives its forecast services (through the
// forecast services' list entry), and a head-count change or a link's removal keeps those services'
// head-counts and links in step. Each operation that reaches other services runs in a
// transaction of its own, so that the first refusal undoes it whole.
#pragma once

#include "school/services/timetable/ServiceClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationClassePrevMEF.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"

namespace qv {

class TServiceClassePrev : public TServiceTableDorvan<IServiceClassePrev, TXiClassePrev> {
  QV_CLASSE(TServiceClassePrev)
 public:
  TServiceClassePrev(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeClassePrev& AClassePrev, Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroClassePrev, const String& ANom) override;
  // Every service of the class leaves its shared alignment (its teachers not kept) and its course
  // takes the new level.
  void ModifierNiveau(Cardinal ANumeroClassePrev, Cardinal ANumeroNiveau) override;
  TRef<IResultat> ModifierNiveauTableau(const TCardinalDynArray& ATableauClassesPrev, Cardinal ANumeroNiveau,
                                        TypeOptionOperationTableau AOption) override;
  // Every current class but the built-in one and those whose name a forecast class already bears:
  // a forecast class of its name and level, a link to each of its MEFs with its whole head-count
  // (0 when unset).
  void CreerAPartirDesClasses() override;
  // Its MEF links, its root services, then the class.
  void Supprimer(Cardinal ANumeroClassePrev) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauClassesPrev,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceRelationClassePrevMEF : public TServiceTableDorvan<IServiceRelationClassePrevMEF, TXiRelationClassePrevMEF> {
  QV_CLASSE(TServiceRelationClassePrevMEF)
 public:
  TServiceRelationClassePrevMEF(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeRelationClassePrevMEF& ARelationClassePrevMEF, Cardinal& ANumeroCree) override;
  // The link, then the class's forecast services of the MEF.
  void Creer(Cardinal ANumeroClassePrev, Cardinal ANumeroMEF, Cardinal AEffectif, Cardinal& ANumeroCree) override;
  // The class's services whose head-count was computed take the computed one again; its fathers
  // that held the class total take the new total; the others keep theirs.
  void ModifierEffectif(Cardinal ANumeroRelationClassePrevMEF, Cardinal AEffectif) override;
  TRef<IResultat> ModifierEffectifTableau(const TCardinalDynArray& ATableauRelationsClassePrevMEF, Cardinal AEffectif,
                                          TypeOptionOperationTableau AOption) override;
  // Each root father of the class leaves the MEF's subject relations, and goes when it stood for
  // that MEF only (or for none); the services whose head-count was computed are computed again.
  void Supprimer(Cardinal ANumeroRelationClassePrevMEF) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsClassePrevMEF,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
