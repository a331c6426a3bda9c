// Partial availabilities: those that cover neither fortnight of the year whole (nor, with a
// calendar, the fortnights of the periods they meet), and the resource whose availabilities
// apply to a resource.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiClasse;
class TXiCours;
class TXiDisponibilite;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationSalles;
class TXiSalle;
class TParametresAnnee;
class TRequetesDomaines;

class TRequetesDisponibilite : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesDisponibilite(TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiSalle* ASalles, TXiCours* ACours,
                         TXiDisponibilite* ADisponibilites, TXiPartieDeClasse* AParties,
                         TXiRelationSalles* ARelationsSalles, TParametresAnnee* AAnnee, TRequetesDomaines* ADomaines)
      : FProfesseurs(AProfesseurs), FClasses(AClasses), FSalles(ASalles), FCours(ACours),
        FDisponibilites(ADisponibilites), FParties(AParties), FRelationsSalles(ARelationsSalles), FAnnee(AAnnee),
        FDomaines(ADomaines) {}

  // Whether the availability covers neither fortnight entirely and, with a calendar (not 0),
  // widening its weeks to the calendar's periods it meets still covers neither fortnight as they
  // do. A course's availability is never partial.
  bool EstDisponibilitePartielle(Cardinal ADisponibilite, Cardinal ACalendrier) const;
  // The article's partial availabilities, all of them or those meeting ADomaine, in index order.
  void DisponibilitesPartielles(TypeGenreArticleDispo AGenre, Cardinal AArticle, bool AToutesSemaines,
                                TypeDomaine ADomaine, Cardinal ACalendrier, TCardinalDynArray& AListe) const;
  // The article's availabilities (none of a course) whose weeks, widened to the periods of
  // ACalendrier they meet, are other weeks than they hold now: those that moving the article to
  // that calendar alters. None for calendar 0, nor where the calendar's periods give no weeks at
  // all (a calendar without periods leaves every availability as it is).
  TCardinalDynArray DisponibilitesModifieesParCalendrier(TypeGenreArticleDispo AGenre, Cardinal AArticle,
                                                         Cardinal ACalendrier) const;
  // The resource whose availabilities apply: a part's class, a room's top-most room group (the
  // room itself without one), any other resource itself.
  Cardinal RessourcePorteuseDeDisponibilites(TypeGenreRessource AGenre, Cardinal ANumero) const;

 private:
  TXiProfesseur* FProfesseurs;
  TXiClasse* FClasses;
  TXiSalle* FSalles;
  TXiCours* FCours;
  TXiDisponibilite* FDisponibilites;
  TXiPartieDeClasse* FParties;
  TXiRelationSalles* FRelationsSalles;
  TParametresAnnee* FAnnee;
  TRequetesDomaines* FDomaines;
};

}  // namespace qv
