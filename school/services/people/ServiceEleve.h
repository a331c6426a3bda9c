// The students' service over the school base's students table, and the former students'
// service it uses.
//
// A new student gets an own login record (a login made unique from the names, six characters
// of password from the cryptographic source, upper-cased) and a digital-workspace one (empty
// password), no CAS record; logins and passwords are only ever handled ciphered here, so no
// clear login or password reaches a message, a journal or a trace.
#pragma once

#include "services/ServicesBase.h"
#include "school/services/people/I_ServiceEleve.h"
#include "school/services/people/I_ServiceCoordonnees.h"
#include "school/services/people/I_ServiceEleveHistorique.h"
#include "school/services/people/ServiceEleve.service.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"

namespace qv {

class TXiEleve;
class TXiEleveHistorique;

// The lists of records that the deletion of a student, his departure, his delegate status and
// the change of year go through, each read from the index of its table (AAutre: the guardian,
// the meeting or the link the list is about).
enum class TypeListeEleve : Byte {
  RelationsMatiere, RelationsFamille, RelationsGroupe, RelationsRessource, RelationsPartieDeClasse, Rencontres,
  ModificationsRessource, Publications, StatsEspaceEleve, StatsMobileEleve, ReponsesQuestionnaires, RelationsService,
  Appreciations, AppreciationsAnnuelles, RelationsPeriodeNotation, RelationsJeuCoefficient, InfosBrevet, Absences,
  AbsencesFormatGEP, AbsencesInternat, AbsencesRepas, Communications, Dispenses, Dossiers, Notes, Orientations,
  PassagesInfirmerie, PassagesAccompagnes, Punitions, Retards, Sanctions, Stages, RelationsActualitePublic,
  RelationsEvaluation, RelationsPilierDeCompetence, RelationsSousItem, RelationsMetaMatiere, RelationsTravailAFaire,
  Historiques,
  // The summons to class councils (all, or those of councils not held yet) and unavailabilities.
  ConvocationsConseil, ConvocationsConseilAVenir, IndisponibilitesConseil,
  // The meeting-guardian links of the guardian AAutre about the student; the meeting of the link
  // ANumero; the guardian links of the meeting ANumero.
  RelationsRencontreResponsable, RencontreDeRelation, RelationsDeRencontre,
  // The class links; the subject links of the previous and current year; every student's links to
  // a part of class whose partition carries the Gaev flag; the letters sent about the student.
  RelationsClasse, RelationsMatierePrecedentes, RelationsMatiereEnCours, RelationsPartieGaev, LettresEnvoyees,
  // The students whose photo file exists.
  ElevesAvecPhoto,
  // The student's exam information at the level "P3"; the meta-subjects of the exam ANumero; the
  // subjects attached to the meta-subject ANumero; the student's links to the meta-subject AAutre.
  InfosBrevetP3, MetaMatieresExamen, MatieresDeMetaMatiere, RelationsAMetaMatiere
};

// A student's mark and its date.
struct TNoteDatee {
  Cardinal Numero;
  TDateTime Date;
};

class TServiceEleve : public TServicesBaseTransactionnel, public virtual IServiceEleve {
  QV_CLASSE(TServiceEleve)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceEleve)
 public:
  // Registers itself in the list (mask 10) with its conversions; the base outlives the list.
  TServiceEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // In one transaction: the table's default record with the names trimmed and the birth date,
  // its initial login records, the record (the table refuses a second student of the same names
  // and birth date), the former student of the same identity given back, and the exam
  // information at the level "P3" when the base has that level.
  void Creer(const String& ANom, const String& APrenom, TDateTime ADateNaissance, Cardinal& ANumeroCree) override;
  // ANumeroClasse 0 (no class) or an existing class, checked first; the student is put in the
  // class for the school year's first to last date.
  void CreerDansClasse(const String& ANom, const String& APrenom, TDateTime ADateNaissance, Cardinal ANumeroClasse,
                       Cardinal& ANumeroCree) override;
  // The same with an existing class (0 refused), the student being a delegate.
  void CreerDelegue(const String& ANom, const String& APrenom, TDateTime ADateNaissance, Cardinal ANumeroClasse,
                    Cardinal& ANumeroCree) override;
  // Creer from the model's names, then its address, then ModifierSurModele with the model
  // (whose CAS record must be 0: "Modification illicite" otherwise).
  void CreerSurModeleAvecCoordonnees(const TypeEleve& AEleve, const TypeCoordonnees& ACoordonnees,
                                     Cardinal& ANumeroCree) override;
  // The model's login-record numbers must be the stored ones ("Modification illicite"); the
  // address change goes through the address service; with AGererSortieEtablissement a departure
  // before the end of the schooling is handled (TtSurSortieEtablissement), else the reason for
  // leaving is cleared.
  void ModifierSurModele(Cardinal ANumeroEleve, const TypeEleve& AEleve, Boolean ATenterDeRestaurer,
                         Boolean AGererSortieEtablissement) override;
  void ModifierCoordonnees(Cardinal ANumeroEleve, Cardinal ANumeroCoordonnees, Boolean AAvecSuppression) override;
  // ALogin is the hexadecimal text of a ciphered login, refused ("Cet identifiant est déjà
  // utilisé !") when another student's own record holds it.
  void ModifierLogin(Cardinal ANumeroEleve, const String& ALogin) override;
  // ALoginENT is refused as ModifierLogin's login is, among the workspace records; the CAS
  // record is deleted.
  void ModifierLoginENT(Cardinal ANumeroEleve, const String& ALoginENT) override;
  void ModifierLoginCAS(Cardinal ANumeroEleve, const String& ALoginCAS) override;
  void ModifierMotDePasse(Cardinal ANumeroEleve, const String& AMotDePasse, Boolean AMasquerLeMot) override;
  // GAut_CAS sets the CAS number to 0 and creates nothing; GAut_Dastrel (which a student does
  // not hold) and values out of the enumeration raise ERangeError.
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroEleve, TypeGenreAuthentifiant AGenreAuthentifiant) override;
  // One field of the record, read and written back without a transaction of its own.
  void ModifierIdPrv(Cardinal ANumeroEleve, Cardinal AIdPrv) override;

  // The setters of one field and their array forms, declared (ServiceEleve.service): each reads
  // the record (raising when the student does not exist), checks the value's reference (0
  // allowed) or the student modifiable and writes the record back, without a transaction of its
  // own; the array forms run them with the modification's partial result. The setters with more
  // behaviour are defined by hand; an attestation not delivered loses its date.
  QV_OPERATIONS_DECLAREES_TServiceEleve
  // The address fields set on demand: on the student's address when he has one, else on a new
  // address (the table's default record with that field) created and linked in one transaction.
  // A town or country is checked first (0 allowed); a phone keeps the other half of the mobile.
  void ModifierCodePostal(Cardinal ANumeroEleve, const String& ACodePostal) override;
  void ModifierAdresse1(Cardinal ANumeroEleve, const String& AAdresse1) override;
  void ModifierAdresse2(Cardinal ANumeroEleve, const String& AAdresse2) override;
  void ModifierAdresse3(Cardinal ANumeroEleve, const String& AAdresse3) override;
  void ModifierAdresse4(Cardinal ANumeroEleve, const String& AAdresse4) override;
  void ModifierVille(Cardinal ANumeroEleve, Cardinal ANumeroVille) override;
  void ModifierPays(Cardinal ANumeroEleve, Cardinal ANumeroPays) override;
  TRef<IResultat> ModifierPaysTableau(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroPays,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierEmailAutorise(Cardinal ANumeroEleve, Boolean AEmailAutorise) override;
  TRef<IResultat> ModifierEmailAutoriseTableau(const TCardinalDynArray& ATableauEleves, Boolean AEmailAutorise,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierSMSAutorise(Cardinal ANumeroEleve, Boolean ASMSAutorise) override;
  TRef<IResultat> ModifierSMSAutoriseTableau(const TCardinalDynArray& ATableauEleves, Boolean ASMSAutorise,
                                             TypeOptionOperationTableau AOption) override;
  void ModifierTelephonePortable(Cardinal ANumeroEleve, const String& ATelephonePortable) override;
  void ModifierIndicatifTelephonique(Cardinal ANumeroEleve, const String& AIndicatif) override;
  // The address service's ModifierEmail, on a new address first when the student has none.
  void ModifierEmail(Cardinal ANumeroEleve, const String& AEmail, Boolean ACorrDefautEmailAutorise) override;
  // The array form counts no success.
  void ModifierAccepteCourrier(Cardinal ANumeroEleve, Boolean AAccepteCourrier) override;
  TRef<IResultat> ModifierAccepteCourrierTableau(const TCardinalDynArray& ATableauEleves, Boolean AAccepteCourrier,
                                                 TypeOptionOperationTableau AOption) override;
  // In one transaction: the student's address replaced by ACoordonnees (a new one when he has
  // none), then ModifierSurModele.
  void ModifierSurModeleAvecCoordonnees(Cardinal ANumeroEleve, const TypeEleve& AEleve,
                                        const TypeCoordonnees& ACoordonnees, Boolean ATenterDeRestaurer,
                                        Boolean AGererSortieEtablissement) override;
  // The same with the three login records replaced by the models (their idents kept). The
  // workspace record's change deletes the CAS record, so a student who holds one is refused
  // ("Modification impossible") and nothing changes.
  void ModifierSurModeleAvecCoordonneesEtAuthentifiants(Cardinal ANumeroEleve, const TypeEleve& AEleve,
                                                        const TypeCoordonnees& ACoordonnees,
                                                        const TypeAuthentifiant& AAuthentifiant,
                                                        const TypeAuthentifiant& AAuthentifiantCAS,
                                                        const TypeAuthentifiant& AAuthentifiantENT,
                                                        Boolean AActualiserDateAuthentifiant, Boolean ATenterDeRestaurer,
                                                        Boolean AGererSortieEtablissement) override;
  // Each student gets a new workspace login of 16 characters from the cryptographic source.
  TRef<IResultat> ModifierLoginENTTableau(const TCardinalDynArray& ATableauEleves,
                                          TypeOptionOperationTableau AOption) override;
  // In one transaction, the CAS records of the students that exist and hold one are deleted;
  // the others are skipped. No result.
  TRef<IResultat> SupprimerLoginCASTableau(const TCardinalDynArray& ATableauEleves,
                                           TypeOptionOperationTableau AOption) override;
  // In a transaction of their own: the trimmed names (the birth date as given), then the former
  // student of the identity now recorded gives his history back.
  void ModifierNom(Cardinal ANumeroEleve, const String& ANom) override;
  void ModifierPrenom(Cardinal ANumeroEleve, const String& APrenom) override;
  void ModifierDateNaissance(Cardinal ANumeroEleve, TDateTime ADateNaissance) override;

  // In one transaction: what belongs to the student or names him deleted or detached through
  // its service, each list in turn, his history given to a former student of his identity, then
  // the student, his national-import record, login records and address. Any failure undoes it.
  void Supprimer(Cardinal ANumeroEleve, Boolean AGestionParEleve, Boolean ASupprimerResponsablesIsoles) override;
  // Counts no success.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauEleves, Boolean AGestionParEleve,
                                   Boolean ASupprimerResponsablesIsoles, TypeOptionOperationTableau AOption) override;
  // The others deleted; with ALaisserDelegues each delegate keeps his record, class links,
  // photo, history, letters, login records and address, the rest of his records purged. The
  // result: the others' partial result holding the delegates' as its child, the delegates' alone
  // when the others' is none; none when nothing failed.
  TRef<IResultat> SupprimerTous(Boolean AGestionParEleve, Boolean ASupprimerResponsablesIsoles,
                                Boolean ALaisserDelegues, TypeOptionOperationTableau AOption) override;
  void DetacherDeSesResponsables(Cardinal ANumeroEleve, Boolean ASupprimerResponsableSiSansEleve) override;
  // Only ranks 1 and 2 do anything.
  void DetacherDeSonResponsableLegal(Cardinal ANumeroEleve, Cardinal AIndiceResponsable,
                                     Boolean ASupprimerResponsableSiSansEleve) override;
  TRef<IResultat> DetacherDeSonResponsableLegalTableau(const TCardinalDynArray& ATableauEleves,
                                                       Cardinal AIndiceResponsable,
                                                       Boolean ASupprimerResponsableSiSansEleve,
                                                       TypeOptionOperationTableau AOption) override;
  void EnleverContraintesDelegue(Cardinal ANumeroEleve, Boolean ALaisserDelegueDansAnciensConseils) override;
  // Ceasing to be a delegate when students are not managed one by one and every student is a
  // delegate is refused, nothing changed.
  void ChangerStatutDelegue(Cardinal ANumeroEleve, Boolean AEstDelegue, Boolean AGestionParEleve,
                            Boolean ALaisserDelegueDansAnciensConseils) override;
  TRef<IResultat> ChangerStatutDelegueTableau(const TCardinalDynArray& ATableauEleves, Boolean AEstDelegue,
                                              Boolean AGestionParEleve, Boolean ALaisserDelegueDansAnciensConseils,
                                              TypeOptionOperationTableau AOption) override;
  void TtSurSortieEtablissement(Cardinal ANumeroEleve, TDateTime ADateSortie,
                                Boolean ARepercuterAuxRessourcesDeLEleve) override;
  // -1 changes nothing; 0 clears the date and the reason for leaving. A date before the
  // student's last mark or competence result moves to it; the later marks are deleted, each
  // journalled.
  void ModifierDateSortieEtablissement(Cardinal ANumeroEleve, TDateTime ADateSortieEtablissement,
                                       Boolean ARepercuterAuxRessourcesDeLEleve) override;
  TRef<IResultat> ModifierDateSortieEtablissementTableau(const TCardinalDynArray& ATableauEleves,
                                                         TDateTime ADateSortieEtablissement,
                                                         Boolean ARepercuterAuxRessourcesDeLEleve,
                                                         TypeOptionOperationTableau AOption) override;
  void TtSurChangementAnneeScolaire(Cardinal ANumeroEleve, Boolean AConserverLesEleves,
                                    Boolean ATransfererInfosScolariteEleves, Boolean AReinitialiserOptionsEleves,
                                    Boolean AIgnorerElevesSortisDEtablissement, Boolean ASupprimerResponsablesIsoles,
                                    TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate) override;
  TRef<IResultat> TtTableauSurChangementAnneeScolaire(const TCardinalDynArray& ATableauEleves,
                                                      Boolean AConserverLesEleves,
                                                      Boolean ATransfererInfosScolariteEleves,
                                                      Boolean AReinitialiserOptionsEleves,
                                                      Boolean AIgnorerElevesSortisDEtablissement,
                                                      Boolean ASupprimerResponsablesIsoles,
                                                      TDateTime AAnciennePremiereDate, TDateTime AAncienneDerniereDate,
                                                      TypeOptionOperationTableau AOption) override;
  // 0 or an existing exam, checked first. The exam information at the level "P3" follows, a
  // class without exam takes it, and the links to the meta-subjects that only the old exam has
  // go while those that only the new one has are made (a failed one skipped).
  void ModifierExamenScolaire(Cardinal ANumeroEleve, Cardinal ANumeroExamenScolaire) override;
  TRef<IResultat> ModifierExamenScolaireTableau(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroExamenScolaire,
                                                TypeOptionOperationTableau AOption) override;
  // The weekly meals. The week's open days of the grid take ARegimeQuotidien, the others none.
  // With ASupprimerPrevisionnelAbsenceRepas, each day whose meals are not both clears the planned
  // meal absences of the meals the student no longer takes that day (from the clock's week of the
  // year on): an absence planned for that meal alone is deleted, another loses only its planned
  // state.
  void ModifierRegimeHebdomadaire(Cardinal ANumeroEleve, TypeRepasEleve ARegimeQuotidien,
                                  Boolean ASupprimerPrevisionnelAbsenceRepas) override;
  // One day of the grid week (0 to 6, else ERangeError), the planned absences cleared likewise.
  void ModifierRegimeQuotidien(Cardinal ANumeroEleve, TypeRepasEleve ARegimeQuotidien, Cardinal ANumeroJour,
                               Boolean ASupprimerPrevisionnelAbsenceRepas) override;
  TRef<IResultat> ModifierRegimeQuotidienTableau(const TCardinalDynArray& ATableauEleves,
                                                 TypeRepasEleve ARegimeQuotidien, Cardinal ANumeroJour,
                                                 Boolean ASupprimerPrevisionnelAbsenceRepas,
                                                 TypeOptionOperationTableau AOption) override;
  // 0 or an existing regime, checked first; the week then takes the regime's meals (none for 0).
  void ModifierRegimeEleve(Cardinal ANumeroEleve, Cardinal ANumeroRegimeEleve,
                           Boolean ASupprimerPrevisionnelAbsenceRepas) override;
  TRef<IResultat> ModifierRegimeTableau(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroRegimeEleve,
                                        Boolean ASupprimerPrevisionnelAbsenceRepas,
                                        TypeOptionOperationTableau AOption) override;
  // The meal added to (or removed from) each of the seven days, each day it changes written as
  // ModifierRegimeQuotidien does, planned absences kept.
  TRef<IResultat> ModifierRepasMidiTableau(const TCardinalDynArray& ATableauEleves, Boolean AAjoutDeRepasMidi,
                                           TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierRepasSoirTableau(const TCardinalDynArray& ATableauEleves, Boolean AAjoutDeRepasSoir,
                                           TypeOptionOperationTableau AOption) override;
  void ReintegrerLesAnciensEleves(const TCardinalDynArray& ATableauElevesHistoriques,
                                  TypeOptionOperationTableau AOption) override;
  void ReserverIdPrvSiNonAttribue(Cardinal ANumeroEleve, Cardinal& AIdPrvTrouve) override;
  void RemplirTableauSansPhoto(TCardinalDynArray& ATableauEleves) override;

 protected:
  // The numbers of the list AListe for the student (or the record ANumero names) and AAutre,
  // from its table's index.
  virtual TCardinalDynArray Liste(TypeListeEleve AListe, Cardinal ANumero, Cardinal AAutre);
  // The student's marks with their dates, and the latest date of his competence results (0:
  // none).
  virtual std::vector<TNoteDatee> NotesDatees(Cardinal ANumeroEleve);
  virtual TDateTime DerniereDateResultatCompetence(Cardinal ANumeroEleve);
  // The identifier the student is exported under (TRequetesSconet::GetIdPrvExportEleve:
  // Cardinal -1 when none is free), and whether it is his national one.
  virtual Cardinal IdPrvDeEleve(Cardinal ANumeroEleve, bool& ADejaAttribue);

 private:
  // The deletion's cascade; a delegate's purge (APurgeDelegue) leaves out the delegate
  // constraints, keeps his class links, photo, history, letters, record, login records and
  // address, and ends with the medical file.
  void SupprimerEnCascade(Cardinal ANumeroEleve, Boolean AGestionParEleve, Boolean ASupprimerResponsablesIsoles,
                          bool APurgeDelegue);
  // The guardian AResponsable's meeting links about the student cleared: a meeting left without
  // another guardian deleted.
  void EnleverResponsableDesRencontres(Cardinal ANumeroEleve, Cardinal AResponsable);
  // The guardian deleted when ASupprimerSiSansEleve and the student is his only one, else the
  // link.
  void DetacherResponsable(Cardinal ANumeroEleve, Cardinal AResponsable, Boolean ASupprimerSiSansEleve);
  // The student's class and group links ended at his exit date (the year's last date when 0).
  void TerminerRessourcesALaSortie(Cardinal ANumeroEleve);
  // The initial login record of AGenre created into AEleve (not written).
  void CreerAuthentifiantInitial(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre);
  // The former student of that identity, when there is one, gives its history to the student
  // and is deleted.
  void RestaurerEleveHistorique(Cardinal ANumeroEleve, const String& ANom, const String& APrenom, TDateTime ADate);
  // The student's record, read; "Modification impossible" when the login record it names in
  // AChamp does not exist.
  Cardinal AuthentifiantExistant(const TypeEleve& AEleve, Cardinal TypeEleve::*AChamp) const;

  // "Cet identifiant est déjà utilisé !" when a student's record of AGenre other than APropre
  // holds ALogin.
  void VerifierLoginDisponible(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre, Cardinal APropre) const;
  // The student's address changed by ASiExiste when he has one; otherwise, in one transaction, the
  // table's default record changed by ANouvelle, created through the address service, given
  // to ApresCreation (may be empty) and linked to the student.
  void ModifierAdresseSurDemande(Cardinal ANumeroEleve,
                                 const std::function<void(IServiceCoordonnees&, Cardinal)>& ASiExiste,
                                 const std::function<void(TypeCoordonnees&)>& ANouvelle,
                                 const std::function<void(IServiceCoordonnees&, Cardinal)>& AApresCreation = nullptr);
  // The model's address replaced by ACoordonnees on the stored student's (created when none).
  void RemplacerAdresse(const TypeEleve& AStocke, TypeEleve& AModele, const TypeCoordonnees& ACoordonnees);
  // The student's record read, changed by AChanger and written back.
  void ModifierEleve(Cardinal ANumeroEleve, const std::function<void(TypeEleve&)>& AChanger);
  // AModifier over the students with the modification's partial result.
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ATableauEleves, TypeOptionOperationTableau AOption,
                                  const std::function<void(Cardinal)>& AModifier, bool ACompterSucces = true);
  // The record read, ANom, APrenom or ADate set, written, and the former student given back.
  void ModifierIdentite(Cardinal ANumeroEleve, const std::function<void(TypeEleve&)>& AChanger);
  // The student's exam information at the level coded "P3"; when he has none and ACreer, one
  // created through the exam information's service. 0 when none is found or made (without
  // ACreer, or when the base has no such level).
  Cardinal InfosBrevetP3(Cardinal ANumeroEleve, bool ACreer);
  // The planned meal absences of the grid day AJour cleared for the meals not in ARepas.
  void SupprimerPrevisionnelAbsenceRepas(Cardinal ANumeroEleve, Integer AJour, TypeRepasEleve ARepas);
  // AAjout adds AGenre to each day of each student's week, or removes it.
  TRef<IResultat> ModifierRepasTableau(const TCardinalDynArray& ATableauEleves, TypeGenreRepasEleve AGenre,
                                       Boolean AAjout, TypeOptionOperationTableau AOption);

  TXiEleve* FTable;
};

class TServiceEleveHistorique : public TServicesBaseTransactionnel, public virtual IServiceEleveHistorique {
  QV_CLASSE(TServiceEleveHistorique)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceEleveHistorique)
 public:
  TServiceEleveHistorique(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The values as given (names not trimmed); no transaction of its own.
  void Creer(const String& ANom, const String& APrenom, TDateTime ADateDeNaissance, const String& ANumeroNational,
             Cardinal& ANumeroCree) override;
  // No cascade: the history of the former student must have been moved or deleted.
  void Supprimer(Cardinal ANumeroEleveHistorique) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauElevesHistoriques,
                                   TypeOptionOperationTableau AOption) override;

 private:
  TXiEleveHistorique* FTable;
};

}  // namespace qv
