// The teaching services' settings per grading period, the students' bonuses in them and the
// students' mentions per period, over their tables. Turning a service's period on or off carries
// the change over to its other periods of the class's kind (the year's, the trimesters', the
// semesters'), to its sub-subject services and to the parents of the services attached to it,
// and detaches a sub-service left with no common active period with its attachment.
#pragma once

#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationService.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiRelationEleveService;
class TXiRelationPeriodeNotationEleve;
class TXiRelationPeriodeNotationService;

class TServiceRelationPeriodeNotationService
    : public TServiceTableScolaire<IServiceRelationPeriodeNotationService, TXiRelationPeriodeNotationService> {
  QV_CLASSE(TServiceRelationPeriodeNotationService)
 public:
  TServiceRelationPeriodeNotationService(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeRelationPeriodeNotationService& ARelationPeriodeNotationService,
                      Cardinal& ANumeroCree) override;
  // The period must exist (0 accepted); the table checks the service. The table's new record.
  void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroRelationPeriodeNotationService,
                const TypeRelationPeriodeNotationService& ARelationPeriodeNotationService) override;
  // Each sets its field, nothing carried over.
  void ModifierPeriodeActive(Cardinal ANumeroRelationPeriodeNotationService, Boolean APeriodeActive) override;
  void ModifierMoyenneParSousMatiere(Cardinal ANumeroRelationPeriodeNotationService,
                                     Boolean AMoyenneParSousMatiere) override;
  void ModifierRefBulletinSurLaClasse(Cardinal ANumeroRelationPeriodeNotationService,
                                      Boolean ARefBulletinSurLaClasse) override;
  void ModifierAvecBonus(Cardinal ANumeroRelationPeriodeNotationService, Boolean AAvecBonus) override;
  void ModifierUniquementNotesSupA10(Cardinal ANumeroRelationPeriodeNotationService,
                                     Boolean AUniquementNotesSupA10) override;
  void ModifierCoefficientService(Cardinal ANumeroRelationPeriodeNotationService, Word ACoefficientService) override;
  void ModifierCoefficientNoteHaute(Cardinal ANumeroRelationPeriodeNotationService, Word ACoefficientNoteHaute) override;
  void ModifierCoefficientNoteBasse(Cardinal ANumeroRelationPeriodeNotationService, Word ACoefficientNoteBasse) override;
  void ModifierArrondi(Cardinal ANumeroRelationPeriodeNotationService, TypeArrondi AArrondi) override;
  void ModifierArrondiMoyClasseGroupe(Cardinal ANumeroRelationPeriodeNotationService, TypeArrondi AArrondi) override;
  // The setting's activity turned over and carried over (no level of its own: a failure anywhere
  // undoes the call's transaction, the turn included). A service with neither class nor group
  // raises EExceptionArticleInexistant.
  void InverserActivitePeriode(Cardinal ANumeroRelationPeriodeNotationService) override;
  // A setting the table protects raises TResultatBaseArticleParDefaut.
  void ModifierNombreECTS(Cardinal ANumeroRelationPeriodeNotationService, Integer ANombreECTS) override;
  // In one level: its students' bonuses and credits first (each apart), then the setting.
  void Supprimer(Cardinal ANumeroRelationPeriodeNotationService) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;

 private:
  void AppliquerActivite(Cardinal ANumeroRelation);
  void ModifierActiviteAnnuelle(Cardinal AService, bool AActive);
  void ModifierAutresPeriodes(Cardinal AService, TypeGenreNotation AGenreClasse, TypeGenreNotation AGenrePeriode,
                              bool AActive);
  bool AucuneActiveDeGenre(Cardinal AService, TypeGenreNotation AGenre) const;
  // The relation of AService for APeriode set to AActive, then carried over to its other periods.
  void ActiverEtAppliquer(Cardinal AService, Cardinal APeriode, bool AActive, bool ASiPresente);
  void VerifierRattachements(Cardinal AService);
  TypeGenreNotation GenreDePeriode(Cardinal APeriode) const;
};

class TServiceRelationEleveService : public TServiceTableScolaire<IServiceRelationEleveService, TXiRelationEleveService> {
  QV_CLASSE(TServiceRelationEleveService)
 public:
  TServiceRelationEleveService(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The student and the setting are required.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService, Word ABonus,
             Cardinal& ANumeroCree) override;
  void ModifierBonus(Cardinal ANumeroRelationEleveService, Word ABonus) override;
  void ModifierRelationPeriodeNotationService(Cardinal ANumeroRelationEleveService,
                                              Cardinal ANumeroRelationPeriodeNotationService) override;
  void Supprimer(Cardinal ANumeroRelationEleveService) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsEleveService,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceRelationPeriodeNotationEleve
    : public TServiceTableScolaire<IServiceRelationPeriodeNotationEleve, TXiRelationPeriodeNotationEleve> {
  QV_CLASSE(TServiceRelationPeriodeNotationEleve)
 public:
  TServiceRelationPeriodeNotationEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(const TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve,
                      Cardinal& ANumeroCree) override;
  // The student, the period and the mention are required.
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroPeriodeNotation, Cardinal ANumeroMention,
             Cardinal& ANumeroCree) override;
  void ModifierPeriodeNotation(Cardinal ANumeroRelationPeriodeNotationEleve, Cardinal ANumeroPeriodeNotation) override;
  void ModifierMention(Cardinal ANumeroRelationPeriodeNotationEleve, Cardinal ANumeroMention) override;
  void ModifierCommentaire(Cardinal ANumeroRelationPeriodeNotationEleve, const String& ACommentaire) override;
  void Supprimer(Cardinal ANumeroRelationPeriodeNotationEleve) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
