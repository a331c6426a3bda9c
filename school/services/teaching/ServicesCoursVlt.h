// This product's own course services for its client programs (kind 8): they write the course and
// link records straight into their tables, checking only that the numbers given exist, inside the
// transaction of the call.
//
// TServiceCoursVlt: a course's weeks, place and duration, the weeks in which attendance is taken,
// and the shift of the whole timetable to another school year.
// TServiceRelationCoursRessource: plain creation, change and deletion of course-resource links.
// TServiceRessourceCoursDirect: the course-resource service the course API forwards to, of which
// this product offers the link-level operations; the others raise.
#pragma once

#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/timetable/ServiceRelationCoursRessource.interface.h"
#include "school/services/teaching/ServicesCoursDirect.h"

namespace qv {

class TServiceCoursVlt : public TServiceVlt, public virtual IServiceCoursVlt {
  QV_CLASSE(TServiceCoursVlt)
  QV_INTERFACES(TServiceVlt, IServiceCoursVlt)
 public:
  TServiceCoursVlt(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  void ModifierDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaineCours) override;
  void ModifierPlaceEtDuree(Cardinal ANumeroCours, Cardinal APlace, Cardinal ADuree) override;
  // A week of the attendance weeks is taken off both sets; another is added, to the teachers'
  // set too when they entered it. A week outside 1 to 52 is refused.
  void ModifierSemaineDansDomaineAppel(Cardinal ANumeroCours, Cardinal ASemaine, Boolean ASaisieProfesseur) override;
  // Every course's weeks, attendance weeks and teachers' attendance weeks moved by ADecalage
  // (a week landing outside 1 to 51 is dropped) and kept within the new year's weeks; a course
  // left without weeks is deleted through the course API (a refused deletion keeps the course as
  // it was and is journalled), the others written through the low-level course write. All in one
  // nested level: any failure undoes the whole shift.
  void DecalerTousCoursPourAnneeScolaire(Integer ADecalage, const TypeDomaine& ADomaineAnneeScolaire) override;

 private:
  TXiCours* FCours;
};

class TServiceRelationCoursRessource : public TServiceVlt, public virtual IServiceRelationCoursRessource {
  QV_CLASSE(TServiceRelationCoursRessource)
  QV_INTERFACES(TServiceVlt, IServiceRelationCoursRessource)
 public:
  TServiceRelationCoursRessource(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                 TBaseXiDor* ABaseXiDor);

  // Teachers, groups, classes and rooms; another kind is refused.
  void Creer(Cardinal ANumeroCours, Cardinal ANumeroRessource, TypeGenreRessource AGenreRessource,
             Cardinal& ANumeroCree) override;
  void ModifierRessource(Cardinal ANumeroRelationCoursRessource, Cardinal ANumeroRessource,
                         TypeGenreRessource AGenreRessource) override;
  TRef<IResultat> CreerDepuisTableauRessources(Cardinal ANumeroCours, TypeGenreRessource AGenre,
                                               const TCardinalDynArray& ATableauRessources,
                                               TypeOptionOperationTableau AOption) override;
  // The room of that name (made by the room service, or on the rooms table when the list has no
  // room service, when there is none) linked to the course.
  void CreerPourLibelleSalle(Cardinal ANumeroCours, const String& ALibelleSalle) override;
  void Supprimer(Cardinal ANumeroRelationCoursRessource) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;

 private:
  // The resource must exist in the table of its kind; AMessage for a kind not handled.
  void VerifierRessource(Cardinal ANumeroRessource, TypeGenreRessource AGenre, const String& AMessage) const;

  TXiRelationCoursRessource* FLiens;
};

class TServiceRessourceCoursDirect : public TServiceAccesCoursDirect, public virtual IServiceRessourceCoursDirect {
  QV_CLASSE(TServiceRessourceCoursDirect)
  QV_INTERFACES(TServiceAccesCoursDirect, IServiceRessourceCoursDirect)
 public:
  TServiceRessourceCoursDirect(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                               TBaseXiDor* ABaseXiDor);

  void CreerSurModele(TypeRelationCoursRessource& AContenuRelation, Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroRelation, TypeRelationCoursRessource& AContenuRelation) override;
  TRef<IResultat> SupprimerRelations(const TCardinalDynArray& AListeRelations, TypeOptionOperationTableau AOption) override;
  // Not offered: "méthode de service non implémentée sur Veltrac", nothing changed.
  void ModifierPrecisionDeRelation(Cardinal ANumeroRelationCoursRessource, TypePrecisionsRelation APrecisions,
                                   Cardinal ANumeroMatiere, Cardinal ANumeroAlternance, Cardinal ANumeroPonderation,
                                   const String& ANomGroupe) override;
  TypeRefusMultiple ModifierRessources(const TCardinalDynArray& AListeCours, TypeGenreRessource AGenreRessources,
                                       const TCardinalDynArray& ARessourcesRemplacees,
                                       const TCardinalDynArray& ARessourcesRemplacantes,
                                       const TypeDomaineHebdomadaire& ADomaine,
                                       TypeOptionsModifRessource AOptions) override;
  void AppliquerSubstitutionRessources(Cardinal ASubst) override;
  TypeRefus SetDomaineRelationCoursRessource(Cardinal ARelation, const TypeDomaineHebdomadaire& ADomaine,
                                             TypeGenreRessource AGenreRessourcesRemplacantes,
                                             const TCardinalDynArray& ANumerosRessourcesRemplacantes,
                                             TypeOptionsModifRessource AOptions) override;
  void ModifierMatiereProfDansCours(Cardinal ACours, Cardinal AProf, Cardinal AMatiere) override;
};

}  // namespace qv
