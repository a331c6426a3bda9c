// The teaching services of the current school base: those a student follows (of his classes and,
// within each class, of his groups, each over the time he belongs to them), the walks over a
// class's, a group's, a subject's, a test's and a service's own services, the repair of a
// sub-service's sub-subject, and the base-wide helpers (every table's cursor saved and restored,
// an hour volume as a duration).
//
//   ParcourirServicesDuGroupeCourant([](void* AData) { ...; return false; }, &Donnees);
#pragma once

#include <functional>

#include "core/base/Types.h"

namespace qv {

class TBaseXiDor;

// The services of the student between ADebut and AFin in the current base
// (TRequetesServiceNotation::GetListeServicesDeLElevePourLaPeriode), ascending: for each of his class
// memberships overlapping that span (narrowed to the membership), the class's own services
// (those naming no group), and the services within that class of each group he belongs to over
// the narrowed span. Empty for a student 0 or without classes. With AFiltre, while the diploma's
// settings hide the art-history subject, the services of the art-history meta-subject are left
// out.
TCardinalDynArray ServicesDeLEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin, bool AFiltre = false);

// The walks over the teaching services, in the walks' form: each visited service made current
// and passed to ARappel with AData until it answers true; the services' cursor put back, also
// when the walk stops; ARappel's last answer (false when it was never called, so for a missing
// starting article).
using TRappelService = std::function<bool(void* AData)>;
// The services of ServicesDeLEleve, ascending: of the students' current article (...Courant), or
// of AEleve, made the students' current article for the walk.
bool ParcourirServicesDeLEleveCourant(const TRappelService& ARappel, void* AData, bool AFiltre, TDateTime ADebut,
                                      TDateTime AFin);
bool ParcourirServicesDeLEleve(const TRappelService& ARappel, void* AData, Cardinal AEleve, TDateTime ADebut,
                               TDateTime AFin, bool AFiltre = false);
// The services of class AClasse (the classes' current article): those naming no group, then,
// with AAvecGroupes, its groups' parts by group; the classes' cursor put back after each call.
bool ParcourirServicesDeLaClasse(Cardinal AClasse, const TRappelService& ARappel, void* AData, bool AAvecGroupes);
bool ParcourirPourClasseCourante(const TRappelService& ARappel, void* AData, bool AAvecGroupes);
// The services of the groups' current article, then its parts by class; the groups' cursor put
// back after each call.
bool ParcourirServicesDuGroupeCourant(const TRappelService& ARappel, void* AData);
// The services' current article's attached subject services.
bool ParcourirServicesRattachesDuServiceCourant(const TRappelService& ARappel, void* AData);
// Its children of its own kind (itself left out).
bool ParcourirServicesFilsDeMemeGenre(const TRappelService& ARappel, void* AData);
// Its sub-subject services, ascending (a group's part reaches them through its group's service,
// those of its class only); none for a sub-subject service.
bool ParcourirSousServicesDuServiceCourant(const TRappelService& ARappel, void* AData);
// In number order, the services whose subject (a sub-subject service's: its sub-subject's) is the
// subjects' current article; the subjects' cursor put back after each call.
bool ParcourirServicesDeLaMatiereCourante(const TRappelService& ARappel, void* AData);
// The services of the tests' current article (its test-service relations), ascending.
bool ParcourirServicesDuDevoirCourant(const TRappelService& ARappel, void* AData);
// The services' cursor moved to the current service's father; whether there is one.
bool AccederAuServicePere();
// The sub-services of ParcourirSousServicesDuServiceCourant for AService, ascending.
TCardinalDynArray GetListeSousServices(Cardinal AService);
// A sub-subject service of ABase given the sub-subject of its parent's subject that bears its
// sub-subject's label (compared loosely), created when the subject has none, through the
// services, in one level of the base: false when a service call raised (nothing then changed),
// true otherwise (also when the service or its sub-subject cannot be read).
bool CorrigerSousMatiereDuSousService(TBaseXiDor& ABase, Cardinal ANumeroService);

// Every table's current article of the current base pushed on its cursor's stack, in the order
// the tables were registered; RestaurerCourantsDesTables pops them in the same order.
void SauverCourantsDesTables();
void RestaurerCourantsDesTables();
// An hour volume in grid places as a duration's text (places times the grid's place length);
// empty without a current base.
void StrVolumeHoraireDuree(Cardinal AVolume, String& ATexte);

}  // namespace qv

// ---- The teaching services' own helpers: a student's service for a test, a teacher's services,
// the weekly hours, the texts, the attachment, the teachers of a service and the wrappers of the
// services' service. Each answers 0, false or an empty text or list without base or table; every
// cursor moved is put back, and a question about another base puts the current one back.

#include "core/base/EnsembleCardinal.h"
#include "school/tables/parameters/Type_ModeNomEtPrenom.h"

namespace qv {

struct TypeRelationDevoirService;
struct TypeService;
struct TypePeriodeNotationCalcul;

class TService {
 public:
  TService() = delete;
  // The service, among the test's links, of the student's class on the test's date, with its
  // link; false when he has no class that day (no link read) or none of them is of it.
  static bool GetServiceDeLElevePourLeDevoir(Cardinal ANumeroEleve, Cardinal ANumeroDevoir, TypeService& AArticle,
                                             TypeRelationDevoirService& ARelationDevoirService);
  // The services ParcourirServicesDuProfesseur visits, ascending.
  static TCardinalDynArray GetListeDesServicesDuProfesseur(Cardinal ANumeroProfesseur);
  // The student's services over the whole school year, ascending.
  static TCardinalDynArray GetListeDesServicesDeLEleve(Cardinal ANumeroEleve);
  // A sub-subject service's own volume; a subject service's normal courses (in its class, else in
  // its group), each pair alike but for its rooms counted once, a weekly course for its duration
  // and another for half of it; 0 for a missing service.
  static Cardinal CalculVolumeHoraire(Cardinal ANumeroService);
  // Empty for 0; the label of a subject service's subject or of a sub-subject service's
  // sub-subject; a missing service raises EExceptionArticleInexistant.
  static String StrLibelleMatiere(Cardinal ANumero);
  // The subject's label (a sub-subject service's parent's); empty for a missing service or parent.
  static String StrMatiere(Cardinal ANumero);
  // A sub-subject service's sub-subject's label; empty otherwise.
  static String StrSousMatiere(Cardinal ANumero);
  // The service's hour volume as a duration (StrVolumeHoraireDuree), a class part's its father's;
  // empty for a volume 0 or a class part whose father is missing; a missing service raises
  // EExceptionArticleInexistant.
  static String StrVolumeHoraire(Cardinal ANumero);
  // StrLibelleMatiere, the separator and the names of its teachers (its own included) joined by
  // "/"; empty for a missing service.
  static String StrInfosProfesseurEtMatiere(Cardinal ANumero, const String& ASeparateur,
                                            TypeModeNomEtPrenom ATypeNomPrenom);
};

// The attachment of the current service: a group's service without class answers for its first
// class part that has one; a sub-subject service asks its subject service (a sub-subject part its
// subject part of the same class); then its own attached service's ident, else its class parts'
// first. False (0) when none.
bool ChercherRattachement(Cardinal& AIdent);
Cardinal IdentServiceDeRattachement();
Cardinal NumeroServiceDeRattachement();
bool AccederAuServiceDeRattachement();
// For a sub-subject part only: the subject part of the same class made current.
bool AccederAuServiceDeMatiereDeLaPartie();

// Walks: each service made current, ascending, until ARappel answers true; the cursors put back.
using TRappelService = std::function<bool(void* AData)>;
bool ParcourirServices(const TRappelService& ARappel, void* AData);
// The current group's services without class, the group's cursor put back around each call.
bool ParcourirServicesDuGroupeCourantSansClasse(const TRappelService& ARappel, void* AData);
// The teacher's services and, where the service he gives (or, for a sub-subject, its subject
// service or subject part) is co-taught, its class parts and sub-services; the teachers' cursor
// put back around each call. Nothing for teacher 0 or a missing one.
bool ParcourirServicesDuProfesseur(Cardinal ANumeroProfesseur, const TRappelService& ARappel, void* AData);
bool ParcourirServicesDuProfesseurCourant(const TRappelService& ARappel, void* AData);
// The current (teacher, meta-subject, level) link's teacher made current, and those of his
// services of that level and meta-subject.
bool ParcourirServicesDeLaRelationProfMetaMatiereCourante(const TRappelService& ARappel, void* AData);

// The current service's co-teaching (its parent's for a sub-subject service).
bool ServiceCourantEnCoEnseignement();
// The current service's teachers: a sub-subject service's own; a subject service's own with
// AAvecPrincipal and, co-taught, its sub-services'.
void ProfesseursDuServiceCourant(TypeEnsembleCardinal& AEnsemble, bool AAvecPrincipal, bool AVider);
TCardinalDynArray ListeProfesseursDuService(Cardinal ANumeroService, bool AAvecPrincipal);
// A co-taught service's lowest sub-service teacher other than its own; 0 otherwise.
Cardinal SecondProfesseurDuServiceCourant();
Integer NombreProfesseursDesSousServices();
bool EstProfesseurDuService(Cardinal ANumeroProfesseur, Cardinal ANumeroService);
bool EstProfesseurDuServiceCourant(Cardinal ANumeroProfesseur);
bool EstProfesseurDuServiceNumero(Cardinal ANumeroService, Cardinal ANumeroProfesseur);
// The current service is his, or (a subject service) one of its sub-services, or (without group)
// one of the services attached to it, asked in turn.
bool ProfesseurDansServiceOuSousServices(Cardinal ANumeroProfesseur);
bool ProfesseurEnseigneUnSousService(Cardinal ANumeroProfesseur);
// The same questions in the base of that number; the current base and cursor put back.
bool EstProfesseurDuServiceDansBase(Integer A_IBase, Cardinal ANumeroProfesseur, Cardinal ANumeroService);
bool EnseigneUnSousServiceDansBase(Integer A_IBase, Cardinal ANumeroProfesseur, Cardinal ANumeroService);
// The names of ProfesseursDuServiceCourant in the format, joined by the separator.
String StrProfesseursServiceCourant(bool AAvecPrincipal, TypeModeNomEtPrenom AMode, const String& ASeparateur);
String StrProfesseursService(Cardinal ANumeroService, bool AAvecPrincipal, TypeModeNomEtPrenom AMode,
                             const String& ASeparateur);

// Neither the current service nor (a subject service) one of its sub-services has a test.
bool ServiceCourantSansDevoir();
// A subject service without attachment that is optional.
bool ServiceCourantFacultatif();
// A subject service without group, or whose attachment is not found.
bool ServiceDeMatiereCompteSeul();
// 0 for a sub-subject service; its sub-services, or those active under the criteria.
Integer NombreSousServicesNotes(const TypePeriodeNotationCalcul& ACriteres, bool AAvecCriteres);
String StrLibelleMatiereServiceCourant();
// The subject services of the current student's class link's class, over the link's dates, of
// the meta-subject (for a student registered for an exam, his link of that meta-subject to the
// service's subject); the first of them.
void ServicesDeLaMetaMatiereDuLienCourant(TypeEnsembleCardinal& AEnsemble, Cardinal ANumeroMetaMatiere);
Cardinal PremierServiceDeLaMetaMatiere(Cardinal ANumeroMetaMatiere);
// The (level, period) link exists; a period that is not 0 nor protected and that the class's
// level has no link with.
bool RelationNiveauPeriodeExiste(Cardinal ANumeroPeriode, Cardinal ANumeroNiveau);
bool PeriodeHorsNiveauDeClasse(Cardinal ANumeroPeriode, Cardinal ANumeroClasse);

// The services' service of the current base; a twin without number acts on the current service.
bool CreerServiceEtAcceder(const TypeService& AService, const TCardinalDynArray& ACoEnseignants);
bool CreerServicePartieDeGroupe(Cardinal ANumeroServiceGroupe, Cardinal ANumeroClasse);
bool ModifierArticleService(Cardinal ANumeroService, const TypeService& AService);
bool ModifierArticleService(const TypeService& AService);
bool ModifierAttributFacultatifService(Cardinal ANumeroService, bool AFacultatif);
bool ModifierAttributFacultatifService(bool AFacultatif);
bool ModifierVolumeHoraireService(Cardinal ANumeroService, Cardinal AVolumeHoraire);
bool ModifierVolumeHoraireService(Cardinal AVolumeHoraire);
bool SupprimerService(Cardinal ANumeroService);
bool SupprimerService();

// ---- Whether a service can be graded in a period, a general coefficient applied to a service,
// and the services' corrections after a load (VltServiceReparation.cpp).

class TNetBase;
struct TypeVersion;

// The current service in the current period: not closed there (nor its subject service's period
// inactive), and neither it, its class parts nor its attached services hold a test of the
// period; a group's service whose period is inactive only when none of its class parts is
// attached to a service inactive in it.
bool ServiceCourantNotableDansPeriodeCourante();
// The general coefficient of the current service (of each class part of a service without class)
// set to the value in the period (*AData: the value then the period), 256 deleting it; nothing
// for a period outside its class's level. Always false.
struct TypeCoefficientGeneralAAppliquer {
  Word Coefficient = 256;
  Cardinal Periode = 0;
};
bool AppliquerCoefficientGeneralAuServiceCourant(void* AData);
// One service repaired for a converted base: its father found or made, a class part that its
// group's students no longer justify deleted; the services whose class parts are to be made
// gathered in AACompleter. ABase, when given, journals the deletions after the copy of its file
// as read (none without it).
void RestructurerServiceCourant(TypeEnsembleCardinal& AACompleter, TNetBase* ABase = nullptr);
// Before 8.0.0.12: the subject services labelled "VIE SCOLAIRE" whose sub-services have at most
// one teacher show their responsible teacher.
void CorrigerServicesVieScolaire(const TypeVersion& AVersionOrigine);
// The sub-subject services (not class parts) whose sub-subject is not under their father's
// subject given the one of the same label there (made when missing), with their class parts:
// before 11.0.0.9 with teacher-edition bases, or on a converted base; how many were changed.
Integer RealignerSousMatieresDesServices(const TypeVersion& AVersionOrigine, TNetBase& ABase);
// For a subject service with a class: the subject services of that class naming no group that
// are active with it (its father for a class part) in one period of their class's rhythm (its
// built-in periods, then the school's own), ascending, each made current.
bool ParcourirServicesDeLaClasseActifsAvecLeServiceCourant(const TRappelService& ARappel, void* AData);
// One of the tests of the current service, its sub-services and attached services belongs to a
// service the teacher teaches.
bool ProfesseurADesDevoirsDansServiceCourant(Cardinal AProfesseur);
// After a load: every service restructured and completed (class parts, teachers' links) when the
// base was converted, then CorrigerServicesVieScolaire and RealignerSousMatieresDesServices.
void CorrigerServicesApresChargement(const TypeVersion& AVersionOrigine, TNetBase& ABase);
// ECS_ServicesParties: each group's service without class gets its missing class parts for the
// classes of the group's students over the school year, and loses those of the other classes;
// the number created and deleted, each count journalled.
Integer RecreerServicesPartiesDeGroupes();
// ECS_DevoirsServices: each test is assigned to its service, when that has a class, else to each
// class part of it, where it is not yet, in the first official period of the class's notation
// kind; the number assigned, journalled.
Integer AffecterDevoirsAuxServicesDeLeurService();
// The corrections of services, tests and class periods installed among those after a load.
void InstallerCorrectionsServicesEtDevoirs();

}  // namespace qv
