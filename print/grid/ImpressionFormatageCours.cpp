/*
 * Fits a cell's text pieces into a rectangle by measuring them on the canvas, then writes them
 * there. AppliquerContenu drives the work: ChercherSolution turns the piece roles into a first set
 * of lines, and CalculerSolution finds the size and positions for one such set. If that fails, or
 * was shrunk in one direction only, Rechercher regroups the pieces step by step and measures
 * again. Between them pass the grouping, one flag per piece, and a result whose font size of 0
 * means failure. Measuring and writing share the canvas font, so both must apply the same size and
 * styles.
 */
#include "print/grid/ImpressionFormatageCours.h"

#include <algorithm>
#include <cmath>

#include "core/base/Chaines.h"
#include "print/grid/ImprimableGrille.h"

namespace qv {

namespace {

// floor(ATaille × ANumerateur / ADenominateur), in 64 bits.
Integer Reduire(Integer ATaille, Integer ANumerateur, Integer ADenominateur) {
  if (ADenominateur <= 0) return 0;
  const double V = std::floor(double(ATaille) * double(ANumerateur) / double(ADenominateur));
  // Negative room, as when the gutters alone exceed the height, ends at -1, which the callers
  // reject like 0. Size 20 with 100 pixels of room for 150 needed gives 13.
  return Integer(std::clamp(V, -1.0, double(ATaille)));
}

struct TLigne {
  Integer Largeur = 0, Hauteur = 0;
  size_t Premier = 0, Dernier = 0;  // pieces [Premier, Dernier]
};

// The length of a line in characters, each piece counting its length plus 1.
Integer LongueurLigne(const TypeInfosCours& AInfos, size_t APremier, size_t ADernier) {
  Integer L = 0;
  for (size_t I = APremier; I <= ADernier; ++I) L += Integer(AInfos[I].Texte.size()) + 1;
  return L;
}

// Turns the flags into inclusive ranges, in piece order and without gaps. The first flag is
// ignored, since piece 0 has no line to continue: {false, true, false} gives {0, 1} and {2, 2}.
std::vector<std::pair<size_t, size_t>> Lignes(const std::vector<bool>& AGroupement) {
  std::vector<std::pair<size_t, size_t>> R;
  for (size_t I = 0; I < AGroupement.size(); ++I) {
    if (I == 0 || !AGroupement[I]) R.push_back({I, I});
    else R.back().second = I;
  }
  return R;
}

}  // namespace

TFormatteurContenu::TFormatteurContenu(ICanevasImpression& ACanvas, const TRectImp& ARect,
                                       const TypeTaillesInsertsImp& AInserts, TImprimable& AImprimable)
    : FCanvas(ACanvas),
      FRect(AImprimable.RectReduitDesMarges(ARect, true, true)),
      FInserts(AInserts),
      FImprimable(AImprimable) {}

// Tries one fixed grouping, measuring everything again after each reduction. Reduire is called
// only when the room is less than the need, so the size drops strictly until a layout fits or
// ATailleMin is passed. The two flags in the result stay set once a pass lacked width or height,
// even if a later one succeeds; the searches read them to decide whether regrouping can help.
TFormatteurContenu::TResultat TFormatteurContenu::CalculerSolution(const TypeInfosCours& AInfos,
                                                                   const TypeGroupement& AGroupement,
                                                                   Integer ATailleDepart, Integer ATailleMin) {
  TResultat R;
  const TOptionsImprimable& O = FImprimable.Options();
  const Integer MG = O.MargesTexte.GaucheEnPixels(), MH = O.MargesTexte.HautEnPixels(),
                MD = O.MargesTexte.DroiteEnPixels(), MB = O.MargesTexte.BasEnPixels();
  // The limit point of each corner (the corner itself without insert).
  auto Sans = [&](TypePositionInsert P) { return FInserts[P].cx == 0 && FInserts[P].cy == 0; };
  const TTailleImp& HG = FInserts[impHautGauche];
  const TTailleImp& HD = FInserts[impHautDroite];
  const TTailleImp& BG = FInserts[impBasGauche];
  const TTailleImp& BD = FInserts[impBasDroite];
  const TPointImp LimHG = Sans(impHautGauche) ? TPointImp{FRect.Left, FRect.Top}
                                              : TPointImp{FRect.Left + HG.cx + MG, FRect.Top + HG.cy + MH};
  const TPointImp LimHD = Sans(impHautDroite) ? TPointImp{FRect.Right, FRect.Top}
                                              : TPointImp{FRect.Right - (HD.cx - MD), FRect.Top + HD.cy + MH};
  const TPointImp LimBG = Sans(impBasGauche) ? TPointImp{FRect.Left, FRect.Bottom}
                                             : TPointImp{FRect.Left + BG.cx + MG, FRect.Bottom - (BG.cy - MB)};
  const TPointImp LimBD = Sans(impBasDroite) ? TPointImp{FRect.Right, FRect.Bottom}
                                             : TPointImp{FRect.Right - (BD.cx - MD), FRect.Bottom - (BD.cy - MB)};
  // Between these two heights a line meets no insert and has the full width of the rectangle.
  const Integer LimiteHaut = std::max(LimHG.Y, LimHD.Y);
  const Integer LimiteBas = std::min(LimBG.Y, LimBD.Y);
  const Integer Largeur = FRect.Largeur(), Hauteur = FRect.Hauteur();

  const auto* Grille = dynamic_cast<const TImprimableGrille*>(&FImprimable);
  // -1 means that the gutters may not be squeezed.
  Integer GouttiereTassee = -1;
  if (Grille && Grille->OptionsGrille().FRenduGrille.FAutoriserTassementGouttieres) {
    Integer M = Grille->OptionsGrille().FRenduGrille.MargesHorairesDansCours();
    if (M <= 0) M = 3;
    GouttiereTassee = 2 * M;
  }

  TFontSauvegarde Sauvegarde(&FCanvas.Police());
  Integer Taille = ATailleDepart;
  std::vector<TLigne> L;
  std::vector<Integer> Decalages(AInfos.size());
  auto Echouer = [&](TypeRaison ARaison) {
    R.Raison = ARaison;
    R.Solution = {};
    return R;
  };
  // Empty content fails as Hauteur, which leads ChercherSolution to Joindre and not to Couper,
  // which needs at least one line.
  if (AInfos.empty() || Taille <= 0) return Echouer(TypeRaison::Hauteur);
  for (;;) {
    // 1. Measure.
    FCanvas.Police().Hauteur = -Taille;
    // The space is measured without a style, so its width does not depend on the last piece styled
    // in the previous pass.
    AppliquerStyle(FCanvas.Police(), {});
    const Integer Espace = FCanvas.LargeurTexte(u" ");
    L.clear();
    for (size_t I = 0; I < AInfos.size(); ++I) {
      if (I == 0 || !AGroupement[I]) {
        L.push_back({0, 0, I, I});
      } else {
        L.back().Largeur += Espace;
        L.back().Dernier = I;
      }
      // The offset of the piece within its line, taken before its own width is added. Pieces of 30
      // and 20 pixels with a space of 4 get offsets 0 and 34, and the line is 54 wide.
      Decalages[I] = L.back().Largeur;
      AppliquerStyle(FCanvas.Police(), AInfos[I].Style);
      const TTailleImp T = FCanvas.TailleTexte(AInfos[I].Texte);
      L.back().Largeur += T.cx;
      L.back().Hauteur = std::max(L.back().Hauteur, T.cy);
    }
    // 2. Width.
    Integer PlusLarge = 0;
    for (const TLigne& Ligne : L) PlusLarge = std::max(PlusLarge, Ligne.Largeur);
    if (PlusLarge > Largeur) {
      R.LargeurTropPetite = true;
      // Text width need not follow the font size exactly, so this size is an estimate that the
      // next pass measures again.
      Taille = Reduire(Taille, Largeur, PlusLarge);
      if (Taille < ATailleMin || Taille <= 0) return Echouer(TypeRaison::Largeur);
      continue;
    }
    // 3. Height.
    Integer Gouttiere = MH + MB;
    Integer SommeHauteurs = 0;
    for (const TLigne& Ligne : L) SommeHauteurs += Ligne.Hauteur;
    const Integer NbGouttieres = Integer(L.size()) - 1;
    if (SommeHauteurs + NbGouttieres * Gouttiere > Hauteur) {
      R.HauteurTropPetite = true;
      // The tight gutter is tried first because it keeps the font size. Three lines totalling 60
      // with gutters of 6 need 72; in a height of 70, gutters of 4 bring this to 68, which fits.
      if (GouttiereTassee >= 0 && SommeHauteurs + NbGouttieres * GouttiereTassee <= Hauteur) {
        Gouttiere = GouttiereTassee;
      } else {
        // Gutters do not shrink with the font, so they come off the height first: size 20, three
        // lines totalling 60, gutters of 6 and a height of 60 give 20 × 48 / 60 = 16.
        Taille = Reduire(Taille, Hauteur - NbGouttieres * Gouttiere, SommeHauteurs);
        if (Taille < ATailleMin || Taille <= 0) return Echouer(TypeRaison::Hauteur);
        continue;
      }
    }
    const Integer Total = SommeHauteurs + NbGouttieres * Gouttiere;
    // 4. Vertical place between the inserts, kept within the rectangle.
    Integer Haut = (LimiteHaut + LimiteBas - Total) / 2;
    if (Haut < FRect.Top) Haut = FRect.Top;
    if (Haut + Total > FRect.Bottom) Haut = FRect.Bottom - Total;
    // 5. Horizontal place, line by line.
    R.Solution.PosTextes.assign(AInfos.size(), {});
    std::vector<bool> Placee(L.size(), false);
    bool Recommencer = false, Deplacer = false;
    Integer Y = Haut;
    for (size_t K = 0; K < L.size(); ++K) {
      const TLigne& Ligne = L[K];
      Integer Gauche = FRect.Left, Droite = FRect.Right;
      // An insert narrows only the lines that reach it vertically: the top of the line is compared
      // with the upper limits, its bottom with the lower ones.
      if (Y < LimHG.Y) Gauche = std::max(Gauche, LimHG.X);
      if (Y < LimHD.Y) Droite = std::min(Droite, LimHD.X);
      if (Y + Ligne.Hauteur > LimBG.Y) Gauche = std::max(Gauche, LimBG.X);
      if (Y + Ligne.Hauteur > LimBD.Y) Droite = std::min(Droite, LimBD.X);
      const Integer Place = Droite - Gauche;
      if (Ligne.Largeur > Place) {
        R.LargeurTropPetite = true;
        // Shrinking comes before moving: the lines move, at the present size, only when the
        // reduced size would be below the minimum.
        const Integer Nouvelle = Reduire(Taille, Place, Ligne.Largeur);
        if (Nouvelle >= ATailleMin && Nouvelle > 0) {
          Taille = Nouvelle;
          Recommencer = true;
        } else {
          Deplacer = true;
        }
        break;
      }
      Integer X = Gauche;
      if (FAlignementHorizontal == tahCentre) X = (Gauche + Droite - Ligne.Largeur) / 2;
      else if (FAlignementHorizontal == tahDroite) X = Droite - Ligne.Largeur;
      for (size_t I = Ligne.Premier; I <= Ligne.Dernier; ++I) R.Solution.PosTextes[I] = {X + Decalages[I], Y};
      Placee[K] = true;
      Y += Ligne.Hauteur + Gouttiere;
    }
    if (Recommencer) continue;
    if (Deplacer) {
      // 6. The lines moved clear of the inserts.
      const Integer BasMax = std::min(LimiteBas, FRect.Bottom);
      // Each line now starts at LimiteHaut or lower and must end by BasMax. The whole width is
      // free there, and step 2 has already made each line fit it.
      Integer Courant = Haut;
      for (size_t K = 0; K < L.size() && !Recommencer; ++K) {
        const TLigne& Ligne = L[K];
        const Integer Debut = std::max(Courant, LimiteHaut);
        if (Debut + Ligne.Hauteur > BasMax) {
          R.HauteurTropPetite = true;
          // Once the lines have run past BasMax the room is negative and the layout fails as
          // Inserts, for which ChercherSolution tries both splitting and joining.
          Taille = Reduire(Taille, BasMax - Debut, Ligne.Hauteur);
          if (Taille < ATailleMin || Taille <= 0) return Echouer(TypeRaison::Inserts);
          Recommencer = true;
          break;
        }
        Integer X0 = 0;
        if (Placee[K]) {
          // A line that step 5 placed keeps its horizontal position; only its height in the cell
          // changes.
          X0 = R.Solution.PosTextes[Ligne.Premier].X - Decalages[Ligne.Premier];
        } else if (FAlignementHorizontal == tahCentre) {
          X0 = (FRect.Left + FRect.Right - Ligne.Largeur) / 2;
        } else if (FAlignementHorizontal == tahDroite) {
          X0 = FRect.Right - Ligne.Largeur;
        } else {
          X0 = FRect.Left;
        }
        for (size_t I = Ligne.Premier; I <= Ligne.Dernier; ++I) R.Solution.PosTextes[I] = {X0 + Decalages[I], Debut};
        Courant = Debut + Ligne.Hauteur + Gouttiere;
      }
      if (Recommencer) continue;
    }
    // 7. Every line placed.
    R.Solution.TaillePolice = Taille;
    R.Raison = TypeRaison::Aucune;
    return R;
  }
}

// Splits the longest line in two by clearing one flag. Returns false when that line, the first
// among equals, has a single piece: splitting a shorter one would not reduce the greatest length.
bool TFormatteurContenu::Couper(const TypeInfosCours& AInfos, TypeGroupement& AGroupement) {
  const auto Ls = Lignes(AGroupement);
  size_t Choisie = 0;
  Integer Max = -1;
  for (size_t K = 0; K < Ls.size(); ++K) {
    const Integer Longueur = LongueurLigne(AInfos, Ls[K].first, Ls[K].second);
    if (Longueur > Max) {
      Max = Longueur;
      Choisie = K;
    }
  }
  const auto [Premier, Dernier] = Ls[Choisie];
  if (Premier == Dernier) return false;
  // Coupes[b]: the length up to and including piece Premier + b.
  std::vector<Integer> Coupes;
  for (size_t I = Premier; I <= Dernier; ++I)
    Coupes.push_back((Coupes.empty() ? 0 : Coupes.back()) + Integer(AInfos[I].Texte.size()) + 1);
  const Integer Total = Coupes.back();
  // The cut after piece b, between the first boundary at or after half the length and the one
  // before it, whichever leaves the shorter longer part.
  size_t B = 0;
  // The last cut that leaves a piece on its right. The line has at least two pieces here, so the
  // subtraction cannot wrap.
  const size_t DerniereFrontiere = Coupes.size() - 2;
  while (B < DerniereFrontiere && 2 * Coupes[B] < Total) ++B;
  auto PlusLongue = [&](size_t AB) { return std::max(Coupes[AB], Total - Coupes[AB]); };
  // Pieces counting 8, 10 and 2 give cuts 8, 18 and 20. The loop stops at B = 1, whose longer part
  // is 18; stepping back to 0 gives 12, so the line is cut after its first piece.
  if (B > 0 && PlusLongue(B - 1) < PlusLongue(B)) --B;
  AGroupement[Premier + B + 1] = false;
  return true;
}

// Merges the two neighbouring lines with the shortest joint length by setting the flag of the
// second line's first piece. Lines of 6, 4 and 9 characters give 10 and 13, so the first two join.
bool TFormatteurContenu::Joindre(const TypeInfosCours& AInfos, TypeGroupement& AGroupement) {
  const auto Ls = Lignes(AGroupement);
  Integer Meilleure = -1, Min = 0;
  for (size_t K = 1; K < Ls.size(); ++K) {
    // A piece with this role must open its line, so that line is not joined to the one above.
    if (AInfos[Ls[K].first].Position == impPosDebutLigne) continue;
    const Integer Longueur = LongueurLigne(AInfos, Ls[K - 1].first, Ls[K].second);
    if (Meilleure < 0 || Longueur < Min) {
      Meilleure = Integer(K);
      Min = Longueur;
    }
  }
  if (Meilleure < 0) return false;
  AGroupement[Ls[size_t(Meilleure)].first] = true;
  return true;
}

// Regroups cumulatively in one direction and keeps the largest size found, the earliest on a tie.
// AGroupement is a copy, so the caller can start a second search from the same lines. Each trial
// starts again at the wished size, since a new grouping may allow more than the last one did.
TypeSolutionFormatImp TFormatteurContenu::Rechercher(const TypeInfosCours& AInfos, TypeGroupement AGroupement,
                                                     bool ACouper, Integer ATailleMin) {
  TypeSolutionFormatImp Meilleure;
  const Integer Depart = FImprimable.Options().Police.TailleSouhaiteeEnPixels();
  // Each step opens or closes one line: at most as many steps as pieces.
  while (ACouper ? Couper(AInfos, AGroupement) : Joindre(AInfos, AGroupement)) {
    const TResultat R = CalculerSolution(AInfos, AGroupement, Depart, ATailleMin);
    const bool Reussi = R.Solution.TaillePolice > 0;
    if (Reussi && R.Solution.TaillePolice > Meilleure.TaillePolice) Meilleure = R.Solution;
    if (ACouper) {
      // Splitting adds height, so it stops when height fails or when width no longer limits the
      // size.
      if (!Reussi && R.Raison == TypeRaison::Hauteur) break;
      if (Reussi && !R.LargeurTropPetite) break;
    } else {
      // Joining adds width, so it stops when width fails or when height no longer limits the size.
      if (!Reussi && R.Raison == TypeRaison::Largeur) break;
      if (Reussi && !R.HauteurTropPetite) break;
    }
  }
  return Meilleure;
}

TypeSolutionFormatImp TFormatteurContenu::ChercherSolution(const TypeInfosCours& AInfos) {
  const Integer TailleMin = FImprimable.Options().Police.TailleMinEnPixels();
  TypeGroupement G(AInfos.size(), false);
  for (size_t I = 1; I < AInfos.size(); ++I) G[I] = AInfos[I].Position == impPosSuivantDuGenre;
  const TResultat R = CalculerSolution(AInfos, G, FImprimable.Options().Police.TailleSouhaiteeEnPixels(), TailleMin);
  TypeSolutionFormatImp Meilleure = R.Solution;
  auto Garder = [&](const TypeSolutionFormatImp& S) {
    if (S.TaillePolice > Meilleure.TaillePolice) Meilleure = S;
  };
  const bool Reussi = R.Solution.TaillePolice > 0;
  if (!Reussi) {
    // Too little width calls for splitting, too little height for joining, and a failure against
    // the inserts for both, the larger result winning.
    if (R.Raison == TypeRaison::Largeur || R.Raison == TypeRaison::Inserts) Garder(Rechercher(AInfos, G, true, TailleMin));
    if (R.Raison == TypeRaison::Hauteur || R.Raison == TypeRaison::Inserts) Garder(Rechercher(AInfos, G, false, TailleMin));
  } else if (R.LargeurTropPetite != R.HauteurTropPetite) {
    // Only one direction limited the size, so the search relieves that one. When both or neither
    // did, the first layout stands.
    Garder(Rechercher(AInfos, G, R.LargeurTropPetite, TailleMin));
  }
  if (Meilleure.TaillePolice == 0) Meilleure.PosTextes.clear();
  return Meilleure;
}

void TFormatteurContenu::Ecrire(const TypeInfosCours& AInfos, const TypeSolutionFormatImp& ASolution) {
  TFontSauvegarde Sauvegarde(&FCanvas.Police());
  FCanvas.Brosse().Style = bsClear;
  FCanvas.Police().Hauteur = -ASolution.TaillePolice;
  // Styles are applied piece by piece as when measuring; otherwise the computed offsets would not
  // match the text written.
  for (size_t I = 0; I < AInfos.size() && I < ASolution.PosTextes.size(); ++I) {
    AppliquerStyle(FCanvas.Police(), AInfos[I].Style);
    FCanvas.SortieTexte(ASolution.PosTextes[I].X, ASolution.PosTextes[I].Y, AInfos[I].Texte);
  }
}

void TFormatteurContenu::AppliquerContenu(const TypeInfosCours& AInfos) {
  if (AInfos.empty()) return;
  const TypeSolutionFormatImp S = ChercherSolution(AInfos);
  if (S.TaillePolice > 0) {
    Ecrire(AInfos, S);
    return;
  }
  TypeInfosCours Court;
  auto* Grille = dynamic_cast<TImprimableGrille*>(&FImprimable);
  if (Grille && FImprimable.Options().GestionRenvois != impRenvoisAucun)
    Court.push_back({u"(" + IntToStr(Grille->AjouterRenvoi(AInfos)) + u")", {}, impPosDebutLigne});
  else
    Court.push_back({u"...", {}, impPosDebutLigne});
  // The short text may go below the printable's least size, down to PicasEnPixelsY(1). If it does
  // not fit even then, nothing is written.
  const TResultat R = CalculerSolution(Court, TypeGroupement(1, false), FImprimable.Options().Police.TailleSouhaiteeEnPixels(),
                                       ConvertisseurImpression().PicasEnPixelsY(1));
  if (R.Solution.TaillePolice > 0) Ecrire(Court, R.Solution);
}

}  // namespace qv
