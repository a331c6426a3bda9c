// The council sheet: a working structure built in memory for one class council of a session. It
// lists the council's participants as rubrics (grouped by kind, the teachers by name) and finds,
// for every place of the session's grid, what occupies or blocks each of them: other councils,
// unavailabilities, lessons that hinder the session. The class-council service builds one when a
// teacher or staff member is to be made obligatory, reads that participant's diagnostic at the
// council's place and frees it: a sheet lives inside one operation, never stored nor sent.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/objets/InfoType.h"
#include "school/services/assessment/Type_DiagnosticConseil.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TBaseXi;
class TServicesBaseTransactionnel;

// The kind of a rubric; the order is the display order.
QV_ENUMERATION(TypeGenreRubriqueConseil, RubPresidentConseil, RubProfPrincipalConseil, RubProfesseurConseil,
               RubClasseConseil, RubEleveConseil, RubParentDEleveConseil, RubAutreConseil, RubSalleConseil)
inline constexpr Integer cNombreGenresRubriqueConseil = 8;

// Flags of a cell of Impossibilites (the counter is the low 24 bits).
inline constexpr Cardinal cMasqueCompteurImpossibilite = 0x00FFFFFF;
inline constexpr Cardinal cMasqueDrapeauxImpossibilite = 0x7F000000;
inline constexpr Cardinal cTousConseilsIndisponibles = 0x04000000;
inline constexpr Cardinal cParticipantIndisponible = 0x10000000;
inline constexpr Cardinal cConseilIndisponible = 0x40000000;

struct TypeRubriqueConseil {
  Cardinal NumeroRessource = 0;  // 0 for the header of a kind
  TypeGenreRubriqueConseil GenreRubriqueConseil = RubPresidentConseil;
  Integer NombreConseilsObligatoires = 0;
  Integer NombreConseilsAssocies = 0;
  Integer NombreBitsetsRubrique = 0;
  Integer NombrePlacesRubrique = 0;
  // Per place: the other councils of the session that occupy the participant there.
  std::vector<std::vector<Cardinal>> KRTRubrique;
  // Bit p: the participant is unavailable at place p.
  std::vector<Cardinal> VoeuxRubrique;
  // Places where a hindering lesson occupies the participant, ascending, each once.
  std::vector<Cardinal> CoursPrioritaires;
  std::vector<TypeDiagnosticsConseil> DiagnosticRubrique;
};

struct TypeFicheConseil {
  Cardinal DureeDesCours = 0;
  Integer DureeSelection = 0;
  std::vector<Cardinal> Conseils;
  Cardinal NombreRubriques = 0;
  // In list order: the kinds in order, each header first, teachers by name.
  std::vector<TypeRubriqueConseil> ListeRubriques;
  Integer LignePremiereRubrique[cNombreGenresRubriqueConseil] = {};
  Integer NombreRubriquesDuGenre[cNombreGenresRubriqueConseil] = {};
  TCardinalDynArray NumerosClassesConseil;
  Cardinal NumeroSessionFiche = 0;
  Cardinal NombrePlacesSession = 0;
  std::vector<Cardinal> Impossibilites;
  std::vector<TypeDiagnosticsConseil> DiagnosticFiche;
  Boolean DepassementNbMaxConseils = false;
  std::vector<Integer> NombreProfsOccupesBloquant;
  std::vector<Integer> NombreProfsOccupes;
};

// The sheet emptied and started on the session, with its eight header rubrics.
void InitialiserFicheConseil(TBaseXi* ABase, TypeFicheConseil& AFiche, Cardinal ASession);
// A council and its participants added; nothing for a missing council or course or one already in.
void AjouterConseilALaFiche(TBaseXi* ABase, TypeFicheConseil& AFiche, Cardinal AConseil, bool ARecalculer);
// The council's participants taken back (a rubric left with no council goes; headers stay).
void RetirerConseilDeLaFiche(TBaseXi* ABase, TypeFicheConseil& AFiche, Cardinal AConseil, bool ARecalculer);
// Unavailabilities, occupancy and the per-place diagnostics. Places outside the session's grid,
// wherever they come from, are ignored.
void RecalculerFicheConseil(TBaseXi* ABase, TypeFicheConseil& AFiche);
// The sheet of one council with its placement diagnostics (in the cell of the council's first
// place, the findings of its whole span); "Modification impossible" when the session's days have
// no length.
void ChargerFicheConseil(TBaseXi* ABase, TypeFicheConseil& AFiche, Cardinal AConseil);
void LibererFicheConseil(TypeFicheConseil& AFiche);

// The findings for a person summoned to the council (of that summons kind) at the council's place,
// restricted to AContraintes; empty when the council is not placed.
TypeDiagnosticsConseil DiagnosticConvoqueAuConseil(TBaseXi* ABase, TypeGenreConvocationConseil AGenre, Cardinal APersonne,
                                                   TypeDiagnosticsConseil AContraintes, Cardinal AConseil);
// The same for a resource of the council's course. A resource not in the course is looked at
// through a temporary link (obligatory as AObligatoire) written inside a nested level of AService
// that is always rolled back once the diagnostic is read, also when it raises.
TypeDiagnosticsConseil DiagnosticRessourceAuConseil(TServicesBaseTransactionnel* AService, TypeGenreRessource AGenre,
                                                    Cardinal ARessource, TypeDiagnosticsConseil AContraintes,
                                                    Cardinal AConseil, bool AObligatoire);

}  // namespace qv
