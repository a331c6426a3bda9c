// Next year's forecast teacher needs and the links of their groups. A need wished for a teacher
// marks the levels and subject of its line among that teacher's; a group holds the sum of its
// members' durations, and the teacher proposed for a group is proposed for each member. A change
// of duration sets the need (and its group) back to not given unless the distribution locked it.
// Operations that change several records run in a transaction of their own.
#pragma once

#include "school/services/people/ServiceProfesseurPrevisionnel.interface.h"
#include "school/services/people/ServiceRelationProfesseurPrevisionnel.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"
#include "school/tables/people/TableDor_RelationProfesseurPrevisionnel.h"

namespace qv {

class TRequetesPrevisionnels;

class TServiceProfesseurPrevisionnel
    : public TServiceTableDorvan<IServiceProfesseurPrevisionnel, TXiProfesseurPrevisionnel> {
  QV_CLASSE(TServiceProfesseurPrevisionnel)
 public:
  TServiceProfesseurPrevisionnel(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                 TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeProfesseurPrevisionnel& AProfesseurPrevisionnel, Cardinal& ANumeroCree) override;
  // Timed by the forecast course; with an existing wished teacher, the levels of the line's
  // classes get order 1 among his (a link made by hand left alone) and its subject becomes his.
  void Creer(Cardinal ANumeroAlignementMatiere, Cardinal ANumeroCoursPrevisionnel, Cardinal ANumeroProfSouhaite,
             Cardinal& ANumeroCree) override;
  // Creer done in the caller's level, for a caller inside a level of its own that lets any
  // failure through (the failure undoes the need with the rest).
  Cardinal CreerDansNiveau(Cardinal ANumeroAlignementMatiere, Cardinal ANumeroCoursPrevisionnel,
                           Cardinal ANumeroProfSouhaite);
  void ModifierSurModele(Cardinal ANumeroProfesseurPrevisionnel,
                         const TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) override;
  void ModifierEtatServiceEtProfs(Cardinal ANumeroProfesseurPrevisionnel, TypeEtatServiceRepart AEtatService,
                                  TypeCauseEchecRepart ACauseEchec, Cardinal ANumeroProfSouhaite,
                                  Cardinal ANumeroProfPropose) override;
  void ModifierChangementEtatProfPrevisionnel(Cardinal ANumeroProfesseurPrevisionnel, Boolean AEstRattache,
                                              TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
                                              Cardinal ANumeroProfPropose) override;
  void ModifierChangementEtatProfSouhaite(Cardinal ANumeroProfesseurPrevisionnel, Boolean AEstRattache,
                                          TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
                                          Cardinal ANumeroProfSouhaite) override;
  void ModifierProfDeLaDiscipline(Cardinal ANumeroProfesseurPrevisionnel, Boolean AProfDeLaDiscipline) override;
  void ModifierDiscipline(Cardinal ANumeroProfesseurPrevisionnel, Cardinal ANumeroDiscipline) override;
  // A group passes the teacher to its members at every depth.
  void ModifierProfPropose(Cardinal ANumeroProfesseurPrevisionnel, Cardinal ANumeroProfPropose) override;
  void ModifierProfSouhaite(Cardinal ANumeroProfesseurPrevisionnel, Cardinal ANumeroProfSouhaite) override;
  // Adds the signed amount, the duration kept at zero or more; the groups above move by the
  // need's actual change, so that a group always holds the sum of its members.
  void ModifierDuree(Cardinal ANumeroProfesseurPrevisionnel, TypeDuree ADuree) override;
  void InitialiserDuree(Cardinal ANumeroProfesseurPrevisionnel, TypeDuree ADuree) override;
  void ModifierEstRattache(Cardinal ANumeroProfesseurPrevisionnel, Boolean AEstRattache) override;
  // A group given is dissolved and each former member regrouped with the other in turn; two needs
  // end in one group (a new one unless one of them joins the other's).
  void Regroupement(Cardinal ANumeroProfesseurPrevisionnel, Cardinal ANumeroProfesseurPrevARegrouper) override;
  TRef<IResultat> RegroupementTableau(const TCardinalDynArray& ATableauArticles,
                                      Cardinal ANumeroProfesseurPrevARegrouper,
                                      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierEtatServiceEtProfsTableau(const TCardinalDynArray& ATableauArticles,
                                                    TypeEtatServiceRepart AEtatService,
                                                    TypeCauseEchecRepart ACauseEchec, Cardinal ANumeroProfSouhaite,
                                                    Cardinal ANumeroProfPropose,
                                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierChangementEtatTableauProfPrevisionnel(const TCardinalDynArray& ATableauArticles,
                                                                Boolean AEstRattache,
                                                                TypeEtatServiceRepart AEtatService,
                                                                TypeCauseEchecRepart ACauseEchec,
                                                                Cardinal ANumeroProfPropose,
                                                                TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierChangementEtatTableauProfSouhaite(const TCardinalDynArray& ATableauArticles,
                                                            Boolean AEstRattache, TypeEtatServiceRepart AEtatService,
                                                            TypeCauseEchecRepart ACauseEchec,
                                                            Cardinal ANumeroProfSouhaite,
                                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierDisciplineTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierProfProposeTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumeroProfPropose,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierProfSouhaiteTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumeroProfSouhaite,
                                              TypeOptionOperationTableau AOption) override;
  TRef<IResultat> InitialiserDureeTableau(const TCardinalDynArray& ATableauArticles, TypeDuree ADuree,
                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierEstRattacheTableau(const TCardinalDynArray& ATableauArticles, Boolean AEstRattache,
                                             TypeOptionOperationTableau AOption) override;
  // A group's links go (its members stay, without group); a member leaves its group, which is
  // kept; the wished teacher's levels no other need wishes him at go back to the default order.
  void Supprimer(Cardinal ANumeroProfesseurPrevisionnel) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                   TypeOptionOperationTableau AOption) override;

 private:
  // The base's forecast queries, looked up once: they live as long as the base.
  const TRequetesPrevisionnels* Requetes() const;
  // The need Creer makes, timed and given its discipline.
  TypeProfesseurPrevisionnel BesoinACreer(Cardinal ALigne, Cardinal ACours, Cardinal AProfSouhaite) const;
  // The need stored, then the wished teacher's levels and subject, in the caller's level.
  void CreerBesoin(const TypeProfesseurPrevisionnel& ABesoin, Cardinal& ANumeroCree);
  // AOperation on each need, its partial result counting no success.
  TRef<IResultat> Tableau(const TCardinalDynArray& ABesoins, TypeOptionOperationTableau AOption,
                          const std::function<void(Cardinal)>& AOperation);
  // The group of the need; 0 when none.
  Cardinal GroupeDe(Cardinal ABesoin) const;
  // The proposed teacher set on the need alone.
  void PosterProfPropose(Cardinal ABesoin, Cardinal AProfesseur);
  // The proposed teacher checked, AChanger applied to the need, stored, then the teacher
  // proposed through ModifierProfPropose, all in one transaction.
  void ChangerPuisProposer(Cardinal ABesoin, Cardinal AProfPropose,
                           const std::function<void(TypeProfesseurPrevisionnel&)>& AChanger);

  mutable const TRequetesPrevisionnels* FRequetes = nullptr;
};

class TServiceRelationProfesseurPrevisionnel
    : public TServiceTableDorvan<IServiceRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel> {
  QV_CLASSE(TServiceRelationProfesseurPrevisionnel)
 public:
  TServiceRelationProfesseurPrevisionnel(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                         TBaseXiDor* ABaseXiDor);

  void Creer(Cardinal ANumeroPere, Cardinal ANumeroFils, Cardinal& ANumeroCree) override;
  // The group left with members is set back to not given, without proposed teacher, its
  // duration their sum; left empty, it is deleted when asked, else kept as it is.
  void Supprimer(Cardinal ANumeroRelationProfesseurPrevisionnel, Boolean ASupprimerProfPereSiBesoin) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, Boolean ASupprimerProfPereSiBesoin,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
