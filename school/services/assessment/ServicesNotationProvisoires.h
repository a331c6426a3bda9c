// The assessment's stand-ins over the school base's real tables, each change through the table's
// checked operations (diploma data, the classes' and students' grading periods, marks, orientation
// entries, generic appraisals), and the recording ones of I_ServicesNotationProvisoires.h: each
// operation of those records its name and its number, duration and date arguments and changes
// nothing.
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/assessment/I_ServicesEvaluationProvisoires.h"
#include "school/services/assessment/I_ServicesNotationProvisoires.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"

namespace qv {

QV_SERVICES_NOTATION_PROVISOIRES_(QV_SERVICE_ENREGISTREUR_)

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

// The classes' links to the grading periods: the stand-in over their table, whose creation the class
// service calls.
class TServiceRelationPeriodeNotationClasseProvisoire : public TServiceEnregistreur,
                                                        public virtual IServiceRelationPeriodeNotationClasse {
  QV_CLASSE(TServiceRelationPeriodeNotationClasseProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationPeriodeNotationClasse)
 public:
  TServiceRelationPeriodeNotationClasseProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The table checks the period and the class and refuses a second link of the pair.
  void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse, Cardinal& ANumeroCree) override;
  // The link must exist; the table refuses while another record names it.
  void Supprimer(Cardinal ANumeroRelationPeriodeNotationClasse) override;
  // The link must exist and be modifiable; the table checks the report card.
  void ModifierBulletin(Cardinal ANumeroRelationPeriodeNotationClasse, Cardinal ANumeroBulletin) override;
  void ModifierArrondi(Cardinal ANumeroRelationPeriodeNotationClasse, TypeArrondi AArrondi) override;
};

// The students' mentions by period: the stand-in over their table, whose one operation the
// student's deletion calls.
class TServiceRelationPeriodeNotationEleveProvisoire : public TServiceEnregistreur,
                                                       public virtual IServiceRelationPeriodeNotationEleve {
  QV_CLASSE(TServiceRelationPeriodeNotationEleveProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationPeriodeNotationEleve)
 public:
  TServiceRelationPeriodeNotationEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // Each relation must exist.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
};

// The students' marks: the stand-in over their table, whose one operation the student's deletion
// and departure call.
class TServiceNoteDEleveProvisoire : public TServiceEnregistreur, public virtual IServiceNoteDEleve {
  QV_CLASSE(TServiceNoteDEleveProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceNoteDEleve)
 public:
  TServiceNoteDEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The mark must exist; the test's own figures are not kept here, so AAvecMAJDevoir is recorded only.
  void Supprimer(Cardinal ANumeroArticle, Boolean AAvecMAJDevoir) override;
};

// The students' orientation entries: the stand-in over their table, whose whole-record change the
// reference lists' deletions call (an option, a speciality or an establishment taken out of the
// entries naming it), whose change of zone a zone's deletion calls and whose deletion the
// students' and classes' cascades call.
class TServiceOrientationEleveProvisoire : public TServiceEnregistreur, public virtual IServiceOrientationEleve {
  QV_CLASSE(TServiceOrientationEleveProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceOrientationEleve)
 public:
  TServiceOrientationEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The entry must exist; the table refuses while another record names it.
  void Supprimer(Cardinal ANumeroArticle) override;
  // The entry must exist; the model is written with the entry's ident, the table checking its
  // references.
  void Modifier(Cardinal ANumeroOrientationEleve, const TypeOrientationEleve& AOrientationEleve) override;
  // The entry must exist and be modifiable; the table checks the zone.
  void ModifierZone(Cardinal ANumeroOrientationEleve, Cardinal ANumeroZone) override;
};

// The generic appraisals: the stand-in over their table, whose deletion array a generic family's
// and a teacher's deletions call.
class TServiceAppreciationGeneriqueProvisoire : public TServiceEnregistreur,
                                                public virtual IServiceAppreciationGenerique {
  QV_CLASSE(TServiceAppreciationGeneriqueProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceAppreciationGenerique)
 public:
  TServiceAppreciationGeneriqueProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // Each appraisal must exist.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
};

// The recording stand-ins of I_ServicesNotationProvisoires.h, registered in AListe over ABase, each
// unless the list already has a service under its GUID (those over their tables are made by their
// rows of the local service lists).
void CreerServicesNotationProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
