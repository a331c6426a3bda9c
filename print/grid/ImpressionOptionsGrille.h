// The options of the printable timetable grids: the rendering of a grid (TRenduGrille), the
// course rendering base of the concrete kinds of grids (TRenduCours) and the grid print options
// (TOptionsImprimableGrille), with their stored keys.
#pragma once

#include <memory>
#include <vector>

#include "print/grid/TypesImpressionContenuGrille.h"

namespace qv {

class TRenduGrille {
 public:
  Integer FHeureDebut = 0;
  Integer FHeureFin = 0;
  std::vector<Integer> FJoursUtiles{0, 1, 2, 3, 4, 5, 6};
  bool FSeulementHorairesUtiles = false;
  bool FSeulementTranchesUtiles = false;
  // Not read by the grid printing (the options' field of the same name is).
  Integer FNbMinTranchesFantomes = 0;
  bool FIgnorerLegendesHorairesSiGrilleVide = false;
  bool FNonProportionnel = false;
  // Palette-relative red 255, green 255, blue 175.
  TColor FCouleurCoursUni = 0x02AFFFFF;
  bool FHorairesEnLignes = true;
  double FMargesMMHorairesDansCours = 0.3;
  bool FAutoriserTassementGouttieres = true;
  bool FEncadrerTranches = false;
  bool FEncadrerHoraires = false;
  bool FQuadrillerFond = false;
  TypeDisponibilitesImp FDisponibilites;
  bool FDemiPension = true;
  bool FRecreation = true;
  double FPenWidthMMDemiPension = 0.2;
  double FPenWidthMMRecreation = 0.2;
  double FPenWidthMMJourSemaine = 0.1;
  Integer FPlaceDemiPensionDebut = 0;
  Integer FPlaceDemiPensionFin = 0;
  Integer FPlaceRecreationMatin = 0;
  Integer FPlaceRecreationSoir = 0;
  // 0 when the places of the grid do not encode the day.
  Integer FPlacesParJour = 0;
  Integer FPlacesParSequence = 0;
  Integer FSequencesParJour = 0;
  bool FAvecHeuresPleinesApresPauseDJ = false;

  // The widths in horizontal printer pixels, never less than 1.
  Integer PenWidthDemiPension() const;
  Integer PenWidthRecreation() const;
  Integer PenWidthJourSemaine() const;
  // The time margin inside a course in horizontal pixels (callers take 3 for 0 or less).
  Integer MargesHorairesDansCours() const;
};

// The course rendering settings of a concrete kind of grid derive from it.
class TRenduCours {
 public:
  virtual ~TRenduCours() = default;
};

class TOptionsImprimableGrille : public TOptionsImprimable {
 public:
  // The options own the course rendering given (a plain one when none).
  TOptionsImprimableGrille() : TOptionsImprimableGrille(nullptr) {}
  explicit TOptionsImprimableGrille(std::unique_ptr<TRenduCours> ARenduCours);

  TypeOptionsFiltreCours FFiltreCours{impAvecClassePourClasse};
  TRenduGrille FRenduGrille;
  bool FGrilleInversee = false;
  TypeAffichageHorairesImp FHorairesAffiches = impHorairesSurGrille;
  double FLargeurMaxTranche = 0;
  TPoliceImpression FPoliceTranches{7, 5};
  TPoliceImpression FPoliceHoraires{7, 5};
  TFontStyles FStylePoliceLegendes;
  double FGonflageLegendeHaut = 1.2;
  Integer FNbMaxNiveauHoraireEnColonne = 5;
  TypePositionsInfoGrilleImp FPositionsHoraire{impPosNormal};
  TypePositionsInfoGrilleImp FPositionsTranche{impPosNormal};
  bool FDatesJourParJour = false;
  std::unique_ptr<TRenduCours> FRenduCours;
  Integer FNbGrillesMaxParPage = 1;
  bool FOptimiserNbGrillesParPage = false;
  bool FAutoriserSautPageAnticipe = false;
  bool FIgnorerGrillesVides = false;
  bool FAutoriserRepetitionGrilles = false;
  bool FLegendePriorite = false;
  String FPiedGrilles;
  Integer FNbMinTranchesFantomes = 0;
  bool FAucunePrecisionPeriode = false;
  bool FPreciserLaQuinzaine = true;

  // The most grids on one page that the block distributor lays out.
  static constexpr Integer NbGrillesMaxParPageMax = 64;

  // The inherited options, then each stored key when it is present: "NbGrillesMaxParPage",
  // "OptimiserNbGrillesParPage", "AutoriserSautPageAnticipe", "IgnorerGrillesVides",
  // "HorairesAffiches", "PositionsHoraire", "PositionsTranche" (sets of 1 byte),
  // "RenduGrille.SeulementHorairesUtiles", ".SeulementTranchesUtiles", ".iHeureDebut",
  // ".iHeureFin", "DatesJourParJour", "RenduGrille.JoursUtiles.iJour0" to "iJour6",
  // "RenduGrille.HorairesEnLignes", ".EncadrerTranches", ".EncadrerHoraires", ".DemiPension",
  // ".QuadrillerFond", ".CouleurCoursUni", ".Disponibilites" (a set of 1 byte), "PiedGrilles",
  // "AutoriserRepetitionGrilles", "PoliceTranches", "LargeurMaxTranche",
  // "AucunePrecisionPeriode", "PreciserLaQuinzaine2", "LegendePriorite", "FiltresCours" (a set
  // of 2 bytes). Values outside what a grid can lay out are brought back within.
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;

  // True when the places of a concrete kind of grid cover one week with dates.
  virtual bool HorairesSurUneSemaine() const { return false; }
  bool AvecLesLibellesTranches() const { return !FDatesJourParJour; }
  // Both legend sides go to impPosInverse when turned over, to impPosNormal otherwise.
  void SetGrilleInversee(bool AValue);
};

}  // namespace qv
