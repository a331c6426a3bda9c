/*
 * Shows the list of backups and archives in a modal window and hands the chosen entry to a
 * callback. Afficher gathers the entries, the current counts and the server's state, builds the
 * window and waits in ShowModal. The constructor sorts the entries once, and from then on grid
 * row, selection rank and index in FEntrees stay in fixed correspondence. Both buttons end in
 * Terminer, which stores the result and hides the window; the hide event then ends the modal wait.
 * An active server removes the restore path altogether.
 */
#include "ui/screens/RestaurationBase.h"

#include <QEventLoop>
#include <QHideEvent>
#include <QLocale>
#include <QPainter>

#include "core/base/DateHeure.h"
#include "admin/hosting/AdminGestionBase.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/stored/people/CarteIdentiteDor.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

// Column widths shared by both grids. The constructor replaces the second one with whatever width
// remains.
constexpr int CLargeurs[6] = {100, 120, 80, 80, 80, 80};

// Day, month and two-digit year in that fixed order; the locale only decides between a dash and a
// slash. 5 March 2024 at 09:07 gives "05/03/24  09:07" with a slash locale. Seconds are dropped.
QString TexteDate(TDateTime ADate) {
  Word A = 0, M = 0, J = 0, H = 0, Mi = 0, S = 0, Ms = 0;
  DecodeDateTime(ADate, A, M, J, H, Mi, S, Ms);
  const QString Separateur = QLocale().dateFormat(QLocale::ShortFormat).contains(QLatin1Char('-'))
                                 ? QStringLiteral("-")
                                 : QStringLiteral("/");
  const auto Deux = [](int N) { return QStringLiteral("%1").arg(N, 2, 10, QLatin1Char('0')); };
  return Deux(J) + Separateur + Deux(M) + Separateur + Deux(A % 100) + QStringLiteral("  ") + Deux(H) +
         QStringLiteral(":") + Deux(Mi);
}

// The titles over two rows: "Type" and "Date" over both, "Données" over the four counts.
void DessinerTitre(TKrTCustomAbstractList* AListe, int ACol, int ARow, QRect& ARect) {
  QPainter& P = *AListe->Canvas();
  QFont F = P.font();
  F.setPointSize(9);
  F.setBold(true);
  P.setFont(F);
  static const char* const Comptes[] = {"Devoirs", "Absences", "Notes", "Appréciations"};
  QString Texte;
  QRect R = ARect;
  if (ACol <= 1) {
    // The grid draws its lines after the cells: the title stays in the first row.
    if (ARow == 0) Texte = ACol == 0 ? QStringLiteral("Type") : QStringLiteral("Date");
  } else if (ARow == 0) {
    // The title spans columns 2 to 5, yet the grid paints cell by cell. Each of the four cells
    // therefore computes the same full rectangle and draws the whole text in it, so the title
    // comes out complete whichever cell is painted last.
    Texte = QStringLiteral("Données");
    int Gauche = ARect.left();
    // Steps back to the left edge of column 2. With 80-pixel columns and 1-pixel lines, column 4
    // moves left by 2 x 81 = 162.
    for (int C = 2; C < ACol; ++C) Gauche -= AListe->ColWidths(C) + AListe->ListLineWidth();
    // Starts at minus one line because four columns have only three lines between them: -1 + 4 x
    // 81 = 323 pixels.
    int Largeur = -AListe->ListLineWidth();
    for (int C = 2; C <= 5; ++C) Largeur += AListe->ColWidths(C) + AListe->ListLineWidth();
    R = QRect(Gauche, ARect.top(), Largeur, ARect.height());
  } else {
    Texte = QString::fromUtf8(Comptes[ACol - 2]);
  }
  P.save();
  // Replaces the current clip, so that drawing may go beyond the single cell; restore brings the
  // former clip back.
  P.setClipRect(R);
  EcrireTexteCentreEnRelief(P, R, Texte, true);
  P.restore();
}

}  // namespace

// Every type other than Sauvegarde reads "Archive", and a column outside 0 to 5 gives an empty
// text.
QString TFicheRestaurationBase::TexteCellule(const TypeAffichageListeArchi& AEntree, int ACol) {
  switch (ACol) {
    case 0:
      return AEntree.TypeArchi == TypeEnumereTypeArchi::Sauvegarde ? QStringLiteral("Sauvegarde") : QStringLiteral("Archive");
    case 1:
      return TexteDate(AEntree.DateArchi);
    case 2:
      return QString::number(AEntree.NbDevoirs);
    case 3:
      return QString::number(AEntree.NbAbsences);
    case 4:
      return QString::number(AEntree.NbNotes);
    case 5:
      return QString::number(AEntree.NbApprec);
    default:
      return {};
  }
}

TFicheRestaurationBase::TFicheRestaurationBase(QWidget* AParent, TArrayOfTypeAffichageListeArchi AListe, bool AServeurActif,
                                               TypeAffichageListeArchi ABaseActuelle)
    : TQVSkinFormArrondie(AParent),
      FEntrees(TrierParDate(std::move(AListe))),
      FBaseActuelle(std::move(ABaseActuelle)),
      FServeurActif(AServeurActif) {
  SetCaption(u"Liste de sauvegardes et d'archives");
  SetAide(false);
  SetMaximiser(false);
  SetConfiguration(false);
  SetClientWidth(572);
  SetClientHeight(320);
  QWidget* C = Client();

  FListeArchives = new TKrTStringList(C);
  FListeArchives->setObjectName(QStringLiteral("ListeArchives"));
  FListeArchives->setGeometry(0, 0, 572, 253);
  FListeArchives->SetColCount(6);
  FListeArchives->SetFixedCols(0);
  FListeArchives->SetFixedRows(2);
  FListeArchives->SetDefaultRowHeight(19);
  FListeArchives->SetScrollBars(ssVertical);
  FListeArchives->SetFixedColor(15073278);
  for (int I = 0; I < 6; ++I) FListeArchives->SetColWidths(I, CLargeurs[I]);
  // The two title rows come on top of the entries, so an empty list still shows its titles.
  FListeArchives->SetRowCount(2 + static_cast<int>(FEntrees.size()));
  // The date column takes what is left after the grid lines, the 18 reserved pixels and the other
  // columns. With 1-pixel lines: 572 - 6 - 18 - 420 = 128. The geometry must already be set, since
  // the width is read back.
  int Reste = FListeArchives->width() - 6 * FListeArchives->ListLineWidth() - 17 - 1;
  for (int I : {0, 2, 3, 4, 5}) Reste -= CLargeurs[I];
  FListeArchives->SetColWidths(1, Reste);
  // The rows read the entries in date order through the grid's cursor.
  auto Courant = std::make_shared<int>(0);
  // Places the shared cursor on the entry of the requested row and answers false for a title row
  // or past the end. The cursor is held by a shared pointer because the handlers outlive this
  // constructor.
  FListeArchives->SurAccederAuPremier = [this, Courant](TKrTCustomAbstractList* L, TListCoord P) {
    *Courant = P.Y - L->FixedRows();
    return *Courant >= 0 && *Courant < static_cast<int>(FEntrees.size());
  };
  FListeArchives->SurAvancer = [this, Courant](TKrTCustomAbstractList*, TListCoord) {
    return ++*Courant < static_cast<int>(FEntrees.size());
  };
  FListeArchives->OnDrawCell = [this, Courant](TKrTCustomAbstractList* L, int ACol, int ARow, QRect& ARect,
                                               TListKrTDrawState) {
    if (ARow < L->FixedRows()) return DessinerTitre(L, ACol, ARow, ARect);
    const int Rang = ARow - L->FixedRows();
    if (Rang < 0 || Rang >= static_cast<int>(FEntrees.size())) return;
    EcrireTexteAvecMarges(*L->Canvas(), ARect, 2, 2, TexteCellule(FEntrees[Rang], ACol), ACol == 0 ? DT_LEFT : DT_RIGHT);
  };
  // Picking an entry is what enables "Ouvrir"; a click on the titles leaves it as it was. The
  // handler reads FBtnRestauBase, which is created further down, so nothing may be selected before
  // that.
  FListeArchives->OnSelectCell = [this](TKrTCustomAbstractList*, int, int ARow, bool& ACanSelect) {
    ACanSelect = true;
    if (ARow >= FListeArchives->FixedRows()) FBtnRestauBase->setEnabled(!FBtnRestauBase->isHidden() && !FServeurActif);
  };

  FListeBaseActuelle = new TKrTStringList(C);
  FListeBaseActuelle->setObjectName(QStringLiteral("ListeBaseActuelle"));
  FListeBaseActuelle->SetColCount(6);
  FListeBaseActuelle->SetFixedCols(0);
  FListeBaseActuelle->SetFixedRows(0);
  FListeBaseActuelle->SetRowCount(1);
  FListeBaseActuelle->SetScrollBars(ssNone);
  // Same widths as the upper grid, so that the current counts line up under their columns.
  for (int I = 0; I < 6; ++I) FListeBaseActuelle->SetColWidths(I, I == 1 ? Reste : CLargeurs[I]);
  int Largeur = 0;
  for (int I = 0; I < 6; ++I) Largeur += FListeBaseActuelle->ColWidths(I) + FListeBaseActuelle->ListLineWidth();
  FListeBaseActuelle->setGeometry(0, 255, Largeur + 2, FListeBaseActuelle->DefaultRowHeight() + 4);
  FListeBaseActuelle->OnDrawCell = [this](TKrTCustomAbstractList* L, int ACol, int, QRect& ARect, TListKrTDrawState) {
    QString Texte = ACol == 0 ? QStringLiteral("Base actuelle :") : TexteCellule(FBaseActuelle, ACol);
    // The current base shows the time of painting, not a date held in FBaseActuelle.
    if (ACol == 1) Texte = TexteDate(Now());
    EcrireTexteAvecMarges(*L->Canvas(), ARect, 2, 2, Texte, ACol == 0 ? DT_LEFT : DT_RIGHT);
  };

  const auto Bouton = [&](const char* ANom, const char16_t* ALegende, int AX) {
    auto* B = new TQVbsSkinButton(C);
    B->setObjectName(QString::fromUtf8(ANom));
    B->SetCaption(ALegende);
    B->setGeometry(AX, 287, 75, 26);
    return B;
  };
  FBtnConsult = Bouton("BtnConsult", u"Consulter", 341);
  FBtnRestauBase = Bouton("BtnRestauBase", u"Ouvrir", 418);
  FBtnClose = Bouton("BtnClose", u"Annuler", 495);
  // This server always lists its own folders.
  FBtnConsult->setVisible(false);
  // This explicit call also settles isHidden, which the handlers test. isVisible would not do,
  // being false for as long as the window itself is not shown.
  FBtnRestauBase->setVisible(!FServeurActif);
  if (FServeurActif) {
    FBtnConsult->setEnabled(false);
    FBtnClose->SetCaption(u"Fermer");
  } else {
    // Stays off until a row is selected, as there is nothing to open before.
    FBtnRestauBase->setEnabled(false);
    FBtnClose->SetCaption(u"Annuler");
  }
  connect(FBtnClose, &QAbstractButton::clicked, this, [this] { Terminer(mrCancel); });
  connect(FBtnRestauBase, &QAbstractButton::clicked, this, [this] { Restaurer(); });
}

// Selection holds ranks counted from 1 without the title rows: rank 3 is FEntrees[2]. The pointer
// leads into FEntrees and is valid only as long as the window.
const TypeAffichageListeArchi* TFicheRestaurationBase::EntreeSelectionnee() const {
  const TypeEnsembleCardinal& S = FListeArchives->Selection;
  if (S.Count() == 0) return nullptr;
  const Cardinal Rang = S.GetElement(0);
  return Rang >= 1 && Rang <= FEntrees.size() ? &FEntrees[Rang - 1] : nullptr;
}

void TFicheRestaurationBase::SelectionnerRang(int ARang) {
  if (ARang < 1 || ARang > static_cast<int>(FEntrees.size())) return;
  FListeArchives->Selection.Vider();
  FListeArchives->Selection.Ajouter(static_cast<Cardinal>(ARang));
  bool Permis = true;
  // Rank 1 is grid row 2 + 1 - 1 = 2. The handler is called by hand so that "Ouvrir" becomes
  // usable as after a click.
  FListeArchives->OnSelectCell(FListeArchives, 0, FListeArchives->FixedRows() + ARang - 1, Permis);
  FListeArchives->viewport()->update();
}

void TFicheRestaurationBase::Restaurer() {
  if (FBtnRestauBase->isHidden() || FServeurActif) return;
  const TypeAffichageListeArchi* E = EntreeSelectionnee();
  if (!E) return;
  // Copied before closing, so that the callback's argument does not depend on the list or the
  // selection any more. The window is closed first, so the question box does not open over it.
  const TypeAffichageListeArchi Choisie = *E;
  Terminer(mrOk);
  if (SurRestaurer) SurRestaurer(Choisie);
}

// The result must be stored before hide(), which triggers hideEvent at once, and that passes
// FResultat on.
void TFicheRestaurationBase::Terminer(Integer AResultat) {
  FResultat = AResultat;
  hide();
}

// Closing the window by another route than the buttons also hides it, so the modal wait is ended
// here and not in the button handlers.
void TFicheRestaurationBase::hideEvent(QHideEvent* AEvent) {
  TQVSkinFormArrondie::hideEvent(AEvent);
  FinAttenteModale(FResultat, FBoucle);
}

Integer TFicheRestaurationBase::ShowModal() {
  return AttendreFicheModale(*this, FResultat, FBoucle);
}

void TFicheRestaurationBase::Afficher(QWidget* AParent) {
  // Keeps its default values when no base is loaded; the window opens all the same.
  TypeAffichageListeArchi Actuelle;
  if (TNetBase* Servie = GetNetBaseParNumero(0); Servie && Servie->EstChargee())
    if (TBaseXiDor* Base = GetBaseXiDor(0))
      ComptesDepuisCarte(TCarteIdentiteDor().Construire(*Base, {}, true), Actuelle);
  const TRef<IServeur> Serveur = GetServeur();
  std::unique_ptr<TFicheRestaurationBase> Fiche(
      new TFicheRestaurationBase(AParent, ListerArchives(), Serveur && Serveur->EstActif(), Actuelle));
  AppliquerSkinFiche(*Fiche, 1);
  Fiche->SurRestaurer = [](const TypeAffichageListeArchi& AEntree) {
    RestaurerArchive(AEntree, IHMGestionFichierParDefaut(), [](const String& AQuestion) {
      // Any answer other than Yes makes the callback return false.
      return AfficherMessage(true, AQuestion, u"", GBM_Confirmation, BM_Oui | BM_Non) == mrYes;
    });
  };
  Fiche->ShowModal();
}

}  // namespace qv
