// The teachers' service over the school base's teachers table: every operation of
// IServiceProfesseur.
//
// A new teacher gets an own login record (a login made unique from the surname, six characters
// of password from the cryptographic source, upper-cased), a digital-workspace one (16 random
// characters, empty password) and a teacher-edition one (empty password), no CAS record. Logins
// and passwords are handled ciphered or as the hexadecimal text of the ciphered buffer; the one
// clear login received (ModifierLoginENT) is ciphered at once, and no clear login or password
// reaches a message, a journal or a trace.
#pragma once

#include <functional>

#include "services/ServicesBase.h"
#include "school/services/people/AuthentifiantsPersonnes.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/PhotosExistantes.h"
#include "school/services/people/ServiceProfesseur.service.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

// The lists of records that the deletion of a teacher goes through, each read from the index of
// its table (AAutre: the link or progression the list is about).
enum class TypeListeProfesseur : Byte {
  AbsencesRessource, ClassesProfPrincipal2, ClassesProfPrincipal, Disponibilites, IndisponibilitesConseil,
  RelationsFamille, PrevisionnelsSouhaite, PrevisionnelsPropose, RelationsCoursRessource, RelationsAHE,
  RelationsNiveau, RelationsMatiere, RelationsIncompatibles, RelationsRemplacant, DisponibilitesRencontre, Rencontres,
  RelationsSessionRencontre, Violations, RelationsProfesseurGEP, RelationsPole, PolesCoordonnes,
  ModificationsRessource, Publications, Dossiers, PrioritesGroupeDeSalles, PrefsOptim, RelationsAbsenceRessource,
  RelationsPersonnelRessource, StatsEspaceProfesseur, StatsMobileProfesseur, Services, BasesProfesseurs,
  Correspondances, PunitionsDemandees, ProgrammationsPunition, ReportsPunition, RelationsActualitePublic,
  RelationsEvenementPublic, AbsencesEleve, DocumentsJoints, ModelesTravailAFaire, RelationsProgression,
  RelationsMetaMatiere, RelationsStage, Retards, AppreciationsGeneriques, FamillesGeneriques, Simulations,
  EvaluationsHistorique, Historiques, ResultatsCompetence, ResultatsSousItem, Evaluations, InternetEvenements,
  PrecisionsDroit, InfosDemandeRemplacement, InternetInfosDiverses,
  // The progression of the link AAutre; the teachers' links of the progression AAutre.
  ProgressionDeRelation, RelationsDeProgression,
  // The students' competence and sub-item results given by the former teacher AAutre.
  ResultatsCompetenceDeLAncien, ResultatsSousItemDeLAncien
};

class TServiceProfesseur : public TServicesBaseTransactionnel, public virtual IServiceProfesseur {
  QV_CLASSE(TServiceProfesseur)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceProfesseur)
 public:
  // Registers itself in the list (mask 10) with its conversions; the base outlives the list.
  TServiceProfesseur(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The full creation from a whole record: Ident, the durations this service never sets, the
  // online account, the constraints and the four login numbers take the table's defaults, every
  // other field the record's; EstExtrait too unless AGarderEstExtrait (a stored teacher read
  // back keeps his).
  Cardinal CreerDepuisEnregistrement(const TypeProfesseur& AProfesseur, bool AGarderEstExtrait);

  // The operations the declaration lists (ServiceProfesseur.service): the setters of one field
  // and their array forms, their checks (a reference, the teacher modifiable), then the field,
  // without a transaction of their own, the array forms with the modification's partial result;
  // and the setters of one value with more behaviour (another table, the address on demand),
  // defined by hand, whose array forms the declaration writes.
  QV_OPERATIONS_DECLAREES_TServiceProfesseur

 protected:
  // The numbers of the list AListe for the teacher (or the record AAutre names).
  virtual TCardinalDynArray Liste(TypeListeProfesseur AListe, Cardinal ANumeroProfesseur, Cardinal AAutre);

 private:
  // The teacher's record read, changed by AChanger and written back (no check of its own).
  void ModifierProfesseur(Cardinal ANumero, const std::function<void(TypeProfesseur&)>& AChanger);
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                  const std::function<void(Cardinal)>& AModifier);
  // The teacher's initial login records that designate no record: own, workspace, teacher
  // edition (not written).
  void CreerAuthentifiantsInitiaux(TypeProfesseur& AProfesseur) const;
  // A new constraints record of the table's defaults.
  Cardinal CreerContraintesDefaut();
  // The constraints record the teacher designates, read, changed by AChanger and written back
  // in a transaction; with AVerifier the built-in teachers and a record the table will not have
  // changed are refused first.
  void ModifierContraintes(Cardinal ANumero, bool AVerifier,
                           const std::function<void(TypeContraintesProfesseur&)>& AChanger);
  // The declared setters' helper (the same with the checks) and the constraints' rule by the
  // school's grid.
  QV_AIDES_DECLAREES_TServiceProfesseur
  // The half-board days' operations: the first built-in teacher refused, then the change.
  void ModifierJoursDemiPension(Cardinal ANumero, const std::function<void(TypeJoursSemaine&)>& AChanger);
  // The teacher's login record of that field; "Modification impossible" when it does not exist.
  Cardinal AuthentifiantRequis(const TypeProfesseur& AProfesseur, Cardinal TypeProfesseur::*AChamp) const;
  // The own password step and the teacher-edition one, ciphered password given in hexadecimal.
  void ModifierMotDePasseDeChamp(Cardinal ANumero, Cardinal TypeProfesseur::*AChamp, const String& AMotDePasse,
                                 Boolean AMasquerLeMot);
  // The workspace login step: the ciphered login, refused when taken.
  void ModifierLoginENTCrypte(Cardinal ANumero, const TypeLoginCrypte& ALogin);
  // The identity's change of names: the former teacher of those names gives his history back,
  // a line the teacher already has for the same year, level, student, subjects and class
  // deleted rather than moved.
  void RestaurerDepuisHistorique(Cardinal ANumero, const String& ANom, const String& APrenom);
  // The former teacher AAncien's history lines (those the teacher already has deleted when
  // ASansDoublon), then his results, given to the teacher; then the former teacher deleted.
  void RendreHistorique(Cardinal ANumero, Cardinal AAncien, bool ASansDoublon);
  // The address on demand (see above).
  void ModifierAdresseSurDemande(Cardinal ANumero,
                                 const std::function<void(IServiceCoordonnees&, Cardinal)>& ASiExiste,
                                 const std::function<void(TypeCoordonnees&)>& ANouvelle,
                                 const std::function<void(IServiceCoordonnees&, Cardinal)>& AApresCreation = nullptr);

  TXiProfesseur* FTable;
  TAuthentifiantsPersonne<TXiProfesseur> FAuthentifiants;
};

}  // namespace qv
