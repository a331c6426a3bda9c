// The printable timetable grid: prints the grids of a TSourcesGrilles, each in one block of a
// page (one or several grids a page), with its lines, its courses laid out in lanes, its footer
// and its footnotes. A concrete kind of grid derives from it and supplies PreparerBlocGrille (its
// title at the top of the block) and DessinerDisponibilites.
//
// Columns of a grid block (TColonnesImprimableGrille): 0 the left legend, 1 to N the grid
// columns, N + 2 the right legend (N + 1 starts at the same place). Everything is drawn in
// printer pixels on the block's canvas.
//
// The footnotes of a grid are written under it when the options put them under the block
// (a few lines reserved, the grid drawn again with more lines until they fit, at most R + 2
// drawings), or after the page or at the end of the report.
#pragma once

#include <memory>
#include <vector>

#include "print/grid/ImpressionContenuGrille.h"
#include "print/grid/RenvoisCoursGrille.h"

namespace qv {

QV_RESOURCESTRING(SAucunCours, u"Aucun cours")
QV_RESOURCESTRING(SRenvoisIllisibles, u"Certains renvois seront illisibles !")
QV_RESOURCESTRING(SInterrompreOperation, u"Voulez-vous interrompre l'opération ?")
QV_RESOURCESTRING(SInterruptionRenvoisIllisibles, u"Interruption renvois illisibles")

class TColonnesImprimableGrille : public TColonnesImprimable {
 public:
  Integer GetNbColonnes() const override { return FNbColonnesGrille; }
  Integer PositionColonne(Integer ANum) const override;
  Integer LargeurColonne(Integer ANum) const override;
  void SetLargeurVisible(Integer AValue) override;
  // N visible columns (ANbColTotal when ANbColVisible is 0), each a ANbColTotal-th of the width
  // left between the legends.
  void SetNbColonnesGrille(Integer ANbColTotal, Integer ANbColVisible);
  // The legends' widths, then one grid column of the whole width between them.
  void Configurer(Integer ALargeurGauche, Integer ALargeurDroite, Integer ANbColTotal, Integer ANbColVisible);

  Integer FLargeurColonneGauche = 0;
  Integer FLargeurColonneDroite = 0;
  Integer FLargeurColonneGrille = 0;
  Integer FNbColonnesGrille = 1;
  Integer FLargeurTotale = 0;
};

// A sequence label of the time legend: its first row, its rows, whether it spans a whole
// sequence, and the place in the day of its first row.
struct TypeSequenceHoraire {
  Integer Rangee = 0, NbRangees = 1;
  bool Entiere = false;
  Integer PlaceDansJour = 0;
};

struct TypeInfoBlocRenvois {
  TypePositionnementBloc PositionnementBloc;
  Integer NumeroSourceGrille = 0;
};
struct TypeInfosContenuBlocRenvois {
  TTailleImp TailleBloc;
  std::vector<TypeInfoBlocRenvois> TabInfosRenvois;
};

class TImprimableGrille : public TImprimable {
 public:
  // The printable owns the source; its options are grid options.
  TImprimableGrille(TRapport& ARapport, std::unique_ptr<TSourcesGrilles> ASourcesGrilles);
  ~TImprimableGrille() override;

  TOptionsImprimableGrille& OptionsGrille() const { return dynamic_cast<TOptionsImprimableGrille&>(*FOptions); }
  TSourcesGrilles& SourcesGrilles() const { return *FSourcesGrilles; }
  TRenvoisCoursImp& Renvois() { return FRenvois; }
  TColonnesImprimableGrille& Colonnes() { return FColonnes; }

  // ---- the engine's operations
  bool Imprimer(TBlocImpression& ABloc, bool APageVierge) override;
  void ImprimerRenvois(TBlocImpression& ABloc, bool APurgerTousLesRenvoisEnAttente) override;
  void DimensionnerBloc(bool APageVierge, bool AModeRenvois, TypePositionnementBloc& APositionnement,
                        TTailleImp& ATailleBloc) override;
  void Initialiser() override;
  void Vider() override;
  void Avancer() override { FSourcesGrilles->Avancer(); }
  bool EstEpuise() override { return FSourcesGrilles->EstEpuise(); }
  bool AvecRenvoisEnAttente() override { return FRenvois.GetNumeroGrilleATraiter() != 0; }
  // The lines of LignesEntetePage at the top of every page; the origin moves down by them.
  void ImprimerEnTetePage(TBlocImpression& ABloc, TPointImp& AOrigine, TTailleImp& ATaille) override;
  // The sub-tree "OptionsGrille" when present, then the inherited "OptionsImprimable".
  void LireOptions(const TProprietes& AProprietes) override;

  // ---- what a concrete grid supplies or may change
  // What goes at the top of the block before the grid (its title).
  virtual void PreparerBlocGrille(TBlocImpression& ABloc) = 0;
  // Called before the grid lines (AAvantQuadrillage) and after them.
  virtual void DessinerDisponibilites(bool APlacesEnLignes, bool AAvantQuadrillage, TCoordsUtilesGrille& ACoords,
                                      TMatriceDisponibilites* AMatrice, TBlocImpression& ABloc) = 0;
  // The lines printed at the top of every page (none here).
  virtual std::vector<String> LignesEntetePage() { return {}; }
  virtual void DessinerGrilleHorairesEnLignes(TBlocImpression& ABloc, TCoursDansGrille& ACours);
  virtual void DessinerGrilleHorairesEnColonnes(TBlocImpression& ABloc, TCoursDansGrille& ACours);
  virtual void DessinerJoursFeries(bool ATexteVertical, TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords);
  // 1 line in 1 column with a footer text, else none.
  virtual Integer NombreLignesSousGrille(TBlocImpression& ABloc, TCoursDansGrille& ACours, Integer& ANbColonnes);
  virtual void ImprimerPiedGrille(TBlocImpression& ABloc);
  // The main font's name to the title, comment, footer, time and tranche fonts; the time font
  // one point smaller from 9 points, its least size the main one's below 5, else 4.
  virtual void PropagerPoliceImprimable();

  // ---- drawing one course
  void DessinerCours(TCoursDansGrille& ACours, ICanevasImpression& ACanvas, const TRectImp& ARect);
  // A corner label (time or the concrete grid's own) of a course cell; its size recorded.
  void EcrireInsert(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                    TypePositionInsert APosition, TypeFormeInsert AForme, TColor ACouleurFond, TColor ACouleurFont,
                    TFontStyles AStyleFont, Integer ANbHorairesDansRect, TypeTaillesInsertsImp& ATaillesInsert);
  // Rows h1 to h2 of columns t + 1 to t + 1 + k (places in rows), or lines t to t + k of the place
  // columns h1 + 1 to h2 + 1 (turned).
  // With dates written day by day (places in rows), the rows of a day share what its date band
  // leaves.
  TRectImp RectCellules(TBlocImpression& ABloc, Integer AHoraire1, Integer AHoraire2, Integer ATranche,
                        Integer ANbTranchesEnPlus);
  // The options ask for dates day by day and the grid's places cover one week with dates.
  bool AvecDatesJourParJour() const;
  // The dates' font height and band height (0 until the grid's first cell is asked).
  Integer TailleDatesDansGrille() const { return FTailleDatesDansGrille; }
  Integer HauteurCelluleDate() const { return FHauteurCelluleDate; }

  // ---- footnotes
  // The footnote of the source's current grid (made on first use with its long title).
  Cardinal AjouterRenvoi(const TypeInfosCours& AInfos);
  Integer TailleReserveSousGrille(Integer ANbLigneReserveSousGrille) const;
  // The current grid's footnotes written compactly in the lines reserved under it; false when
  // some did not fit (or with no line).
  bool ImprimerRenvoisSousGrille(TBlocImpression& ABloc, Integer ANbLigneReservePourRenvois);
  // The footnotes of the grids whose numbers go from the list's first element to its element at
  // AIndexDernier (-1: none), as an HTML table; the grids' footnotes are then removed.
  String GetRenvoisHTML(const std::vector<Cardinal>& ANumerosGrilles, Integer AIndexDernier, bool AAvecTitres);
  void GetRenvoisPublies(const std::vector<Cardinal>& ANumerosGrilles, Integer AIndexDernier,
                         TypePublicationRenvois& APublication);

  // The sequence labels of a grid whose places encode the days (none otherwise).
  std::vector<TypeSequenceHoraire> SequencesHoraires(TCoordsUtilesGrille& ACoords) const;

  // A turned grid's time legend line on the grid: the label levels (at most
  // FNbMaxNiveauHoraireEnColonne) and the height, grown from the block's line height by tenths
  // until it holds them but never past a third of the block.
  Integer HauteurLigneHorairesEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords,
                                         const TypeSegmentsHoraires& ASegments, Integer& ANiveaux);

  // How many times the last grid was drawn (its footnotes under it asked for more lines).
  Integer NbDessinsDerniereGrille() const { return FNbDessinsDerniereGrille; }

 protected:
  // A question to the user; without a display it answers no.
  virtual bool DemanderInterruptionRenvois();

  TColonnesImprimableGrille FColonnes;
  std::unique_ptr<TSourcesGrilles> FSourcesGrilles;
  Integer FNbGrillesSurPageCourante = 0;
  TRenvoisCoursImp FRenvois;
  TypeInfosContenuBlocRenvois FHistoriqueBlocsRenvois;
  Integer FIndiceBlocSurPageCourante = 0;
  bool FRenvoiTronqueIgnore = false;
  // The day bands of a turned grid.
  struct TRectJour {
    TRectImp Rect;
    Cardinal Jour = 0;
  };
  std::vector<TRectJour> FRectsJours;
  Integer FTailleDatesDansGrille = 0;
  Integer FHauteurCelluleDate = 0;

 private:
  Integer CompterGrillesPage();
  void TracerQuadrillage(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords, bool AHorizontalDetaille,
                         bool AVerticalDetaille);
  bool EstDebutSequence(Integer APlaceDansJour) const;
  // The time legend of one side of a grid with places in rows, in the mode of the options.
  void DessinerLegendeHorairesEnLignes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords,
                                       TypePositionInfoGrilleImp ACote);
  // The days' names in the outer strip of the time legends and their separators.
  void DessinerJoursEnLignes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords);
  void DessinerLegendeHorairesEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords,
                                         const TypeSegmentsHoraires& ASegments, Integer ANiveaux, bool AEnHaut);
  // The rows of the day of row AHoraire.
  void JourDeLaRangee(TCoordsUtilesGrille& ACoords, Integer AHoraire, Integer& AD1, Integer& AD2) const;
  // One size for every date of the grid, from the tranche font's wished size down.
  void CalculerTailleDates(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords);
  // Each day's cells of each tranche start with a white band holding its date.
  void DessinerDates(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords);
  // The tranche legend column of a turned grid, on one side.
  void DessinerLegendeTranchesEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords,
                                         TypePositionInfoGrilleImp ACote);
  // The tranche legend on the block's current line, at the top (AEnHaut) or the bottom of the grid.
  void DessinerLegendeTranches(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoords, bool AEnHaut);
  // Each useful tranche's long and short texts, and the largest sizes at which every line of
  // them fits the sample cell.
  struct TTextesTranches {
    std::vector<std::vector<String>> Longs, Courts;
    Integer TailleLong = 0, TailleCourt = 0;
  };
  TTextesTranches TextesTranches(ICanevasImpression& C, TCoordsUtilesGrille& ACoords, const TRectImp& AExemple);
  void EcrireAucunCours(TBlocImpression& ABloc, const TRectImp& ARect, bool AVertical);
  void EcrireTexteAuMieux(TBlocImpression& ABloc, const TRectImp& ARect, const String& ATexte, bool AVertical);

  Integer FNbDessinsDerniereGrille = 0;
  TCoordsUtilesGrille* FCoordsCourantes = nullptr;
  // The labels' size of a turned grid's time legend on the grid.
  Integer FTailleHorairesEnColonnes = 0;
  bool FPlacesEnLignes = true;
};

}  // namespace qv
