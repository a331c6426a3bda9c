// The establishment's blocks (C = Canary).
//
// Declared in NetParametresEtablissement.blocs: "CTCT" (TParametresContact), "SIT"
// (TParametresSite), "PID" (TParametresIdentite). Their rules:
//
// "SIT", the timetabling product below 16: no name, Raw(40) with the same values at 0, 4, 8, 12, 16, 20, 24, 32 and 36 (one byte at 0,
// 4, 12 and 20).
//
// "PID", 3 x (Cardinal size L, Raw(L) the image as a bitmap file) for the signature, the
// deputy's signature and the stamp; 0 and no bytes for an absent image. Base below 20: first a
// print header (Boolean logo shown, String dropped in this product's bases, Cardinal, Cardinal
// sizes, 4 x Boolean, 5 x String lines, 5 x Boolean, 2 x String fonts, 5 x Word heights, 5 x
// Word styles, 5 x Integer colours, Cardinal alignment, String contact text below 12 in this
// product's bases, Cardinal L, Raw(L) logo), made the base's main header; the timetabling
// product below 20 has no image, bases below 21 only the first.
#pragma once

#include "school/stored/people/NetParametresBaseDor.h"
#include "school/stored/people/NetParametresEtablissement.blocs.h"
#include "school/tables/communication/TableCP_Entete.h"

namespace qv {

// The main print header of an older base: the table's defaults, its label and origin.
TypeEnteteCP NouvelleEntetePrincipale(TBaseXiDor* ABaseXiDor);
// Created in the base's header table and made its main header; a header the table refuses is not
// created and reading goes on.
void CreerEntetePrincipale(TBaseXiDor* ABaseXiDor, const TypeEnteteCP& AEntete);

}  // namespace qv
