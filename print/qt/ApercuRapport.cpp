/*
 * Adapts a TRapport to the IApercuRapport interface that the preview window uses. Most calls go
 * straight to the report or to its target's options; pages are converted to millimetres, screen
 * pixels and PNG bytes on the way. Lancer turns exceptions into a return code, so the window deals
 * in plain values and needs no engine type.
 */
#include "print/qt/ApercuRapport.h"

#include "core/base/Flux.h"
#include "core/base/Unicode.h"
#include "print/ImpressionMecanisme.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {

// The header repeats these values because it cannot include the engine's. Renumbering one of these
// targets in the engine stops the build here instead of silently changing the target meant.
static_assert(CApercuCibleImprimante == impCibleImprimante && CApercuCibleMail == impCibleMail &&
              CApercuCiblePDF == impCiblePDF && CApercuCibleICAL == impCibleICAL &&
              CApercuCiblePublication == impCiblePublication);

namespace {

class TApercuRapport : public IApercuRapport {
 public:
  explicit TApercuRapport(TRapport& ARapport) : FRapport(ARapport) {}

  Integer NombrePages() const override { return FRapport.NombrePagesApercu(); }

  bool MesuresPage(Integer APage, double& ALargeurMm, double& AHauteurMm, Integer& AMargeX,
                   Integer& AMargeY) const override {
    const TMetafileImp* Page = FRapport.Page(APage);
    // Cleared before the page is checked, so a false return leaves zeros in all four results.
    ALargeurMm = AHauteurMm = 0;
    AMargeX = AMargeY = 0;
    if (!Page) return false;
    const TConvertisseurUnitesImp* C = ConvertisseurUnitesCourant();
    // Without a current converter the screen's resolution is used.
    const TTailleImp Ppp = C ? C->PixelsPerInchPrinter() : TConvertisseurUnitesImp::PixelsPerInchScreen();
    // 25.4 mm to the inch: 4960 pixels at 600 per inch give about 210 mm. The floor of 1 avoids a
    // division by zero.
    ALargeurMm = Page->Taille().cx * 25.4 / std::max(Ppp.cx, 1);
    AHauteurMm = Page->Taille().cy * 25.4 / std::max(Ppp.cy, 1);
    // The margins stay 0 unless there is both a converter and a target.
    if (C && FRapport.CibleRapport()) {
      const TMarges& M = FRapport.CibleRapport()->Options().MargesNonImprimable;
      AMargeX = C->PixelsEnPixelsEcranX(M.GaucheEnPixels());
      AMargeY = C->PixelsEnPixelsEcranY(M.HautEnPixels());
    }
    return true;
  }

  bool ImagePNG(Integer APage, Integer ALargeur, Integer AHauteur, std::string& APng) const override {
    const TMetafileImp* Page = FRapport.Page(APage);
    TMemoryStream Flux;
    if (!Page || !Page->EcrireImagePNG({ALargeur, AHauteur}, Flux)) return false;
    // The bytes are copied because the stream ends with this call. After a failure APng keeps its
    // former content.
    APng.assign(reinterpret_cast<const char*>(Flux.Memory()), size_t(Flux.GetSize()));
    return true;
  }

  bool Paysage() const override { return FRapport.Options().Orientation == poLandscape; }
  bool InterdireSortie() const override { return FRapport.Options().InterdireSortie; }
  bool DebugTrace() const override { return FRapport.Options().DebugTrace; }
  bool UnDocumentParRessource() const override {
    return FRapport.CibleRapport() && FRapport.CibleRapport()->Options().UnDocumentParRessource;
  }
  bool NbCopies(Integer& ANbCopies) const override {
    const auto* O = Imprimante();
    if (!O) return false;
    ANbCopies = O->NbCopies;
    return true;
  }
  // Does nothing when the target is not a printer.
  void SetNbCopies(Integer ANbCopies) override {
    if (auto* O = Imprimante()) O->NbCopies = ANbCopies;
  }
  void ConfigurerCible() override { FRapport.ConfigurerCible(); }
  void SetRangePage(Integer APremierePage, Integer ADernierePage) override {
    FRapport.SetRangePage(APremierePage, ADernierePage);
  }
  void LibererApercu() override { FRapport.LibererApercu(); }

  Integer Lancer() override {
    try {
      FRapport.AfficherProgression();
      const bool Fait = FRapport.Lancer();
      FRapport.MasquerProgression();
      return Fait ? 1 : 0;
    } catch (const std::exception& E) {
      // Hidden on this path too, and before the message, so the progress display does not stay up
      // behind it.
      FRapport.MasquerProgression();
      // Nothing passes through the window's event loop: another failure is told as a print one.
      if (!TExceptionImpression::Traiter(E))
        AfficherMessage(true, Utf8VersString(E.what()), Texte(SImpressionImpossible), GBM_InformationOk, BM_Valider);
      return -1;
    }
  }

 private:
  // Null without a target or when its options are not a printer's. It is looked up at each call
  // rather than kept, so it follows the report's current target.
  TOptionsCibleImprimante* Imprimante() const {
    return FRapport.CibleRapport() ? dynamic_cast<TOptionsCibleImprimante*>(&FRapport.CibleRapport()->Options())
                                   : nullptr;
  }
  TRapport& FRapport;
};

}  // namespace

// The caller owns the adapter but not the report, which is held by reference and must outlive it.
std::unique_ptr<IApercuRapport> CreerApercuRapport(TRapport& ARapport) {
  return std::make_unique<TApercuRapport>(ARapport);
}

}  // namespace qv
