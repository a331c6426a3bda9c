// The establishment's blocks (C = Canary).
//
// "CTCT" (TParametresContact), 12 bytes + the text: name | String the telephone prefix
//
// "PID" (TParametresIdentite), 19 bytes + the images: name | 3 x (Cardinal size L, Raw(L) the
// image as a bitmap file) for the signature, the deputy's signature and the stamp; 0 and no
// bytes for an absent image. Base below 20: first a print header (Boolean logo shown, String
// dropped in this product's bases, Cardinal, Cardinal sizes, 4 x Boolean, 5 x String lines,
// 5 x Boolean, 2 x String fonts, 5 x Word heights, 5 x Word styles, 5 x Integer colours,
// Cardinal alignment, String contact text below 12 in this product's bases, Cardinal L,
// Raw(L) logo), made the base's main header; the timetabling product below 20 has no image,
// bases below 21 only the first.
//
// "SIT" (TParametresSite), 34 bytes:
//   name | Cardinal activation (a byte) | 3 x (Boolean break active, Cardinal break place) |
//   Cardinal teachers' changes | Cardinal students' changes
// The timetabling product below 16: no name, Raw(40) with the same values at 0, 4, 8, 12, 16,
// 20, 24, 32 and 36 (one byte at 0, 4, 12 and 20).
#pragma once

#include "school/stored/people/NetParametresBaseDor.h"
#include "school/tables/core/TableCP_Entete.h"

namespace qv {

// The main print header of an older base: the table's defaults, its label and origin.
TypeEnteteCP NouvelleEntetePrincipale(TBaseXiDor* ABaseXiDor);
// Created in the base's header table and made its main header; a header the table refuses is not
// created and reading goes on.
void CreerEntetePrincipale(TBaseXiDor* ABaseXiDor, const TypeEnteteCP& AEntete);

QV_BLOC_PARAMETRES_DOR(TNetParametresContact)
QV_BLOC_PARAMETRES_DOR(TNetParametresSite)

class TNetParametresIdentite : public TNetParametresBaseDorvan {
 public:
  using TNetParametresBaseDorvan::TNetParametresBaseDorvan;
  void Lire(IFormatter* AFormatter) override;
  void Ecrire(IFormatter* AFormatter) override;

 private:
  // The print header of bases below 20, created and made the main header.
  void LireEntete(IFormatter* AFormatter);
};

}  // namespace qv
