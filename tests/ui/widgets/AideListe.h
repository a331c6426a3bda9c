// The list grid's tests: a small table with a cursor that feeds a grid as a screen does, with a
// journal of the cursor events and of the cells drawn, and the grid set out at a known size.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"
#include "ui/widgets/KrTListe.h"

namespace qv {
namespace test {

#define QV_CHAMPS_TypeLigneListeEssai(C) C(Integer, Rang) C(String, Texte)
QV_ENREGISTREMENT(TypeLigneListeEssai)

// A grid without border at that size, shown so that its client area is laid out.
inline void Disposer(TKrTCustomAbstractList& AListe, int ALargeur, int AHauteur) {
  AListe.SetBorderStyle(bsNone);
  AListe.resize(ALargeur, AHauteur);
  AListe.show();
  QApplication::processEvents();
}

// One paint of the whole client into an image.
inline QImage Peindre(TKrTCustomAbstractList& AListe) {
  QImage I(AListe.viewport()->size(), QImage::Format_RGB32);
  I.fill(Qt::magenta);
  QPainter P(&I);
  AListe.Peindre(P, I.rect());
  return I;
}

// A table of ANombre rows in rank order, walked by the grid's events through the table's
// cursor; each drawn data cell notes the record the cursor holds.
struct TTableListe {
  TXi<TypeLigneListeEssai> Xi;
  TIndexComparaison<TypeLigneListeEssai>* Index = nullptr;
  std::vector<std::string> Journal;
  bool NoterCellules = true;

  explicit TTableListe(int ANombre) {
    Index = Xi.CreerIndex(true, {u"Rang"});
    for (int I = 1; I <= ANombre; ++I)
      Xi.Creer(TypeLigneListeEssai{I, u"ligne " + Utf8VersString(std::to_string(I))});
  }

  void Brancher(TKrTCustomAbstractList& L) {
    auto Cellule = [](TListCoord C) { return std::to_string(C.X) + "," + std::to_string(C.Y); };
    L.SurSauverPointeurs = [this](TKrTCustomAbstractList*) {
      Journal.push_back("sauver");
      Xi.Courant().Sauver();
    };
    L.SurAccederAuPremier = [this, Cellule](TKrTCustomAbstractList* AListe, TListCoord C) {
      Journal.push_back("premier " + Cellule(C));
      return Xi.Courant().AccederParRang(Index, C.Y - AListe->FixedRows() + 1);
    };
    L.SurAvancer = [this, Cellule](TKrTCustomAbstractList*, TListCoord C) {
      Journal.push_back("avancer " + Cellule(C));
      return Xi.Courant().Avancer(Index);
    };
    L.SurRestaurerPointeurs = [this](TKrTCustomAbstractList*) {
      Journal.push_back("restaurer");
      Xi.Courant().Restaurer();
    };
    L.OnDrawCell = [this](TKrTCustomAbstractList* AListe, int ACol, int ARow, QRect&, TListKrTDrawState) {
      if (!NoterCellules) return;
      std::string E = "cellule " + std::to_string(ACol) + "," + std::to_string(ARow);
      if (ARow >= AListe->FixedRows()) E += " = " + std::to_string(Xi.Courant().Contenu.Rang);
      Journal.push_back(E);
    };
  }
};

}  // namespace test
}  // namespace qv
