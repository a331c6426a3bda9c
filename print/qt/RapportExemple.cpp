/*
 * Builds a forty-row list report on a screen target and launches its preview as soon as the object
 * is constructed. The state behind F holds the report and its target together. Rows are drawn by
 * Imprimer, which only counts them, and Avancer then moves the list on by that count.
 */
#include "print/qt/RapportExemple.h"

#include <algorithm>

#include "print/qt/ImpressionCible.h"

namespace qv {

namespace {

// The lines of the list, one a block row, each framed.
class TListeExemple : public TImprimable {
 public:
  using TImprimable::TImprimable;
  // FIndex stays put here, so drawing again before Avancer gives the same rows. With Top 0, Bottom
  // 100 and a row height of 30, rows start at 0, 30 and 60; a fourth would end at 120 and is left
  // out. False means that not even one row was drawn.
  bool Imprimer(TBlocImpression& ABloc, bool) override {
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCellule(ABloc, 1.6);
    // A height of 0 would stack the remaining rows at the same Y.
    const Integer Hauteur = std::max(ABloc.HauteurCellule(), 1);
    FImprimees = 0;
    for (Integer Y = ABloc.Rect().Top; Y + Hauteur <= ABloc.Rect().Bottom && FIndex + FImprimees < CNombre; Y += Hauteur) {
      const TRectImp R{ABloc.Rect().Left, Y, ABloc.Rect().Right, Y + Hauteur};
      TDessinImp::EncadrerRect(ABloc.Canvas(), R, TraitCellule(impTraitCadre));
      const Integer N = Integer(FIndex + FImprimees + 1);
      EcrireTexteAvecMarges(ABloc, R, Format(u"%d. Élève %d, classe de 6A", {N, N}), 0, 2, false);
      ++FImprimees;
    }
    return FImprimees > 0;
  }
  void Avancer() override {
    FIndex += FImprimees;
    FImprimees = 0;
  }
  bool EstEpuise() override { return FIndex >= CNombre; }
  void Initialiser() override {
    TImprimable::Initialiser();
    FIndex = FImprimees = 0;
  }

 private:
  static constexpr size_t CNombre = 40;
  size_t FIndex = 0, FImprimees = 0;
};

}  // namespace

// Cible refers to Rapport, hence the order of the members. The destructor's body runs while both
// still exist: the preview is released, then the report lets go of the target before the target is
// destroyed.
struct TRapportExemple::TEtat {
  TRapport Rapport;
  TCibleRapportEcran Cible{Rapport};
  ~TEtat() {
    Rapport.LibererApercu();
    Rapport.SetCibleRapport(nullptr, impCibleAucune);
  }
};

// The preview is launched last, once the target, the options and the list are in place.
TRapportExemple::TRapportExemple() : F(std::make_unique<TEtat>()) {
  F->Cible.IgnorerImprimante();
  F->Cible.OptionsImage().RenduImage.FormatDocument = impA4;
  F->Rapport.SetCibleRapport(&F->Cible, impCiblePDF);
  F->Rapport.Options().Orientation = poPortrait;
  F->Rapport.Options().NomDuJob = u"Liste de la classe 6A";
  F->Rapport.Options().AvecDate = false;
  F->Rapport.CreerImprimable<TListeExemple>();
  F->Rapport.LancerApercu();
}

// Defaulted here because unique_ptr needs the complete TEtat to delete it.
TRapportExemple::~TRapportExemple() = default;

// The report stays owned by this object, so the pointer must not outlive it.
TRapport* TRapportExemple::Rapport() const { return &F->Rapport; }

}  // namespace qv
