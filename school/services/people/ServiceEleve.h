// The students' service over the school base's students table, and the former students'
// service it uses.
//
// A new student gets an own login record (a login made unique from the names, six characters
// of password from the cryptographic source, upper-cased) and a digital-workspace one (empty
// password), no CAS record; logins and passwords are only ever handled ciphered here, so no
// clear login or password reaches a message, a journal or a trace.
#pragma once

#include "services/ServicesBase.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/assessment/I_ServiceEleveHistorique.h"
#include "school/services/people/ServiceEleve.service.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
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

  // The setters of one field and their array forms, declared (ServiceEleve.service): each reads
  // the record (raising when the student does not exist), checks the value's reference (0
  // allowed) or the student modifiable and writes the record back, without a transaction of its
  // own; the array forms run them with the modification's partial result. The setters with more
  // behaviour are defined by hand; an attestation not delivered loses its date.
  QV_OPERATIONS_DECLAREES_TServiceEleve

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
