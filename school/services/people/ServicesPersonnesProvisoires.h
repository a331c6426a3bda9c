// The stand-ins of school/services/people/I_ServicesPersonnesProvisoires.h over the school base's real
// tables, each change through the table's checked operations.
#pragma once

#include <vector>

#include "services/ServicesBase.h"
#include "school/services/people/I_ServicesPersonnesProvisoires.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_InspecteurPedagogique.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

class TXiInspecteurPedagogique;
class TXiProfesseur;

class TServiceProfesseurProvisoire : public TServicesBaseTransactionnel, public virtual IServiceProfesseur {
  QV_CLASSE(TServiceProfesseurProvisoire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceProfesseur)
 public:
  TServiceProfesseurProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The teacher with the table's defaults and those names, his new own, workspace and
  // teacher-edition login records and constraints record.
  void Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) override;
  // The teacher (refused while another article refers to him), then his login records and his
  // constraints record.
  void Supprimer(Cardinal ANumeroProfesseur) override;
  void ModifierSurModele(Cardinal ANumeroProfesseur, const TypeProfesseur& AProfesseur,
                         Boolean ATenterDeRestaurer) override;
  void ModifierPrenom(Cardinal ANumeroProfesseur, const String& AValeur) override;
  void ModifierNomJeuneFille(Cardinal ANumeroProfesseur, const String& AValeur) override;
  void ModifierNumeroInsee(Cardinal ANumeroProfesseur, const String& AValeur) override;
  void ModifierNUMEN(Cardinal ANumeroProfesseur, const String& AValeur) override;
  void ModifierAdresse1(Cardinal ANumeroProfesseur, const String& AValeur) override;
  void ModifierAdresse2(Cardinal ANumeroProfesseur, const String& AValeur) override;
  void ModifierAdresse3(Cardinal ANumeroProfesseur, const String& AValeur) override;
  void ModifierAdresse4(Cardinal ANumeroProfesseur, const String& AValeur) override;
  void ModifierCodePostal(Cardinal ANumeroProfesseur, const String& AValeur) override;
  void ModifierTelephoneFixe(Cardinal ANumeroProfesseur, const String& AValeur) override;
  void ModifierTelephonePortable(Cardinal ANumeroProfesseur, const String& AValeur) override;
  void ModifierIndicatif(Cardinal ANumeroProfesseur, const String& AValeur) override;
  // With ACorrDefautEmailAutorise, an address given allows e-mail and an empty one forbids it.
  void ModifierEmail(Cardinal ANumeroProfesseur, const String& AValeur, Boolean ACorrDefautEmailAutorise) override;
  void ModifierCivilite(Cardinal ANumeroProfesseur, Cardinal AValeur) override;
  void ModifierDiscipline(Cardinal ANumeroProfesseur, Cardinal AValeur) override;
  void ModifierVilleNaissance(Cardinal ANumeroProfesseur, Cardinal AValeur) override;
  void ModifierPays(Cardinal ANumeroProfesseur, Cardinal AValeur) override;
  void ModifierVille(Cardinal ANumeroProfesseur, Cardinal AValeur) override;
  void ModifierInspecteur(Cardinal ANumeroProfesseur, Cardinal AValeur) override;
  void ModifierAccepteSMS(Cardinal ANumeroProfesseur, Boolean AValeur) override;
  void ModifierAccepteEmail(Cardinal ANumeroProfesseur, Boolean AValeur) override;
  void ModifierAccepteCourrier(Cardinal ANumeroProfesseur, Boolean AValeur) override;
  void ModifierDestinataireInfosGenerales(Cardinal ANumeroProfesseur, Boolean AValeur) override;
  void ModifierDestinataireInfosParent(Cardinal ANumeroProfesseur, Boolean AValeur) override;
  void ModifierDateNaissance(Cardinal ANumeroProfesseur, TDateTime AValeur) override;
  void ModifierDateDerniereModificationMotDePasseInternet(Cardinal ANumeroProfesseur, TDateTime AValeur) override;
  // The teacher's address record takes the content given (a new one when he has none).
  void ModifierCoordonnees(Cardinal ANumeroProfesseur, const TypeCoordonnees& AValeur) override;
  void ModifierLoginInternet(Cardinal ANumeroProfesseur, const String& ALogin) override;
  void ModifierLoginCAS(Cardinal ANumeroProfesseur, const String& ALogin) override;
  void ModifierLoginENT(Cardinal ANumeroProfesseur, const String& ALogin) override;
  void ModifierMotDePasseInternet(Cardinal ANumeroProfesseur, const String& AMotDePasse, Boolean AMasquerLeMot) override;
  void ModifierMotDePasseDastrel(Cardinal ANumeroProfesseur, const String& AMotDePasse, Boolean AMasquerLeMot) override;
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroProfesseur, TypeGenreAuthentifiant AGenre) override;
  // The teacher table refuses a profile that does not exist, and 0.
  void ModifierAutorisation(Cardinal ANumeroProfesseur, Cardinal ANumeroAutorisation) override;
  void ModifierAuthentifiant(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant,
                             Boolean AActualiserDate) override;
  void ModifierAuthentifiantENT(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant,
                                Boolean AActualiserDate) override;
  void ModifierAuthentifiantCAS(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant,
                                Boolean AActualiserDate) override;
  void ModifierAuthentifiantDastrel(Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant,
                                    Boolean AActualiserDate) override;
  // In one transaction: the address service's FaireSurChangement, then the teacher's number.
  void ModifierNumeroCoordonnees(Cardinal ANumeroProfesseur, Cardinal ANumeroCoordonnees,
                                 Boolean AAvecSuppression) override;

 private:
  // One field of the teacher's record; of his address record, through the address service.
  template <class TChanger>
  void ModifierChamp(Cardinal ANumero, TChanger&& AChanger);
  template <class TChanger>
  void ModifierChampAdresse(Cardinal ANumero, TChanger&& AChanger);
  // The ciphered password of his login record of that kind, and whether it is hidden.
  void ModifierMotDePasseDeGenre(Cardinal ANumero, TypeGenreAuthentifiant AGenre, const String& AMotDePasse,
                                 Boolean AMasquerLeMot);

  TXiProfesseur* FTable;
};

class TServicePrecisionDroitProvisoire : public TServicesBaseTransactionnel, public virtual IServicePrecisionDroit {
  QV_CLASSE(TServicePrecisionDroitProvisoire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServicePrecisionDroit)
 public:
  TServicePrecisionDroitProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // Each refinement must exist and be deletable.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;

 private:
  TTableVlt<TXiPrecisionDroit>* FTable;
};

// A call that a recording stand-in received: the operation and its number and date arguments.
struct TAppelEnregistre {
  String Operation;
  std::vector<double> Arguments;
  bool operator==(const TAppelEnregistre&) const = default;
};

// What the recording stand-ins share: the calls received, in order.
class TServiceEnregistreur : public TServicesBaseTransactionnel {
  QV_CLASSE(TServiceEnregistreur)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  const std::vector<TAppelEnregistre>& Appels() const noexcept { return FAppels; }

 protected:
  void Enregistrer(const char16_t* AOperation, std::vector<double> AArguments) {
    FAppels.push_back({AOperation, std::move(AArguments)});
  }

 private:
  std::vector<TAppelEnregistre> FAppels;
};

class TServiceRelationRessourceEleveProvisoire : public TServiceEnregistreur,
                                                 public virtual IServiceRelationRessourceEleve {
  QV_CLASSE(TServiceRelationRessourceEleveProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationRessourceEleve)
 public:
  TServiceRelationRessourceEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void AffecterEleveALaClasse(Cardinal ANumeroEleve, Cardinal ANumeroClasse, TDateTime ADateDebut,
                              TDateTime ADateFin) override;
  void AjouterEleveAuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut,
                            TDateTime ADateFin) override;
  TRef<IResultat> AjouterEleveAuTableauGroupes(Cardinal ANumeroEleve, const TCardinalDynArray& ATableauGroupes,
                                               TDateTime ADateDebut, TDateTime ADateFin,
                                               TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierDateDebutTableau(const TCardinalDynArray& ATableauRelations, TDateTime ADate,
                                           TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierDateFinTableau(const TCardinalDynArray& ATableauRelations, TDateTime ADate,
                                         TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelations, Boolean AGestionParEleve,
                                   Boolean ASupprimerLiensAuto, Boolean AGestionEleveDelegue,
                                   TypeOptionOperationTableau AOption) override;

 private:
  // The student's relation with the group over the dates, through the table's checked creation.
  void CreerRelationGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin);

  TXiRelationRessourceEleve* FTable;
};

class TServiceRelationRessourceEleveDorProvisoire : public TServiceEnregistreur,
                                                    public virtual IServiceRelationRessourceEleveDor {
  QV_CLASSE(TServiceRelationRessourceEleveDorProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceRelationRessourceEleveDor)
 public:
  TServiceRelationRessourceEleveDorProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Modifier(Cardinal ANumeroRelation, const TypeRelationRessourceEleve& ARelation) override;
};

class TServiceInfosBrevetEleveProvisoire : public TServiceEnregistreur, public virtual IServiceInfosBrevetEleve {
  QV_CLASSE(TServiceInfosBrevetEleveProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceInfosBrevetEleve)
 public:
  TServiceInfosBrevetEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(Cardinal ANumeroEleve, Cardinal ANumeroPalier, Cardinal ANumeroRelationElevePilier,
             Cardinal& ANumeroCree) override;
};

class TServiceHistoriqueProvisoire : public TServiceEnregistreur, public virtual IServiceHistorique {
  QV_CLASSE(TServiceHistoriqueProvisoire)
  QV_INTERFACES(TServiceEnregistreur, IServiceHistorique)
 public:
  TServiceHistoriqueProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void ModifierNumeroEleve(Cardinal ANumeroHistorique, TypeGenreEleveHistorique AGenreEleveHistorique,
                           Cardinal ANumeroEleve) override;
  void Supprimer(Cardinal ANumeroHistorique) override;
};

// The stand-ins, registered in AListe over ABase (a school base), with the real services of the
// students, their addresses and the former students.
void CreerServicesPersonnesProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace qv
