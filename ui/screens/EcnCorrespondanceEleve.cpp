/*
 * Displays the matcher's pairs and lets the operator accept or reject each one. FLignes caches one
 * prepared row per pair, index 0 being list row 1, and the painting reads only that cache. An edit
 * request on the yes/no column reaches ModifierLigne, which changes the matcher first and then
 * rebuilds the one cached row. FCorrespondance is a reference, so the matcher must outlive the
 * screen. BtnValiderClick applies the decisions and then closes with mrOk, the one result that
 * AfficherCorrespondancesElevesEcran reports as success.
 */
#include "ui/screens/EcnCorrespondanceEleve.h"

#include <QPainter>

#include "school/stored/core/BasesXiVlt.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/QVSkinListe.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

constexpr int CHauteurClient = 490;

// Word wrap is set on every label because InitialiserTextes later asks for the height a text needs
// at the label's fixed width.
QLabel* LabelEleves(QWidget* AParent, const char* ANom, int X, int Y, int L, int H, bool AGras) {
  auto* E = new QLabel(AParent);
  E->setObjectName(QString::fromUtf8(ANom));
  E->setWordWrap(true);
  E->setGeometry(X, Y, L, H);
  if (AGras) {
    QFont F = E->font();
    F.setBold(true);
    E->setFont(F);
  }
  return E;
}

int LargeurColonnes() {
  int L = 0;
  for (int W : CLargeursColonnesCorrespondanceEleve) L += W;
  return L;
}

}  // namespace

TFicheCorrespondanceEleve::TFicheCorrespondanceEleve(TUtilitaireCorrespondanceEleve& ACorrespondance, QWidget* AParent)
    : TFicheModale(AParent), FCorrespondance(ACorrespondance) {
  setObjectName(QStringLiteral("FicheCorrespondanceEleve"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(u"Mise en correspondance des élèves");
  QWidget* C = Client();
  Label1 = LabelEleves(C, "Label1", 11, 4, 742, 17, false);
  Label2 = LabelEleves(C, "Label2", 11, 21, 742, 17, false);
  Label3 = LabelEleves(C, "Label3", 11, 38, 742, 17, false);
  Label4 = LabelEleves(C, "Label4", 11, 55, 742, 17, false);
  Label5 = LabelEleves(C, "Label5", 11, 72, 742, 17, false);
  Label5->hide();
  PanelTitre = LabelEleves(C, "PanelTitre", 11, 113, 742, 22, true);
  LabelIdentiteGEP = LabelEleves(C, "LabelIdentiteGEP", 135, 136, 300, 14, true);
  LabelIdentiteVELTRAC = LabelEleves(C, "LabelIdentiteVELTRAC", 473, 136, 280, 14, true);
  LabelIdentiteVELTRAC->setText(QStringLiteral("Identité VELTRAC"));
  ListeEleves = new TQVSkinListe(C);
  ListeEleves->setObjectName(QStringLiteral("ListeEleves"));
  BtnValider = new TQVbsSkinButton(C);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(u"Terminer l'import");
  BtnValider->OnClick = [this](TQVbsSkinButton*) { BtnValiderClick(); };
  InitialiserTextes();
}

void TFicheCorrespondanceEleve::InitialiserListe() {
  // The cache is filled in the matcher's own order, so the same index serves both FLignes and the
  // matcher.
  FLignes.clear();
  const TBaseXiVlt* Base = GetBaseXiVltCourante();
  const Integer N = FCorrespondance.NombreCorrespondanceEleve();
  for (Integer I = 0; I < N; ++I)
    FLignes.push_back(LigneCorrespondanceEleve(FCorrespondance, Base, I));
  ListeEleves->SetFixedCols(0);
  for (int I = 0; I < CNombreColonnesCorrespondanceEleve; ++I)
    ListeEleves->AjouterColonne(VersQString(CTitresColonnesCorrespondanceEleve[I]), CLargeursColonnesCorrespondanceEleve[I],
                                {}, {}, {}, {}, {});
  ListeEleves->SetRowCount(1 + int(N));
  ListeEleves->SetFixedRows(1);
  ListeEleves->SetKrTOptions(ListeEleves->KrTOptions() | AvecModification);
  // The list is 20 pixels wider than its columns together, and the window 20 wider than the list.
  // With columns totalling 700, that makes 720 and 740.
  const int Largeur = LargeurColonnes() + 20;
  ListeEleves->setGeometry(9, 150, Largeur, 289);
  SetClientWidth(Largeur + 20);
  SetClientHeight(CHauteurClient);
  BtnValider->setGeometry(Largeur + 9 - 100, 451, 100, 30);
  ListeEleves->OnDrawCell = [this](TQVSkinListe* S, int ACol, int ARow, QRect& ARect, TListKrTDrawState AEtat) {
    QPainter& P = *S->Liste()->Canvas();
    QFont F = P.font();
    if (ARow == 0) {
      F.setBold(true);
      P.setFont(F);
      P.setPen(Qt::black);
      if (ACol >= 0 && ACol < CNombreColonnesCorrespondanceEleve)
        EcrireTexteDansRectangle(P, ARect, VersQString(CTitresColonnesCorrespondanceEleve[ACol]), DT_CENTER | DT_VCENTER);
      return;
    }
    // Keeps both the cell index and the row index within bounds before the cache is read.
    if (ACol < 0 || ACol >= CNombreColonnesCorrespondanceEleve || ARow - 1 >= Integer(FLignes.size())) return;
    const TLigneCorrespondanceEleveAffichee& L = FLignes[size_t(ARow - 1)];
    if (ACol == CColonneOuiNonCorrespondanceEleve) {
      P.fillRect(ARect, Qt::white);
      DessinerGraphiqueCentre(ImageTransparente(ChargerGraphiqueRessource(L.Correspond ? u"CorrespondanceOui"
                                                                                       : u"CorrespondanceNon")),
                              P, ARect);
      P.setPen(Qt::black);
      // Drawn after the white fill and the picture, as the fill would otherwise cover this left
      // border.
      P.drawLine(ARect.topLeft(), ARect.bottomLeft());
      return;
    }
    // A rejected pair: the base side's first names and birth date on the light shade, unless selected.
    if (!L.Correspond && (ACol == 6 || ACol == 7) && !(AEtat & gdSelected))
      P.fillRect(ARect, QColor(0xEC, 0xEC, 0xEC));
    // Columns 2 and 6 use a smaller type. The size has to be changed before the font is handed to
    // the painter on the next line.
    if (ACol == 2 || ACol == 6) F.setPointSize(7);
    P.setFont(F);
    P.setPen(L.Cellules[ACol].Rouge ? Qt::red : Qt::black);
    EcrireTexteDansRectangle(P, ARect.adjusted(3, 0, -3, 0), VersQString(L.Cellules[ACol].Texte), DT_LEFT | DT_VCENTER);
  };
  // The list's edit request serves only as a trigger: the handler makes the change itself and
  // returns false whatever the column. A request on the title row gives index -1, which
  // ModifierLigne ignores.
  ListeEleves->SurRequeteModification = [this](TQVSkinListe*, TListCoord ACellule) {
    if (ACellule.X == CColonneOuiNonCorrespondanceEleve) ModifierLigne(ACellule.Y - 1);
    return false;
  };
}

// The list is built first, then the texts are placed. When the import kind supplies no title, the
// caption is still set but the labels keep what the constructor gave them.
void TFicheCorrespondanceEleve::InitialiserTextes() {
  InitialiserListe();
  const TTextesCorrespondanceEleve T = TextesCorrespondanceEleve(FCorrespondance.GenreImport(), FCorrespondance.InfosKRT());
  SetCaption(T.Caption);
  if (!T.Titre.empty()) {
    Label1->setText(VersQString(T.Label1));
    Label2->setText(VersQString(T.Label2));
    Label3->setText(VersQString(T.Label3));
    Label4->setText(VersQString(T.Label4));
    PanelTitre->setText(VersQString(T.Titre));
    LabelIdentiteGEP->setText(VersQString(T.IdentiteImport));
    if (T.Label2Haut) Label2->move(Label2->x(), 25);
  }
  // A text longer than its line pushes the labels under it down rather than covering them.
  int Bas = 0;
  for (QLabel* L : {Label1, Label2, Label3, Label4}) {
    L->resize(L->width(), std::max(17, L->heightForWidth(L->width())));
    if (L->y() < Bas) L->move(L->x(), Bas);
    Bas = L->y() + L->height();
  }
  Label5->clear();
}

// Unlike ModifierLigne, which ignores an index out of range, this throws std::out_of_range. A
// negative index becomes a huge unsigned one and throws as well.
const TLigneCorrespondanceEleveAffichee& TFicheCorrespondanceEleve::Ligne(Integer ALigne) { return FLignes.at(size_t(ALigne)); }

void TFicheCorrespondanceEleve::ModifierLigne(Integer ALigne) {
  if (ALigne < 0 || ALigne >= Integer(FLignes.size())) return;
  // The matcher numbers its rows from 1 here, while FLignes and LigneCorrespondanceEleve count
  // from 0.
  FCorrespondance.ModifierCorrespondDeLigne(static_cast<Cardinal>(ALigne + 1));
  // The row is rebuilt after the matcher has changed, so the picture and the red texts follow the
  // new decision. Built earlier, it would show the old one.
  FLignes[size_t(ALigne)] = LigneCorrespondanceEleve(FCorrespondance, GetBaseXiVltCourante(), ALigne);
  ListeEleves->update();
}

// The decisions are applied while the screen is still open. Leaving it by other means skips this
// call.
void TFicheCorrespondanceEleve::BtnValiderClick() {
  ValiderCorrespondancesEleves(FCorrespondance);
  FermerAvec(mrOk);
}

bool AfficherCorrespondancesElevesEcran(TUtilitaireCorrespondanceEleve& ACorrespondance,
                                        TAssociationCardinalCardinal* AAssociation, TImportDataEleves* ADonnees) {
  // The screen is built only if and when the callback runs. The callback captures by reference, so
  // it must be called before this function returns.
  return AfficherCorrespondancesEleves(ACorrespondance, AAssociation, ADonnees, [&] {
    TFicheCorrespondanceEleve F(ACorrespondance);
    AppliquerSkinFiche(F, 1);
    return F.ShowModal() == mrOk;
  });
}

}  // namespace qv
