// The course footnotes of the timetable grids: when a course's text does not fit its cell even at
// the smallest size, the cell shows a number in brackets and the text becomes a footnote of its
// grid. TRenvoisCoursImp holds the footnotes of every grid of a printable and numbers them;
// TRenvoisCoursGrille holds one grid's, measures and writes them on one line (compact form) or
// over the lines of a block (normal form), and gives them as HTML rows or plain published lines.
//
// A footnote is written as its number "(n) ", its pieces (the first one starting a line; the
// others after " - " for a new kind of information or ", " for a further one of the same kind)
// and the end " ; ". Inside one grid two footnotes never hold the same text.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "print/ImpressionBloc.h"
#include "print/grid/TypesImpressionContenuGrille.h"

namespace qv {

QV_RESOURCESTRING(SSuiteRenvois, u"suite")

class TRenvoisCoursImp;

// The published form of the footnotes of several grids.
struct TypePublicationRenvoi {
  String Titre;
  std::vector<String> Lignes;
};
struct TypePublicationRenvois {
  std::vector<TypePublicationRenvoi> Entrees;
  Integer Count() const { return Integer(Entrees.size()); }
};

// The footnotes of one grid.
class TRenvoisCoursGrille {
 public:
  TRenvoisCoursGrille(String ATitreGrille, TRenvoisCoursImp& ACompteurRenvois);
  TRenvoisCoursGrille(const TRenvoisCoursGrille&) = delete;
  TRenvoisCoursGrille& operator=(const TRenvoisCoursGrille&) = delete;

  // The number of a footnote of this grid holding the same text, or a new number from the counter
  // with a copy of the text. An empty text takes no number (0).
  Cardinal AjouterRenvoi(const TypeInfosCours& AInfos);
  // The numbers in ascending order.
  std::vector<Cardinal> EnumererRenvois() const;
  // The stored text; none for an unknown number.
  const TInfosCours* GetInfosRenvois(Cardinal ANumeroRenvoi) const;
  // The first number + count - 1, 0 without footnotes.
  Cardinal GetNumeroRenvoiMax() const;
  Integer GetNombreLignesInsecables(Cardinal) const { return 1; }
  Integer Count() const { return Integer(FRenvois.size()); }
  Cardinal NumeroPremierRenvoi() const { return FNumeroPremierRenvoi; }
  const String& TitreGrille() const { return FTitreGrille; }

  // The footnote on one line, in the font's name and wished size (restored afterwards); 0 for an
  // unknown number.
  Integer LargeurRenvoiCompact(Cardinal ANumeroRenvoi, ICanevasImpression& ACanvas, const TPoliceImpression& APolice);
  // Written on one line from the left of the rectangle, vertically centred.
  bool ImprimerCompact(Cardinal ANumeroRenvoi, ICanevasImpression& ACanvas, const TRectImp& ARect,
                       const TPoliceImpression& APolice);
  // The normal form in a block whose columns give the number column (0) and the text column (1):
  // the lines ImprimerNormal uses from ALigneBloc, and the writing, ALigneBloc then being the last
  // line written.
  Integer GetNombreLignesRenvoi(Cardinal ANumeroRenvoi, TBlocImpression& ABloc, Integer ALigneBloc,
                                const TPoliceImpression& APolice);
  bool ImprimerNormal(Cardinal ANumeroRenvoi, TBlocImpression& ABloc, Integer& ALigneBloc,
                      const TPoliceImpression& APolice);
  // The grid's title in bold over as many lines as the block's width needs, followed by
  // " (suite)" when the footnotes continue those of a previous block.
  Integer GetNombreLignesTitre(TBlocImpression& ABloc, bool AAvecLibelleSuite);
  void ImprimerTitreRenvoi(TBlocImpression& ABloc, Integer& ALigne, bool AConcatenerLibelleSuite);

  // The plain published line (no number): "<b>", "<i>", "<u>" around each styled piece, texts
  // escaped, ended by ";"; empty for an unknown number.
  String GetLigneRenvoi(Cardinal ANumeroRenvoi) const;
  // Appends the footnote's HTML table row; nothing for an unknown number.
  void GetRenvoiHTML(Cardinal ANumeroRenvoi, String& AResultat) const;

  // The next footnote to print when they are spread over several blocks (1 at creation).
  Cardinal FNumeroProchainRenvoiAImprimer = 1;

 private:
  enum class TypeModeParcours : Byte { MesureCompacte, ImpressionCompacte, MesureNormale, ImpressionNormale };
  struct TEtatParcours;
  bool ParcourirRenvoi(Cardinal ANumeroRenvoi, TypeModeParcours AMode, ICanevasImpression& ACanvas,
                       TEtatParcours& AEtat);
  std::vector<String> LignesTitre(ICanevasImpression& ACanvas, Integer ALargeur, bool AAvecLibelleSuite) const;

  std::map<Cardinal, std::unique_ptr<TInfosCours>> FRenvois;
  TRenvoisCoursImp& FCompteurRenvois;
  String FTitreGrille;
  Cardinal FNumeroPremierRenvoi = 0;
};

// The footnotes of every grid of a printable, by grid number, and their numbering.
class TRenvoisCoursImp {
 public:
  TRenvoisCoursImp() = default;
  TRenvoisCoursImp(const TRenvoisCoursImp&) = delete;
  TRenvoisCoursImp& operator=(const TRenvoisCoursImp&) = delete;

  // Every grid's footnotes freed, numbering from 1.
  void Vider();
  Cardinal ReserverNumeroRenvoi() { return FNumeroProchainRenvoi++; }
  void ReinitialiserNumerosRenvois() { FNumeroProchainRenvoi = 1; }
  Cardinal NumeroProchainRenvoi() const { return FNumeroProchainRenvoi; }

  TRenvoisCoursGrille* GetRenvoisGrille(Cardinal ANumeroGrille) const;
  TRenvoisCoursGrille& CreerRenvoisGrille(Cardinal ANumeroGrille, const String& ATitreGrille);
  // Numbering goes back to the grid's first number; its footnotes are freed.
  void SupprimerRenvoisGrille(Cardinal ANumeroGrille);
  // The smallest grid number that has footnotes, 0 when none.
  Cardinal GetNumeroGrilleATraiter() const;
  // "(" and as many "8" as the largest footnote number has digits, then ") "; "() " without any.
  String GetStringMaxNumerosCours() const;
  const std::map<Cardinal, std::unique_ptr<TRenvoisCoursGrille>>& RenvoisParGrille() const { return FRenvoisParGrille; }

 private:
  std::map<Cardinal, std::unique_ptr<TRenvoisCoursGrille>> FRenvoisParGrille;
  Cardinal FNumeroProchainRenvoi = 1;
};

}  // namespace qv
