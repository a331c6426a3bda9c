/*
 * Draws the print preview of a generated report and runs the small dialog that picks its pages and
 * copies. Page moves, zoom choices and resizes converge on AfficherPage, which clamps the page,
 * asks the report for a PNG of the needed size and refreshes buttons and fields. FMode decides
 * whether FZoom is recomputed from the window or kept as the user set it. The report, its page
 * range and the target type must be in place before the window is first shown, because FormShow
 * reads them once for the captions, the buttons and the size. The dialog works on its own copy of
 * the data, which the preview reads back after it closes.
 */
#include "ui/screens/FicheImpApercu.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/config/Registre.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {

namespace {

// Surrounding blanks are accepted; an empty text, a decimal or a number too large for int gives no
// value. " 12 " gives 12, "12.5" gives nothing, so callers can tell a refusal from a typed 0.
std::optional<Integer> EntierApercu(QString ATexte) {
  bool Ok = false;
  const int V = ATexte.trimmed().toInt(&Ok);
  if (!Ok) return std::nullopt;
  return Integer(V);
}

// Shows the text as it was typed, so callers restore the former value only after this call. The
// focus goes back to the field once the message is closed.
void SignalerSaisieInvalideApercu(QLineEdit* AChamp) {
  AfficherMessage(true, DepuisQString(AChamp->text()) + u" : " + Texte(SNombreEntierAttendu), Texte(SSaisieInvalide),
                  GBM_Information, BM_Valider);
  AChamp->setFocus();
}

// The parent owns the button. ANom must be Latin-1 text, and an empty AAide leaves the button
// without a tooltip.
TQVbsSkinButton* BoutonApercu(QWidget* AParent, const char* ANom, const String& ACaption, const String& AAide) {
  auto* B = new TQVbsSkinButton(AParent);
  B->setObjectName(QString::fromLatin1(ANom));
  B->SetCaption(ACaption);
  if (!AAide.empty()) B->setToolTip(VersQString(AAide));
  return B;
}

constexpr double CMmParPouceApercu = 25.4;

// The screen's logical resolution, as the preview measures its pages.
double ResolutionEcranApercu() {
  const QScreen* E = QGuiApplication::primaryScreen();
  // Without a screen, 96 dots per inch keeps the millimetre conversions free of a null pointer and
  // of a division by zero.
  return E ? E->logicalDotsPerInchY() : 96.0;
}

// The preview's placement in the registry, through the form's geometry, under the key "Print".
class TPlacementApercuQt : public TFenetrePlacable {
 public:
  // Keeps only a reference: the adapter must not outlive the window, hence the local instances in
  // hideEvent and FormShow.
  explicit TPlacementApercuQt(QWidget& AFenetre) : FFenetre(AFenetre) {}
  String NomClasse() const override { return u"TFicheApercuImp"; }
  bool LirePlacement(TPlacementFenetre& APlacement) const override {
    APlacement.Maximisee = FFenetre.isMaximized();
    APlacement.Normale = Limites();
    return true;
  }
  void AppliquerPlacement(const TPlacementFenetre& APlacement) override {
    const TRectangleFenetre& R = APlacement.Normale;
    // The ordinary bounds are set before maximising, so that the window has them to return to when
    // it leaves the maximised state.
    FFenetre.setGeometry(R.Left, R.Top, R.Largeur(), R.Hauteur());
    if (APlacement.Maximisee) FFenetre.showMaximized();
  }
  TRectangleFenetre Limites() const override { return Rect(FFenetre.geometry()); }
  void Deplacer(Integer ALeft, Integer ATop) override { FFenetre.move(ALeft, ATop); }
  // Without a screen the result is the empty rectangle 0, 0, 0, 0.
  TRectangleFenetre Bureau() const override { return Rect(Ecran() ? Ecran()->virtualGeometry() : QRect()); }
  TRectangleFenetre EcranPrincipal() const override { return Rect(Ecran() ? Ecran()->availableGeometry() : QRect()); }
  const TFenetrePlacable* FenetrePrincipale() const override { return nullptr; }
  const TFenetrePlacable* Proprietaire() const override { return nullptr; }

 private:
  static QScreen* Ecran() { return QGuiApplication::primaryScreen(); }
  // The right and bottom bounds are exclusive. QRect::right() would be one less: a window at 100
  // with a width of 200 gives 300 here, not 299, so right minus left is the exact width.
  static TRectangleFenetre Rect(const QRect& R) { return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()}; }
  QWidget& FFenetre;
};

// The window the preview is sized against: the application's main window, else the screen.
QSize TailleFenetrePrincipaleApercu(const QWidget* AFiche) {
  // Takes the first visible parentless window wider than 400 pixels, leaving out the preview
  // itself and small windows. If several qualify, the order of Qt's list decides.
  for (const QWidget* W : QApplication::topLevelWidgets())
    if (W != AFiche && W->isVisible() && W->isWindow() && !W->parentWidget() && W->size().width() > 400) return W->size();
  const QScreen* E = QGuiApplication::primaryScreen();
  return E ? E->availableGeometry().size() : QSize(1280, 1024);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Page-range dialog

TFicheApercuImpConfiguration::TFicheApercuImpConfiguration(QWidget* AParent, const TDocumentImprime& ADocument)
    : TFicheModale(AParent), FDocument(ADocument) {
  SetCaption(u"Pages à imprimer");
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  SetClientWidth(260);
  SetClientHeight(190);
  QWidget* C = Client();
  GroupBoxSelectionPage = new QGroupBox(QStringLiteral(" Sélection de pages "), C);
  GroupBoxSelectionPage->setObjectName(QStringLiteral("GroupBoxSelectionPage"));
  GroupBoxSelectionPage->setGeometry(8, 4, 244, 110);
  RadioBoutonToutesLesPages = new QRadioButton(QStringLiteral("Toutes"), GroupBoxSelectionPage);
  RadioBoutonToutesLesPages->setGeometry(10, 20, 220, 20);
  RadioBoutonPageEnCours = new QRadioButton(
      QStringLiteral("Page en cours (n°%1)").arg(FDocument.PageCourante), GroupBoxSelectionPage);
  RadioBoutonPageEnCours->setGeometry(10, 44, 220, 20);
  RadioBoutonPagesChoisies = new QRadioButton(QStringLiteral("Pages de"), GroupBoxSelectionPage);
  RadioBoutonPagesChoisies->setGeometry(10, 70, 80, 20);
  EditPremierePageImp = new QLineEdit(GroupBoxSelectionPage);
  EditPremierePageImp->setObjectName(QStringLiteral("EditPremierePageImp"));
  EditPremierePageImp->setGeometry(92, 70, 50, 20);
  LabelA = new QLabel(QStringLiteral("à"), GroupBoxSelectionPage);
  LabelA->setGeometry(150, 70, 16, 20);
  EditDernierePageImp = new QLineEdit(GroupBoxSelectionPage);
  EditDernierePageImp->setObjectName(QStringLiteral("EditDernierePageImp"));
  EditDernierePageImp->setGeometry(170, 70, 50, 20);
  LabelNombreCopies = new QLabel(QStringLiteral("Nb. de copies"), C);
  LabelNombreCopies->setGeometry(18, 124, 100, 20);
  EditNombreCopies = new QLineEdit(C);
  EditNombreCopies->setObjectName(QStringLiteral("EditNombreCopies"));
  EditNombreCopies->setGeometry(120, 124, 50, 20);
  BoutonFermer = BoutonApercu(C, "BoutonFermer", u"Fermer", {});
  BoutonFermer->setGeometry(172, 156, 80, 26);

  // FormShow: "Toutes" checked; the other choices only for more than one page.
  RadioBoutonToutesLesPages->setChecked(true);
  // Starts from all pages: this call replaces the range received in ADocument with 1 to
  // NombrePage, so a range chosen in an earlier opening is not shown again.
  RadioBoutonToutesLesPagesClick();
  const bool Plusieurs = FDocument.NombrePage > 1;
  for (QWidget* W : {static_cast<QWidget*>(RadioBoutonPageEnCours), static_cast<QWidget*>(RadioBoutonPagesChoisies),
                     static_cast<QWidget*>(EditPremierePageImp), static_cast<QWidget*>(EditDernierePageImp),
                     static_cast<QWidget*>(LabelA)})
    W->setEnabled(Plusieurs);
  EditNombreCopies->setText(QString::number(FDocument.NombreCopie));

  // The fields are checked on editingFinished, not at each keystroke, so a half-typed number is
  // not refused. The setText calls made by the handlers do not emit this signal and cannot loop
  // back.
  connect(RadioBoutonToutesLesPages, &QRadioButton::clicked, this, [this] { RadioBoutonToutesLesPagesClick(); });
  connect(RadioBoutonPageEnCours, &QRadioButton::clicked, this, [this] { RadioBoutonPageEnCoursClick(); });
  connect(RadioBoutonPagesChoisies, &QRadioButton::clicked, this, [this] { RadioBoutonPagesChoisiesClick(); });
  connect(EditPremierePageImp, &QLineEdit::editingFinished, this, [this] { EditPremierePageImpChange(); });
  connect(EditDernierePageImp, &QLineEdit::editingFinished, this, [this] { EditDernierePageImpChange(); });
  connect(EditNombreCopies, &QLineEdit::editingFinished, this, [this] { EditNombreCopiesChange(); });
  connect(BoutonFermer, &QAbstractButton::clicked, this, [this] { FermerAvec(mrOk); });
}

// A document without pages gives the range 0 to 0 rather than 1 to 0, so the first page never
// exceeds the last.
void TFicheApercuImpConfiguration::RadioBoutonToutesLesPagesClick() {
  FDocument.PremierePage = FDocument.NombrePage > 0 ? 1 : 0;
  FDocument.DernierePage = FDocument.NombrePage;
  EditPremierePageImp->setText(QString::number(FDocument.PremierePage));
  EditDernierePageImp->setText(QString::number(FDocument.DernierePage));
}

// Uses the page that was current when the dialog opened; the dialog does not follow the preview.
void TFicheApercuImpConfiguration::RadioBoutonPageEnCoursClick() {
  FDocument.PremierePage = FDocument.DernierePage = FDocument.PageCourante;
  EditPremierePageImp->setText(QString::number(FDocument.PremierePage));
  EditDernierePageImp->setText(QString::number(FDocument.DernierePage));
}

// Takes both fields as they stand, first page before last, with the same checks as leaving them.
void TFicheApercuImpConfiguration::RadioBoutonPagesChoisiesClick() {
  EditPremierePageImpChange();
  EditDernierePageImpChange();
}

// Keeps 1 <= PremierePage <= DernierePage. The check is against the last page already accepted, so
// to go from 2-3 to 5-8 the last page has to be entered first: 5 is refused while the last is 3. A
// number out of range is put back without a message; only a text that is not a number shows one.
void TFicheApercuImpConfiguration::EditPremierePageImpChange() {
  const std::optional<Integer> V = EntierApercu(EditPremierePageImp->text());
  if (!V) SignalerSaisieInvalideApercu(EditPremierePageImp);
  if (V && *V >= 1 && *V <= FDocument.DernierePage)
    FDocument.PremierePage = *V;
  else
    EditPremierePageImp->setText(QString::number(FDocument.PremierePage));
}

// Mirror of the first page's check: the value must lie between PremierePage and NombrePage. With
// 12 pages and a first page of 5, 8 is kept, while 4 and 13 are replaced by the former last page.
void TFicheApercuImpConfiguration::EditDernierePageImpChange() {
  const std::optional<Integer> V = EntierApercu(EditDernierePageImp->text());
  if (!V) SignalerSaisieInvalideApercu(EditDernierePageImp);
  if (V && *V >= FDocument.PremierePage && *V <= FDocument.NombrePage)
    FDocument.DernierePage = *V;
  else
    EditDernierePageImp->setText(QString::number(FDocument.DernierePage));
}

void TFicheApercuImpConfiguration::EditNombreCopiesChange() {
  const QString T = EditNombreCopies->text().trimmed();
  // An empty field or a plain 0 becomes 1 without a message. Other values below 1, such as -2, and
  // texts that are not numbers go on to the message and the former count.
  if (T.isEmpty() || T == QStringLiteral("0")) EditNombreCopies->setText(QStringLiteral("1"));
  const std::optional<Integer> V = EntierApercu(EditNombreCopies->text());
  if (!V || *V < 1) {
    SignalerSaisieInvalideApercu(EditNombreCopies);
    EditNombreCopies->setText(QString::number(FDocument.NombreCopie));
    return;
  }
  FDocument.NombreCopie = *V;
}

// ---------------------------------------------------------------------------------------------
// Preview

TFicheApercuImp::TPreparationDialogue& TFicheApercuImp::PreparationDialogue() {
  static TPreparationDialogue P;
  return P;
}

TFicheApercuImp::TFicheApercuImp(QWidget* AParent) : TFicheModale(AParent) {
  SetCaption(u"Aperçu avant impression");
  SetAide(false);
  SetConfiguration(false);
  SetClientWidth(1090);
  SetClientHeight(712);
  QWidget* C = Client();
  // The tool panel.
  BoutonPremierePage = BoutonApercu(C, "BoutonPremierePage", u"|<", u"Première page");
  BoutonPagePrec = BoutonApercu(C, "BoutonPagePrec", u"<", u"Page précédente");
  EditPage = new QLineEdit(C);
  EditPage->setObjectName(QStringLiteral("EditPage"));
  BoutonPageSuiv = BoutonApercu(C, "BoutonPageSuiv", u">", u"Page suivante");
  BoutonDernierePage = BoutonApercu(C, "BoutonDernierePage", u">|", u"Dernière page");
  BoutonZoomAjuste = BoutonApercu(C, "BoutonZoomAjuste", u"[ ]", u"Ajuster");
  BoutonZoom100 = BoutonApercu(C, "BoutonZoom100", u"1:1", u"Taille réelle");
  BoutonZoomLargeur = BoutonApercu(C, "BoutonZoomLargeur", u"<->", u"Ajuster sur la largeur");
  BoutonZoomMoins = BoutonApercu(C, "BoutonZoomMoins", u"-", u"Zoom -");
  EditZoom = new QLineEdit(C);
  EditZoom->setObjectName(QStringLiteral("EditZoom"));
  BoutonZoomPlus = BoutonApercu(C, "BoutonZoomPlus", u"+", u"Zoom +");
  int X = 8;
  for (QWidget* W : {static_cast<QWidget*>(BoutonPremierePage), static_cast<QWidget*>(BoutonPagePrec),
                     static_cast<QWidget*>(EditPage), static_cast<QWidget*>(BoutonPageSuiv),
                     static_cast<QWidget*>(BoutonDernierePage), static_cast<QWidget*>(BoutonZoomAjuste),
                     static_cast<QWidget*>(BoutonZoom100), static_cast<QWidget*>(BoutonZoomLargeur),
                     static_cast<QWidget*>(BoutonZoomMoins), static_cast<QWidget*>(EditZoom),
                     static_cast<QWidget*>(BoutonZoomPlus)}) {
    // The two fields are 80 pixels wide and the buttons 36, with 4 between them: the first button
    // is at 8, the second at 48, the page field at 88 and the next button at 172.
    const int L = qobject_cast<QLineEdit*>(W) ? 80 : 36;
    W->setGeometry(X, 6, L, 26);
    X += L + 4;
  }
  // The page area and the thumbnails.
  ScrollBox1 = new QScrollArea(C);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setAlignment(Qt::AlignCenter);
  Image1 = new QLabel;
  Image1->setObjectName(QStringLiteral("Image1"));
  // The scroll area takes ownership of the label, which is created without a parent for that
  // reason.
  ScrollBox1->setWidget(Image1);
  // The filter sits on the viewport, which receives the wheel events of the page area, so that
  // eventFilter can zoom instead of letting the area scroll.
  ScrollBox1->viewport()->installEventFilter(this);
  ListeMiniatures = new QListWidget(C);
  ListeMiniatures->setObjectName(QStringLiteral("ListeMiniatures"));
  ListeMiniatures->setViewMode(QListView::ListMode);
  ListeMiniatures->installEventFilter(this);
  PanelZoom = new QLabel(C);
  PanelZoom->setObjectName(QStringLiteral("PanelZoom"));
  PanelPage = new QLabel(C);
  PanelPage->setObjectName(QStringLiteral("PanelPage"));
  // The bottom panel.
  BoutonFermer = BoutonApercu(C, "BoutonFermer", u"Fermer", {});
  BoutonImprimer = BoutonApercu(C, "BoutonImprimer", u"Imprimer", u"Imprimer");
  BoutonOutilImpression = BoutonApercu(C, "BoutonOutilImpression", u"...", u"Configurer");

  connect(BoutonPremierePage, &QAbstractButton::clicked, this, [this] { BoutonPremierePageClick(); });
  connect(BoutonPagePrec, &QAbstractButton::clicked, this, [this] { BoutonPagePrecClick(); });
  connect(BoutonPageSuiv, &QAbstractButton::clicked, this, [this] { BoutonPageSuivClick(); });
  connect(BoutonDernierePage, &QAbstractButton::clicked, this, [this] { BoutonDernierePageClick(); });
  connect(BoutonZoomAjuste, &QAbstractButton::clicked, this, [this] { BoutonZoomAjusteClick(); });
  connect(BoutonZoom100, &QAbstractButton::clicked, this, [this] { BoutonZoom100Click(); });
  connect(BoutonZoomLargeur, &QAbstractButton::clicked, this, [this] { BoutonZoomLargeurClick(); });
  connect(BoutonZoomMoins, &QAbstractButton::clicked, this, [this] { BoutonZoomMoinsClick(); });
  connect(BoutonZoomPlus, &QAbstractButton::clicked, this, [this] { BoutonZoomPlusClick(); });
  connect(EditZoom, &QLineEdit::editingFinished, this, [this] { EditZoomExit(); });
  connect(EditPage, &QLineEdit::editingFinished, this, [this] { EditPageExit(); });
  connect(BoutonFermer, &QAbstractButton::clicked, this, [this] { FermerAvec(mrCancel); });
  connect(BoutonImprimer, &QAbstractButton::clicked, this, [this] { BoutonApercuOuImprimerClick(); });
  connect(BoutonOutilImpression, &QAbstractButton::clicked, this, [this] { BoutonOutilImpressionClick(); });
  connect(ListeMiniatures, &QListWidget::currentRowChanged, this, [this](int ARang) {
    // Ignores the row changes caused by rebuilding the list, and the row -1 of an empty list. The
    // page is shown without the thumbnails, since rebuilding would clear the list from within its
    // own signal.
    if (!FRemplissageMiniatures && ARang >= 0) {
      FPageCourante = ARang + 1;
      AfficherPage(false);
    }
  });
  // Places the controls without a real event. FMontre is still false, so no page is drawn yet.
  resizeEvent(nullptr);
}

TFicheApercuImp::~TFicheApercuImp() = default;

// A null report or one without pages leaves the former one in place. Otherwise this object owns
// the new preview, and the former one is destroyed. FPageCourante is not reset here; AfficherPage
// brings it back into range.
void TFicheApercuImp::AffecterRapport(TRapport* ARapport) {
  if (!ARapport) return;
  std::unique_ptr<IApercuRapport> A = CreerApercuRapport(*ARapport);
  if (A->NombrePages() < 1) return;
  FRapport = std::move(A);
  FDernierePageImp = FRapport->NombrePages();
}

void TFicheApercuImp::showEvent(QShowEvent* AEvent) {
  TFicheModale::showEvent(AEvent);
  // FMontre is never set back to false, so showing the window again keeps the page, the zoom and
  // the captions. A direct call to FormShow before showing also counts as the first time.
  if (!FMontre) FormShow();
}

void TFicheApercuImp::hideEvent(QHideEvent* AEvent) {
  // A window that never went through FormShow has no placement worth keeping. Portrait and
  // landscape are saved under separate names, the same ones FormShow reads.
  if (FMontre) {
    const TPlacementApercuQt Placement(*this);
    SauverPlacementFenetre(Placement, {u"Print"}, FRapport && FRapport->Paysage() ? u"poLandscape" : u"poPortrait");
  }
  TFicheModale::hideEvent(AEvent);
}

// A null event means "place the controls again" and is not passed to the base class. The minimum
// sizes keep the areas from becoming zero or negative in a very small window.
void TFicheApercuImp::resizeEvent(QResizeEvent* AEvent) {
  if (AEvent) TFicheModale::resizeEvent(AEvent);
  QWidget* C = Client();
  const int L = C->width(), H = C->height();
  constexpr int Miniatures = 185, Haut = 38, Bas = 40;
  ScrollBox1->setGeometry(4, Haut, std::max(L - Miniatures - 12, 50), std::max(H - Haut - Bas, 50));
  ListeMiniatures->setGeometry(L - Miniatures - 4, Haut, Miniatures, std::max(H - Haut - Bas - 22, 30));
  PanelZoom->setGeometry(L - Miniatures - 4, H - Bas - 20, 70, 18);
  PanelPage->setGeometry(L - Miniatures + 70, H - Bas - 20, Miniatures - 74, 18);
  // The print panel holds the visible buttons 12 pixels apart, from the right.
  int X = L - 8;
  for (TQVbsSkinButton* B : {BoutonImprimer, BoutonFermer, BoutonOutilImpression}) {
    // A hidden settings button leaves no gap. isHidden() tells an explicit hide from a form that
    // is merely not shown yet, which isVisible() would not. With a client width of 1090, the
    // buttons start at 972, 850 and 728.
    if (B->isHidden() && B != BoutonFermer && B != BoutonImprimer) continue;
    X -= 110;
    B->setGeometry(X, H - Bas + 7, 110, 26);
    X -= 12;
  }
  // Once the window is shown, a new size changes the fitted zoom; in the free and 100 % modes the
  // zoom stays, but the page and thumbnails are still redrawn.
  if (FMontre) AppliquerMode();
}

void TFicheApercuImp::FormShow() {
  FMontre = true;
  // Without a report the buttons stay enabled; their handlers then return at once.
  const bool Sortie = !(FRapport && FRapport->InterdireSortie());
  BoutonImprimer->setEnabled(Sortie);
  BoutonOutilImpression->setEnabled(Sortie);
  const bool Generation = FTypeCible == CApercuCiblePDF || FTypeCible == CApercuCiblePublication;
  SetCaption(Generation ? u"Aperçu avant génération" : u"Aperçu avant impression");
  const bool ParRessource = FRapport && FRapport->UnDocumentParRessource();
  // The range and copies dialog is offered only for a printer target, and not when the report
  // makes one document per resource.
  BoutonOutilImpression->setVisible(FTypeCible == CApercuCibleImprimante && !ParRessource);
  const String Libelle = FTypeCible == CApercuCibleMail ? u"Imprimer/Mailer" : Generation ? u"Générer" : u"Imprimer";
  BoutonImprimer->SetCaption(Libelle);
  BoutonImprimer->setToolTip(VersQString(Libelle));
  // The size against the main window, then the placement kept for the orientation.
  const bool Paysage = FRapport && FRapport->Paysage();
  const QSize Principale = TailleFenetrePrincipaleApercu(this);
  const double Part = Paysage ? 0.85 : 0.95;
  // Takes a share of the main window, with a ceiling for each orientation. In portrait, a main
  // window of 1000 by 801 gives 839 by 760: the width meets its ceiling, the height is 95 %
  // rounded down.
  resize(std::min(int(std::floor(Part * Principale.width())), Paysage ? 1098 : 839),
         std::min(int(std::floor(Part * Principale.height())), Paysage ? 739 : 889));
  TPlacementApercuQt Placement(*this);
  RestaurerPlacementFenetre(Placement, poMainFormCenter, {u"Print"}, Paysage ? u"poLandscape" : u"poPortrait");
  // The settings button may just have been hidden or shown, and setVisible on a child does not
  // resize the form, so the controls are placed again explicitly.
  resizeEvent(nullptr);
  BoutonFermer->setFocus();
  FMode = ZoomModeAjuste;
  AppliquerMode();
}

void TFicheApercuImp::MesuresPage(double& ALargeurMm, double& AHauteurMm, Integer& AMargeX, Integer& AMargeY) const {
  // The zeros are what callers get without a report; they test the sizes before dividing or
  // drawing.
  ALargeurMm = AHauteurMm = 0;
  AMargeX = AMargeY = 0;
  // The page may be beyond the end of a newly attached report. The inner max keeps the upper bound
  // at 1 or more, as std::clamp requires bounds in order.
  if (FRapport) FRapport->MesuresPage(std::clamp(FPageCourante, 1, std::max(NombrePages(), 1)), ALargeurMm, AHauteurMm,
                                      AMargeX, AMargeY);
}

// Converts the area from pixels to millimetres, less the margins, and divides by the page. At 96
// dpi, a 900 by 600 area without margins holds about 237.9 by 158.5 mm; for a 210 by 297 mm page
// the ratios are 113 and 53 %, so the whole page gets 52 and the width alone 112. The result is
// one point below the rounded-down ratio, then kept within 20 to 240.
void TFicheApercuImp::ZoomAjuste(bool ALargeurSeule) {
  double L, H;
  Integer MargeX, MargeY;
  MesuresPage(L, H, MargeX, MargeY);
  if (L <= 0 || H <= 0) return;
  const double Ecran = ResolutionEcranApercu();
  const QSize Zone = ScrollBox1->size();
  const double HauteurMm = (Zone.height() - 2 * MargeY - 1) * CMmParPouceApercu / Ecran;
  const double LargeurMm = (Zone.width() - 2 * MargeX - 1) * CMmParPouceApercu / Ecran;
  const double RapportLargeur = LargeurMm * 100 / (L * 100);
  const double R = std::floor(100 * (ALargeurSeule ? RapportLargeur : std::min(HauteurMm * 100 / (H * 100), RapportLargeur)));
  FZoom = std::clamp(Integer(R) - 1, 20, 240);
}

// ZoomModeLibre matches none of the cases, so the zoom chosen by the user survives a resize.
void TFicheApercuImp::AppliquerMode() {
  if (FMode == ZoomModeAjuste) ZoomAjuste(false);
  if (FMode == ZoomModeLargeur) ZoomAjuste(true);
  if (FMode == ZoomMode100) FZoom = 100;
  AfficherPage(true);
}

// Needs FPageCourante and FZoom set beforehand, and does not look at FMode. Without a page to
// draw, the former image stays, but the buttons and fields are still updated.
void TFicheApercuImp::AfficherPage(bool AAvecMiniatures) {
  const Integer N = NombrePages();
  FPageCourante = N > 0 ? std::clamp(FPageCourante, 1, N) : 1;
  double L, H;
  Integer MargeX, MargeY;
  MesuresPage(L, H, MargeX, MargeY);
  const double Ecran = ResolutionEcranApercu();
  // Page millimetres to screen pixels: 210 mm at 52 % and 96 dpi gives 412.7, rounded to 413.
  const int LargeurPage = int(std::lround(L * FZoom / 100 / CMmParPouceApercu * Ecran));
  const int HauteurPage = int(std::lround(H * FZoom / 100 / CMmParPouceApercu * Ecran));
  const QRect RectPage(10 + MargeX, 10 + MargeY, LargeurPage, HauteurPage);
  // RectPage is where the report draws; the sheet adds the non-printable margins around it. Ten
  // grey pixels surround the sheet, and the 11 used for the image size makes up for QRect::right()
  // and bottom() being one short.
  const QRect Feuille = RectPage.adjusted(-MargeX, -MargeY, MargeX, MargeY);
  if (N > 0 && LargeurPage > 0 && HauteurPage > 0) {
    QImage Image(Feuille.right() + 11, Feuille.bottom() + 11, QImage::Format_RGB32);
    // A null image means that it could not be allocated at this size. The zoom drops by 20 and the
    // method starts again, 240 becoming 220, until an image fits or 20 is reached, which ends the
    // recursion. The inner call does the rest of the work, hence the return.
    if (Image.isNull() && FZoom > 20) {
      FZoom = std::max(FZoom - 20, 20);
      AfficherPage(AAvecMiniatures);
      return;
    }
    Image.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter P(&Image);
    P.fillRect(Feuille, Qt::white);
    std::string Png;
    // If the report gives no image, the sheet stays white.
    if (FRapport->ImagePNG(FPageCourante, LargeurPage, HauteurPage, Png)) {
      QImage PageImage;
      PageImage.loadFromData(reinterpret_cast<const uchar*>(Png.data()), int(Png.size()), "PNG");
      P.drawImage(RectPage.topLeft(), PageImage);
    }
    // Trace mode outlines the whole image in grey and the printable area in black.
    if (FRapport->DebugTrace()) {
      P.setPen(QColor(0xC0, 0xC0, 0xC0));
      P.drawRect(Image.rect().adjusted(0, 0, -1, -1));
      P.setPen(Qt::black);
      P.drawRect(RectPage);
    }
    P.end();
    Image1->setPixmap(QPixmap::fromImage(Image));
    // The scroll area does not resize its widget by default, so the label must take the image's
    // size for the scroll bars to follow it.
    Image1->resize(Image.size());
  }
  if (AAvecMiniatures) RemplirMiniatures();
  BoutonPremierePage->setEnabled(FPageCourante > 1);
  BoutonPagePrec->setEnabled(FPageCourante > 1);
  BoutonPageSuiv->setEnabled(FPageCourante < N);
  BoutonDernierePage->setEnabled(FPageCourante < N);
  EditZoom->setText(QString::number(FZoom) + QStringLiteral("%"));
  EditPage->setText(QStringLiteral("Page %1").arg(FPageCourante));
  PanelZoom->setText(QStringLiteral(" %1%").arg(FZoom));
  PanelPage->setText(QStringLiteral(" Page %1 sur %2").arg(FPageCourante).arg(N));
  // The limits match the full steps of ZoomPlus and ZoomMoins: 220 can still go to 240 and 40 to
  // 20, while at 221 or 39 the button is disabled. The wheel is not bound by this and can still
  // make the shortened step.
  BoutonZoomPlus->setEnabled(FZoom < 221);
  BoutonZoomMoins->setEnabled(FZoom > 39);
}

void TFicheApercuImp::RemplirMiniatures() {
  // clear() and setCurrentRow() emit currentRowChanged; the flag keeps the handler from changing
  // the page and redrawing it during the rebuild. It must be lowered again before leaving.
  FRemplissageMiniatures = true;
  ListeMiniatures->clear();
  const int Cote = std::max(ListeMiniatures->viewport()->width() - 10, 40);
  ListeMiniatures->setIconSize(QSize(Cote, Cote));
  // Asks the report for one image per page at each rebuild, so the cost grows with the page count.
  // Without a report the count is 0 and FRapport is not dereferenced.
  for (Integer N = 1; N <= NombrePages(); ++N) {
    QImage Miniature(Cote, Cote, QImage::Format_RGB32);
    Miniature.fill(QColor(0xE0, 0xE0, 0xE0));
    double L, H;
    Integer MargeX, MargeY;
    if (FRapport->MesuresPage(N, L, H, MargeX, MargeY) && L > 0 && H > 0) {
      // The page is scaled to fit the square less 10 pixels in width and 20 in height, the top
      // strip being kept for the page number. With a 173-pixel square, a 210 by 297 mm page takes
      // the smaller scale, 153 / 297 = 0.515, and is 108 pixels wide. The minimum of 1 avoids an
      // empty image for a very narrow page.
      const double Echelle = std::min((Cote - 10) / L, (Cote - 20) / H);
      const int LargeurImage = std::max(1, int(L * Echelle)), HauteurImage = std::max(1, int(H * Echelle));
      std::string Png;
      QImage Image;
      if (FRapport->ImagePNG(N, LargeurImage, HauteurImage, Png))
        Image.loadFromData(reinterpret_cast<const uchar*>(Png.data()), int(Png.size()), "PNG");
      QPainter P(&Miniature);
      P.fillRect((Cote - LargeurImage) / 2, 15 + (Cote - 20 - HauteurImage) / 2, LargeurImage, HauteurImage, Qt::white);
      P.drawImage((Cote - LargeurImage) / 2, 15 + (Cote - 20 - HauteurImage) / 2, Image);
      P.drawText(2, 12, QString::number(N));
    }
    auto* Ligne = new QListWidgetItem(QIcon(QPixmap::fromImage(Miniature)), QString(), ListeMiniatures);
    Ligne->setSizeHint(QSize(Cote, Cote));
  }
  ListeMiniatures->setCurrentRow(FPageCourante - 1);
  FRemplissageMiniatures = false;
}

// Any number is accepted and brought into range, so the previous and next commands need no check
// at the ends: 0 gives page 1, and 13 out of 12 gives 12. The thumbnails are rebuilt, which also
// moves their selection.
void TFicheApercuImp::AllerALaPage(Integer APage) {
  const Integer N = NombrePages();
  if (N < 1) return;
  FPageCourante = std::clamp(APage, 1, N);
  AfficherPage(true);
}

void TFicheApercuImp::BoutonZoomMoinsClick() {
  // Leaving the fit mode first keeps the next resize from overwriting the chosen step.
  FMode = ZoomModeLibre;
  FZoom = ZoomMoins(FZoom);
  AfficherPage(false);
}

void TFicheApercuImp::BoutonZoomPlusClick() {
  FMode = ZoomModeLibre;
  FZoom = ZoomPlus(FZoom);
  AfficherPage(false);
}

void TFicheApercuImp::BoutonZoom100Click() {
  FMode = ZoomMode100;
  AppliquerMode();
}

void TFicheApercuImp::BoutonZoomAjusteClick() {
  FMode = ZoomModeAjuste;
  AppliquerMode();
}

void TFicheApercuImp::BoutonZoomLargeurClick() {
  FMode = ZoomModeLargeur;
  AppliquerMode();
}

// Drops everything from the percent sign on, since the field shows one. "150%" and "150" both give
// 150, "300%" is brought down to 240 and "5" up to 20 without a message.
void TFicheApercuImp::EditZoomExit() {
  QString T = EditZoom->text();
  const qsizetype Pourcent = T.indexOf(u'%');
  if (Pourcent >= 0) T = T.left(Pourcent);
  const std::optional<Integer> V = EntierApercu(T);
  if (!V) {
    SignalerSaisieInvalideApercu(EditZoom);
    EditZoom->setText(QString::number(FZoom) + QStringLiteral("%"));
    return;
  }
  FMode = ZoomModeLibre;
  FZoom = std::clamp(*V, 20, 240);
  AfficherPage(false);
}

void TFicheApercuImp::EditPageExit() {
  QString T = EditPage->text().trimmed();
  // The field shows "Page 3", so the word is removed before reading the number. "Page 3" and "3"
  // both work; the comparison is case-sensitive, so "page 3" is refused.
  if (T.startsWith(QStringLiteral("Page"))) T = T.mid(4);
  const std::optional<Integer> V = EntierApercu(T);
  if (!V) {
    SignalerSaisieInvalideApercu(EditPage);
    EditPage->setText(QStringLiteral("Page %1").arg(FPageCourante));
    return;
  }
  AllerALaPage(*V);
}

// Receives the keys that the focused control has not used. Page Up, Left and Up go back one page
// and their opposites forward; the return keeps these keys from the base class.
void TFicheApercuImp::keyPressEvent(QKeyEvent* AEvent) {
  switch (AEvent->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up: AllerALaPage(FPageCourante - 1); return;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down: AllerALaPage(FPageCourante + 1); return;
    default: TFicheModale::keyPressEvent(AEvent);
  }
}

// A wheel event addressed to the list changes the page, and one from the page area changes the
// zoom: turning the wheel forward goes back a page or zooms out. Returning true consumes the
// event, so the area does not scroll as well.
bool TFicheApercuImp::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::Wheel) {
    const bool Avant = static_cast<QWheelEvent*>(AEvenement)->angleDelta().y() > 0;
    if (AObjet == ListeMiniatures) {
      AllerALaPage(FPageCourante + (Avant ? -1 : 1));
    } else {
      FMode = ZoomModeLibre;
      FZoom = Avant ? ZoomMoins(FZoom) : ZoomPlus(FZoom);
      AfficherPage(false);
    }
    return true;
  }
  return TFicheModale::eventFilter(AObjet, AEvenement);
}

void TFicheApercuImp::BoutonApercuOuImprimerClick() {
  if (!FRapport) return;
  FRapport->ConfigurerCible();
  // Mail and publication release the preview pages instead of receiving a page range; the other
  // targets get the range chosen in the dialog. Both steps must come before Lancer.
  if (FTypeCible == CApercuCibleMail || FTypeCible == CApercuCiblePublication)
    FRapport->LibererApercu();
  else
    FRapport->SetRangePage(FPremierePageImp, FDernierePageImp);
  const Integer Resultat = FRapport->Lancer();
  // A positive result closes the window with OK and a negative one with cancel; 0 leaves the
  // preview open.
  if (Resultat > 0) FermerAvec(mrOk);
  if (Resultat < 0) FermerAvec(mrCancel);
}

void TFicheApercuImp::BoutonOutilImpressionClick() {
  if (!FRapport) return;
  // The count stays at 1 unless NbCopies changes it. Its return value is kept, because the count
  // is written back only when it was true.
  Integer Copies = 1;
  const bool Imprimante = FRapport->NbCopies(Copies);
  TDocumentImprime D;
  D.NombrePage = NombrePages();
  D.PageCourante = FPageCourante;
  D.PremierePage = FPremierePageImp;
  D.DernierePage = FDernierePageImp;
  D.NombreCopie = Copies;
  TFicheApercuImpConfiguration Dialogue(this, D);
  if (PreparationDialogue()) PreparationDialogue()(Dialogue);
  // The closing result is not tested: the range accepted in the dialog is taken over however it
  // was closed.
  Dialogue.ShowModal();
  FPremierePageImp = Dialogue.Document().PremierePage;
  FDernierePageImp = Dialogue.Document().DernierePage;
  // The target is configured again only when the number of copies really changed, and after
  // SetNbCopies so that the new count is taken into account.
  if (Imprimante && Dialogue.Document().NombreCopie != Copies) {
    FRapport->SetNbCopies(Dialogue.Document().NombreCopie);
    FRapport->ConfigurerCible();
  }
}

}  // namespace qv
