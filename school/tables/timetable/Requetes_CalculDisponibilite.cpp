/*
 * Computes, for a resource over a set of weeks, two grids of one week's places: index 0 for week A
 * (QZ1) and index 1 for week B (QZ2). A cell combines a value, taken from the courses, with flags,
 * taken from the availabilities. OccupationDeRessource clears the grids, writes the courses, then
 * has MarquerDisponibilites add the flags. OccupationAvecAssociees repeats this for the associated
 * resources, each in a temporary grid that FusionnerGrilles merges into the result.
 */
#include "school/tables/timetable/Requetes_CalculDisponibilite.h"

#include <algorithm>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

void TDomaineParRessource::Ajouter(TypeGenreRessource AGenre, Cardinal ANumero, TypeDomaine ADomaine) {
  // The index operator creates an empty domain for a resource not met before, so the first
  // addition needs no special case.
  TypeDomaine& D = FDomaines[{AGenre, ANumero}];
  D = D + ADomaine;
}

void TDomaineParRessource::Enlever(TypeGenreRessource AGenre, Cardinal ANumero, TypeDomaine ADomaine) {
  const auto I = FDomaines.find({AGenre, ANumero});
  if (I == FDomaines.end()) return;
  I->second = I->second - ADomaine;
  // An emptied entry is removed, so a resource whose weeks have all been taken away leaves nothing
  // in the map.
  if (I->second.EstVide()) FDomaines.erase(I);
}

TypeDomaine TDomaineParRessource::Domaine(TypeGenreRessource AGenre, Cardinal ANumero) const {
  // Uses find rather than the index operator, so asking about an unknown resource adds no entry.
  const auto I = FDomaines.find({AGenre, ANumero});
  return I == FDomaines.end() ? TypeDomaine{} : I->second;
}

TRequetesCalculDisponibilite::TRequetesCalculDisponibilite(
    TXiDisponibilite* ADisponibilites, TXiCours* ACours, TXiRelationCoursRessource* ALiens, TXiSalle* ASalles,
    TXiRelationSalles* ARelationsSalles, TXiPartieDeClasse* AParties, TParametresAnnee* AAnnee,
    TParametresGrille* AGrille, TRequetesSubstituts* ASubstituts, TRequetesRessource* ARessources)
    : FDisponibilites(ADisponibilites),
      FCours(ACours),
      FLiens(ALiens),
      FSalles(ASalles),
      FRelationsSalles(ARelationsSalles),
      FParties(AParties),
      FAnnee(AAnnee),
      FGrille(AGrille),
      FSubstituts(ASubstituts),
      FRessources(ARessources) {}

void TRequetesCalculDisponibilite::ViderGrilles(TypeGrillesOccupation& AGrilles) const {
  // A negative place count is brought to 0 first; converted directly to size_t it would become a
  // huge size.
  const std::size_t N = static_cast<std::size_t>(std::max(FGrille->PlacesParSemaine(), 0));
  for (TypeSimpleKRTRessource& G : AGrilles) G.assign(N, 0);
}

void TRequetesCalculDisponibilite::OccupationDeRessource(Cardinal ARessource, TypeGenreRessource AGenre,
                                                         TypeGrillesOccupation& AGrilles, bool ATousStatuts,
                                                         TypeDomaine ADomaine, bool ACompter) const {
  ViderGrilles(AGrilles);
  // Both grids have just been given the same size, so the first one's serves for both. It is
  // signed to compare with the computed place.
  const Int64 LPlaces = static_cast<Int64>(AGrilles[0].size());
  const TypeStatutsCours LStatuts = ATousStatuts ? TypeStatutsCours{EnseignementNormal, EnseignementRemplacement,
                                                                    EnseignementAnnule, EnseignementPermanence}
                                                 : TypeStatutsCours{EnseignementNormal};
  // With ATousStatuts false only normal teaching is read, and the substitution test below is not
  // made.
  for (const Cardinal C : FLiens->CoursDeRessourceFiltres(AGenre, ARessource, LStatuts, ADomaine, {}, false)) {
    TypeCours L;
    if (!FCours->LireArticle(C, L)) continue;
    // Among all statuses, a course the substitutions report as unavailable over the domain, for
    // any cause, does not occupy its places.
    if (ATousStatuts && FSubstituts->EstCoursIndisponibleSurDomaine(C, ADomaine, ToutesCauses)) continue;
    // Parent courses are left out of the occupation.
    if (L.Parente == CoursPere) continue;
    // A course starting past the grid is ignored. In a grid of 50 places, one starting at 48 with
    // a duration of 4 fills only 48 and 49.
    const Int64 P = FCours->PlaceReelle(L);
    if (P >= LPlaces) continue;
    // A SemaineA course fills only the first grid and a SemaineB course only the second; any other
    // period fills both.
    const bool LA = L.Periode != SemaineB, LB = L.Periode != SemaineA;
    // A course running past the grid week's end fills the week's last cells only.
    for (Int64 p = P; p < std::min<Int64>(P + L.Duree, LPlaces); ++p)
      for (std::size_t g = 0; g < 2; ++g) {
        if (!(g == 0 ? LA : LB)) continue;
        Cardinal& X = AGrilles[g][static_cast<std::size_t>(p)];
        // When counting, two courses on one place give 2; otherwise the cell holds a course number
        // and the last course read replaces the earlier one. The flags are carried over in both
        // cases.
        X = ACompter ? ComposerCellule(ValeurCellule(X) + 1, DrapeauxCellule(X)) : ComposerCellule(C, DrapeauxCellule(X));
      }
  }
  TypeGenreArticleDispo LGenre = GA_Professeur;
  Cardinal LArticle = ARessource;
  switch (AGenre) {
    // A group gets its courses but no availability flags.
    case Groupe:
      return;
    // A part of a class takes the availabilities of its class; if the part cannot be read, the
    // grids keep only the courses.
    case PartieDivision: {
      TypePartieDeClasse LPartie;
      if (FParties->LireArticle(ARessource, LPartie))
        MarquerDisponibilites(GA_Classe, LPartie.NumeroClasse, ADomaine, AGrilles);
      return;
    }
    case Salle:
      LGenre = GA_Salle;
      // A room belonging to a group is marked with the availabilities of the group at the root,
      // not with its own.
      if (FRelationsSalles->GroupeDeSalle(ARessource) != 0) LArticle = FRelationsSalles->GroupeRacineDeSalle(ARessource);
      break;
    case TypeGenreRessource::Classe:
      LGenre = GA_Classe;
      break;
    default:
      break;
  }
  MarquerDisponibilites(LGenre, LArticle, ADomaine, AGrilles);
}

void TRequetesCalculDisponibilite::MarquerDisponibilites(TypeGenreArticleDispo AGenre, Cardinal AArticle,
                                                         TypeDomaine ADomaine, TypeGrillesOccupation& AGrilles) const {
  // Each grid is judged only on its own weeks within the requested domain.
  const TypeDomaine LSemaines[2] = {FAnnee->GetDomaineFrequence(QZ1) * ADomaine,
                                    FAnnee->GetDomaineFrequence(QZ2) * ADomaine};
  for (const Cardinal N : FDisponibilites->NumerosDisponibilitesDeArticleSurDomaine(AArticle, AGenre, ADomaine)) {
    TypeDisponibilite D;
    if (!FDisponibilites->LireArticle(N, D)) continue;
    Cardinal F = 0;
    bool LPriorite = false;
    switch (D.GenreDisponibilite) {
      case GD_Voeu: F = cDrapeauVoeu; break;
      case GD_IndisponibiliteSouple: F = cDrapeauIndisponibiliteSouple; break;
      case GD_IndisponibiliteDure: F = cDrapeauIndisponibiliteDure; break;
      case GD_Priorite1: F = cDrapeauPriorite1; LPriorite = true; break;
      case GD_Priorite2: F = cDrapeauPriorite2; LPriorite = true; break;
      // This continue applies to the loop over availabilities: a kind without a flag is passed
      // over entirely.
      default: continue;
    }
    for (std::size_t g = 0; g < 2; ++g) {
      const TypeDomaine X = LSemaines[g];
      // An availability touching none of a grid's weeks leaves that grid as it is.
      if ((X * D.DomaineDisponibilite).EstVide()) continue;
      if ((X - D.DomaineDisponibilite).EstVide()) F |= LPriorite ? cDrapeauPrioriteSurTout : cDrapeauSurTout;
      // Only the grid's own places: a span past the week's end, or ending before it starts,
      // touches no cell outside the grid.
      TypeSimpleKRTRessource& G = AGrilles[g];
      // PlaceFin is included: a span from 3 to 5 marks three cells. The flags are added to those
      // already there, so several availabilities can mark one place.
      for (std::size_t p = D.PlaceDebut; p <= D.PlaceFin && p < G.size(); ++p) G[p] |= F;
    }
  }
}

void TRequetesCalculDisponibilite::AjouterOccupation(TypeGenreRessource AGenre, Cardinal ARessource,
                                                     TypeGrillesOccupation& ADestination, bool ACumul,
                                                     bool ATousStatuts, TypeDomaine ADomaine) const {
  // A separate grid is needed because OccupationDeRessource clears the one it is given, which
  // would lose the resources already merged.
  TypeGrillesOccupation LSource;
  OccupationDeRessource(ARessource, AGenre, LSource, ATousStatuts, ADomaine, false);
  FusionnerGrilles(ACumul, LSource, ADestination);
}

void TRequetesCalculDisponibilite::OccupationAvecAssociees(TypeGenreRessource AGenre, Cardinal ARessource,
                                                           TypeGrillesOccupation& AGrilles, bool ATousStatuts,
                                                           TypeDomaine ADomaine, bool AAvecGroupes) const {
  // Cleared once, before the loop: each associated resource then adds to the result of the
  // previous ones.
  ViderGrilles(AGrilles);
  const bool LComposantes = AAvecGroupes || AGenre == TypeGenreRessource::Classe || AGenre == Salle;
  const bool LRessourceGroupeDeSalles = AAvecGroupes && AGenre == Salle && FSalles->EstGroupeDeSalles(ARessource);
  for (const auto& A : FRessources->RessourcesAssociees(AGenre, ARessource, false, AAvecGroupes, AGenre != Salle,
                                                        LComposantes).GetTableau()) {
    const bool LCumul = AGenre == Salle && (FSalles->EstGroupeDeSalles(A.Numero) || LRessourceGroupeDeSalles);
    AjouterOccupation(A.Genre, A.Numero, AGrilles, LCumul, ATousStatuts, ADomaine);
  }
}

void TRequetesCalculDisponibilite::FusionnerGrilles(bool ACumul, const TypeGrillesOccupation& ASource,
                                                    TypeGrillesOccupation& ADestination) {
  for (std::size_t g = 0; g < 2; ++g) {
    // A shorter destination is extended with empty cells; a longer one keeps its extra cells
    // unchanged.
    if (ADestination[g].size() < ASource[g].size()) ADestination[g].resize(ASource[g].size(), 0);
    for (std::size_t p = 0; p < ASource[g].size(); ++p) {
      const Cardinal S = ASource[g][p];
      Cardinal& D = ADestination[g][p];
      Cardinal V = ValeurCellule(D);
      // A zero source value leaves the destination's value alone. Without ACumul, 0 and 12 give
      // 12, 12 and 12 stay 12, and 12 and 15 give cValeurMultiple; with it the values are added,
      // up to cValeurMultiple.
      if (ValeurCellule(S) != 0) {
        if (ACumul)
          V = std::min<Cardinal>(V + ValeurCellule(S), cValeurMultiple);
        else if (V == 0)
          V = ValeurCellule(S);
        else if (V != ValeurCellule(S))
          V = cValeurMultiple;
      }
      // Flags are united even where the source has no course, so an unavailability on a free place
      // is kept.
      D = ComposerCellule(V, DrapeauxCellule(D) | DrapeauxCellule(S));
    }
  }
}

template <>
TRequetesCalculDisponibilite* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCalculDisponibilite>() {
  return EnregistrerRequetes(std::make_unique<TRequetesCalculDisponibilite>(
      Table<TXiDisponibilite>(), Table<TXiCours>(), Table<TXiRelationCoursRessource>(), Table<TXiSalle>(),
      Table<TXiRelationSalles>(), Table<TXiPartieDeClasse>(), Parametres<TParametresAnnee>(),
      Parametres<TParametresGrille>(), Requetes<TRequetesSubstituts>(), Requetes<TRequetesRessource>()));
}

}  // namespace qv
