/*
 * Gives the report engine a target whose pages are recordings and a printable made of plain lines
 * of text, both open to inspection by a test. The printable asks for a block as high as its
 * remaining lines, then prints those that fit from FIndex on and leaves their number in
 * FImprimees.
 */
#include "tests/support/print/RapportEssai.h"

#include <algorithm>

namespace qv::essai {

// Paper and page have the same size, without margins. Unlike TaillePageEnPixels, this also sets
// the size in the report.
void TCibleEssai::TaillePapierEnPixels(TTailleImp& ATaille) {
  TaillePageEnPixels(ATaille);
  FRapport.SetTaillePage(ATaille);
}

void TCibleEssai::TaillePageEnPixels(TTailleImp& ATaille) {
  ATaille = FRapport.Options().Orientation == poPortrait ? TTailleImp{2100, 2970} : TTailleImp{2970, 2100};
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleEssai::CreerConvertisseur() {
  const TTailleImp R{Resolution, Resolution};
  return std::make_unique<TConvertisseurUnitesImp>(&R);
}

void TCibleEssai::CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile,
                                        std::unique_ptr<ICanevasImpression>& AMetafileCanvas) {
  TTailleImp T;
  TaillePageEnPixels(T);
  auto Page = std::make_unique<TPageEnregistree>(T);
  AMetafileCanvas = std::make_unique<TCanevasEnregistreur>(*Page, TTailleImp{Resolution, Resolution});
  // The canvas already refers to the page; moving the pointer does not move the page itself, so
  // that reference holds as long as AMetafile keeps it.
  AMetafile = std::move(Page);
}

bool TCibleEssai::Lancer() {
  // Pages already generated are kept, so a second launch only validates again.
  if (FRapport.NumeroDernierePage() == 0) FRapport.GenererPages();
  FRapport.ValiderGenerationPage();
  return true;
}

const TPageEnregistree& TCibleEssai::PageEnregistree(Integer ANumero) const {
  // Throws std::bad_cast when the page is not a recorded one.
  return dynamic_cast<const TPageEnregistree&>(*FRapport.Page(ANumero));
}

// ---------------------------------------------------------------------------------------------

TImprimableEssai::TImprimableEssai(TRapport& ARapport, std::vector<String> ALignes)
    : TImprimable(ARapport), FLignes(std::move(ALignes)) {}

void TImprimableEssai::Initialiser() {
  TImprimable::Initialiser();
  ++NbInitialisations;
  Sources.push_back(SourceImprimable());
  // The lines restart from the first at each initialisation, while the counters and Sources go on
  // accumulating.
  FIndex = FImprimees = 0;
}

void TImprimableEssai::Terminer() {
  ++NbTerminaisons;
  TImprimable::Terminer();
}

void TImprimableEssai::DimensionnerBloc(bool, bool, TypePositionnementBloc& APositionnement, TTailleImp& ATailleBloc) {
  APositionnement = Actions.value_or(TypePositionnementBloc{});
  if (TailleBloc) {
    ATailleBloc = *TailleBloc;
    return;
  }
  // The min keeps the unsigned subtraction from wrapping: with 5 lines and FIndex at 7, it gives
  // 0.
  const Integer Reste = Integer(FLignes.size() - std::min(FIndex, FLignes.size()));
  ATailleBloc = {Rapport().TaillePage().cx, std::min(Reste * LIGNE, Rapport().TaillePage().cy)};
}

bool TImprimableEssai::Imprimer(TBlocImpression& ABloc, bool APageVierge) {
  Blocs.push_back(ABloc.Rect());
  // Runs before the places are computed, so what it changes in the block or the lines counts for
  // this printing; Blocs already holds the earlier rectangle.
  if (AChaqueBloc) AChaqueBloc(*this, ABloc);
  if (ReserverNumeroPage && APageVierge) {
    TReservationRectsNumeroPage& R = Rapport().ReservationRectsNumeroPage();
    R.AjouterPage(Rapport().NumeroDernierePage());
    R.SetDernierRect({ABloc.Rect().Right - 400, ABloc.Rect().Top, ABloc.Rect().Right, ABloc.Rect().Top + LIGNE});
  }
  AffecterPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(LIGNE);
  // Rounded down: a height of two and a half lines gives 2 places. A negative height gives 0
  // instead of a huge unsigned number.
  const size_t Places = size_t(std::max(ABloc.Rect().Hauteur() / LIGNE, 0));
  bool Imprime = false;
  FImprimees = 0;
  while (FImprimees < Places && FIndex + FImprimees < FLignes.size()) {
    const String& L = FLignes[FIndex + FImprimees];
    // An empty line takes its place and counts in FImprimees, but a block of empty lines alone
    // returns false.
    if (!L.empty()) {
      ABloc.Canvas().SortieTexte(ABloc.Rect().Left, ABloc.Rect().Top + ABloc.PosLigneRef(), L);
      Imprime = true;
    }
    ABloc.AvancerLigneRef(1, true);
    ++FImprimees;
  }
  return Imprime;
}

bool TImprimableEssai::NouveauDocument(Cardinal ANumeroPage, String& ANomDocument) {
  if (!NomDocument) return TImprimable::NouveauDocument(ANumeroPage, ANomDocument);
  ANomDocument = NomDocument(ANumeroPage);
  return true;
}

TPrinterOrientation TImprimableEssai::GetOrientationCourante() {
  // The base class is asked even when Orientation is set, since the argument is evaluated first.
  return Orientation.value_or(TImprimable::GetOrientationCourante());
}

}  // namespace qv::essai
