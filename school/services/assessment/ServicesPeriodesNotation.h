// The grading periods, their links to the classes and to the levels, over their tables. A new
// period gives every teaching service its setting for it and every class its link; a period's
// deletion takes, in one level, everything that names it (appraisals, tests' links with their class
// marks, settings, coefficients, students' mentions) and moves its council sessions to the year.
#pragma once

#include "school/services/assessment/I_ServicePeriodeNotation.h"
#include "school/services/assessment/ServiceRelationNiveauPeriodeNotation.interface.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
class TXiRelationNiveauPeriodeNotation;

// The setting of service AService for period APeriode, made through the proxies of AListe when
// missing (a service of both a class and a group gets none): inactive when the marks or the
// appraisals of its class are closed in that period, or, for a sub-subject service, when its
// parent's is; a sub-subject service takes its parent's "marks above 10 only". A missing service
// raises EExceptionArticleInexistant.
void CreerRelationPeriodeNotationServiceSiAbsente(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                  Cardinal APeriode, Cardinal AService);
// For a class service, whether the marks or the appraisals of its class are closed in the period;
// for a group service, whether that holds for the class of one of its child services.
bool EstPeriodeClotureePourService(TBaseXi* ABase, Cardinal APeriode, Cardinal AService);
// The parent service's setting for the period: its activity (true without one) and its "marks
// above 10 only" (false without one).
bool GetPeriodeActiveDuServicePere(TBaseXi* ABase, Cardinal AService, Cardinal APeriode);
bool GetUniquementNotesSupA10DuServicePere(TBaseXi* ABase, Cardinal AService, Cardinal APeriode);

class TServicePeriodeNotation : public TServiceTableScolaire<IServicePeriodeNotation, TXiPeriodeNotation> {
  QV_CLASSE(TServicePeriodeNotation)
 public:
  TServicePeriodeNotation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The trimester is kept only for a trimester period, the semester only for a semester one;
  // then each service's setting and each class's link (ascending numbers).
  void Creer(const String& ALibelle, const String& AAbreviation, TypeGenreNotation AGenreNotation,
             TypeNotationTrimestrielle ANotationTrimestrielle, TypeNotationSemestrielle ANotationSemestrielle,
             Boolean AModifiable, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroPeriodeNotation, const TypePeriodeNotation& APeriodeNotation) override;
  // A built-in period's label and abbreviation are refused (TResultatBaseArticleParDefaut).
  void ModifierLibelle(Cardinal ANumeroPeriodeNotation, const String& ALibelle) override;
  void ModifierAbreviation(Cardinal ANumeroPeriodeNotation, const String& AAbreviation) override;
  void ModifierDateDebut(Cardinal ANumeroPeriodeNotation, TDateTime ADate) override;
  void ModifierDateFin(Cardinal ANumeroPeriodeNotation, TDateTime ADate) override;
  // A built-in period is refused; otherwise the whole cascade or nothing.
  void Supprimer(Cardinal ANumeroPeriodeNotation) override;
};

class TServiceRelationPeriodeNotationClasse
    : public TServiceTableScolaire<IServiceRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse> {
  QV_CLASSE(TServiceRelationPeriodeNotationClasse)
 public:
  TServiceRelationPeriodeNotationClasse(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeRelationPeriodeNotationClasse& ARelationPeriodeNotationClasse,
                      Cardinal& ANumeroCree) override;
  // The class is required, the period may be none; an existing period gives its publication
  // dates (its start and end), a built-in one also its official end as closing date.
  void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse, Cardinal& ANumeroCree) override;
  void ModifierCoefficient(Cardinal ANumeroRelationPeriodeNotationClasse, Word ACoefficient) override;
  void ModifierArrondi(Cardinal ANumeroRelationPeriodeNotationClasse, TypeArrondi AArrondi) override;
  void ModifierNoteCloture(Cardinal ANumeroRelationPeriodeNotationClasse, Boolean ACloturer) override;
  TRef<IResultat> ModifierNoteClotureDuTableau(const TCardinalDynArray& ATableauRelations, Boolean ACloturer,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierApprCloture(Cardinal ANumeroRelationPeriodeNotationClasse, Boolean ACloturer) override;
  TRef<IResultat> ModifierApprClotureDuTableau(const TCardinalDynArray& ATableauRelations, Boolean ACloturer,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierB2ICloture(Cardinal ANumeroRelationPeriodeNotationClasse, Boolean ACloturer) override;
  TRef<IResultat> ModifierB2IClotureDuTableau(const TCardinalDynArray& ATableauRelations, Boolean ACloturer,
                                              TypeOptionOperationTableau AOption) override;
  // The report card must exist; a link whose marks or appraisals are closed keeps its own.
  void ModifierBulletin(Cardinal ANumeroRelationPeriodeNotationClasse, Cardinal ANumeroBulletin) override;
  TRef<IResultat> ModifierBulletinDuTableau(const TCardinalDynArray& ATableauRelations, Cardinal ANumeroBulletin,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierDateClotureVS(Cardinal ANumeroRelationPeriodeNotationClasse, TDateTime ADateClotureVS) override;
  TRef<IResultat> ModifierDateClotureVSDuTableau(const TCardinalDynArray& ATableauRelations, TDateTime ADateClotureVS,
                                                 TypeOptionOperationTableau AOption) override;
  // Each link with a council date takes it as closing date; one without counts as done.
  TRef<IResultat> ModifierDateClotureVSDuTableauParLaDateConseil(const TCardinalDynArray& ATableauRelations,
                                                                 TypeOptionOperationTableau AOption) override;
  void ModifierDateBulletin(Cardinal ANumeroRelationPeriodeNotationClasse, TDateTime ADatePublicationBulletin) override;
  // The four "Tableau…" forms: each element in order, the first failure raised (no option).
  void ModifierTableauDatePublicationBulletin(const TCardinalDynArray& ATableauRelations,
                                              TDateTime ADatePublicationBulletin, TypeOptionOperationTableau AOption) override;
  void ModifierPublierBulletin(Cardinal ANumeroRelationPeriodeNotationClasse, Boolean ABulletinPublie) override;
  void ModifierTableauPublierBulletin(const TCardinalDynArray& ATableauRelations, Boolean ABulletinPublie,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierDateReleve(Cardinal ANumeroRelationPeriodeNotationClasse, TDateTime ADatePublicationReleve) override;
  void ModifierTableauDatePublicationReleve(const TCardinalDynArray& ATableauRelations, TDateTime ADatePublicationReleve,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierPublierReleve(Cardinal ANumeroRelationPeriodeNotationClasse, Boolean ARelevePublie) override;
  void ModifierTableauPublierReleve(const TCardinalDynArray& ATableauRelations, Boolean ARelevePublie,
                                    TypeOptionOperationTableau AOption) override;
  // The class must be modifiable; its link for the period (none: nothing) takes the council date,
  // and with ADateClotureVS the closing date too when it was on the previous council's day.
  void ModifierDateConseilClasse(Cardinal ANumeroClasse, TDateTime ADateConseil, Cardinal ANumeroPeriodeNotation,
                                 Boolean ADateClotureVS) override;
  void Supprimer(Cardinal ANumeroRelationPeriodeNotationClasse) override;

 private:
  template <class TValeur>
  void ModifierChamp(Cardinal ANumero, TValeur TypeRelationPeriodeNotationClasse::*AChamp, const TValeur& AValeur);
};

class TServiceRelationNiveauPeriodeNotation
    : public TServiceTableScolaire<IServiceRelationNiveauPeriodeNotation, TXiRelationNiveauPeriodeNotation> {
  QV_CLASSE(TServiceRelationNiveauPeriodeNotation)
 public:
  TServiceRelationNiveauPeriodeNotation(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeRelationNiveauPeriodeNotation& ARelationNiveauPeriodeNotation,
                      Cardinal& ANumeroCree) override;
  // The period and the level are required.
  void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau, Cardinal& ANumeroCree) override;
  void Supprimer(Cardinal ANumeroRelationNiveauPeriodeNotation) override;
};

}  // namespace qv
