// A page picture and its canvas that write every drawing down, for the report engine's tests:
// no display. Every glyph is |height| / 2 pixels wide and the line |height| high, at the
// resolution given. A page played onto another canvas gives that canvas the same drawings,
// moved by the origin.
#pragma once

#include <memory>
#include <vector>

#include "print/ImpressionMecanisme.h"

namespace qv::essai {

struct TOperationDessin {
  enum TGenre { Texte, Trait, Remplissage, Ellipse, Image } Genre = Texte;
  Integer X = 0, Y = 0;
  String Chaine;
  TRectImp Rect;
  std::vector<TPointImp> Points;
  TPoliceImp Police;
  TPinceauImp Pinceau;
  TBrosseImp Brosse;
};

class TPageEnregistree : public TMetafileImp {
 public:
  explicit TPageEnregistree(TTailleImp ATaille) : FTaille(ATaille) {}
  TTailleImp Taille() const override { return FTaille; }
  void Dessiner(ICanevasImpression& ACanvas, TPointImp AOrigine) const override;

  std::vector<TOperationDessin> Operations;
  // The texts written, in order.
  std::vector<String> Textes() const;
  // The first text operation holding ATexte, or none.
  const TOperationDessin* ChercherTexte(const String& ATexte) const;
  Integer CompterTexte(const String& ATexte) const;

 private:
  TTailleImp FTaille;
};

class TCanevasEnregistreur : public ICanevasImpression {
 public:
  TCanevasEnregistreur(TPageEnregistree& APage, TTailleImp AResolution);
  TPoliceImp& Police() override { return FPolice; }
  TTailleImp TailleTexte(const String& ATexte) override;
  TPinceauImp& Pinceau() override { return FPinceau; }
  TBrosseImp& Brosse() override { return FBrosse; }
  TTailleImp Resolution() override { return FResolution; }
  void Polyligne(const std::vector<TPointImp>& APoints) override;
  void Polygone(const std::vector<TPointImp>& APoints) override;
  void Ellipse(const TRectImp& ARect) override;
  void RemplirRect(const TRectImp& ARect) override;
  void SortieTexte(Integer X, Integer Y, const String& ATexte) override;
  void SortieTexteDecoupee(const TRectImp& AClip, Integer X, Integer Y, const String& ATexte) override;
  void EtirerImage(const TRectImp& ARect, const TBitmap32& AImage) override;

 private:
  TOperationDessin Nouvelle(TOperationDessin::TGenre AGenre) const;
  TPageEnregistree& FPage;
  TTailleImp FResolution;
  TPoliceImp FPolice;
  TPinceauImp FPinceau;
  TBrosseImp FBrosse;
};

}  // namespace qv::essai
