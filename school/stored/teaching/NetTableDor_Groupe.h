// The groups' stored layouts (stored name "GROUPE", table TXiGroupe, in a file ".GRO" of its own in
// this product's bases below 11 that are not teacher editions), their instantiator and the manager
// of the built-in empty group. The layouts and their choice are written by the build from
// school/tables/teaching/TableDor_Groupe.schema (its generated NetTableDor_Groupe.schema.h lists the
// layouts with their sizes and offsets).
//
// TypeNetGroupe: the three references optional; EstExtrait and Visible are not stored (a group read
// is shown, not extracted).
// TypeNetGroupeAvant21 (36 bytes): the same without MAJAutoDepuisKRT (read False).
// TypeNetGroupeKRTAvantDorvan: Nom (TypeChaineCourte16), NomGroupeGEP (TypeChaineCourte16),
// NomVELTRAC (TypeChaineCourte16).
// TypeNetGroupeVLTAvantDorvan: Nom (TypeChaineCourte16), NomSCONET (TypeChaineCourte8).
// TypeNetGroupeVLTAvant12_0_0: Nom (TypeChaineCourte16).
// TypeNetGroupeVLTAvant11_0_0 (aligned): Nom (17-byte counted 8-bit string), then 2 bytes of
// padding.
// TypeNetGroupeDastrelVLTAvant11_0_0: Nom (17-byte counted string).
//
// The older layouts knew one name: the timetabling product's layout keeps it as NomKRT and its
// NomVELTRAC (the name when that is blank) made unique; this product's keep it as NomVELTRAC and
// make it unique as NomKRT. An empty name is the empty group's.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_Groupe.enregistrement.h"
#include "school/stored/teaching/NetTableDor_Groupe.schema.h"
