// What marking asks about teaching services: the services a student follows over a span, whether
// a service is active in a grading period, whether its marks or appraisals are closed there,
// whether a test may still be changed, a service's level and meta-subject links, which grading
// period of the other rhythm matches a period, and the per-period settings a service's averages
// use. It never writes.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/parameters/ParametresDor_Brevet.h"
#include "school/tables/parameters/Type_Note.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TParametresBrevet;
class TRequetesGroupeVlt;
class TXiClasse;
class TXiDevoir;
class TXiMatiere;
class TXiMetaMatiere;
class TXiRelationEleveService;
class TXiRelationNiveauMetaMatiere;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationService;
class TXiRelationProfMetaMatiere;
class TXiRelationRessourceEleve;
class TXiService;
struct TypeRelationPeriodeNotationService;
struct TypeService;

// Bit 0 of a test's lock state: the test is locked; bit 1: one of its periods is closed.
constexpr Byte cDevoirVerrouille = 1, cDevoirPeriodeCloturee = 2;

class TRequetesServiceNotation : public TRequetesXi {
 public:
  struct TypeTables {
    TParametresAnnee* Annee = nullptr;
    TParametresBrevet* Brevet = nullptr;
    TRequetesGroupeVlt* Groupes = nullptr;
    TXiClasse* Classes = nullptr;
    TXiDevoir* Devoirs = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiMetaMatiere* MetaMatieres = nullptr;
    TXiPeriodeNotation* Periodes = nullptr;
    TXiRelationDevoirService* DevoirsServices = nullptr;
    TXiRelationEleveService* ElevesServices = nullptr;
    TXiRelationNiveauMetaMatiere* NiveauxMetaMatieres = nullptr;
    TXiRelationNiveauPeriodeNotation* NiveauxPeriodes = nullptr;
    TXiRelationPeriodeNotationClasse* PeriodesClasses = nullptr;
    TXiRelationPeriodeNotationService* PeriodesServices = nullptr;
    TXiRelationProfMetaMatiere* ProfesseursMetaMatieres = nullptr;
    TXiRelationRessourceEleve* Ressources = nullptr;
    TXiService* Services = nullptr;
  };
  // None of the objects is owned.
  explicit TRequetesServiceNotation(const TypeTables& ATables) : F(ATables) {}

  // The services of the student between the dates, ascending: for each of his class memberships
  // overlapping the span (narrowed to it), the class's own services (those naming no group), and
  // the services within that class of each group he belongs to over the narrowed span. With
  // AMasquerHistoireDesArts and the diploma's flag set, the art-history services are left out.
  TCardinalDynArray GetListeServicesDeLElevePourLaPeriode(Cardinal AEleve, bool AMasquerHistoireDesArts,
                                                          TDateTime ADateDebut, TDateTime ADateFin) const;
  // The student's subject services over the school year whose subject is a living language.
  TCardinalDynArray GetListeServicesLVEDeLEleve(Cardinal AEleve) const;
  bool EstServiceHistoireDesArts(Cardinal AService) const;

  // A missing service, every test and a span of dates are active; a period's activity is the
  // (period, service) relation's, true without one; the whole year asks the built-in periods.
  bool EstServiceActifPourLaPeriodeCalcul(Cardinal AService, const TypePeriodeNotationCalcul& APeriode) const;
  // The sub-services of a subject service each active in the period by its own relation.
  TCardinalDynArray GetListeSousServicesActifs(Cardinal AService, const TypePeriodeNotationCalcul& APeriode) const;
  Integer GetNombreSousServicesActifs(Cardinal AService, const TypePeriodeNotationCalcul& APeriode) const {
    return static_cast<Integer>(GetListeSousServicesActifs(AService, APeriode).size());
  }
  // Period 0 is always active; otherwise only a (period, service) relation marked active is.
  bool EstServiceActifDansLaPeriode(Cardinal APeriode, Cardinal AService) const;
  // AToujoursVrai, or true when both services' relations with the period are active, which also
  // sets AActifs (left as it was otherwise): a caller scanning periods gathers whether any has both.
  bool SontServicesActifsDansLaPeriode(Cardinal APeriode, Cardinal AService1, Cardinal AService2, bool AToujoursVrai,
                                       bool& AActifs) const;
  // The service's period relations whose period's marks are not closed for its class.
  TCardinalDynArray GetListeRelationsNonClotureesDeService(Cardinal AService) const;
  // The period may be changed and the class's level has no link with it.
  bool EstPeriodeLibrePourClasse(Cardinal APeriode, Cardinal AClasse) const;

  // The student follows the service between the dates: in its class (AClasse when given), and
  // for a group's part in a class, in that class while in the group; a group's service without
  // class asks its class-level children.
  bool EstEleveConcerneParLeService(Cardinal AEleve, Cardinal AService, Cardinal AClasse, TDateTime ADateDebut,
                                    TDateTime ADateFin) const;
  // The teachers of the service's sub-services; whether there are several, whether one is not
  // the service's own teacher.
  void GetProfesseursDesSousServices(Cardinal AService, bool& AProfesseurDifferent, bool& APlusieursProfesseurs,
                                     TypeEnsembleCardinal& AEnsemble) const;

  // A service's level: its class's, or the one level of its group's classes over the year (0
  // when they have none or several); as a set, every level of the group's classes.
  Cardinal GetNumeroNiveauDeService(Cardinal AService) const;
  TypeEnsembleCardinal GetEnsembleNiveauxDeService(Cardinal AService) const;
  // The subject services of the meta-subject's subjects at the level (of the teacher's).
  TCardinalDynArray GetListeServicesDeMetaMatiereEtNiveau(Cardinal ANiveau, Cardinal AMetaMatiere) const;
  TCardinalDynArray GetListeServicesDeProfesseurPourMetaMatiere(Cardinal AProfesseur, Cardinal AMetaMatiere,
                                                                Cardinal ANiveau) const;
  // The levels (other than 0) of a subject's, of a meta-subject's subject services.
  TypeEnsembleCardinal GetEnsembleNiveauxDeMatiere(Cardinal AMatiere) const;
  TypeEnsembleCardinal GetEnsembleNiveauxDeMetaMatiere(Cardinal AMetaMatiere) const;
  // The service's meta-subject link at its level (with its teacher); 0 for a missing service.
  Cardinal GetNumeroRelationNiveauMetaMatiereDeService(Cardinal AService) const;
  Cardinal GetNumeroRelationProfMetaMatiereDeService(Cardinal AService) const;
  // The teacher's meta-subject link of the test's first service, which AService receives.
  Cardinal GetRelationProfMetaMatiereDeDevoir(Cardinal ADevoir, Cardinal& AService) const;

  // The marks of a service are closed in a period: the closing of its class, or for a group's
  // service without class that of one of its class-level children; an inactive service's never.
  bool EstNoteClotureePourService(Cardinal APeriode, Cardinal AService) const;
  bool EstAppClotureePourService(Cardinal APeriode, Cardinal AService) const;
  bool EstClotureePourService(Cardinal APeriode, Cardinal AService) const {
    return EstNoteClotureePourService(APeriode, AService) || EstAppClotureePourService(APeriode, AService);
  }
  // A test-service relation one of whose two periods is closed for the service's marks.
  bool EstRelationDevoirServiceCloturee(Cardinal ARelationDevoirService) const;
  // cDevoirVerrouille and cDevoirPeriodeCloturee; 0 for a missing test.
  Byte GetEtatVerrouillageDevoir(Cardinal ADevoir) const;
  bool EstDevoirModifiable(Cardinal ADevoir) const { return GetEtatVerrouillageDevoir(ADevoir) == 0; }

  // The relation of the student's class on the test's date (none when he has no class or more
  // than one that day).
  bool GetRelationDevoirServiceDeLEleve(Cardinal AEleve, Cardinal ADevoir, TypeRelationDevoirService& ARelation) const;
  Cardinal GetNumeroServiceDeLElevePourLeDevoir(Cardinal AEleve, Cardinal ADevoir) const;

  // The (period, service) relation a computation period uses: none for every test or period 0.
  Cardinal GetNumeroRelationPourPeriodeCalcul(const TypePeriodeNotationCalcul& APeriode, Cardinal AService) const;
  TypeArrondi GetArrondiDeService(const TypePeriodeNotationCalcul& APeriode, Cardinal AService) const;
  // The rounding of the service's relation with period 0, the whole year's.
  TypeArrondi GetArrondiAnnuelDeService(Cardinal AService) const;
  Word GetCoefficientDeService(const TypePeriodeNotationCalcul& APeriode, Cardinal AService) const;
  Word GetCoefficientNoteHauteDeService(const TypePeriodeNotationCalcul& APeriode, Cardinal AService) const;
  Word GetCoefficientNoteBasseDeService(const TypePeriodeNotationCalcul& APeriode, Cardinal AService) const;
  bool EstUniquementNotesSupA10DeService(const TypePeriodeNotationCalcul& APeriode, Cardinal AService) const;
  // The student's bonus points in a subject service's period relation that takes bonuses
  // (AIgnorerAvecBonus skips that last check); 0 otherwise.
  Word GetBonusEleve(Cardinal AEleve, Cardinal AService, Cardinal APeriode, bool AIgnorerAvecBonus) const;

  // The rhythm and rank of the official period holding the date; (Aucun, 0, 0) outside the year
  // (its last date included).
  TypePeriodeDeNotation GetPeriodeDeNotationALaDate(TypeGenreNotation AGenreNotation, TDateTime ADate) const;
  // The period of the other rhythm matching P (at the date when one is given): the first and
  // second trimesters go to the first semester, the third to the second, the first semester to
  // the first trimester, the second to the third. False, P unchanged, when none is found; a
  // missing P raises EExceptionArticleInexistant.
  bool ConvertirPeriodeNotation(Cardinal& APeriode, TypeGenreNotation AGenreNotation, TDateTime ADate) const;

 private:
  bool LireRelationPeriode(const TypePeriodeNotationCalcul& APeriode, Cardinal AService,
                           TypeRelationPeriodeNotationService& ARelation) const;
  bool ClotureePourService(Cardinal APeriode, Cardinal AService,
                           bool (TXiRelationPeriodeNotationClasse::*AEstCloturee)(Cardinal, Cardinal) const) const;
  Cardinal ServiceDeReference(Cardinal AService) const;
  bool RelationActive(Cardinal APeriode, Cardinal AService) const;
  bool EleveConcerne(Cardinal AEleve, Cardinal AService, Cardinal AClasse, TDateTime ADateDebut, TDateTime ADateFin,
                     Integer AProfondeur) const;
  // The meta-subject of the service's subject, 0 when none.
  Cardinal MetaMatiereDeService(const TypeService& AService) const;

  TypeTables F;
};

}  // namespace qv
