// The printable list: one or more lists printed block after block, with heading lines and a page
// title on each page, a header and a foot around the rows of each block and a reserved area at
// the bottom of a block. A concrete list overrides Initialiser (fills the lists), DeclarerColonnes
// and the row hooks.
#pragma once

#include "core/base/ResourceString.h"
#include "print/ImpressionContenuListe.h"

namespace qv {

QV_RESOURCESTRING(SReduisezPoliceOuMarges, u"Reduisez la police ou les marges")

class TOptionsImprimableListe : public TOptionsImprimable {
 public:
  TOptionsImprimableListe();
  bool AvecTitre = true;
  bool AutoriserSautPageAnticipe = false;
  double GonflageMargeTexteHorizontal = 0.2;
  double GonflageMargeTexteVertical = 0.2;

  // The inherited options, then, each when present, "TitrePage.Titre", "TitrePage.AvecTitre" and
  // "AutoriserSautPageAnticipe".
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;
};

class TImprimableListe : public TImprimable {
 public:
  explicit TImprimableListe(TRapport& ARapport);

  bool Imprimer(TBlocImpression& ABloc, bool APageVierge) override;
  Integer HauteurMinimaleBloc(TBlocImpression& ABloc) override;
  void DimensionnerBloc(bool APageVierge, bool AModeRenvois, TypePositionnementBloc& APositionnement,
                        TTailleImp& ATailleBloc) override;
  void Initialiser() override;
  void Vider() override;
  void Terminer() override {}
  void Avancer() override;
  bool EstEpuise() override { return FSourcesListes.EstEpuise(); }
  void ImprimerEnTetePage(TBlocImpression& ABloc, TPointImp& AOrigine, TTailleImp& ATaille) override;
  bool NouveauDocument(Cardinal ANumeroPage, String& ANomDocument) override;

  // Hooks of the concrete lists.
  virtual void DeclarerColonnes();
  virtual bool ImprimerLignes(TBlocImpression&, bool) { return false; }
  virtual Integer HauteurLigne(TBlocImpression& ABloc);
  virtual void ImprimerEnteteListe(TBlocImpression&, bool) {}
  virtual Integer HauteurEnteteListe(TBlocImpression&, bool) { return 0; }
  virtual void ImprimerPiedListe(TBlocImpression&, bool) {}
  virtual Integer HauteurPiedListe(TBlocImpression&, bool) { return 0; }
  virtual Integer HauteurReserve(TBlocImpression&, bool) { return 0; }
  virtual void ImprimerReserve(TBlocImpression&) {}
  virtual bool ImprimerTitrePage(TBlocImpression& ABloc);
  virtual String StrTitre(const String& ATitre) { return ATitre; }
  virtual void ApresTitrePage(TBlocImpression&) {}
  // The title font takes the text font's name and its size + 3; the comment font and the report's
  // footer font its name and size, the header font its name; the text margins follow the text
  // font's height (GonflageMargeTexteVertical and ...Horizontal of it, in centimetres).
  virtual void PropagerPolice();
  virtual std::unique_ptr<TOptionsImprimable> CreerOptions() { return std::make_unique<TOptionsImprimableListe>(); }

  TOptionsImprimableListe& OptionsListe() const { return dynamic_cast<TOptionsImprimableListe&>(*FOptions); }
  TSourcesListes& SourcesListes() { return FSourcesListes; }
  TListe* GetListeCourante() const { return FSourcesListes.GetListeCourante(); }
  std::vector<String>& Entetes() { return FEntetes; }

  // The text split at the separator and at line breaks to the width between the two positions
  // (page pixels); 1 when it cannot be split.
  Integer NombreLignesTexteMultiligne(TBlocImpression& ABloc, const String& ATexte, Integer APositionGauchePixels,
                                      Integer APositionDroitePixels, const String& ASeparateur) const;
  // Line i of the split in the block's line i, between the positions and the block's edges; a
  // line passing the block's bottom stops the writing (false). A text that cannot be split is
  // drawn cut on line 0 and counts one line.
  bool EcrireTexteMultiLigne(TBlocImpression& ABloc, const String& ATexte, Integer AAlignHoriz, Integer AAlignVert,
                             Integer APositionGauchePixels, Integer APositionDroitePixels, Integer& ANombreLignes,
                             const String& ASeparateur) const;
  // The background painted; the text over several lines, centred both ways, within the rectangle
  // less the text margins, framed when asked. False when the text does not fit.
  bool EcrireCelluleTitre(ICanevasImpression& ACanvas, const TRectImp& ARect, const String& ATexte,
                          TColor ACouleurFond, bool AAvecCadre) const;
  void ViderEntetes() { FEntetes.clear(); }

 private:
  void ImprimerEntetes(TBlocImpression& ABloc);

  std::vector<String> FEntetes;
  TSourcesListes FSourcesListes;
};

}  // namespace qv
