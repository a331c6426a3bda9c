// A printable and a target for the report engine's tests, over the recording canvas.
//
// The target works at 254 pixels per inch (1 cm is 100 pixels) on A4 paper, 2100 × 2970 pixels
// in portrait, with no non-printable border; it keeps every page the report makes and counts the
// calls the report makes of it.
//
// The printable prints lines of LIGNE pixels, one text each: a block takes as many as fit, an
// empty text prints nothing (a block of empty texts only prints nothing). It asks blocks of the
// content width and of its remaining lines' height (at most the content height), without
// keeping a block's whole height, unless told otherwise.
#pragma once

#include <functional>
#include <optional>

#include "core/objets/ObjetInterfacable.h"
#include "tests/support/print/CanevasEnregistreur.h"

namespace qv::essai {

class TCibleEssai : public TCibleRapport {
 public:
  static constexpr Integer Resolution = 254;
  explicit TCibleEssai(TRapport& ARapport) : TCibleRapport(ARapport) {}

  std::unique_ptr<TOptionsCible> CreerOptions() override { return std::make_unique<TOptionsCible>(); }
  void TaillePapierEnPixels(TTailleImp& ATaille) override;
  void TaillePageEnPixels(TTailleImp& ATaille) override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafileImp>& AMetafile,
                             std::unique_ptr<ICanevasImpression>& AMetafileCanvas) override;
  void ConfigurerCible() override { ++NbConfigurations; }
  void RestaurerCible() override { ++NbRestaurations; }
  void OrienterCible(TPrinterOrientation AOrientation) override { Orientations.push_back(AOrientation); }
  bool Lancer() override;

  // The recorded page N (from 1) of the report.
  const TPageEnregistree& PageEnregistree(Integer ANumero) const;

  Integer NbConfigurations = 0, NbRestaurations = 0;
  std::vector<TPrinterOrientation> Orientations;
};

class TImprimableEssai : public TImprimable {
 public:
  static constexpr Integer LIGNE = 100;
  TImprimableEssai(TRapport& ARapport, std::vector<String> ALignes);

  bool Imprimer(TBlocImpression& ABloc, bool APageVierge) override;
  void Avancer() override { FIndex += FImprimees; FImprimees = 0; }
  bool EstEpuise() override { return FIndex >= FLignes.size(); }
  void Initialiser() override;
  void Terminer() override;
  void DimensionnerBloc(bool APageVierge, bool AModeRenvois, TypePositionnementBloc& APositionnement,
                        TTailleImp& ATailleBloc) override;
  bool NouveauDocument(Cardinal ANumeroPage, String& ANomDocument) override;
  TPrinterOrientation GetOrientationCourante() override;
  bool AvecRenvoisEnAttente() override { return RenvoisEnAttente; }

  // Set by the test.
  std::optional<TTailleImp> TailleBloc;                 // the size of every block asked
  std::optional<TypePositionnementBloc> Actions;        // the actions returned with it
  std::optional<TPrinterOrientation> Orientation;       // the printable's own orientation
  bool RenvoisEnAttente = false;                        // footnotes said to wait (never printed)
  bool ReserverNumeroPage = false;                      // a rectangle at each page's first block's top right
  std::function<String(Cardinal)> NomDocument;          // the document of each page
  std::function<void(TImprimableEssai&, TBlocImpression&)> AChaqueBloc;  // run before each block prints

  // What the report did.
  std::vector<TRectImp> Blocs;  // each block given to Imprimer
  std::vector<TSourceImprimable*> Sources;
  Integer NbInitialisations = 0, NbTerminaisons = 0;

 private:
  std::vector<String> FLignes;
  size_t FIndex = 0, FImprimees = 0;
};

// A progress whose interruption the test asks.
class TProgressionEssai : public TObjetInterfacable, public virtual IProgressionImpression {
  QV_INTERFACES(TObjetInterfacable, IProgressionImpression)
 public:
  TProgressionEssai() : TObjetInterfacable(true) {}
  void SetMinimum(Integer) override {}
  void SetMaximum(Integer A) override { Maximum = A; }
  void SetValeur(Integer A) override { Valeur = A; }
  void Avancer(Integer A) override { Valeur += A; }
  bool EstInterrompu() override { return Interrompu; }
  void SetTexteInfo(const String&) override {}
  void SetTitre(const String& A) override { Titre = A; }
  void Afficher() override {}
  void Masquer() override {}
  bool Interrompu = false;
  Integer Valeur = 0, Maximum = 0;
  String Titre;
};

}  // namespace qv::essai
