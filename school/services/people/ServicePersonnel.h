// The staff members' service over the school base's staff table, and the staff functions' and
// members' resources' services it uses.
//
// A new member gets an own login record (a login made unique from the names, six characters of
// password from the cryptographic source, upper-cased) and a digital-workspace one, no CAS one.
#pragma once

#include "school/services/people/AuthentifiantsPersonnes.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

// The lists of records that the deletion of a staff member and the council operations go
// through, each read from the index of its table: the records that name the member, and for the
// last two one number (0: none), the council's president and the member's summons as president
// of the council.
enum class TypeListePersonnel : Byte {
  ConvocationsPresident, ConvocationsAutrePersonnel, IndisponibilitesConseil, StatsInternet, Visas, Communications,
  Dossiers, ProgrammationsPunition, PunitionsDemandees, ReportsPunition, Sanctions, SuivisEnvoyes, SuivisRecus,
  Ressources, Publications, RelationsEvenementPublic, RelationsActualitePublic, ModificationsRessource,
  ResultatsCompetence, ResultatsSousItem, Evaluations, EvaluationsHistorique, InternetEvenements,
  InternetInfosDiverses, PresidentDuConseil, ConvocationPresident
};

class TServicePersonnel : public TServicesBaseTransactionnel, public virtual IServicePersonnel {
  QV_CLASSE(TServicePersonnel)
  QV_INTERFACES(TServicesBaseTransactionnel, IServicePersonnel)
 public:
  // Registers itself in the list (mask 10) with its conversions; the base outlives the list.
  TServicePersonnel(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // In one transaction: the table's new record with the names, its login records completed,
  // the record (the table refuses a second member of the same names), then one resource link
  // per class of the base.
  TRef<IResultat> Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) override;
  TRef<IResultat> CreerPresident(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) override;
  // As Creer with the fields given. An address or a login record that another record already
  // names is refused ("Modification impossible") before anything is written.
  TRef<IResultat> CreerEntierement(TypeOrigineCreationPersonnel AOrigineCreation, const String& ANom,
                                   const String& APrenom, Cardinal ANumeroCivilite, Cardinal ANumeroFonction,
                                   Cardinal ANumeroAuthentifiant, Cardinal ANumeroAuthentifiantCAS,
                                   Cardinal ANumeroCoordonnees, Cardinal ANumeroAutorisation,
                                   Boolean AAutoriseSanction, Boolean APresidentConseil,
                                   Boolean ADestinataireInfosGenerales, Boolean ADestinataireInfosParent,
                                   Cardinal& ANumeroCree) override;
  // The address and the own and CAS records through their services' FaireSurChangement; the
  // workspace record must stay the member's own or one that nothing else names.
  TRef<IResultat> ModifierSurModele(Cardinal ANumeroPersonnel, TypePersonnel& APersonnel) override;

  void ModifierCivilite(Cardinal ANumeroPersonnel, Cardinal ANumeroCivilite) override;
  TRef<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& ATableauPersonnel, Cardinal ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierNom(Cardinal ANumeroPersonnel, const String& ANom) override;
  void ModifierPrenom(Cardinal ANumeroPersonnel, const String& APrenom) override;
  // A direction function gives the right to sanctions; a supervision one, none or a missing one
  // stops the parents' information. Nothing is switched back on.
  void ModifierFonction(Cardinal ANumeroPersonnel, Cardinal ANumeroFonction) override;
  TRef<IResultat> ModifierFonctionTableau(const TCardinalDynArray& ATableauPersonnel, Cardinal ANumeroFonction,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierAutorisation(Cardinal ANumeroPersonnel, Cardinal ANumeroAutorisation) override;
  TRef<IResultat> ModifierAutorisationTableau(const TCardinalDynArray& ATableauPersonnel, Cardinal ANumeroAutorisation,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierAutoriseSanction(Cardinal ANumeroPersonnel, Boolean AAutoriseSanction) override;
  TRef<IResultat> ModifierAutoriseSanctionTableau(const TCardinalDynArray& ATableauPersonnel, Boolean AAutoriseSanction,
                                                  TypeOptionOperationTableau AOption) override;
  void ModifierPresidentConseil(Cardinal ANumeroPersonnel, Boolean APresidentConseil) override;
  void ModifierCoordonnees(Cardinal ANumeroPersonnel, TypeCoordonnees& ACoordonnees) override;
  void ModifierReferenceCoordonnees(Cardinal ANumeroPersonnel, Cardinal ANumeroCoordonnees,
                                    Boolean AAvecSuppression) override;
  void ModifierAuthentifiant(Cardinal ANumeroPersonnel, TypeAuthentifiant& AAuthentifiant,
                             Boolean AActualiserDate) override;
  void ModifierLoginInternet(Cardinal ANumeroPersonnel, const String& ALogin) override;
  void ModifierMotDePasseInternet(Cardinal ANumeroPersonnel, const String& AMotDePasseInternet,
                                  Boolean AMasquerLeMot) override;
  void ModifierAuthentifiantCAS(Cardinal ANumeroPersonnel, TypeAuthentifiant& AAuthentifiantCAS,
                                Boolean AActualiserDate) override;
  void ModifierLoginENT(Cardinal ANumeroPersonnel, const String& ALoginENT) override;
  void ModifierLoginCAS(Cardinal ANumeroPersonnel, const String& ALoginCAS) override;
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroPersonnel, TypeGenreAuthentifiant AGenre) override;
  TRef<IResultat> ModifierLoginENTTableau(const TCardinalDynArray& ATableauPersonnel,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierDestinataireInfosGenerales(Cardinal ANumeroPersonnel, Boolean AValeur) override;
  TRef<IResultat> ModifierDestinataireInfosGeneralesTableau(const TCardinalDynArray& ATableauPersonnel, Boolean AValeur,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierDestinataireInfosParent(Cardinal ANumeroPersonnel, Boolean AValeur) override;
  TRef<IResultat> ModifierDestinataireInfosParentTableau(const TCardinalDynArray& ATableauPersonnel, Boolean AValeur,
                                                         TypeOptionOperationTableau AOption) override;
  // The address's field; a member without address gets a new one holding it. The array forms
  // count no success.
  void ModifierAvecSMS(Cardinal ANumeroPersonnel, Boolean AAvecSMS) override;
  TRef<IResultat> ModifierAvecSMSTableau(const TCardinalDynArray& ATableauPersonnel, Boolean AAvecSMS,
                                         TypeOptionOperationTableau AOption) override;
  void ModifierAccepteEmail(Cardinal ANumeroPersonnel, Boolean AAccepteEmail) override;
  TRef<IResultat> ModifierAccepteEmailTableau(const TCardinalDynArray& ATableauPersonnel, Boolean AAccepteEmail,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierAccepteCourrier(Cardinal ANumeroPersonnel, Boolean AAccepteCourrier) override;
  TRef<IResultat> ModifierAccepteCourrierTableau(const TCardinalDynArray& ATableauPersonnel, Boolean AAccepteCourrier,
                                                 TypeOptionOperationTableau AOption) override;
  void ModifierPays(Cardinal ANumeroPersonnel, Cardinal ANumeroPays) override;
  TRef<IResultat> ModifierPaysTableau(const TCardinalDynArray& ATableauPersonnels, Cardinal ANumeroPays,
                                      TypeOptionOperationTableau AOption) override;
  // On the member's address, a new one made when he has none (the e-mail given to the address
  // service's ModifierEmail in both cases; the phone normalised only on an existing address).
  void ModifierEmail(Cardinal ANumeroPersonnel, const String& AEmail, Boolean ACorrDefautEmailAutorise) override;
  void ModifierTelephonePortable(Cardinal ANumeroPersonnel, const String& ATelephonePortable) override;
  void ModifierIndicatif(Cardinal ANumeroPersonnel, const String& AIndicatif) override;
  // ANumeroUtilisateur 0: no link (ELU_Aucun); else the link is established.
  void ModifierLienUtilisateur(Cardinal ANumeroPersonnel, Cardinal ANumeroUtilisateur) override;
  TRef<IResultat> ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableauPersonnel, TypeModeCalculLogin AMode,
                                                TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AffecterMotDePasseAleatoireTableau(const TCardinalDynArray& ATableauPersonnel,
                                                     TypeOptionOperationTableau AOption) override;
  // The council's president, when he is a staff member, loses his summons; then the member is
  // summoned as president, compulsorily. A missing member raises EExceptionArticleInexistant.
  void RemplacerPresidentDuConseilDeClassePar(Cardinal ANumeroConseil, Cardinal ANumeroPresident) override;
  // The member's summons as president of the council deleted, when he has one.
  void EnleverPresidentDuConseilDeClasse(Cardinal ANumeroConseil, Cardinal ANumeroPresident) override;
  // In one transaction: what names the member is detached or deleted through its service, each
  // list in turn (his summons as president only when he presides), then the member, his address
  // and his three login records straight from their tables. Any failure undoes everything.
  void Supprimer(Cardinal ANumeroPersonnel) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauPersonnels,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  // The numbers of the list AListe for the member (and the council), from its table's index.
  virtual TCardinalDynArray Liste(TypeListePersonnel AListe, Cardinal ANumeroPersonnel, Cardinal ANumeroConseil);

 private:
  TRef<IResultat> CreerMembre(TypePersonnel& AP, Cardinal& ANumeroCree);
  // A plain setter: the member must exist and be changeable.
  template <class TChanger>
  void Changer(Cardinal ANumero, TChanger&& AChanger) {
    ModifierArticleVerifie(FTable, ANumero, AChanger);
  }

  TXiPersonnel* FTable;
  TAuthentifiantsPersonne<TXiPersonnel> FAuthentifiants;
};

class TServiceFonctionPersonnel : public TServicesBaseTransactionnel, public virtual IServiceFonctionPersonnel {
  QV_CLASSE(TServiceFonctionPersonnel)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceFonctionPersonnel)
 public:
  TServiceFonctionPersonnel(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void CreerSurModele(TypeFonctionPersonnel& AFonctionPersonnel, Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, TypeGenreFonctionPersonnel AGenreFonction, Cardinal& ANumeroCree) override;
  void ModifierTousLesChamps(Cardinal ANumero, TypeOrigineCreationFonctionPersonnel AOrigineCreation,
                             const String& ANom, TypeGenreFonctionPersonnel AGenreFonction) override;
  void ModifierNom(Cardinal ANumero, const String& ANom) override;
  void ModifierGenre(Cardinal ANumero, TypeGenreFonctionPersonnel AGenreFonction) override;
  // No cascade: the table refuses a function that a member holds.
  void Supprimer(Cardinal ANumero) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauFonctionsPersonnel,
                                   TypeOptionOperationTableau AOption) override;

 private:
  TXiFonctionPersonnel* FTable;
};

class TServiceRelationPersonnelRessource : public TServicesBaseTransactionnel,
                                           public virtual IServiceRelationPersonnelRessource {
  QV_CLASSE(TServiceRelationPersonnelRessource)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationPersonnelRessource)
 public:
  TServiceRelationPersonnelRessource(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  void Creer(Cardinal ANumeroPersonnel, TypeGenreRessource AGenreRessource, Cardinal ANumeroRessource,
             Cardinal& ANumeroCree) override;
  // The member's resources of that kind become exactly the given ones (each once): the missing
  // ones linked, then the others unlinked, each in ascending order.
  TRef<IResultat> AffecterLesResourcesAuPersonnel(const TCardinalDynArray& ATableauRessources,
                                                  TypeGenreRessource AGenreRessource, Cardinal ANumeroPersonnel,
                                                  TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumero) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsPersonnelRessource,
                                   TypeOptionOperationTableau AOption) override;

 private:
  TXiRelationPersonnelRessource* FTable;
};

}  // namespace qv
