// The owner-drawn list grid paged through a table against Qt's QTableView, in one run: 100,000
// rows of six texts in a table with a cursor (2,000 in the small mode). The grid is fed as the
// screens feed it: at each paint it saves the cursor, goes to the first visible row by rank,
// advances row by row and restores, and each cell draws its record's text. The view shows a
// QAbstractTableModel over the same rows (the texts converted to Qt's strings beforehand). Both
// are 800 × 600 with rows of 20 pixels and the same column widths, and are painted one page at a
// time into an offscreen image, from the first page to the last. The rows each side drew are
// checked against the pages' ranks. Times are the thread's processor time; prints the milliseconds
// per page on each side and the ratio (grid / view).
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/ModePetit.h"
#include "core/ordres/Initialisation.h"
#include "tables/Xi.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/DemarrageQt.h"
#include "ui/widgets/KrTListe.h"
#include "ui/widgets/TexteQt.h"

using namespace qv;
using namespace qv::banc;

#define QV_CHAMPS_TypeLigneBancListe(C) \
  C(Integer, Rang)                      \
  C(String, Nom)                        \
  C(String, Prenom)                     \
  C(String, Classe)                     \
  C(String, Poste)                      \
  C(String, Adresse)                    \
  C(String, Etat)
QV_ENREGISTREMENT(TypeLigneBancListe)

namespace {

constexpr int KLargeur = 800, KHauteur = 600, KLigne = 20, KColonnes = 6;
constexpr int KLargeurs[KColonnes] = {140, 120, 70, 110, 220, 80};

std::array<String, KColonnes> Textes(int ARang) {
  static const char16_t* const Noms[] = {u"Martin", u"Bernard", u"Dubois", u"Thomas", u"Robert", u"Richard", u"Petit",
                                         u"Durand", u"Lefèvre", u"Moreau"};
  static const char16_t* const Prenoms[] = {u"Léa", u"Hugo", u"Chloé", u"Lucas", u"Emma", u"Louis", u"Inès"};
  const std::u16string N = Utf8VersString(std::to_string(ARang));
  return {String(Noms[ARang % 10]) + u" " + N, String(Prenoms[ARang % 7]), u"Classe " + Utf8VersString(std::to_string(ARang % 40)),
          u"POSTE-" + N, u"12 rue des Écoles, appartement " + N, ARang % 3 ? String(u"connecté") : String(u"absent")};
}

const String& Champ(const TypeLigneBancListe& L, int AColonne) {
  switch (AColonne) {
    case 0: return L.Nom;
    case 1: return L.Prenom;
    case 2: return L.Classe;
    case 3: return L.Poste;
    case 4: return L.Adresse;
    default: return L.Etat;
  }
}

struct TMesure {
  double Temps = 0;
  int Pages = 0;
};

TMesure MesurerGrille(TXi<TypeLigneBancListe>& AXi, TIndexComparaison<TypeLigneBancListe>* AIndex, int ANombre) {
  TKrTStringList L;
  L.SetBorderStyle(bsNone);
  L.SetScrollBars(ssNone);
  L.SetColCount(KColonnes + 1);
  L.SetDefaultRowHeight(KLigne - 1);
  L.SetRowCount(ANombre + 1);
  L.SetColWidths(0, 40);
  for (int C = 0; C < KColonnes; ++C) L.SetColWidths(C + 1, KLargeurs[C] - 1);
  L.resize(KLargeur, KHauteur);
  L.show();
  QApplication::processEvents();
  TGestionCourant<TypeLigneBancListe>& Courant = AXi.Courant();
  std::vector<int> Vus;  // the ranks drawn in the data column 1, in order
  L.SurSauverPointeurs = [&](TKrTCustomAbstractList*) { Courant.Sauver(); };
  L.SurRestaurerPointeurs = [&](TKrTCustomAbstractList*) { Courant.Restaurer(); };
  L.SurAccederAuPremier = [&](TKrTCustomAbstractList*, TListCoord C) { return Courant.AccederParRang(AIndex, C.Y); };
  L.SurAvancer = [&](TKrTCustomAbstractList*, TListCoord) { return Courant.Avancer(AIndex); };
  L.OnDrawCell = [&](TKrTCustomAbstractList* AL, int ACol, int ARow, QRect& ARect, TListKrTDrawState) {
    QPainter& P = *AL->Canvas();
    if (ARow == 0) {
      if (ACol > 0) EcrireTexteDansRectangle(P, ARect.adjusted(2, 0, -2, 0), QStringLiteral("Colonne %1").arg(ACol), DT_VCENTER);
      return;
    }
    if (ACol == 0) {
      EcrireTexteDansRectangle(P, ARect, QString::number(Courant.Contenu.Rang), DT_CENTER | DT_VCENTER);
      return;
    }
    if (ACol == 1) Vus.push_back(Courant.Contenu.Rang);
    EcrireTexteDansRectangle(P, ARect.adjusted(2, 0, -2, 0), VersQString(Champ(Courant.Contenu, ACol - 1)), DT_VCENTER);
  };
  QImage Image(L.viewport()->size(), QImage::Format_RGB32);
  const int ParPage = (KHauteur - KLigne) / KLigne;
  TMesure M;
  const double Debut = TempsProcesseur();
  for (int Premiere = 1; Premiere <= ANombre; Premiere += ParPage) {
    L.SetPremiereLigne(Premiere);
    QPainter P(&Image);
    L.Peindre(P, Image.rect());
    ++M.Pages;
  }
  M.Temps = TempsProcesseur() - Debut;
  // Every row drawn once, in rank order, except the last page's, which starts where the last
  // full page fits.
  std::set<int> Distincts(Vus.begin(), Vus.end());
  if (int(Distincts.size()) != ANombre || *Distincts.begin() != 1 || *Distincts.rbegin() != ANombre)
    Echec("grille : lignes dessinées " + std::to_string(Distincts.size()) + " / " + std::to_string(ANombre));
  if (Courant.NumeroArticleCourant() != 0) Echec("grille : curseur non restauré");
  return M;
}

class TModeleBanc : public QAbstractTableModel {
 public:
  explicit TModeleBanc(const std::vector<std::array<QString, KColonnes>>& ALignes) : FLignes(ALignes) {}
  int rowCount(const QModelIndex& = {}) const override { return int(FLignes.size()); }
  int columnCount(const QModelIndex& = {}) const override { return KColonnes; }
  QVariant data(const QModelIndex& AIndex, int ARole) const override {
    if (ARole != Qt::DisplayRole) return {};
    if (AIndex.column() == 0) FVus.insert(AIndex.row() + 1);
    return FLignes[size_t(AIndex.row())][size_t(AIndex.column())];
  }
  QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override {
    if (ARole != Qt::DisplayRole) return {};
    return AOrientation == Qt::Horizontal ? QVariant(QStringLiteral("Colonne %1").arg(ASection + 1)) : QVariant(ASection + 1);
  }
  mutable std::set<int> FVus;

 private:
  const std::vector<std::array<QString, KColonnes>>& FLignes;
};

TMesure MesurerVue(const std::vector<std::array<QString, KColonnes>>& ALignes) {
  TModeleBanc Modele(ALignes);
  QTableView V;
  V.setFrameStyle(QFrame::NoFrame);
  V.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  V.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  V.setModel(&Modele);
  V.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  V.verticalHeader()->setDefaultSectionSize(KLigne);
  V.verticalHeader()->setFixedWidth(40);
  V.horizontalHeader()->setFixedHeight(KLigne);
  for (int C = 0; C < KColonnes; ++C) V.setColumnWidth(C, KLargeurs[C]);
  V.resize(KLargeur, KHauteur);
  V.show();
  QApplication::processEvents();
  Modele.FVus.clear();
  QImage Image(KLargeur, KHauteur, QImage::Format_RGB32);
  const int ParPage = (KHauteur - KLigne) / KLigne;
  TMesure M;
  const double Debut = TempsProcesseur();
  for (int Premiere = 0; Premiere < int(ALignes.size()); Premiere += ParPage) {
    V.verticalScrollBar()->setValue(Premiere);
    V.render(&Image);
    ++M.Pages;
  }
  M.Temps = TempsProcesseur() - Debut;
  if (int(Modele.FVus.size()) < int(ALignes.size()) || *Modele.FVus.rbegin() != int(ALignes.size()))
    Echec("vue : lignes lues " + std::to_string(Modele.FVus.size()));
  return M;
}

}  // namespace

int main(int argc, char** argv) {
  const int Nombre = LireModePetit(argc, argv) ? 2000 : 100000;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  InitialiserCore();
  QApplication Application(argc, argv);
  DemarrerAffichageQt();
  TXi<TypeLigneBancListe> Xi;
  auto* Index = Xi.CreerIndex(true, {u"Rang"});
  std::vector<std::array<QString, KColonnes>> Lignes;
  Lignes.reserve(size_t(Nombre));
  for (int I = 1; I <= Nombre; ++I) {
    const auto T = Textes(I);
    Xi.Creer(TypeLigneBancListe{I, T[0], T[1], T[2], T[3], T[4], T[5]});
    std::array<QString, KColonnes> Q;
    for (int C = 0; C < KColonnes; ++C) Q[size_t(C)] = VersQString(T[size_t(C)]);
    Lignes.push_back(std::move(Q));
  }
  const TMesure Grille = MesurerGrille(Xi, Index, Nombre);
  const TMesure Vue = MesurerVue(Lignes);
  const double MsGrille = 1000 * Grille.Temps / Grille.Pages, MsVue = 1000 * Vue.Temps / Vue.Pages;
  std::printf("Liste de %d lignes de %d textes, %d x %d pixels, %d pages\n", Nombre, KColonnes, KLargeur, KHauteur,
              Grille.Pages);
  std::printf("  grille sur la table (curseur)  : %.3f ms par page (%.3f s)\n", MsGrille, Grille.Temps);
  std::printf("  QTableView sur un modèle        : %.3f ms par page (%.3f s)\n", MsVue, Vue.Temps);
  std::printf("  rapport grille / QTableView     : %.2f\n", MsGrille / MsVue);
  ArreterAffichageQt();
  return 0;
}
