/*
 * Shows a modal list of the rows held by TableCorrespondanceCahierTexte and lets the operator give
 * each course row a new course. The screen keeps no copy of the rows: painting, hints and clicks
 * turn a list row into a rank, LigneDeRang turns the rank into a row number, and the row is read
 * from the table again. A click goes through CliquerCellule, which folds the row or asks
 * ChoisirCoursDuProfesseur for a course and hands it to ChoisirCours. Both paths end in
 * Rafraichir, since the number of visible rows may have changed. Only Valider closes with mrOk,
 * which OuvrirFicheCorrespondanceCahierTexte turns into true.
 */
#include "ui/screens/EcnCorrespondanceCahierTexte.h"

#include <QPainter>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <memory>

#include "imports/timetable/ListesSelection.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/lists/TableDor_CategorieCahierDeTexte.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "ui/controls/JeuxCouleurs.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/controls/QVbsSkinData.h"
#include "ui/screens/VltAffSelection.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/ImagesProgramme.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

// A column of the list. Groupe is the upper heading and is repeated on each column it spans,
// because each of those cells paints its own slice of it.
struct TColonneCDT {
  int Largeur;  // 0: the rest
  const char* Groupe;
  const char* Titre;
};
// The index in this array is the column number used by TexteCellule, CliquerCellule, the hint and
// the painting. The group limits (0 to 3, 4 to 8, 9 to 12) are written out again there, so moving
// or adding a column means changing them too.
constexpr TColonneCDT CColonnesCDT[13] = {
    {0, "Description du cahier de textes", "Titre"},
    {60, "Description du cahier de textes", "Catégorie"},
    {36, "Description du cahier de textes", "Cont."},
    {50, "Description du cahier de textes", "Travail"},
    {80, "Cours associé avant import", "Classe"},
    {80, "Cours associé avant import", "Place"},
    {38, "Cours associé avant import", "Durée"},
    {80, "Cours associé avant import", "Statut"},
    {60, "Cours associé avant import", "Salle"},
    {88, "Cours associé après import", "Classe"},
    {80, "Cours associé après import", "Matière"},
    {80, "Cours associé après import", "Place"},
    {38, "Cours associé après import", "Durée"},
};
// The list's width: 1000 pixels, within the screen's width.
int LargeurListeCDT() {
  const QScreen* Ecran = QGuiApplication::primaryScreen();
  // A screen 1024 pixels wide gives 984; one 1920 wide gives 1880, cut to 1000; one 420 wide gives
  // 380, raised to 400. Without a primary screen the result is 1000.
  const int Disponible = Ecran ? Ecran->availableGeometry().width() - 40 : 1000;
  return std::max(400, std::min(1000, Disponible));
}

template <class T>
T* TableCDT() {
  return TableCourante<T>();
}

// The class is tried first. A course with no readable class, or whose class has an empty name,
// falls through to its group, and the text is empty when neither can be read.
QString NomClasseOuGroupeDeCours(Cardinal ACours) {
  IRequetesCorrespondanceCahierTexte& R = RequetesCorrespondanceCahierTexte();
  TypeClasse C;
  if (TXiClasse* T = TableCDT<TXiClasse>(); T && T->LireArticle(R.ClasseDeCours(ACours), C) && !C.Nom.empty())
    return VersQString(C.Nom);
  TypeGroupe G;
  if (TXiGroupe* T = TableCDT<TXiGroupe>(); T && T->LireArticle(R.GroupeDeCours(ACours), G)) return VersQString(G.NomVELTRAC);
  return {};
}

// Subject number 0 means no subject, so it gives an empty text without reading the table.
QString LibelleMatiereCDT(Cardinal AMatiere) {
  TypeMatiere M;
  TXiMatiere* T = TableCDT<TXiMatiere>();
  return T && AMatiere != 0 && T->LireArticle(AMatiere, M) ? VersQString(M.Libelle) : QString();
}

QString DureeCours(Cardinal ACours) { return VersQString(LibelleDureeCours(ACours)); }

QString SalleCours(Cardinal ACours) {
  const auto* R = TableCDT<TXiRelationCoursRessource>();
  return R && ACours != 0 ? VersQString(R->NomSalleDeCours(ACours)) : QString();
}

}  // namespace

TFicheCorrespondanceCahierTexte::TFicheCorrespondanceCahierTexte(QWidget* AParent) : TFicheModale(AParent) {
  // Read once, so that the window, the labels, the list and the buttons are all laid out from the
  // same width. The client area is 10 pixels wider, which leaves 5 on each side.
  const int CLargeurListeCDT = LargeurListeCDT();
  setObjectName(QStringLiteral("FicheCorrespondanceCahierTexte"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(u"Mise à jour des cahiers de textes");
  SetClientWidth(CLargeurListeCDT + 10);
  SetClientHeight(480);
  QWidget* C = Client();
  auto* Haut = new QWidget(C);
  Haut->setAutoFillBackground(true);
  QPalette Blanc = Haut->palette();
  Blanc.setColor(QPalette::Window, Qt::white);
  Haut->setPalette(Blanc);
  Haut->setGeometry(0, 0, CLargeurListeCDT + 10, 44);
  Label1 = new QLabel(Haut);
  Label1->setWordWrap(true);
  Label1->setGeometry(5, 4, CLargeurListeCDT, 36);
  Label1->setText(QStringLiteral(
      "Après la mise à jour des emplois du temps, les cahiers de textes listés ci-dessous ne sont plus associés à "
      "aucun cours. Afin de les conserver, vous devez obligatoirement les associer à un cours."));
  LabelTitre = new QLabel(C);
  QFont Gras = LabelTitre->font();
  Gras.setBold(true);
  LabelTitre->setFont(Gras);
  LabelTitre->setGeometry(5, 48, CLargeurListeCDT, 18);
  ListeCorrespondanceCDT = new TQVSkinListe(C);
  ListeCorrespondanceCDT->setObjectName(QStringLiteral("ListeCorrespondanceCDT"));
  ListeCorrespondanceCDT->setGeometry(5, 68, CLargeurListeCDT, 370);
  ListeCorrespondanceCDT->SetFixedCols(0);
  // The title column takes what the twelve others, their grid lines, the bar and 1 pixel leave.
  int Autres = 0;
  // The twelve widths add up to 770. A list of 1000 pixels therefore leaves 217 pixels, less the
  // scroll bar, for the title; a list of 800 would leave 17 at most, so the minimum of 120
  // applies.
  for (int I = 1; I < 13; ++I) Autres += CColonnesCDT[I].Largeur;
  // On a narrow screen the title keeps 120 pixels and the list scrolls.
  const int LargeurTitre = std::max(120, CLargeurListeCDT - Autres - 12 - TQVSkinListe::LargeurAscenseur - 1);
  for (int I = 0; I < 13; ++I)
    ListeCorrespondanceCDT->AjouterColonne(QString::number(I), I == 0 ? LargeurTitre : CColonnesCDT[I].Largeur, {}, {}, {},
                                           {}, {});
  ListeCorrespondanceCDT->SetKrTOptions(ListeCorrespondanceCDT->KrTOptions() | AvecModification | AvecDeplacement);
  ListeCorrespondanceCDT->Liste()->SetDefaultRowHeight(19);
  // List rows 0 and 1 are the two heading rows and the data starts at row 2. Each cell is painted
  // on its own, so a text that spans several columns is drawn once per cell.
  ListeCorrespondanceCDT->OnDrawCell = [this](TQVSkinListe* S, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    QPainter& P = *S->Liste()->Canvas();
    TQVbsSkinData* Skin = S->QVSkinInformations().GetQVSkinData();
    const TJeuxCouleurs& Jeu = Skin ? Skin->GetSkinJeuxCouleurs() : JeuCouleursSouris();
    QFont F = P.font();
    // A text across the columns ADebut..AFin, drawn in each of their cells clipped to it.
    const auto TexteFusionne = [&](int ADebut, int AFin, const QString& ATexte, int AFormat, int AMarge) {
      int Gauche = ARect.left(), Largeur = 0;
      // Moves back from the painted cell to the start of the span. For the group of columns 4 to 8
      // seen from column 6, that is 80 + 1 + 80 + 1 = 162 pixels, so the slices of neighbouring
      // cells line up into one text.
      for (int I = ADebut; I < ACol; ++I) Gauche -= S->Liste()->ColWidths(I) + 1;
      for (int I = ADebut; I <= AFin; ++I) Largeur += S->Liste()->ColWidths(I) + 1;
      P.save();
      // The clip keeps the slice inside its cell. It has to be undone by the restore, or the cells
      // painted next with the same painter would stay clipped to this one.
      P.setClipRect(ARect);
      EcrireTexteDansRectangle(P, QRect(Gauche + AMarge, ARect.top(), Largeur - AMarge, ARect.height()), ATexte, AFormat);
      P.restore();
    };
    if (ARow < 2) {
      F.setBold(true);
      P.setFont(F);
      if (ARow == 1) {
        EcrireTexteDansRectangle(P, ARect, QString::fromUtf8(CColonnesCDT[ACol].Titre), DT_CENTER | DT_VCENTER);
        return;
      }
      const int Debut = ACol < 4 ? 0 : ACol < 9 ? 4 : 9, Fin = ACol < 4 ? 3 : ACol < 9 ? 8 : 12;
      TexteFusionne(Debut, Fin, QString::fromUtf8(CColonnesCDT[ACol].Groupe), DT_CENTER | DT_VCENTER, 0);
      return;
    }
    // Ranks start at 1 under the two heading rows: list row 2 is rank 1.
    const Integer Rang = ARow - 1;
    const Cardinal N = LigneDeRang(Rang);
    if (N == 0) return;
    const TypeCorrespondanceCahierTexte L = TableCorrespondanceCahierTexte()->Lire(N);
    // A heading row for a teacher and subject: its single text runs over all thirteen columns, so
    // every column asks for the text of column 0.
    if (L.LigneDeCumul) {
      P.fillRect(ARect, VersQColor(Jeu.CouleurMoyen2));
      F.setBold(true);
      P.setFont(F);
      TexteFusionne(0, 12, TexteCellule(Rang, 0), DT_VCENTER, 4);
      return;
    }
    // On a course row, columns 9 to 12 are the ones that open the course choice. They are left
    // without the light fill, which sets them apart from the rest of the row. Selected rows are
    // not filled either, as the fill would cover their highlight.
    const bool ChoixDuCours = L.LigneCoursCumul && ACol >= 9;
    if (!S->Liste()->LigneEstSelectionnee(Cardinal(Rang)) && !ChoixDuCours) P.fillRect(ARect, VersQColor(Jeu.CouleurClaire));
    F.setItalic(ACol == 0 && !L.LigneCoursCumul);
    P.setFont(F);
    if (L.LigneCoursCumul && ACol < 4) {
      // The four first columns make one cell: the fold picture, then the count of entries.
      if (TableCorrespondanceCahierTexte()->LignesCahiersDeCours(L.NumeroAncienCours).empty()) return;
      const QImage I = ImageTransparente(
          ChargerGraphiqueRessource(L.CDTDeployer ? u"DeployerDetailLigneOuvert" : u"DeployerDetailLigneFerme"));
      if (ACol == 0) P.drawImage(ARect.left() + 2, ARect.top() + 4, I);
      TexteFusionne(0, 3, TexteCellule(Rang, 0), DT_VCENTER, 10 + I.width());
      return;
    }
    // For column 2, TexteCellule returns the name of a picture and not a text to show, so it must
    // be caught here before the general drawing below.
    if (ACol == 2 && TexteCellule(Rang, 2) == QStringLiteral("CocheVerte")) {
      const QImage I = ImageTransparente(ChargerGraphiqueRessource(u"CocheVerte"));
      P.drawImage(ARect.center() - QPoint(I.width() / 2, I.height() / 2), I);
      return;
    }
    EcrireTexteDansRectangle(P, ARect.adjusted(2, 0, -2, 0), TexteCellule(Rang, ACol), DT_VCENTER);
  };
  // Both values start at -1, so a point for which no cell is set fails the test, as the two
  // heading rows do.
  ListeCorrespondanceCDT->OnMouseUp = [this](TQVSkinListe* S, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    int Col = -1, Ligne = -1;
    S->Liste()->CelluleSousPointXY(X, Y, Col, Ligne);
    if (Ligne >= 2) CliquerCellule(Ligne - 1, Col);
  };
  // The class (or group) of the emptied course, the class and subject of the chosen one.
  ListeCorrespondanceCDT->SurAccederHint = [this](TQVSkinListe*, int AColonne, int ALigne, QString&, int&) {
    return AColonne == 4 || AColonne == 9 || AColonne == 10 ? TexteCellule(ALigne - 1, AColonne) : QString();
  };
  // The chooser receives nothing but the course to fill in. CliquerCellule makes the clicked row
  // the table's current one before calling it.
  ChoisirCoursDuProfesseur = [](Cardinal& ACours) { return SelectionnerCoursDuProfesseur(nullptr, ACours); };

  BtnValider = new TQVbsSkinButton(C);
  BtnValider->SetCaption(u"Valider");
  BtnValider->setGeometry(CLargeurListeCDT + 5 - 80, 446, 80, 25);
  BtnValider->OnClick = [this](TQVbsSkinButton*) { Valider(); };
  BtnAnnuler = new TQVbsSkinButton(C);
  BtnAnnuler->SetCaption(u"Annuler");
  BtnAnnuler->setGeometry(CLargeurListeCDT + 5 - 170, 446, 85, 25);
  BtnAnnuler->OnClick = [this](TQVbsSkinButton*) { Annuler(); };
  Rafraichir();
  ListeCorrespondanceCDT->Disposer();
}

// Gives 0 when there is no table. The callers stop on 0, which is also what lets them use the
// table pointer afterwards without testing it.
Cardinal TFicheCorrespondanceCahierTexte::LigneDeRang(Integer ARang) const {
  TXiCorrespondanceCahierTexte* T = TableCorrespondanceCahierTexte();
  return T ? T->LigneDeRang(ARang) : 0;
}

void TFicheCorrespondanceCahierTexte::Rafraichir() {
  TXiCorrespondanceCahierTexte* T = TableCorrespondanceCahierTexte();
  // Without a table only the two heading rows remain.
  ListeCorrespondanceCDT->SetRowCount(2 + (T ? int(T->NombreLignesVisibles()) : 0));
  ListeCorrespondanceCDT->SetFixedRows(2);
  ListeCorrespondanceCDT->update();
  ListeCorrespondanceCDT->Liste()->update();
}

// Reads everything afresh at each call, so a cell shows a new choice as soon as it is repainted. A
// rank without a row gives an empty text.
QString TFicheCorrespondanceCahierTexte::TexteCellule(Integer ARang, int AColonne) const {
  const Cardinal N = LigneDeRang(ARang);
  if (N == 0) return {};
  TXiCorrespondanceCahierTexte& T = *TableCorrespondanceCahierTexte();
  const TypeCorrespondanceCahierTexte L = T.Lire(N);
  if (L.LigneDeCumul) return AColonne == 0 ? VersQString(L.NomsProfesseur) + QStringLiteral(" - ") + LibelleMatiereCDT(L.NumeroMatiere) : QString();
  // The values that read the current row (the place of a course) read this one.
  TGestionCourant<TypeCorrespondanceCahierTexte>& Courant = T.Courant();
  Courant.Sauver();
  Courant.Acceder(N);
  // The destructor puts the former current row back at whichever return is taken below. Without
  // it, merely painting the list would move the current row that other code relies on.
  struct TRestaurer {
    TGestionCourant<TypeCorrespondanceCahierTexte>& C;
    ~TRestaurer() { C.Restaurer(); }
  } Restaurer{Courant};
  if (AColonne < 4) {
    if (L.LigneCoursCumul) {
      if (AColonne != 0) return {};
      // One entry gives "1 cahier de textes lié à"; three give "3 cahiers de textes liés à".
      const size_t Nombre = T.LignesCahiersDeCours(L.NumeroAncienCours).size();
      return QString::number(Nombre) + QStringLiteral(" ") +
             (Nombre == 1 ? QStringLiteral("cahier de textes lié à") : QStringLiteral("cahiers de textes liés à"));
    }
    const auto* Elements = TableCDT<TXiRelationCahierDeTexteElement>();
    // The title, category and tick come from the first content of the entry only; 0 means that it
    // has none or that the table is absent.
    const Cardinal Contenu = Elements ? Elements->PremierContenuDeCours(L.NumeroCahierTexte) : 0;
    TypeContenuDeCours C;
    // C is filled only when this is true, so the cases that use C test it first.
    const bool AvecContenu = Contenu != 0 && TableCDT<TXiContenuDeCours>() && TableCDT<TXiContenuDeCours>()->LireArticle(Contenu, C);
    switch (AColonne) {
      case 0:
        return AvecContenu ? VersQString(C.Titre) : QString();
      case 1: {
        TypeCategorieCahierDeTexte K;
        auto* Categories = TableCDT<TXiCategorieCahierDeTexte>();
        return AvecContenu && Categories && Categories->LireArticle(C.NumeroCategorie, K) ? VersQString(K.Libelle) : QString();
      }
      case 2:
        return AvecContenu && !C.Libelle.empty() ? QStringLiteral("CocheVerte") : QString();
      // Column 3 counts the entry's homework elements. It does not depend on AvecContenu, so an
      // entry without content still shows its number.
      default:
        return Elements ? QString::number(Elements->ElementsDeCahierDeTexte(L.NumeroCahierTexte, tGECDT_TravailAFaire).size())
                        : QString();
    }
  }
  // Columns 4 to 8 describe the old course and 9 to 12 the new one. That is why the switch pairs
  // cases: 5 and 11 run the same code on different courses.
  const Cardinal Cours = AColonne < 9 ? L.NumeroAncienCours : L.NumeroNouveauCours;
  // A new course of 0 means that none is chosen yet. Only column 9 of a course row then shows the
  // invitation to choose; the other cells stay empty.
  if (AColonne >= 9 && Cours == 0) return AColonne == 9 && L.LigneCoursCumul ? QStringLiteral("Associer un cours") : QString();
  switch (AColonne) {
    case 4:
    case 9:
      return NomClasseOuGroupeDeCours(Cours);
    case 5:
    case 11:
      return VersQString(LibellePlaceDeCours(Cours));
    case 6:
    case 12:
      return DureeCours(Cours);
    case 7:
      return VersQString(LibelleStatutCours(Cours, u""));
    case 8:
      return SalleCours(Cours);
    case 10: {
      TypeCours C;
      TXiCours* K = TableCDT<TXiCours>();
      return K && K->LireArticle(Cours, C) ? LibelleMatiereCDT(C.NumeroMatiere) : QString();
    }
    default:
      return {};
  }
}

// Only course rows react. Column 0 folds or unfolds, columns 1 to 8 do nothing, and 9 to 12 open
// the course choice.
void TFicheCorrespondanceCahierTexte::CliquerCellule(Integer ARang, int AColonne) {
  const Cardinal N = LigneDeRang(ARang);
  if (N == 0) return;
  const TypeCorrespondanceCahierTexte L = TableCorrespondanceCahierTexte()->Lire(N);
  if (!L.LigneCoursCumul) return;
  if (AColonne == 0) {
    DeployerLigne(N);
    Rafraichir();
    return;
  }
  if (AColonne < 9) return;
  // The row must be current before the chooser runs, as the chooser is not told which row it works
  // for. Unlike in TexteCellule, the former position is not put back here.
  TableCorrespondanceCahierTexte()->Courant().Acceder(N);
  Cardinal Cours = 0;
  // The function member is tested first because calling an empty std::function throws. A chooser
  // that returns false leaves the row as it was.
  if (ChoisirCoursDuProfesseur && ChoisirCoursDuProfesseur(Cours)) ChoisirCours(ARang, Cours);
}

// The question is passed as a callback, so ChoisirNouveauCours decides whether to ask it; any
// answer but Yes counts as a refusal. The list is refreshed in either case.
void TFicheCorrespondanceCahierTexte::ChoisirCours(Integer ARang, Cardinal ACours) {
  ChoisirNouveauCours(LigneDeRang(ARang), ACours, [](const String& AQuestion) {
    return AfficherMessage(true, AQuestion, u"", GBM_Confirmation, BM_Oui | BM_Non) == mrYes;
  });
  Rafraichir();
}

// The question appears only while at least one row has no course. Without such a row the screen
// closes at once.
void TFicheCorrespondanceCahierTexte::Valider() {
  if (AuMoinsUneLigneSansCours() &&
      AfficherMessage(true, cQuestionSuppressionCahiers, u"", GBM_Confirmation, BM_Oui | BM_Non) != mrYes)
    return;
  FermerAvec(mrOk);
}

void TFicheCorrespondanceCahierTexte::Annuler() {
  AfficherMessage(true, cMessageImportAnnule, u"", GBM_Information, 0);
  // Tells OuvrirFicheCorrespondanceCahierTexte that the message was already shown, so that it does
  // not appear a second time after the modal loop ends.
  AnnulationAnnoncee = true;
  FermerAvec(mrCancel);
}

bool OuvrirFicheCorrespondanceCahierTexte() {
  // The screen has no parent, so this pointer is its sole owner. It stays alive past ShowModal,
  // which the reading of AnnulationAnnoncee below needs.
  const std::unique_ptr<TFicheCorrespondanceCahierTexte> Fiche(new TFicheCorrespondanceCahierTexte());
  AppliquerSkinFiche(*Fiche, 1);
  if (QScreen* Ecran = Fiche->screen()) Fiche->move(Ecran->availableGeometry().center() - Fiche->rect().center());
  const Integer R = Fiche->ShowModal();
  // The close button and Escape close as cancelled: the information is shown then too.
  if (R != mrOk && !Fiche->AnnulationAnnoncee) AfficherMessage(true, cMessageImportAnnule, u"", GBM_Information, 0);
  return R == mrOk;
}

namespace {
// Adapts the screen to the interface the import calls. The table argument is left unnamed because
// the screen reaches the rows through TableCorrespondanceCahierTexte().
class TChoixCahiersDeTextesFenetre : public IChoixCahiersDeTextes {
 public:
  bool Choisir(TXiCorrespondanceCahierTexte&) override { return OuvrirFicheCorrespondanceCahierTexte(); }
};
}  // namespace

void InstallerChoixCahiersDeTextesFenetre() { DefinirChoixCahiersDeTextes(std::make_shared<TChoixCahiersDeTextesFenetre>()); }

}  // namespace qv
