// The cleaning of last year's base into a new year's base: everything that belongs to the past
// year goes, the structure stays (students unless asked, classes, teachers, subjects, services
// unless asked), and the new year's first day is set.
//
// Every deletion goes through the base's school services, as a guarded call (one nested level,
// rolled back when it raises): a record a service refuses stays in the base and is journalled
// ("Nettoyage : <step>, table <table>, ident <ident> conservé"), and the cleaning goes on. The
// cleaned base is never written to the file it was read from: the command (quorvale-admin
// nettoyer-base) writes it under a new name only, and closes the base without writing when
// anything fails.
#pragma once

#include <functional>

#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

class TNetBase;
struct IProgressionEtapes;
class TParametresAnnee;

// The title of the cleaning's journal entries.
QV_RESOURCESTRING(SNettoyageTitre, u"Construction d'une base à partir de celle de l'année précédente")

struct TOptionsNettoyage {
  bool SuppressionEleve = false;        // students deleted instead of only unlinked from classes and groups
  bool SuppressionOptionEleve = false;  // the students' options removed
  bool SuppressionService = false;      // the teaching services deleted
  bool SuppressionSousService = false;  // the sub-services deleted (only without the previous one)
  bool CompleterHistorique = false;     // the year's averages archived first
  TDateTime PremierJour = 0;            // the new year's first day
};

// Tells whether a base identifier is already some known base's (the served folders, the
// previous-year catalogue, the photo and documents folders).
using TIdentifiantConnu = std::function<bool(Cardinal AIdentifiant)>;

// A new base identifier, 0 to 65534, drawn from the cryptographic source again while AConnu
// knows it; after 1,000 draws the first value it does not know from a drawn start (raising when
// it knows them all).
Cardinal NouvelIdentifiantBase(const TIdentifiantConnu& AConnu);

// Cleans the loaded base, its steps in order (the base is made the current one meanwhile), each
// step's text given to AProgression (when given) as its title before the step runs, and the
// progress ended (Terminer) however the cleaning ends. With CompleterHistorique the year's
// averages are first recorded in the base's multi-year history
// (school/services/assessment/VltConstructionHistorique.h). Raises when a step outside the guarded calls
// fails: the base is then partly cleaned and must not be saved.
// The number of records that a service refused to delete.
Integer NettoyerBase(TNetBase& ANetBase, const TOptionsNettoyage& AOptions, const TIdentifiantConnu& AConnu,
                     IProgressionEtapes* AProgression = nullptr);

// The school-life closing date of the period of a class named ANomPeriode: "Trimestre 1",
// "Trimestre 2", "Trimestre 3", "Semestre 1", "Semestre 2" and "Annuelle" give the end of the
// year's official periods 1 to 6, any other name 0.
TDateTime DateClotureVieScolaire(const TParametresAnnee& AAnnee, const String& ANomPeriode);

}  // namespace qv
