// The stand-ins of school/services/people/I_ServicesResponsablesProvisoires.h over the school
// base's guardians and links, each change through the table's checked operations.
#pragma once

#include "school/services/people/I_ServicesResponsablesProvisoires.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiRelationEleveResponsable;
class TXiResponsable;
struct TypeResponsable;

class TServiceResponsableProvisoire : public TServicesBaseTransactionnel, public virtual IServiceResponsable {
  QV_CLASSE(TServiceResponsableProvisoire)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceResponsable)
 public:
  TServiceResponsableProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(const String& ANom, const String& APrenoms, const String& AAdresse1, Cardinal ANumeroCivilite,
             Cardinal& ANumeroCree) override;
  void CreerAvecInfosCompletAuthDefaut(const String& ANom, const String& APrenoms, Cardinal ANumeroSituation,
                                       Cardinal ANumeroCivilite, Cardinal ANumeroProfession, Cardinal AIdPrv,
                                       Boolean AEstDelegue, Boolean ADestinataireInfosGenerales,
                                       Cardinal ANbEnfantsACharge, Cardinal ANbEnfantsSecondDegre,
                                       Cardinal ANbEnfantsEtablissement, const TypeCoordonnees& ACoordonnees,
                                       Cardinal& ANumeroCree) override;
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroResponsable, TypeGenreAuthentifiant AGenre) override;
  void ModifierNumeroCoordonnees(Cardinal ANumeroResponsable, Cardinal ANumeroCoordonnees,
                                 Boolean AAvecSuppression) override;
  void ModifierNom(Cardinal ANumeroResponsable, const String& AValeur) override;
  void ModifierPrenoms(Cardinal ANumeroResponsable, const String& AValeur) override;
  void ModifierLoginENT(Cardinal ANumeroResponsable, const String& AValeur) override;
  void ModifierIdPrv(Cardinal ANumeroResponsable, Cardinal AValeur) override;
  void ModifierNbEnfantsACharge(Cardinal ANumeroResponsable, Cardinal AValeur) override;
  void ModifierNbEnfantsSecondDegre(Cardinal ANumeroResponsable, Cardinal AValeur) override;
  void ModifierNbEnfantsEtablissement(Cardinal ANumeroResponsable, Cardinal AValeur) override;
  void ModifierDestinataireInfosGenerales(Cardinal ANumeroResponsable, Boolean AValeur) override;
  void ModifierAutorisationCourrierPapier(Cardinal ANumeroResponsable, Boolean AValeur) override;
  // The guardian (the links refuse it while he has students) taken off his meetings (a meeting
  // he alone attends goes), then deleted with his login records and his address record.
  TRef<IResultat> ModifierDestinataireInfosGeneralesTableau(const TCardinalDynArray& ATableauArticles, Boolean AValeur,
                                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierAutorisationCourrierPapierTableau(const TCardinalDynArray& ATableauArticles, Boolean AValeur,
                                                            TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroResponsable) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierProfessionTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumeroProfession,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierSituationTableau(const TCardinalDynArray& ATableauArticles, Cardinal ANumeroSituation,
                                           TypeOptionOperationTableau AOption) override;

 private:
  // Creates the guardian of AModele with new own and workspace login records and, when
  // ACoordonnees is given, an address record of its content.
  Cardinal CreerAvecAuthentifiants(TypeResponsable& AModele, const TypeCoordonnees* ACoordonnees);
  // Reads the guardian, lets AChanger change the record and writes it back.
  template <class TChanger>
  void ModifierChamp(Cardinal ANumero, TChanger&& AChanger);

  TXiResponsable* FTable;
};

}  // namespace qv
