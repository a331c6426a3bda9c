/*
 * Puts one shared selection state, reached through EtatSel(), behind a modal pop-up. The expected
 * order is PreparerSelection, which resets the state and the captions, then the caller's columns,
 * then ExecuterSelection, which sizes, centres and runs the screen. Clicks, keys and filter boxes
 * are handed to the state, which decides what stays selected and whether validation is allowed;
 * the widgets are then set again from its answer. The outcome travels in the state's ResultatModal
 * rather than in a field of the screen.
 */
#include "ui/screens/EcnSelection.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <memory>

#include "ui/controls/JeuxCouleurs.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/controls/QVbsSkinData.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

// Given both to the grid and to the size computation in Dimensionner; with two different values
// the computed list height would no longer fit its rows.
constexpr int CHauteurLigneSel = 17;
constexpr int CHauteurBoutonsSel = 33;
constexpr int CLargeurBoutonSel = 80;

// A reference, not a copy: the screen reads the current options, filters and result at each use
// and has nothing of its own to keep in step.
TSelection& EtatSel() { return Selection(); }

}  // namespace

// Builds the widgets and wires their events to the state. The captions set here are provisional,
// since PreparerSelection replaces three of them with those of the kind.
TFicheSelection::TFicheSelection(QWidget* AParent) : TFicheModale(AParent) {
  setObjectName(QStringLiteral("FicheSelection"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(u"Sélectionner");
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  QWidget* C = Client();
  PanelCheckBox = new QWidget(C);
  // Without this a plain child widget shows its parent's background, and the grey palette set
  // below would not be painted.
  PanelCheckBox->setAutoFillBackground(true);
  QPalette Gris = PanelCheckBox->palette();
  Gris.setColor(QPalette::Window, QColor(128, 128, 128));
  PanelCheckBox->setPalette(Gris);
  const auto Boite = [&](const char16_t* ATexte, const char* ANom) {
    auto* B = new TQVSkinCheckBox(PanelCheckBox);
    B->setObjectName(QString::fromLatin1(ANom));
    B->SetCaption(ATexte);
    QFont F = B->font();
    F.setBold(true);
    B->setFont(F);
    return B;
  };
  const TTextesFiltresSelection Textes;
  CheckBoxExtrait = Boite(Textes.Extrait.c_str(), "CheckBoxExtrait");
  CheckBoxToutesLesMatieres = Boite(Textes.ToutesLesMatieres.c_str(), "CheckBoxToutesLesMatieres");
  CheckBoxTousLesProfs = Boite(Textes.TousLesProfs.c_str(), "CheckBoxTousLesProfs");
  CheckBoxClassesSansPP = Boite(u"Classes sans professeurs principaux", "CheckBoxClassesSansPP");
  // The numbers 0, 1 and 2 must match the choice of box in ChangerFiltre, which reads the checked
  // value back from the box they stand for.
  CheckBoxExtrait->OnClick = [this](QWidget*) { ChangerFiltre(0); };
  CheckBoxToutesLesMatieres->OnClick = [this](QWidget*) { ChangerFiltre(1); };
  CheckBoxTousLesProfs->OnClick = [this](QWidget*) { ChangerFiltre(2); };
  CBClasseGroupe = new QComboBox(PanelCheckBox);
  CBClasseGroupe->addItems({QStringLiteral("Classes"), QStringLiteral("Groupes")});
  CBClasseGroupe->setCurrentIndex(0);
  BtnNouveau = new TQVbsSkinButton(C);
  BtnNouveau->SetCaption(u"Nouveau");
  BtnNouveau->hide();

  ListeSelection = new TQVSkinListe(C);
  ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
  ListeSelection->SetFixedCols(0);
  ListeSelection->SetFixedRows(0);
  ListeSelection->Liste()->SetDefaultRowHeight(CHauteurLigneSel);
  // Cells hold no text of their own: each one is computed from the state when it is painted, so an
  // update() is enough to show a change.
  ListeSelection->OnDrawCell = [this](TQVSkinListe* S, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    QPainter& P = *S->Liste()->Canvas();
    if (ARow < S->FixedRows()) {
      QFont F = P.font();
      F.setBold(true);
      P.setFont(F);
      if (ACol >= 0 && ACol < int(FColonnes.size()))
        EcrireTexteDansRectangle(P, ARect, VersQString(FColonnes[size_t(ACol)].Titre), DT_CENTER | DT_VCENTER);
      return;
    }
    // Grid rows count from 0 and include the fixed ones, ranks count from 1. With one fixed row,
    // grid row 1 gives 1 - 1 + 1 = rank 1; with none, grid row 0 gives rank 1.
    const Integer Rang = RangDeLigneGrille(ARow);
    const Cardinal Ligne = EtatSel().LigneDeRang(Rang);
    if (Ligne == 0 || ACol < 0 || ACol >= int(FColonnes.size())) return;
    const TCelluleSelection Cellule = CelluleSelection(Ligne, FColonnes[size_t(ACol)].Nom);
    // The grid's selection is numbered by rank, from 1, not by grid row.
    const bool Selectionnee = S->Liste()->LigneEstSelectionnee(Cardinal(Rang));
    QFont F = P.font();
    F.setBold(Cellule.Gras);
    F.setItalic(Cellule.Italique);
    P.setFont(F);
    // Selection wins over red: a red cell turns white while its row is selected.
    P.setPen(Selectionnee ? QColor(Qt::white) : Cellule.Rouge ? QColor(Qt::red) : QColor(Qt::black));
    EcrireTexteDansRectangle(P, ARect.adjusted(Cellule.Marge, 0, -Cellule.Marge, 0), VersQString(Cellule.Texte),
                             (Cellule.Centre ? DT_CENTER : DT_LEFT) | DT_VCENTER);
  };
  ListeSelection->SurSelection = [this](TQVSkinListe*) { SurSelectionListe(); };
  // Answers false in both cases: a permitted request closes the screen with OK instead of opening
  // a cell for change.
  ListeSelection->SurRequeteModification = [this](TQVSkinListe*, TListCoord) {
    const bool Permis = EtatSel().SurRequeteModification();
    if (Permis) Fermer(mrOk);
    return false;
  };
  ListeSelection->OnDblClick = [this](TQVSkinListe*) {
    if (EtatSel().SurRequeteModification()) Fermer(mrOk);
  };
  // The key is zeroed before the selection is tested, so Enter is consumed even when no row is
  // selected or the state refuses.
  ListeSelection->OnKeyDown = [this](TQVSkinListe*, int& AKey, Qt::KeyboardModifiers) {
    if (AKey != Qt::Key_Return && AKey != Qt::Key_Enter) return;
    AKey = 0;
    if (ListeSelection->Liste()->NombreLignesSelectionnees() > 0 && EtatSel().SurRequeteModification()) Fermer(mrOk);
  };
  ListeSelection->SurParseur = [](TQVSkinListe*, const QString& ATexte) {
    const Integer R = EtatSel().SurParseur(DepuisQString(ATexte));
    // Any negative answer is brought down to -1, the one value handed on for "not found".
    return R < 0 ? -1 : int(R);
  };

  PanelBoutons = new QWidget(C);
  BoutonAnnuler = new TQVbsSkinButton(PanelBoutons);
  BoutonAnnuler->SetCaption(u"Annuler");
  BoutonAnnuler->OnClick = [this](TQVbsSkinButton*) { Fermer(mrCancel); };
  BoutonValider = new TQVbsSkinButton(PanelBoutons);
  BoutonValider->SetCaption(u"Valider");
  BoutonValider->OnClick = [this](TQVbsSkinButton*) { Valider(); };
  BoutonValider->setEnabled(false);
  // Comes last because it measures ListeSelection and places BtnNouveau, which must both exist by
  // then.
  DisposerFiltres();
}

// The first result recorded wins, except that OK replaces whatever is there. After OK, a later
// Cancel leaves OK; after Cancel, a later OK gives OK.
void TFicheSelection::Fermer(Integer AResultat) {
  if (EtatSel().ResultatModal == 0 || AResultat == mrOk) EtatSel().ResultatModal = AResultat;
  FermerAvec(EtatSel().ResultatModal);
}

// The state has the last word: when SurValider refuses, the screen stays open.
void TFicheSelection::Valider() {
  if (EtatSel().SurValider()) Fermer(mrOk);
}

// Resets the state for the kind before anything is read from it: the filter layout and the row
// count below both depend on its new options. Columns are not touched, so the caller replaces them
// with ViderColonnes and AjouterColonne.
void TFicheSelection::PreparerSelection(TypeGenreSelection AGenre, bool AModale, bool AAvecNouveau, bool AAvecAucun) {
  EnregistrerListesSelection();
  EtatSel().PreparerSelection(AGenre, AModale, AAvecNouveau, AAvecAucun);
  const TTextesFiltresSelection Textes = TextesFiltresSelection(AGenre);
  CheckBoxExtrait->SetCaption(Textes.Extrait);
  CheckBoxToutesLesMatieres->SetCaption(Textes.ToutesLesMatieres);
  CheckBoxTousLesProfs->SetCaption(Textes.TousLesProfs);
  DisposerFiltres();
  // Emptied before the row count changes, so that no rank of the former list stays selected in the
  // new one.
  ListeSelection->Liste()->ViderSelection();
  ListeSelection->SetRowCount(ListeSelection->FixedRows() + int(EtatSel().NombreLignesExtraites()));
  BoutonAnnuler->show();
  BoutonValider->setEnabled(false);
}

void TFicheSelection::ViderColonnes() {
  FColonnes.clear();
  ListeSelection->ViderColonnes(false);
}

// The grid and FColonnes grow together: a grid column's index is also its index in FColonnes,
// which painting and TexteCellule rely on.
void TFicheSelection::AjouterColonne(const TColonneSelection& AColonne) {
  FColonnes.push_back(AColonne);
  ListeSelection->AjouterColonne(VersQString(AColonne.Nom), int(AColonne.Largeur), {}, {}, {}, {}, {});
}

// Stacks the visible boxes by adding 17 pixels for each one present above. With the first, second
// and third filters on, they sit at 1, 18 and 35, and the panel is 18 * 3 = 54 high. With the
// first and third alone, X2 is 0 and the third moves up to 18.
void TFicheSelection::DisposerFiltres() {
  const TOptionsSelection& O = EtatSel().Options();
  const int Largeur = std::max(ListeSelection->LargeurTotale(), 200);
  const int X1 = O.AvecFiltreExtrait ? 17 : 0;
  const int XListe = O.AvecChoixClasseGroupe ? 17 : 0;
  const int X2 = O.AvecFiltreToutesMatieres ? 17 : 0;
  const auto Placer = [&](QWidget* W, bool AVisible, int AHaut, int ALargeur) {
    W->setGeometry(3, AHaut, ALargeur, 17);
    W->setVisible(AVisible);
  };
  Placer(CheckBoxExtrait, O.AvecFiltreExtrait, 1, Largeur - 5);
  Placer(CBClasseGroupe, O.AvecChoixClasseGroupe, X1 + 3, Largeur);
  Placer(CheckBoxToutesLesMatieres, O.AvecFiltreToutesMatieres, X1 + XListe + 1, Largeur - 5);
  Placer(CheckBoxClassesSansPP, O.AvecFiltreClassesSansPP, X1 + 1, Largeur - 5);
  Placer(CheckBoxTousLesProfs, O.AvecFiltreTousProfs, X1 + X2 + 1, Largeur - 5);
  const int Boites = int(O.AvecFiltreExtrait) + int(O.AvecFiltreToutesMatieres) + int(O.AvecFiltreTousProfs) +
                     int(O.AvecFiltreClassesSansPP);
  const int Hauteur = 18 * Boites + (O.AvecChoixClasseGroupe ? 20 : 0);
  PanelCheckBox->setGeometry(2, 0, Largeur - 1, Hauteur);
  // With no filter for the kind the height is 0 and the panel is hidden, which Dimensionner reads
  // to give it no room.
  PanelCheckBox->setVisible(Hauteur > 0);
  BtnNouveau->setGeometry(2, Hauteur + 1, Largeur - 1, 23);
  BtnNouveau->setVisible(EtatSel().AvecNouveau());
}

// The ranks refer to the filtered list, so a changed filter makes the old selection meaningless:
// it is emptied, the button disabled, and the screen resized to the new row count.
void TFicheSelection::ChangerFiltre(Integer ABoite) {
  TQVSkinCheckBox* B = ABoite == 0 ? CheckBoxExtrait : ABoite == 1 ? CheckBoxToutesLesMatieres : CheckBoxTousLesProfs;
  EtatSel().ChangerFiltre(ABoite, B->Checked());
  DisposerFiltres();
  ListeSelection->Liste()->ViderSelection();
  ListeSelection->SetRowCount(ListeSelection->FixedRows() + int(EtatSel().NombreLignesExtraites()));
  BoutonValider->setEnabled(false);
  Dimensionner();
  ListeSelection->Liste()->setFocus();
}

void TFicheSelection::SelectionnerRang(Integer ARang) {
  // A rank outside 1 to the number of extracted lines is ignored and leaves the selection as it
  // was.
  if (ARang < 1 || ARang > EtatSel().NombreLignesExtraites()) return;
  TypeEnsembleCardinal E;
  E.Ajouter(Cardinal(ARang));
  ListeSelection->Liste()->ChangerSelection(E);
  ListeSelection->Liste()->RendreSelectionVisible();
  // Called by hand so that the state's rule and the Valider button follow a selection made by
  // code.
  SurSelectionListe();
}

// Submits the selected ranks to the state and applies those it keeps. Only the sizes are compared,
// so the state must answer with a subset: from 3 and 5, an answer of 5 alone rewrites the
// selection.
void TFicheSelection::SurSelectionListe() {
  TKrTStringList* L = ListeSelection->Liste();
  std::vector<Integer> Rangs;
  for (int I = 1; I <= L->NombreLignesSelectionnees(); ++I) Rangs.push_back(Integer(L->LigneSelectionnee(I)));
  const std::vector<Integer> Gardes = EtatSel().SurSelection(Rangs);
  if (Gardes.size() != Rangs.size()) {
    TypeEnsembleCardinal E;
    for (Integer R : Gardes) E.Ajouter(Cardinal(R));
    L->ChangerSelection(E);
  }
  MettreAJourValider();
}

void TFicheSelection::MettreAJourValider() {
  BoutonValider->setEnabled(EtatSel().ValiderActif);
  BoutonValider->SetDefault(EtatSel().ValiderActif);
}

// Collects the measures, lets CalculerTailleSelection decide, then applies the result. The rows
// and columns must already be in place, since both are measured.
void TFicheSelection::Dimensionner() {
  TMesuresSelection M;
  const TOptionsSelection& O = EtatSel().Options();
  M.NombreLignes = ListeSelection->RowCount();
  M.HauteurLigne = CHauteurLigneSel;
  // Asked relative to this screen because ExecuterSelection sizes it before showing it;
  // isVisible() would still be false then.
  M.PanelVisible = PanelCheckBox->isVisibleTo(this);
  M.HauteurPanel = PanelCheckBox->height();
  M.HauteurPanelBoutons = CHauteurBoutonsSel;
  M.NouveauVisible = EtatSel().AvecNouveau();
  M.HauteurNouveau = BtnNouveau->height();
  // The main window is recognised by its object name; without one, the monitor is the one this
  // screen is on.
  QWidget* Principale = nullptr;
  for (QWidget* W : QApplication::topLevelWidgets())
    if (W != this && W->isVisible() && W->objectName() == QStringLiteral("FenetrePrincipale")) Principale = W;
  M.AvecFenetrePrincipale = Principale != nullptr;
  QScreen* Ecran = Principale ? Principale->screen() : screen();
  if (Ecran) {
    M.HautMoniteur = Ecran->geometry().top();
    M.HauteurMoniteur = Ecran->geometry().height();
  }
  if (Principale) M.HauteurFenetrePrincipale = Principale->height();
  M.HautEcran = y();
  for (const TColonneSelection& C : FColonnes) M.LargeursColonnes.push_back(C.Largeur);
  M.PremierFiltreOuListeVisible = O.AvecFiltreExtrait || O.AvecChoixClasseGroupe;
  M.LargeurValider = M.LargeurAnnuler = CLargeurBoutonSel;
  const TTailleSelection T = CalculerTailleSelection(M);
  for (size_t I = 0; I < T.LargeursColonnes.size() && int(I) < ListeSelection->ColCount(); ++I)
    ListeSelection->SetLargeurColonneGrille(int(I), int(T.LargeursColonnes[I]));
  // The list starts under the filter panel and the Nouveau button, each followed by 2 pixels:
  // heights of 36 and 23 put it at 38 + 25 = 63.
  const int Haut = (M.PanelVisible ? M.HauteurPanel + 2 : 0) + (M.NouveauVisible ? M.HauteurNouveau + 2 : 0);
  const int Largeur = int(T.LargeurClient) - 4;
  SetClientWidth(int(T.LargeurClient));
  SetClientHeight(int(T.HauteurClient));
  ListeSelection->setGeometry(2, Haut, Largeur, int(T.HauteurListe));
  PanelBoutons->setGeometry(2, Haut + int(T.HauteurListe), Largeur, CHauteurBoutonsSel);
  // For a width of 200, Valider starts at 116 and Annuler at 32, which leaves 4 pixels between
  // them and 4 at the right edge.
  BoutonValider->setGeometry(Largeur - CLargeurBoutonSel - 4, 4, CLargeurBoutonSel, 25);
  BoutonAnnuler->setGeometry(Largeur - 2 * CLargeurBoutonSel - 8, 4, CLargeurBoutonSel, 25);
  // Repeated because the column widths just applied change the width given to the boxes.
  DisposerFiltres();
}

Integer TFicheSelection::ExecuterSelection(Integer ANombreLignes, bool AGarderSelection, bool AAfficherSiVide) {
  TSelection& S = EtatSel();
  Integer EnTable = 2;
  if (S.Genre() == SelectionMatieres || S.Genre() == SelectionProfesseurs || S.Genre() == SelectionGroupes ||
      S.Genre() == SelectionClasses)
    EnTable = S.ListeVide ? 0 : 2;
  // The message replaces the screen only if the caller does not want an empty list shown, there is
  // no row, and the state confirms that the list is absent.
  if (!AAfficherSiVide && ANombreLignes == 0 && S.ListeAbsente(EnTable)) {
    AfficherMessage(true, cMessageSelectionVide, u"", GBM_Information, 0);
    hide();
    return 0;
  }
  ListeSelection->SetRowCount(ListeSelection->FixedRows() + int(ANombreLignes));
  // A selection made beforehand goes through the state's rule again, which also recomputes whether
  // Valider is active.
  if (AGarderSelection)
    SurSelectionListe();
  else
    ListeSelection->Liste()->ViderSelection();
  // Sized before being centred, as the move uses the final rectangle.
  Dimensionner();
  if (QScreen* Ecran = screen()) move(Ecran->availableGeometry().center() - rect().center());
  // Must be cleared before the loop: Fermer keeps a result already present, so one left from the
  // previous run would win over Cancel.
  S.ResultatModal = 0;
  const Integer R = ShowModal();
  // Still 0 when the screen was closed without going through Fermer; the result is then deduced
  // from the modal loop's own.
  if (S.ResultatModal == 0) S.ResultatModal = R == mrOk ? cResultatSelectionOK : cResultatSelectionAnnuler;
  return S.ResultatModal;
}

void TFicheSelection::showEvent(QShowEvent* AEvent) {
  TFicheModale::showEvent(AEvent);
  const TOptionsSelection& O = EtatSel().Options();
  // The boxes are ticked without notification, otherwise opening the screen would run
  // ChangerFiltre and empty the selection.
  if (O.AvecFiltreExtrait) CheckBoxExtrait->CocherSansNotification(O.FiltreExtrait);
  CheckBoxToutesLesMatieres->CocherSansNotification(O.FiltreToutesMatieres);
  CheckBoxTousLesProfs->CocherSansNotification(O.FiltreTousProfs);
  // Cancels the activation computed from a kept selection, unless GarderValider is set or the kind
  // is the one excepted here.
  if (EtatSel().Genre() != SelectionCorrespondanceCahierTexte && !EtatSel().GarderValider) {
    EtatSel().ValiderActif = false;
  }
  MettreAJourValider();
  ListeSelection->update();
  ListeSelection->Liste()->setFocus();
}

void TFicheSelection::changeEvent(QEvent* AEvent) {
  TFicheModale::changeEvent(AEvent);
  // Clicking outside the screen cancels it.
  if (AEvent->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow() && EnAttente()) {
    // The state receives whether Ctrl is held and sets the result itself; FermerAvec is then
    // called directly so that this result is not filtered by Fermer.
    EtatSel().SurDesactivation(QApplication::keyboardModifiers() & Qt::ControlModifier);
    FermerAvec(EtatSel().ResultatModal);
  }
}

QString TFicheSelection::TexteCellule(Integer ARang, int AColonne) const {
  const Cardinal Ligne = EtatSel().LigneDeRang(ARang);
  // An unknown rank or column gives an empty text rather than an error.
  if (Ligne == 0 || AColonne < 0 || AColonne >= int(FColonnes.size())) return {};
  return VersQString(CelluleSelection(Ligne, FColonnes[size_t(AColonne)].Nom).Texte);
}

namespace {
std::unique_ptr<TFicheSelection>& Fiche() {
  static std::unique_ptr<TFicheSelection> L;
  return L;
}
}  // namespace

// Returns null when the program runs without a QApplication, so callers must test it. The skin is
// applied once, at creation.
TFicheSelection* FicheSelection() {
  if (!Fiche() && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    Fiche() = std::make_unique<TFicheSelection>();
    AppliquerSkinFiche(*Fiche(), 1);
  }
  return Fiche().get();
}

// To be called while the QApplication still exists, since Qt widgets cannot outlive it. A later
// FicheSelection() would build a new screen.
void LibererFicheSelection() { Fiche().reset(); }

}  // namespace qv
