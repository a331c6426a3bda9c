// The establishments' services. An establishment owns its address record, made by the first
// address change that needs it and deleted with it; its deletion first clears or deletes, in one
// transaction and through the service that owns them, the records that name it, so that the
// first refusal undoes the whole deletion. A held establishment points to an establishment and
// owns nothing.
#pragma once

#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"

namespace qv {

class TServiceEtablissement : public TServiceDorvan,
                              public virtual IServiceEtablissement,
                              public virtual IServiceIntegriteEtablissement {
  QV_CLASSE(TServiceEtablissement)
  QV_INTERFACES(TServiceDorvan, IServiceEtablissement, IServiceIntegriteEtablissement)
 public:
  // The records that name an establishment, in the order its deletion handles them: the
  // orientation, speciality, option and first-language links, the students' orientation entries,
  // the students whose last establishment it is, the history rows.
  enum TypeEtape : Byte {
    RelationsOrientation,
    RelationsSpecialite,
    RelationsOption,
    RelationsLV1,
    OrientationsEleves,
    Eleves,
    Historiques
  };

  // Registers IServiceEtablissement only when the list holds none under its GUID; the integrity
  // interface always, for the server's own code.
  TServiceEtablissement(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // The model without its address (NumeroCoordonnees 0).
  void CreerSurModele(const TypeEtablissement& AEtablissement, Cardinal& ANumeroCree) override;
  // An empty establishment with that name, national number (not checked) and uses.
  void Creer(const String& ANom, const String& ANumeroRNE, TypeUtilisationsEtablissement AUtilisation,
             Cardinal& ANumeroCree) override;
  // The model whole but the stored Ident and address.
  void ModifierSurModele(Cardinal ANumeroEtablissement, const TypeEtablissement& AEtablissement) override;
  // Plain changes of one field: the establishment checked, read, changed and written back.
  void ModifierNom(Cardinal ANumeroEtablissement, const String& ANom) override;
  void ModifierAbreviation(Cardinal ANumeroEtablissement, const String& AAbreviation) override;
  void ModifierSigle(Cardinal ANumeroEtablissement, const String& ASigle) override;
  void ModifierGenreEtablissement(Cardinal ANumeroEtablissement, Cardinal ANumeroGenreEtablissement) override;
  void ModifierAcademie(Cardinal ANumeroEtablissement, const String& AAcademie) override;
  void ModifierZone(Cardinal ANumeroEtablissement, Cardinal ANumeroZone) override;
  void ModifierStatut(Cardinal ANumeroEtablissement, TypeStatutEtablissement AStatut) override;
  void ModifierUtilisation(Cardinal ANumeroEtablissement, TypeUtilisationsEtablissement AUtilisation) override;
  void ModifierNumeroRNE(Cardinal ANumeroEtablissement, const String& ANumeroRNE) override;
  // The whole address from the address table's empty record and the block's fields: the
  // establishment's address replaced, or a new one made and linked.
  void ModifierCoordonnees(Cardinal ANumeroEtablissement, const TypeCoordonneesEtablissement& ACoordonnees) override;
  // One field of the address: through the address service when the establishment has one,
  // otherwise on a new address made with that field and linked.
  void ModifierAdresse1(Cardinal ANumeroEtablissement, const String& AAdresse1) override;
  void ModifierAdresse2(Cardinal ANumeroEtablissement, const String& AAdresse2) override;
  void ModifierAdresse3(Cardinal ANumeroEtablissement, const String& AAdresse3) override;
  void ModifierAdresse4(Cardinal ANumeroEtablissement, const String& AAdresse4) override;
  void ModifierCodePostal(Cardinal ANumeroEtablissement, const String& ACodePostal) override;
  void ModifierVille(Cardinal ANumeroEtablissement, Cardinal ANumeroVille) override;
  void ModifierDepartement(Cardinal ANumeroEtablissement, Cardinal ANumeroDepartement) override;
  void ModifierPays(Cardinal ANumeroEtablissement, Cardinal ANumeroPays) override;
  void ModifierTelSecretariat(Cardinal ANumeroEtablissement, const String& ATelephoneSecretariat) override;
  // The mobile number with an empty dialling code, on an existing address as on a new one.
  void ModifierTelScolarite(Cardinal ANumeroEtablissement, const String& ATelephoneScolarite) override;
  void ModifierFax(Cardinal ANumeroEtablissement, const String& AFax) override;
  // The address service's ModifierEmail with the caller's flag, on the establishment's address or
  // on a new one made without the e-mail.
  void ModifierEmail(Cardinal ANumeroEtablissement, const String& AEmail, Boolean ACorrDefautEmailAutorise) override;
  void ModifierSiteInternet(Cardinal ANumeroEtablissement, const String& ASiteInternet) override;
  // In one transaction: its address, its links, the students' last establishment and the history
  // rows, then the establishment, which the table refuses while anything else names it (a
  // teacher, a held establishment, a student's previous schooling).
  void Supprimer(Cardinal ANumeroEtablissement) override;

  // False when the table refuses the deletion or a held establishment, a teacher or a link names
  // it; students and history rows (AReferenceParElevesOuHistorique) do not prevent it.
  Boolean EstSupprimable(Cardinal ANumeroEtablissement, Boolean& AReferenceParElevesOuHistorique) override;

 protected:
  // The records of the step that name the establishment; a step not read here gives none.
  virtual TCardinalDynArray Liste(TypeEtape AEtape, Cardinal ANumeroEtablissement);

  TXiEtablissement* FTable;

 private:
  template <class TValeur, class TParametre>
  void ModifierChampAdresse(Cardinal ANumeroEtablissement, void (IServiceCoordonnees::*ASetter)(Cardinal, TParametre),
                            TValeur TypeCoordonnees::*AChamp, const TValeur& AValeur);
};

class TServiceEtablissementBase : public TServiceTableDorvan<IServiceEtablissementBase, TXiEtablissementBase> {
  QV_CLASSE(TServiceEtablissementBase)
 public:
  TServiceEtablissementBase(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // In one transaction: the establishment of that national number when one has it, otherwise a
  // new one of that name (through the establishment service), then the held establishment.
  void Creer(TypeRangEtablissement ARang, const String& ANom, const String& ANumeroRNE, Cardinal& ANumeroCree) override;
  void ModifierRang(Cardinal ANumeroEtablissementBase, TypeRangEtablissement ARang) override;
  void ModifierSensible(Cardinal ANumeroEtablissementBase, Boolean ASensible) override;
  void ModifierNumeroRNESconet(Cardinal ANumeroEtablissementBase, const String& ANumeroRNESconet) override;
  void ModifierDateFichiersSconet(Cardinal ANumeroEtablissementBase, TDateTime ADateFichiersSconet) override;
  void ModifierAnneeScolaireSconet(Cardinal ANumeroEtablissementBase, Integer AAnneeScolaireSconet) override;
  void ModifierOrigineConstruction(Cardinal ANumeroEtablissementBase, TypeOrigineConstruction AOrigineConstruction) override;
  TRef<IResultat> ModifierOrigineConstructionTableau(const TCardinalDynArray& ATableauEtablissements,
                                                     TypeOrigineConstruction AOrigineConstruction,
                                                     TypeOptionOperationTableau AOption) override;
  // The export folders are the client programs' own, kept as given and never opened by the
  // server; a path holding a control character is refused ("Modification impossible").
  void ModifierCheminExportVelTrac(Cardinal ANumeroEtablissementBase, const String& ACheminExportVelTrac) override;
  void ModifierNumeroHebergement(Cardinal ANumeroEtablissementBase, const String& ANumeroHebergement) override;
  void ModifierCheminExportSocleEnt(Cardinal ANumeroEtablissementBase, const String& ACheminExportSocleEnt) override;
  void ModifierEtablissement(Cardinal ANumeroEtablissementBase, Cardinal ANumeroEtablissement) override;
  void ModifierEnteteParDefaut(Cardinal ANumeroEtablissementBase, Cardinal ANumeroEntete) override;
  TRef<IResultat> ModifierEnteteParDefautTableau(const TCardinalDynArray& ATableauEtablissementsBase,
                                                 Cardinal ANumeroEntete, TypeOptionOperationTableau AOption) override;
  // The main held establishment is refused (the default-article result); no cascade.
  void Supprimer(Cardinal ANumeroEtablissementBase) override;
};

class TServiceRelationEtablissementLV1
    : public TServiceTableDorvan<IServiceRelationEtablissementLV1, TXiRelationEtablissementLV1> {
  QV_CLASSE(TServiceRelationEtablissementLV1)
 public:
  TServiceRelationEtablissementLV1(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiDor* ABaseXiDor);

  void CreerSurModele(const TypeRelationEtablissementLV1& ARelationEtablissementLV1, Cardinal& ANumeroCree) override;
  // The establishment and the language must exist (0 refused) before anything is written.
  void Creer(Cardinal ANumeroEtablissementAccueil, Cardinal ANumeroLV1, Cardinal& ANumeroCree) override;
  // The link must exist; no cascade.
  void Supprimer(Cardinal ANumeroRelationEtablissementLV1) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationEtablissementLV1,
                                   TypeOptionOperationTableau AOption) override;
};

// The students' orientation entries naming the zone ANumeroZone given zone 0, one by one through
// IServiceOrientationEleve.ModifierZone (a zone's deletion); the service is needed only when an
// entry names the zone.
void RetirerZoneDesOrientationsEleves(TServicesBaseTransactionnel* AService, Cardinal ANumeroZone);

}  // namespace qv
