// The classes' service: a class created with its constraints record, its level deduced from its
// name when none is given, its links to the grading periods and the staff, and the history of a
// past-year class of its name taken over; each field changed with what follows from it; the
// timetable constraints kept within the grid; a class deleted with everything that exists only
// because of it, its students' history handed to a past-year class of its name; a class's level
// or notation kind changed with what hangs on them (ServiceClasseNiveauNotation.cpp).
#pragma once

#include <functional>
#include <vector>

#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/assessment/Type_Bulletin.h"

namespace qv {

// The lists a class's deletion hands to the other services, in the deletion's order, each of the
// class's records in one table.
enum class TypeListeClasse : Byte {
  RelationsFamille, RelationsMEF, RelationsActualitePublic, RelationsEvenementPublic, JeuxCoefficient,
  CoefficientsGeneraux, RelationsSimulation, ServicesDeMatiere, RelationsPeriodeNotation, RelationsSessionDeStage,
  RelationsPilierDeCompetence, Evaluations, Correspondances, Historiques, ContraintesMatiere, Disponibilites,
  Partitions, PartiesDeClasse, Assouplissements, RelationsMatiere, Composantes, RelationsEleves, Conseils,
  Rencontres, RelationsSessionRencontre, Violations, ModificationsRessource, Publications,
  PrioritesGroupeDeSalles, AbsencesRessource, RelationsPersonnelRessource, PrefsOptim, Cours, Appreciations,
};

// The records that a change of level or notation kind reads from their tables, each with the
// fields it uses: a student's orientation entries and appraisals, and the yearly appraisals.
struct TOrientationDEleve {
  Cardinal Numero = 0;
  TypeGenreOrientation GenreOrientation = CO_Aucune;
};
struct TAppreciationDEleve {
  Cardinal Numero = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroService = 0;
  Cardinal NumeroPeriodeNotation = 0;
  Cardinal Rang = 0;
};
struct TAppreciationAnnuelleNiveau {
  Cardinal Numero = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroNiveau = 0;
};

class TServiceClasse : public TServiceTableDorvan<IServiceClasse, TXiClasse> {
  QV_CLASSE(TServiceClasse)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServiceClasse(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);

  // Every operation of the interface. Creer and CreerInfosCompletAvecContraintes: in one
  // transaction, a constraints record (the table's defaults, or AContraintesClasse as it is), then
  // the class (CreerClasse); with ACreationClasseParDefaut (the built-in empty class itself) the
  // empty class's availabilities are not copied and the subject constraints not initialised.
  // ModifierNom: the new name, then the history of the past-year class of that name taken over.
  // The single fields: the class modifiable (the empty class refused) unless said otherwise.
#define QV_DECLARER_CLASSE_(TypeResultat, Nom, ...) \
  TypeResultat Nom(QV_POUR_CHAQUE_VIRGULE_(QV_PARAMETRE_CPP_, __VA_ARGS__)) override;
  QV_METHODES_IServiceClasse(QV_DECLARER_CLASSE_)
#undef QV_DECLARER_CLASSE_

 protected:
  // The class's records of the list AListe.
  virtual TCardinalDynArray Liste(TypeListeClasse AListe, Cardinal ANumeroClasse);
  // The student's orientation entries (from their table) and appraisals, and every yearly
  // appraisal in ascending number (the appraisals: none read here).
  virtual std::vector<TOrientationDEleve> OrientationsDEleve(Cardinal ANumeroEleve);
  virtual std::vector<TAppreciationDEleve> AppreciationsDEleve(Cardinal ANumeroEleve);
  virtual std::vector<TAppreciationAnnuelleNiveau> AppreciationsAnnuelles();
  // The class's constraints record changed by AChanger in one transaction (see
  // ModifierContraintesDe): with AVerifier the class and the record must be modifiable.
  void ModifierContraintes(Cardinal ANumero, bool AVerifier, const std::function<void(TypeContraintesClasse&)>& AChanger);
  // The class read, changed by AChanger and written back; with AModifiable it must be modifiable,
  // else only exist.
  void ModifierClasse(Cardinal ANumero, bool AModifiable, const std::function<void(TypeClasse&)>& AChanger);
  // The array form: AOperation for each class with the modification's partial result, counting
  // the classes done when ACompter.
  TRef<IResultat> Tableau(const TCardinalDynArray& ATableauClasses, TypeOptionOperationTableau AOption, bool ACompter,
                          const std::function<void(Cardinal)>& AOperation);

 private:
  // The creation of AClasse (inside the caller's transaction); ANumeroCree its number.
  Cardinal CreerClasse(TypeClasse AClasse, bool ACreationClasseParDefaut);
  // The level a class of that name takes: the built-in level its name implies, else the level
  // labelled as its first character, else a new level of that character upper-cased.
  Cardinal NiveauDeNomDeClasse(const String& ANom);
  // The constraints record deleted when it exists and no class names it any longer.
  void SupprimerContraintesLibres(Cardinal ANumeroContraintes);
  // The history of the past-year class AHistorique moved to the class, then AHistorique deleted.
  void ReprendreHistorique(Cardinal AHistorique, Cardinal ANumeroClasse);
  // The steps of a change of level from L0 to L1 after the class was written (meta-subjects and
  // teachers, history, yearly appraisals, orientation, groups with AGroupes).
  void RepercuterNiveau(Cardinal ANumeroClasse, Cardinal AL0, Cardinal AL1, bool AGroupes);
  // The cascade of a notation kind AGenre given to the class.
  void RepercuterGenreNotation(Cardinal ANumeroClasse, TypeGenreNotation AGenre);
  // The students of the class at some time of the school year, ascending.
  TCardinalDynArray ElevesDeLAnnee(Cardinal ANumeroClasse);
};

}  // namespace qv
