// The print preview: the pages of a generated report one at a time at a chosen zoom (20 to 240
// %), a column of thumbnails, page navigation, and the button that outputs the report through its
// current target; and its page-range dialog, which chooses the pages and the number of copies for
// the printer.
//
// The caller generates the report (LancerApercu), creates the preview, attaches the report
// (AffecterRapport), sets the kind of the current target (SetTypeCible), shows it modally and
// frees the pages (LibererApercu) when it closes; the result is mrOk when the output was made.
// A wrong number typed in a field shows "Nombre entier attendu !" and puts the former value back.
#pragma once

#include <functional>
#include <memory>

#include "core/base/ResourceString.h"
#include "print/qt/ApercuRapport.h"
#include "ui/widgets/FicheModale.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QGroupBox;
class QScrollArea;

namespace qv {

class TQVbsSkinButton;

QV_RESOURCESTRING(SNombreEntierAttendu, u"Nombre entier attendu !")
QV_RESOURCESTRING(SSaisieInvalide, u"Saisie invalide")

// The page-range dialog's data.
struct TDocumentImprime {
  Integer NombrePage = 0, PremierePage = 0, DernierePage = 0, PageCourante = 0, NombreCopie = 1;
};

class TFicheApercuImpConfiguration : public TFicheModale {
 public:
  TFicheApercuImpConfiguration(QWidget* AParent, const TDocumentImprime& ADocument);
  const TDocumentImprime& Document() const { return FDocument; }

  void RadioBoutonToutesLesPagesClick();
  void RadioBoutonPageEnCoursClick();
  void RadioBoutonPagesChoisiesClick();
  // On leaving the fields.
  void EditPremierePageImpChange();
  void EditDernierePageImpChange();
  void EditNombreCopiesChange();

  QGroupBox* GroupBoxSelectionPage;
  QRadioButton *RadioBoutonToutesLesPages, *RadioBoutonPageEnCours, *RadioBoutonPagesChoisies;
  QLineEdit *EditPremierePageImp, *EditDernierePageImp, *EditNombreCopies;
  QLabel *LabelA, *LabelNombreCopies;
  TQVbsSkinButton* BoutonFermer;

 private:
  TDocumentImprime FDocument;
};

class TFicheApercuImp : public TFicheModale {
 public:
  explicit TFicheApercuImp(QWidget* AParent = nullptr);
  ~TFicheApercuImp() override;

  // A report with at least one page becomes the one shown; DernierePageImp takes its page count.
  void AffecterRapport(TRapport* ARapport);
  // CApercuCible... (ApercuRapport.h).
  void SetTypeCible(Byte AType) { FTypeCible = AType; }
  IApercuRapport* Rapport() const { return FRapport.get(); }
  Integer PageCourante() const { return FPageCourante; }
  Integer Zoom() const { return FZoom; }
  Integer PremierePageImp() const { return FPremierePageImp; }
  Integer DernierePageImp() const { return FDernierePageImp; }

  // What the screen shows when it opens (captions, buttons, fit-page zoom, the page).
  void FormShow();
  void AfficherPage(bool AAvecMiniatures);
  void AllerALaPage(Integer APage);
  void BoutonPremierePageClick() { AllerALaPage(1); }
  void BoutonPagePrecClick() { AllerALaPage(FPageCourante - 1); }
  void BoutonPageSuivClick() { AllerALaPage(FPageCourante + 1); }
  void BoutonDernierePageClick() { AllerALaPage(NombrePages()); }
  void BoutonZoomMoinsClick();
  void BoutonZoomPlusClick();
  void BoutonZoom100Click();
  void BoutonZoomAjusteClick();
  void BoutonZoomLargeurClick();
  // On leaving the fields, or Enter.
  void EditZoomExit();
  void EditPageExit();
  void BoutonApercuOuImprimerClick();
  void BoutonOutilImpressionClick();
  // The page-range dialog before it is shown (the tests fill it).
  using TPreparationDialogue = std::function<void(TFicheApercuImpConfiguration&)>;
  static TPreparationDialogue& PreparationDialogue();

  static Integer ZoomMoins(Integer AZoom) { return AZoom < 40 ? 20 : AZoom - 20; }
  static Integer ZoomPlus(Integer AZoom) { return AZoom > 220 ? 240 : AZoom + 20; }

  TQVbsSkinButton *BoutonPremierePage, *BoutonPagePrec, *BoutonPageSuiv, *BoutonDernierePage;
  TQVbsSkinButton *BoutonZoomAjuste, *BoutonZoom100, *BoutonZoomLargeur, *BoutonZoomMoins, *BoutonZoomPlus;
  QLineEdit *EditPage, *EditZoom;
  QScrollArea* ScrollBox1;
  QLabel* Image1;
  QListWidget* ListeMiniatures;
  QLabel *PanelZoom, *PanelPage;
  TQVbsSkinButton *BoutonFermer, *BoutonImprimer, *BoutonOutilImpression;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  // Keeps the placement for the report's orientation.
  void hideEvent(QHideEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  enum TModeZoom { ZoomModeAjuste, ZoomMode100, ZoomModeLargeur, ZoomModeLibre };
  Integer NombrePages() const { return FRapport ? FRapport->NombrePages() : 0; }
  // The page's size in millimetres and the non-printable margins in screen pixels.
  void MesuresPage(double& ALargeurMm, double& AHauteurMm, Integer& AMargeX, Integer& AMargeY) const;
  void ZoomAjuste(bool ALargeurSeule);
  void AppliquerMode();
  void RemplirMiniatures();

  std::unique_ptr<IApercuRapport> FRapport;
  Integer FPageCourante = 1;
  Integer FZoom = 100;
  Integer FPremierePageImp = 1, FDernierePageImp = 1;
  Byte FTypeCible = CApercuCibleAucune;
  TModeZoom FMode = ZoomModeAjuste;
  bool FRemplissageMiniatures = false;
  bool FMontre = false;
};

}  // namespace qv
