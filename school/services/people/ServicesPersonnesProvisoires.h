// The stand-ins of school/services/people/I_ServicesPersonnesProvisoires.h over the school base's real
// tables, each change through the table's checked operations.
#pragma once

#include <vector>

#include "core/ordres/OrdreInvocationService.h"
#include "services/ServicesBase.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/people/I_ServicesPersonnesProvisoires.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

class TXiInspecteurPedagogique;
class TXiProfesseur;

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

class TServiceEleveGEPProvisoire : public TServiceSuppressionProvisoire<IServiceEleveGEP> {
  QV_CLASSE(TServiceEleveGEPProvisoire)
 public:
  TServiceEleveGEPProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
};

class TServiceEleveGEPDirectProvisoire : public TServiceEnregistreur, public virtual IServiceEleveGEPDirect {
  QV_CLASSE(TServiceEleveGEPDirectProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceEleveGEPDirect)
 public:
  TServiceEleveGEPDirectProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void ModifierSurModele(Cardinal ANumeroEleveGEP, const TypeEleveGEP& AEleveGEP) override;
};

class TServiceVilleProvisoire : public TServiceEnregistreur, public virtual IServiceVille {
  QV_CLASSE(TServiceVilleProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceVille)
 public:
  TServiceVilleProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void ModifierDepartement(Cardinal ANumeroVille, Cardinal ANumeroDepartement) override;
  void Supprimer(Cardinal ANumeroVille) override;
};

class TServiceHistoriqueProvisoire : public TServiceEnregistreur, public virtual IServiceHistorique {
  QV_CLASSE(TServiceHistoriqueProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceHistorique)
 public:
  TServiceHistoriqueProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void ModifierNumeroEleve(Cardinal ANumeroHistorique, TypeGenreEleveHistorique AGenreEleveHistorique,
                           Cardinal ANumeroEleve) override;
  void Supprimer(Cardinal ANumeroHistorique) override;
  void ModifierNumeroProfesseur(Cardinal ANumeroHistorique, TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
                                Cardinal ANumeroProfesseur) override;
  void ModifierNumeroClasse(Cardinal ANumeroHistorique, TypeGenreClasseHistorique AGenreClasseHistorique,
                            Cardinal ANumeroClasse) override;
  void ModifierNumeroMetaMatiere(Cardinal ANumeroHistorique, Cardinal ANumeroMetaMatiere) override;
  void ModifierNumeroNiveau(Cardinal ANumeroHistorique, Cardinal ANumeroNiveau) override;
};

// The meal absences' stand-in over their table (registered before the recording one of
// I_ServicesSuiviProvisoires.h, which it replaces).
class TServiceAbsenceRepasProvisoire : public TServiceEnregistreur, public virtual IServiceAbsenceRepas {
  QV_CLASSE(TServiceAbsenceRepasProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceAbsenceRepas)
 public:
  TServiceAbsenceRepasProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // Each absence must exist.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  // The absence must exist; AGenreRepas outside the two meals raises ERangeError.
  void ModifierGenresRepas(Cardinal ANumeroAbsenceRepas, TypeGenreRepasEleve AGenreRepas,
                           TypeSetEtatAbsenceRepas ASetEtatRepas) override;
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

// The availabilities: the stand-in over their table. A deletion checks each record and deletes it
// on the table (a teacher's or a room's deletion hands it theirs); a copy onto another article is
// recorded only.
class TServiceDisponibiliteProvisoire : public TServiceEnregistreur, public virtual IServiceDisponibilite {
  QV_CLASSE(TServiceDisponibiliteProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceDisponibilite)
 public:
  TServiceDisponibiliteProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> CopierArticle(TypeGenreArticleDispo AGenreArticle, Cardinal ANumeroArticleSrc,
                                Cardinal ANumeroArticleDest, TypeOptionOperationTableau AOption) override;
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

}  // namespace qv
