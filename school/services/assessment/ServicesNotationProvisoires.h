// The assessment's stand-ins over the school base's real tables, each change through the table's
// checked operations (diploma data), every call recorded,
// and the recording ones of I_ServicesNotationProvisoires.h: each operation of those records its
// name and its number, duration and date arguments and changes nothing.
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/assessment/I_ServicesEvaluationProvisoires.h"
#include "school/services/assessment/I_ServicesNotationProvisoires.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

QV_SERVICES_NOTATION_PROVISOIRES_(QV_SERVICE_ENREGISTREUR_)

QV_ENREGISTREUR_NON_CONSTRUIT_(IServiceRelationEleveSousItem)

class TServiceInfosBrevetEleveProvisoire : public TServiceEnregistreur, public virtual IServiceInfosBrevetEleve {
  QV_CLASSE(TServiceInfosBrevetEleveProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceInfosBrevetEleve)
 public:
  TServiceInfosBrevetEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroPalier, Cardinal ANumeroRelationElevePilier,
             Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroInfosBrevet) override;
  void ModifierEvaluationA2LangueRegionale(Cardinal ANumeroInfosBrevetEleve,
                                           Cardinal AEvaluationA2LangueRegionale) override;
};

// The stand-ins of the whole interfaces below answer "Opération non construite" for every
// operation they do not override; each override records its call first.

// The students' sub-item results' stand-in: the students' deletions are recorded, nothing
// changed; the teachers' and staff members' changes of individual are recorded and act on the
// results' table through its checked operations.
class TServiceRelationEleveSousItemProvisoire : public TIServiceRelationEleveSousItemNonConstruit {
  QV_CLASSE(TServiceRelationEleveSousItemProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationEleveSousItem)
 public:
  TServiceRelationEleveSousItemProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // Each result must exist and be changeable; the table checks the individual against the table
  // its genre names.
  TRef<IResultat> ModifierIndividuTableau(const TCardinalDynArray& ATableauRelationsEleveSousItem,
                                          TypeGenreIndividu AGenreIndividu, Cardinal ANumeroIndividu,
                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsEleveSousItem,
                                   TypeOptionOperationTableau AOption) override;
};

// The recording stand-ins of I_ServicesNotationProvisoires.h, registered in AListe over ABase, each
// unless the list already has a service under its GUID (those over their tables are made by their
// rows of the local service lists).
void CreerServicesNotationProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
