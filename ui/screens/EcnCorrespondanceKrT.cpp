/*
 * Lets the operator set or remove, line by line, the resource of the base matched with an imported
 * teacher, class, group or subject. FOrdre, taken from FEcran at construction, maps a display rank
 * to an index in FEcran.Lignes(), and both the painting and the editing go through it.
 * ModifierLigne makes a line current, gets a choice from a selector, then has FEcran assign or
 * remove the match. The list stores no texts, so a repaint is enough to show the result.
 */
#include "ui/screens/EcnCorrespondanceKrT.h"

#include <QPainter>
#include <QScreen>

#include "school/services/core/AideServicesVlt.h"
#include "ui/screens/VltAffSelection.h"
#include "ui/screens/VltAffSelectionGroupe.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/CreationFiches.h"
#include "ui/widgets/TexteQt.h"

namespace qv {

namespace {

constexpr int cLargeurListeKrT = 395;
constexpr int cHauteurLigneKrT = 18;

// A function-local static, created at the first call and empty until DefinirSelectionneur fills
// it. While empty, ModifierLigne uses its own choosers.
TFicheCorrespondanceKrT::TSelectionneur& Selectionneur() {
  static TFicheCorrespondanceKrT::TSelectionneur S;
  return S;
}

QLabel* LabelKrT(QWidget* AParent, int AHaut, int AHauteur, bool AGras) {
  auto* L = new QLabel(AParent);
  L->setWordWrap(true);
  L->setGeometry(10, AHaut, 698, AHauteur);
  if (AGras) {
    QFont F = L->font();
    F.setBold(true);
    F.setPointSize(F.pointSize() + 2);
    L->setFont(F);
  }
  return L;
}

}  // namespace

// Hands back the replaced selector so that the caller can put it back later. Passing an empty one
// returns to the standard choosers.
TFicheCorrespondanceKrT::TSelectionneur TFicheCorrespondanceKrT::DefinirSelectionneur(TSelectionneur ASelectionneur) {
  TSelectionneur Ancien = std::move(Selectionneur());
  Selectionneur() = std::move(ASelectionneur);
  return Ancien;
}

// The tables are static, so the returned reference stays valid. Their widths total 390 for
// teachers, classes and groups and 385 for subjects, all within cLargeurListeKrT. A list value not
// named in the switch gets the subject columns.
const std::vector<TFicheCorrespondanceKrT::TColonne>& TFicheCorrespondanceKrT::Colonnes() const {
  static const std::vector<TColonne> Professeurs = {{125, u"Nom"}, {80, u"Prénom"}, {185, u"Correspondance"}};
  static const std::vector<TColonne> Classes = {{195, u"Classes"}, {195, u"Correspondance"}};
  static const std::vector<TColonne> Groupes = {{195, u"Groupes"}, {195, u"Correspondance"}};
  static const std::vector<TColonne> Matieres = {{50, u"Code"}, {150, u"Libelle"}, {185, u"Correspondance"}};
  switch (FEcran.Liste()) {
    case cListeKrTProfesseurs: return Professeurs;
    case cListeKrTClasses: return Classes;
    case cListeKrTGroupes: return Groupes;
    default: return Matieres;
  }
}

TFicheCorrespondanceKrT::TFicheCorrespondanceKrT(TCorrespondanceKrT& AEcran, QWidget* AParent)
    : TFicheModale(AParent), FEcran(AEcran), FOrdre(AEcran.OrdreAffichage()) {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetClientWidth(718);
  SetClientHeight(513);
  const TTextesCorrespondanceKrT T = FEcran.Textes();
  SetCaption(T.Caption);
  QWidget* C = Client();
  LabelTitre = LabelKrT(C, 8, 22, true);
  LabelTitre->setText(VersQString(T.Titre));
  Label1 = LabelKrT(C, 36, 34, false);
  Label1->setText(VersQString(T.Label1));
  Label2 = LabelKrT(C, 72, 34, false);
  Label2->setText(VersQString(T.Label2));
  Label3 = LabelKrT(C, 108, 34, false);
  Label3->setText(VersQString(T.Label3));
  Label4 = LabelKrT(C, 144, 34, false);
  Label4->setText(VersQString(T.Label4));

  ListeKrT = new TQVSkinListe(C);
  ListeKrT->setObjectName(QStringLiteral("ListeKrT"));
  ListeKrT->setGeometry((718 - cLargeurListeKrT - 20) / 2, 184, cLargeurListeKrT + 20, 280);
  ListeKrT->SetFixedCols(0);
  // The numbers only identify the columns; the visible titles are painted by OnDrawCell from
  // Colonnes().
  int Numero = 1;
  for (const TColonne& Colonne : Colonnes())
    ListeKrT->AjouterColonne(QString::number(Numero++), Colonne.Largeur, {}, {}, {}, {}, {});
  ListeKrT->Liste()->SetDefaultRowHeight(cHauteurLigneKrT);
  ListeKrT->SetRowCount(1 + int(FOrdre.size()));
  ListeKrT->SetFixedRows(1);
  ListeKrT->SetKrTOptions(ListeKrT->KrTOptions() | AvecModification);
  ListeKrT->OnDrawCell = [this](TQVSkinListe* S, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    QPainter& P = *S->Liste()->Canvas();
    if (ARow == 0) {
      QFont F = P.font();
      F.setBold(true);
      P.setFont(F);
      P.setPen(Qt::black);
      if (ACol >= 0 && ACol < int(Colonnes().size()))
        EcrireTexteDansRectangle(P, ARect, VersQString(Colonnes()[size_t(ACol)].Titre), DT_CENTER | DT_VCENTER);
      return;
    }
    EcrireTexteDansRectangle(P, ARect.adjusted(3, 0, -3, 0), TexteCellule(ARow - 1, ACol), DT_LEFT | DT_VCENTER);
  };
  // The edit request opens the chooser and the handler then returns false. The title row gives
  // rank -1, which ModifierLigne refuses.
  ListeKrT->SurRequeteModification = [this](TQVSkinListe*, TListCoord ACellule) {
    ModifierLigne(ACellule.Y - 1);
    return false;
  };

  BtnValider = new TQVbsSkinButton(C);
  BtnValider->SetCaption(u"Valider");
  BtnValider->setGeometry(718 - 90, 476, 80, 25);
  // The window closes with the screen's own result codes and not with mrOk, and Choisir compares
  // against the same code.
  BtnValider->OnClick = [this](TQVbsSkinButton*) { FermerAvec(cCorrespondanceValidee); };
  BoutonAnnuler = new TQVbsSkinButton(C);
  BoutonAnnuler->SetCaption(u" Annuler l'importation");
  BoutonAnnuler->setGeometry(718 - 250, 476, 150, 25);
  BoutonAnnuler->OnClick = [this](TQVbsSkinButton*) { FermerAvec(cCorrespondanceAnnulee); };
  BoutonAnnuler->setVisible(FEcran.BoutonAnnulerVisible());
}

// Subjects hold their code in Libelle1 and their name in Libelle, so both pairs are read in the
// opposite order to teachers. A subject matched with code "MA" and name "Maths" shows "MA  Maths",
// with two spaces between.
QString TFicheCorrespondanceKrT::TexteCellule(Integer ARang, int ACol) const {
  if (ARang < 0 || ARang >= Integer(FOrdre.size())) return {};
  const TypeCorrespondanceKrT& L = FEcran.Lignes()[FOrdre[size_t(ARang)]];
  switch (FEcran.Liste()) {
    case cListeKrTProfesseurs:
      return ACol == 0   ? VersQString(L.Libelle)
             : ACol == 1 ? VersQString(L.Libelle1)
             : ACol == 2 ? VersQString(L.LibelleCorrespondance + u"  " + L.LibelleCorrespondance1)
                         : QString();
    case cListeKrTMatieres:
      return ACol == 0   ? VersQString(L.Libelle1)
             : ACol == 1 ? VersQString(L.Libelle)
             : ACol == 2 ? VersQString(L.LibelleCorrespondance1 + u"  " + L.LibelleCorrespondance)
                         : QString();
    default:
      return ACol == 0 ? VersQString(L.Libelle) : ACol == 1 ? VersQString(L.LibelleCorrespondance) : QString();
  }
}

void TFicheCorrespondanceKrT::ModifierLigne(Integer ARang) {
  // The line has to become current first: the initial pointer, the assignment and the removal
  // below take no line and act on the current one.
  if (ARang < 0 || ARang >= Integer(FOrdre.size()) || !FEcran.SetCourant(FOrdre[size_t(ARang)])) return;
  // Given to the choosers as a function, so that they can ask for the starting resource
  // themselves, with or without the restriction to extracts.
  const auto Pointeur = [this](bool AExtraitsSeuls) { return FEcran.PointeurInitialCorrespondanceKrT(AExtraitsSeuls); };
  Cardinal Choisi = 0;
  const int Genre = static_cast<int>(FEcran.Genre());
  bool Valide = false;
  // An installed selector comes before both standard choosers, whatever the list.
  if (Selectionneur()) {
    Valide = Selectionneur()(ListeKrT, Genre, Pointeur, Choisi);
  } else if (FEcran.Liste() == cListeKrTGroupes) {
    // The group chooser, from the group first offered; a variable-membership product group may
    // take a group the timetabling product updates.
    Choisi = Pointeur(false);
    Valide = FEcran.Lignes()[FEcran.Courant()].EstGAEV
                 ? TUtilitaireAffichageSelectionGroupe::Afficher(BaseXiDorHelpers(), true, Choisi)
                 : TUtilitaireAffichageSelectionGroupe::AfficherNonGAEV(BaseXiDorHelpers(), true, Choisi);
  } else {
    Valide = SelectionnerRessourceDeLaBase(ListeKrT, Genre, Pointeur, Choisi);
  }
  // Leaving the chooser without validating changes nothing, whereas validating with 0 removes the
  // existing match. The two cases must stay separate.
  if (!Valide) return;
  if (Choisi != 0)
    FEcran.AffecterCorrespondantKrT(Choisi);
  else
    FEcran.RetirerCorrespondantKrT();
  ListeKrT->update();
  ListeKrT->Liste()->update();
}

// Every result other than the validated code counts as cancelled, including a window closed by
// other means. The choices were already written to AEcran by ModifierLigne, and nothing here takes
// them back.
Integer TChoixCorrespondanceKrTFenetre::Choisir(TCorrespondanceKrT& AEcran) {
  TFicheCorrespondanceKrT Fiche(AEcran);
  AppliquerSkinFiche(Fiche, 1);
  if (QScreen* Ecran = Fiche.screen()) Fiche.move(Ecran->availableGeometry().center() - Fiche.rect().center());
  return Fiche.ShowModal() == cCorrespondanceValidee ? cCorrespondanceValidee : cCorrespondanceAnnulee;
}

}  // namespace qv
