// Recording doubles of the students' membership services, for the tests of the services that
// call them (the students' creation, deletion and departure, the class's deletion, the helpers'
// wrappers): each operation records its call (TServiceEnregistreur::Appels); the record operations,
// the group additions and the array date changes and deletions then act on the memberships
// through the table's checked operations, the others change nothing. Registered after the real
// services, they take their place in the list.
#pragma once

#include "core/ordres/OrdreInvocationService.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServicesEnregistreurs.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {
namespace test {

class TServiceRelationRessourceEleveEssai : public TServiceEnregistreur, public virtual IServiceRelationRessourceEleve {
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationRessourceEleve)
 public:
  TServiceRelationRessourceEleveEssai(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
      : TServiceEnregistreur(AListeProxies, ABase), FTable(TableDeBase<TXiRelationRessourceEleve>(ABase)) {
    Recenser<IServiceRelationRessourceEleve>(cMasqueServiceServeurSeul);
  }
  void AffecterEleveALaClasse(Cardinal ANumeroEleve, Cardinal ANumeroClasse, TDateTime ADateDebut,
                              TDateTime ADateFin) override {
    Enregistrer(u"AffecterEleveALaClasse", {double(ANumeroEleve), double(ANumeroClasse), ADateDebut, ADateFin});
  }
  TRef<IResultat> AffecterClasseTableauEleves(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroClasse,
                                              TDateTime ADateDebut, TDateTime ADateFin,
                                              TypeOptionOperationTableau AOption) override {
    Enregistrer(u"AffecterClasseTableauEleves",
                {double(ATableauEleves.size()), double(ANumeroClasse), ADateDebut, ADateFin, double(AOption)});
    return {};
  }
  void AjouterEleveAuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut,
                            TDateTime ADateFin) override {
    Enregistrer(u"AjouterEleveAuGroupe", {double(ANumeroEleve), double(ANumeroGroupe), ADateDebut, ADateFin});
    CreerRelationGroupe(ANumeroEleve, ANumeroGroupe, ADateDebut, ADateFin);
  }
  TRef<IResultat> AjouterEleveAuTableauGroupes(const TCardinalDynArray& ATableauGroupe, Cardinal ANumeroEleve,
                                               TDateTime ADateDebut, TDateTime ADateFin,
                                               TypeOptionOperationTableau AOption) override {
    Enregistrer(u"AjouterEleveAuTableauGroupes", {double(ANumeroEleve), double(ATableauGroupe.size()), double(AOption)});
    return OperationTableau(this, FTable, TGenreOperationTableau::Creation, ATableauGroupe, AOption,
                            [&](Cardinal G) { CreerRelationGroupe(ANumeroEleve, G, ADateDebut, ADateFin); });
  }
  void SupprimerEleveDuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut,
                              TDateTime ADateFin) override {
    Enregistrer(u"SupprimerEleveDuGroupe", {double(ANumeroEleve), double(ANumeroGroupe), ADateDebut, ADateFin});
  }
  TRef<IResultat> ModifierDateDebutTableau(const TCardinalDynArray& ATableau, TDateTime ADate,
                                           TypeOptionOperationTableau AOption) override {
    Enregistrer(u"ModifierDateDebutTableau", {double(ATableau.size()), ADate, double(AOption)});
    return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption, [&](Cardinal N) {
      ModifierArticleVerifie(FTable, N, [&](TypeRelationRessourceEleve& R) { R.DateDebut = ADate; });
    });
  }
  TRef<IResultat> ModifierDateFinTableau(const TCardinalDynArray& ATableau, TDateTime ADate,
                                         TypeOptionOperationTableau AOption) override {
    Enregistrer(u"ModifierDateFinTableau", {double(ATableau.size()), ADate, double(AOption)});
    return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption, [&](Cardinal N) {
      ModifierArticleVerifie(FTable, N, [&](TypeRelationRessourceEleve& R) { R.DateFin = ADate; });
    });
  }
  void SupprimerRelationGroupeEleve(Cardinal ANumeroRelation, TDateTime ADateDebut, TDateTime ADateFin) override {
    Enregistrer(u"SupprimerRelationGroupeEleve", {double(ANumeroRelation), ADateDebut, ADateFin});
  }
  void Supprimer(Cardinal ANumero, Boolean AGestionParEleve, Boolean ASupprimerLiensAuto,
                 Boolean AGestionEleveDelegue) override {
    Enregistrer(u"Supprimer",
                {double(ANumero), double(AGestionParEleve), double(ASupprimerLiensAuto), double(AGestionEleveDelegue)});
    SupprimerArticleVerifie(FTable, ANumero);
  }
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, Boolean AGestionParEleve, Boolean ASupprimerLiensAuto,
                                   Boolean AGestionEleveDelegue, TypeOptionOperationTableau AOption) override {
    Enregistrer(u"SupprimerTableau", {double(ATableau.size()), double(AGestionParEleve), double(ASupprimerLiensAuto),
                                      double(AGestionEleveDelegue), double(AOption)});
    return SupprimerTableauArticles(this, FTable, ATableau, AOption,
                                    [this](Cardinal N) { SupprimerArticleVerifie(FTable, N); });
  }

 private:
  void CreerRelationGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin) {
    TypeRelationRessourceEleve R;
    FTable->InitialiserContenu(R);
    R.GenreRessource = Groupe;
    R.NumeroRessource = ANumeroGroupe;
    R.NumeroEleve = ANumeroEleve;
    R.DateDebut = ADateDebut;
    R.DateFin = ADateFin;
    FTable->Creer(R);
  }

  TXiRelationRessourceEleve* FTable;
};

class TServiceRelationRessourceEleveDorEssai : public TServiceEnregistreur,
                                               public virtual IServiceRelationRessourceEleveDor {
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationRessourceEleveDor)
 public:
  TServiceRelationRessourceEleveDorEssai(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
      : TServiceEnregistreur(AListeProxies, ABase) {
    Recenser<IServiceRelationRessourceEleveDor>(cMasqueServiceServeurSeul);
  }
  void CreerAvecDates(Cardinal ANumeroRessource, TypeGenreRessource AGenreRessource, Cardinal ANumeroEleve,
                      TDateTime ADateDebut, TDateTime ADateFin, Cardinal& ANumeroCree) override {
    Enregistrer(u"CreerAvecDates",
                {double(ANumeroRessource), double(AGenreRessource), double(ANumeroEleve), ADateDebut, ADateFin});
    ANumeroCree = 0;
  }
  void Modifier(Cardinal ANumeroRelation, const TypeRelationRessourceEleve& ARelation) override {
    Enregistrer(u"Modifier", {double(ANumeroRelation)});
    ModifierArticleVerifie(TableDeBase<TXiRelationRessourceEleve>(BaseXi()), ANumeroRelation,
                           [&](TypeRelationRessourceEleve& R) {
                             const Cardinal Ident = R.Ident;
                             R = ARelation;
                             R.Ident = Ident;
                           });
  }
  void Detruire(Cardinal ANumeroRelation) override {
    Enregistrer(u"Detruire", {double(ANumeroRelation)});
    SupprimerArticleVerifie(TableDeBase<TXiRelationRessourceEleve>(BaseXi()), ANumeroRelation);
  }
};

}  // namespace test
}  // namespace qv
