// The content model of a timetable grid: the table of the courses of one grid (TXiCoursImp) and
// the class that lays simultaneous courses out in lanes and walks through them
// (TCoursDansGrille), the useful rows and columns of a grid with the labels of its time segments
// (TCoordsUtilesGrille), the matrix of availabilities (TMatriceDisponibilites) and the abstract
// sequence of grids to print (TSourcesGrilles).
//
// A concrete kind of grid (the timetable of a class, of a teacher, of a room) derives from
// TSourcesGrilles, TCoursDansGrille and TCoordsUtilesGrille and supplies the data: the courses it
// puts in the table must lie within the places and tranches shown, and it sets the place numbers
// of the grid rendering (TRenduGrille) from the base's grid settings before printing.
//
// Columns are tranches (a key the source chooses: a day, a week, a resource); rows are places
// (time slots numbered from 0; with FPlacesParJour above 0 a place is day × places per day +
// place in the day).
#pragma once

#include <memory>
#include <vector>

#include "core/base/Exception.h"
#include "print/ImpressionMecanisme.h"
#include "print/grid/ImpressionOptionsGrille.h"

namespace qv {

// Reading a course of the table where there is none.
QV_EXCEPTION(EExceptionCoursImpInexistant, EExceptionImpression)

// One course placed in a grid.
struct TypeCoursImp {
  Cardinal NumeroCours = 0;
  TypeTrancheImp Tranche = 0;
  // First place occupied (absolute when days are encoded) and the number of places.
  Cardinal Place = 0;
  Cardinal Duree = 0;
  // 0 weekly; 1 or 2 for the first or the second week of a fortnight.
  Integer Frequence = 0;
  // Orders among simultaneous courses, given by the source.
  Cardinal RangChrono = 0;
  Cardinal RangAlpha = 0;
  // Set by the layout.
  Cardinal IdBlocHoraire = 0;
  bool SeulCours = false;
  Cardinal NombreCouloirs = 0;
  // From 1; 0 = not yet placed (a source may preset it).
  Cardinal NumeroCouloir = 0;
  // Courses of one block with the same non-zero value share a lane where they fit.
  Cardinal IdLiaison = 0;
  bool HabillerHoraireDebut = false;
  bool HabillerHoraireFin = false;
  bool DeporterHoraireFin = false;
};

enum TypeIndexCoursImp : Byte {
  // Unique: Tranche, Place, NumeroCours.
  TriTranchePlace,
  // IdBlocHoraire, Frequence, RangChrono, RangAlpha, Place, Duree.
  TriBlocRangs,
  // IdBlocHoraire descending, NumeroCouloir.
  TriBlocCouloir,
  // NumeroCours, Place, Duree, Frequence, SeulCours, NombreCouloirs, NumeroCouloir, IdLiaison.
  TriNumeroCours
};

// The courses of one grid with its four orders and a current course. A walk follows the order
// the records had when it started (Premier); a change of a key during a walk takes effect at the
// next walk.
class TXiCoursImp {
 public:
  // Refuses (false) a course whose tranche, place and number are already in the table.
  bool Ajouter(const TypeCoursImp& ACours);
  void Vider();
  Integer Count() const { return Integer(FArticles.size()); }
  bool EstVide() const { return FArticles.empty(); }

  // The walk: Premier makes the first course of the order current (false when none); Suivant the
  // next one (false, and no course current, after the last).
  bool Premier(TypeIndexCoursImp AIndex);
  bool Suivant();
  // Before the first course of the order, none current.
  void InitialiserParcours(TypeIndexCoursImp AIndex);
  bool EstPositionne() const { return FRang >= 0 && FRang < Integer(FOrdre.size()); }
  // The current course; EExceptionCoursImpInexistant when none.
  TypeCoursImp& Courant();
  const TypeCoursImp& Courant() const;

  // Every course in the order asked (positions in the table).
  std::vector<Integer> Ordre(TypeIndexCoursImp AIndex) const;
  TypeCoursImp& Article(Integer APosition) { return FArticles.at(size_t(APosition)); }
  const TypeCoursImp& Article(Integer APosition) const { return FArticles.at(size_t(APosition)); }

 private:
  std::vector<TypeCoursImp> FArticles;
  std::vector<Integer> FOrdre;
  Integer FRang = -1;
};

struct TypeCelluleCours {
  // Column among the useful tranches and row among the useful places; -1 when not shown.
  Integer IndexTranche = -1;
  Integer IndexHoraire = -1;
  Integer Duree = 0;
  // Start and width of the course's lane as fractions of the column.
  double DebutSegmentTranche = 0;
  double TailleSegmentTranche = 1;
};

struct TypeIntervallePlaces {
  Cardinal Debut = 0, Fin = 0;  // [Debut, Fin)
};
struct TypeOccupationCouloir {
  Integer NbCours = 0;
  std::vector<TypeIntervallePlaces> Intervalles;
};
struct TypeOccupationCouloirs {
  Integer NbCouloirs = 0;
  std::vector<TypeOccupationCouloir> OccCouloirs;
};

struct TypeSegmentHoraire {
  Integer HoraireDebut = 0, HoraireFin = 0;
  String TexteHoraireDebut, TexteHoraireFin;
  TypeSegmentsCoordsUtiles TypeSegments;
};
using TypeSegmentsHoraires = std::vector<TypeSegmentHoraire>;

// The useful coordinates of one grid: the tranches and places holding courses, the places where
// courses start and end, and the tranches and places shown (row h is element h of the useful
// places, column t element t of the useful tranches; both sorted).
class TCoordsUtilesGrille {
 public:
  explicit TCoordsUtilesGrille(Integer APlacesParJour) : FPlacesParJour(std::max(APlacesParJour, 0)) {}
  virtual ~TCoordsUtilesGrille() = default;
  TCoordsUtilesGrille(const TCoordsUtilesGrille&) = delete;
  TCoordsUtilesGrille& operator=(const TCoordsUtilesGrille&) = delete;

  // ---- what the concrete grid supplies
  // Every tranche of the grid.
  virtual std::vector<TypeTrancheImp> GetTranchesGrille(const TOptionsImprimableGrille& AOptions) = 0;
  // The start label, or with ALibelleDeFin the end label, of a place (absolute or within the day:
  // the same answer for both); AForcer asks for a label even where the grid would print none.
  virtual String GetLibelleHoraire(bool ALibelleDeFin, Integer APlace, bool AForcer) = 0;
  virtual String TexteJour(Integer AJour, bool ANomLong) = 0;
  virtual String TexteSequence(Integer /*APlace*/) { return {}; }
  virtual String TexteJourEtDate(Integer /*AJour*/, TypeTrancheImp /*ASemaine*/) { return {}; }

  // ---- filled by the layout
  void Reinitialiser();
  // The start, the end (last place) and every place of a course (at most NbPlacesMaxGrille).
  void AjouterPlaces(Cardinal APlace, Cardinal ADuree);
  void AjouterTrancheRemplie(TypeTrancheImp ATranche);
  void ConfigurerUtiles(const TOptionsImprimableGrille& AOptions);

  Integer NbHoraires() const { return Integer(FPlacesUtiles.size()); }
  Integer NbTranchesUtiles() const { return Integer(FTranchesUtiles.size()); }
  // Row or column index, -1 when not useful.
  Integer HorairePlace(Cardinal APlace) const;
  Integer IndiceTranche(TypeTrancheImp ATranche) const;
  // The useful place of row AHoraire, modulo the places per day when days are encoded.
  Integer PlaceDansJour(Integer AHoraire) const;
  Integer Jour(TypeTrancheImp ATranche, Integer AHoraire) const;
  Cardinal PlaceHoraire(Integer AHoraire) const { return FPlacesUtiles.at(size_t(AHoraire)); }
  TypeTrancheImp TrancheUtile(Integer AIndice) const { return FTranchesUtilesBis.at(size_t(AIndice)); }
  Cardinal PlaceHoraireDebut() const { return FPlacesUtiles.empty() ? 0 : FPlacesUtiles.front(); }
  Cardinal PlaceHoraireFin() const { return FPlacesUtiles.empty() ? 0 : FPlacesUtiles.back(); }
  bool BesoinLignePourJours() const { return FPlacesParJour != 0; }
  bool DiscontinuiteHeures(Cardinal APlace);
  bool BesoinDifferencierHorairesDebutFin();
  void AjouterSegmentsHoraires(TypeSegmentsHoraires& ASegments);

  Integer PlacesParJour() const { return FPlacesParJour; }
  bool EstDebutCours(Cardinal APlace) const;
  bool EstFinCours(Cardinal APlace) const;
  const std::vector<Cardinal>& PlacesUtiles() const { return FPlacesUtiles; }
  const std::vector<Cardinal>& TranchesRemplies() const { return FTranchesRemplies; }

  // When set, every useful place gets its own labels.
  bool FAfficheTousHoraires = false;

 protected:
  Integer FPlacesParJour;
  std::vector<Cardinal> FTranchesRemplies, FPlacesRemplies, FCoupuresDebut, FCoupuresFin, FTranchesUtiles,
      FPlacesUtiles;
  std::vector<TypeTrancheImp> FTranchesUtilesBis;
  Integer FHoraireParcours = 0;
};

// The courses of one grid. The concrete grid fills the table through InitialiserCours before any
// other operation.
class TCoursDansGrille {
 public:
  explicit TCoursDansGrille(std::unique_ptr<TCoordsUtilesGrille> ACoordsUtiles);
  virtual ~TCoursDansGrille() = default;
  TCoursDansGrille(const TCoursDansGrille&) = delete;
  TCoursDansGrille& operator=(const TCoursDansGrille&) = delete;

  // ---- what the concrete grid supplies
  virtual void CouleursCoursCourant(const TOptionsImprimableGrille& AOptions, TColor& ACouleurFond,
                                    TColor& ACouleurFont) = 0;
  // Fills the table; with ASeulementPremierCours one course is enough, to tell an empty grid.
  virtual void InitialiserCours(const TOptionsImprimableGrille& AOptions, bool ASeulementPremierCours) = 0;
  // May merge or reshape the cell of the current course (nothing here).
  virtual void FusionnerCours(const TOptionsImprimableGrille& /*AOptions*/, TypeCelluleCours& /*ACellule*/) {}
  // The text of the current course.
  virtual TypeInfosCours GenererContenu(const TOptionsImprimableGrille& AOptions) = 0;
  // The background and frame of the current course; the canvas font takes its text colour.
  virtual void PreparerFondCoursCourant(ICanevasImpression& ACanvas, const TRectImp& ARect,
                                        const TOptionsImprimableGrille& AOptionsGrille);
  // The concrete grid's own corner labels.
  virtual void EcrireInsertSpecifiqueCoursCourant(ICanevasImpression& ACanvas, const TRectImp& ARect,
                                                  const TOptionsImprimableGrille& AOptionsGrille,
                                                  TypeTaillesInsertsImp& ATaillesInserts) = 0;

  // ---- layout and walk
  // Blocks, useful coordinates, lanes, times inside courses; the walk before the first course.
  void PositionnerCoursDansGrille(const TOptionsImprimableGrille& AOptions);
  void InitialiserParcours() { FTableCoursImp.InitialiserParcours(TriTranchePlace); }
  // The next course by tranche, place and number; false after the last.
  bool CoursSuivant();
  Cardinal NumeroCoursCourant() const;
  TypeTrancheImp TrancheCoursCourant() const;
  Cardinal DureeCoursCourant() const;
  // No course at all.
  bool EstVide() const { return FTableCoursImp.EstVide(); }
  // No course of the current one's tranche starts at the place right after its last place.
  bool EstUnCoursSansCoursSuivant() const;
  TypeCelluleCours CalculerCellulesCoursCourant(const TOptionsImprimableGrille& AOptions);
  // ADebut: the forced start label when AForceDebut or HabillerHoraireDebut; AFin: the forced end
  // label of the last place when HabillerHoraireFin; ADeporterFin: DeporterHoraireFin.
  void HabillageHorairesCoursCourant(String& ADebut, String& AFin, bool& ADeporterFin, bool AForceDebut);

  TXiCoursImp& TableCoursImp() { return FTableCoursImp; }
  TCoordsUtilesGrille& CoordsUtiles() { return *FCoordsUtiles; }
  // The current course; EExceptionCoursImpInexistant when none.
  TypeCoursImp& CoursCourant() { return FTableCoursImp.Courant(); }

 protected:
  TXiCoursImp FTableCoursImp;
  std::unique_ptr<TCoordsUtilesGrille> FCoordsUtiles;

 private:
  void DeterminerBlocs();
  void DeterminerCouloirs();
  void DeterminerHorairesDansCours(const TOptionsImprimableGrille& AOptions);
};

// What a cell of the availability matrix holds: the concrete kind of grid derives from it.
class TDisposImp {
 public:
  virtual ~TDisposImp() = default;
};

// The availabilities of one grid, one object per cell, made by the concrete kind of grid.
class TMatriceDisponibilites {
 public:
  // At most NbTranchesMaxGrille × NbPlacesMaxGrille cells (counts brought back within).
  TMatriceDisponibilites(Integer ANbTranche, Integer ANbHoraire);
  virtual ~TMatriceDisponibilites() = default;
  TMatriceDisponibilites(const TMatriceDisponibilites&) = delete;
  TMatriceDisponibilites& operator=(const TMatriceDisponibilites&) = delete;

  virtual std::unique_ptr<TDisposImp> CreerDispos() = 0;
  // Every cell filled by CreerDispos; called by the maker once the object is built (a constructor
  // cannot reach the derived CreerDispos).
  void Remplir();
  // The cell's object, made when the cell is empty; none outside the matrix.
  TDisposImp* GetDispos(Integer ANumTranche, Integer ANumHoraire);
  Integer NombreTranche() const { return FNombreTranche; }
  Integer NombreHoraire() const { return FNombreHoraire; }

 private:
  Integer FNombreHoraire, FNombreTranche;
  std::vector<std::vector<std::unique_ptr<TDisposImp>>> FMatrice;
};

// The sequence of grids to print.
class TSourcesGrilles {
 public:
  virtual ~TSourcesGrilles() = default;
  // Prepares the grids; their count.
  virtual Integer RemplirSourcesGrilles(const TOptionsImprimableGrille& AOptions) = 0;
  virtual void Vider() = 0;
  // The current grid's courses, owned by the caller.
  virtual std::unique_ptr<TCoursDansGrille> CreerCoursDansGrilleCourante(const TOptionsImprimableGrille& AOptions) = 0;
  // From 1.
  virtual Integer NumeroCourant() = 0;
  virtual bool EstEpuise() = 0;
  virtual void Avancer() = 0;
  virtual void AllerAuNumero(Integer ANumero) = 0;
  virtual bool CourantDemandeSautPageAnticipe() = 0;
  // Owned by the caller.
  virtual std::unique_ptr<TMatriceDisponibilites> GetMatriceDisponibilites(const TOptionsImprimableGrille& AOptions,
                                                                           TCoordsUtilesGrille& ACoordsUtiles) = 0;
  // The text shown over a closed day, empty when open.
  virtual String TexteJourFerie(TypeTrancheImp ATranche, Integer AJourDansGrille,
                                const TOptionsImprimableGrille& AOptionsGrille) = 0;
  virtual String TexteTranche(TypeTrancheImp ATranche, bool ANomLong, const TOptionsImprimableGrille& AOptions) = 0;
  // The single TexteTranche text.
  virtual std::vector<String> TextesTranche(TypeTrancheImp ATranche, bool ANomLong,
                                            const TOptionsImprimableGrille& AOptions, bool ATest);
  // The legends' style of the options.
  virtual TFontStyles StyleTexteTranche(TypeTrancheImp ATranche, const TOptionsImprimableGrille& AOptions);
  virtual String StrTitreGrilleCourante(const TOptionsImprimableGrille& AOptions, TypeLongueurLibelle ALongueur,
                                        bool AAvecLimiteDomaineDiscontinu) = 0;
  virtual bool AffecterNumeroPageDansGrilleCourante(Integer ANumeroPage) = 0;

  // The current grid's courses made with one course at most: whether it has none.
  bool GrilleCouranteEstVide(const TOptionsImprimableGrille& AOptions);
};

}  // namespace qv
