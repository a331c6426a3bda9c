// The course text formatter: writes the content of one cell (styled pieces with their roles) into
// a rectangle at the largest font size that fits, around the corner labels (inserts) already
// drawn in the cell. It arranges the pieces into lines, shrinks the font, splits or joins lines
// to find a larger size and avoids the inserts; when nothing fits even at the least size, a grid
// that manages footnotes shows the footnote's number in brackets, anything else "...".
//
// Sizes are font heights in pixels; the wished and least sizes are those of the printable's main
// font. Every search only shrinks the size it starts from, so each one ends.
#pragma once

#include "print/ImpressionMecanisme.h"
#include "print/grid/TypesImpressionContenuGrille.h"

namespace qv {

enum TypeAlignementHorizontal : Byte { tahCentre, tahGauche, tahDroite };

// A layout: the font height (0: none) and where each piece is written.
struct TypeSolutionFormatImp {
  Integer TaillePolice = 0;
  std::vector<TPointImp> PosTextes;
};

class TFormatteurContenu {
 public:
  // The rectangle is reduced by the text margins of the printable's options.
  TFormatteurContenu(ICanevasImpression& ACanvas, const TRectImp& ARect, const TypeTaillesInsertsImp& AInserts,
                     TImprimable& AImprimable);

  // Lays the content out and writes it.
  void AppliquerContenu(const TypeInfosCours& AInfos);
  // The best layout at the main font's least size at most (size 0 when none fits).
  TypeSolutionFormatImp ChercherSolution(const TypeInfosCours& AInfos);

  const TRectImp& Rect() const { return FRect; }

  TypeAlignementHorizontal FAlignementHorizontal = tahCentre;

 private:
  enum class TypeRaison : Byte { Aucune, Largeur, Hauteur, Inserts };
  struct TResultat {
    TypeSolutionFormatImp Solution;
    TypeRaison Raison = TypeRaison::Aucune;
    bool LargeurTropPetite = false;
    bool HauteurTropPetite = false;
  };
  // One flag per piece: the piece continues the line of the one before.
  using TypeGroupement = std::vector<bool>;

  TResultat CalculerSolution(const TypeInfosCours& AInfos, const TypeGroupement& AGroupement, Integer ATailleDepart,
                             Integer ATailleMin);
  TypeSolutionFormatImp Rechercher(const TypeInfosCours& AInfos, TypeGroupement AGroupement, bool ACouper,
                                   Integer ATailleMin);
  static bool Couper(const TypeInfosCours& AInfos, TypeGroupement& AGroupement);
  static bool Joindre(const TypeInfosCours& AInfos, TypeGroupement& AGroupement);
  void Ecrire(const TypeInfosCours& AInfos, const TypeSolutionFormatImp& ASolution);

  ICanevasImpression& FCanvas;
  TRectImp FRect;
  TypeTaillesInsertsImp FInserts;
  TImprimable& FImprimable;
};

}  // namespace qv
