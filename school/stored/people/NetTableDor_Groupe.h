// The groups' stored layouts (stored name "GROUPE", table TXiGroupe, in a file ".GRO" of its own
// in this product's bases below 11 that are not teacher editions), their instantiator and the
// manager of the built-in empty group. The layouts and their choice are written by the build
// from school/tables/core/TableDor_Groupe.schema:
//
//   PQV_KRT < 20                          TNetGroupeKRTAvantDorvan          123 bytes  read only
//   PQV_VELTRAC teacher edition < 11      TNetGroupeDastrelVLTAvant11_0_0    24 bytes  read only
//   PQV_VELTRAC < 11                      TNetGroupeVLTAvant11_0_0           24 bytes  read only
//   PQV_VELTRAC 11 to 12                  TNetGroupeVLTAvant12_0_0           39 bytes  read only
//   PQV_VELTRAC 12 to 20                  TNetGroupeVLTAvantDorvan           57 bytes  read only
//   any other base < 21                   TNetGroupeAvant21                  36 bytes  read only
//   otherwise                             TNetGroupe                         37 bytes
//
// TypeNetGroupe (37 bytes): 0 Ident  4 OrigineCreation  5 NomKRT  9 NomVELTRAC  13 CreeDansKRT
//   14 Effectif  18 CreeParRepartition  19 IdentNiveau  23 IdentContrat  27 GenreNotation
//   28 IdentGroupeGEP  32 NomGroupeGEP  36 MAJAutoDepuisKRT; the three references optional;
//   EstExtrait and Visible are not stored (a group read is shown, not extracted).
// TypeNetGroupeAvant21 (36 bytes): the same without MAJAutoDepuisKRT (read False).
// TypeNetGroupeKRTAvantDorvan (123 bytes): 0 Ident  4 Nom (TypeChaineCourte16)  38 Effectif
//   42 CreeParRepartition  43 IdentNiveau  47 IdentGroupeGEP  51 NomGroupeGEP (TypeChaineCourte16)
//   85 IdentContrat  89 NomVELTRAC (TypeChaineCourte16)
// TypeNetGroupeVLTAvantDorvan (57 bytes): 0 Ident  4 Nom (TypeChaineCourte16)  38 NomSCONET
//   (TypeChaineCourte8)  56 GenreNotation
// TypeNetGroupeVLTAvant12_0_0 (39 bytes): 0 Ident  4 Nom (TypeChaineCourte16)  38 GenreNotation
// TypeNetGroupeVLTAvant11_0_0 (24 bytes, aligned): 0 Ident  4 Nom (17-byte counted 8-bit string)
//   21 GenreNotation, 2 bytes of padding
// TypeNetGroupeDastrelVLTAvant11_0_0 (24 bytes): 0 Ident  4 Nom (17-byte counted string)
//   21 EstExtrait  22 Visible  23 GenreNotation
//
// The older layouts knew one name: the timetabling product's layout keeps it as NomKRT and its
// NomVELTRAC (the name when that is blank) made unique; this product's keep it as NomVELTRAC and
// make it unique as NomKRT. An empty name is the empty group's.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/core/TableDor_Groupe.enregistrement.h"
#include "school/stored/people/NetTableDor_Groupe.schema.h"
