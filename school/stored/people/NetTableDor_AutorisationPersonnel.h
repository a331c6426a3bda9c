// The stored layouts of the staff rights profiles ("AUTORISATIONPERSONNEL"), packed, little-endian,
// declared by TableDor_AutorisationPersonnel.schema (its generated
// NetTableDor_AutorisationPersonnel.schema.h lists the layouts with their sizes and offsets).
//
// In the current record Libelle is a text and Autorisations holds the headings of MCP_Veltrac then
// MCP_Net, 37 one-byte flags each (TypeRubriqueAutorisation). Before 21 there are two 24-byte
// headings: SaisieAutorisee, AutAbsence (8 flags), AutVieEtablissement (3), AutCompetence (12).
// Before 20 Libelle is a 16-bit length then 30 UTF-16 units, followed by two 12-byte headings:
// SaisieAutorisee, AutAbsence (8), AutVieEtablissement (3); the origin is the built-in one when the
// label is exactly "Profil 1".
// Older layouts are read only; a flag they lack reads False. Each layout's conversion is the
// free one below, which the stored table calls (older ones without a lookup of idents: the
// profiles reference nothing).
#pragma once

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/NetXiDorAncien.h"
#include "school/stored/people/NetTableDor_AutorisationPersonnel.schema.h"

namespace qv {

// The label that makes a profile read from a base before 20 the built-in one.
inline constexpr const char16_t* CLibelleProfil1 = u"Profil 1";

void ConvertirNetEnXi(const TypeNetAutorisationPersonnel& ANet, TypeAutorisationPersonnel& AXi, TRef<IErreur>& AErreur,
                      Integer AFlag, const TNetXi& ATable);
void ConvertirXiEnNet(const TypeAutorisationPersonnel& AXi, TypeNetAutorisationPersonnel& ANet, TRef<IErreur>& AErreur,
                      const TNetXi& ATable);
// An origin outside the enumeration is reported and reads as the user's.
void ConvertirNetEnXi(const TypeNetAutorisationPersonnelDorAvant2100& ANet, TypeAutorisationPersonnel& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationPersonnelDorAvant2000& ANet, TypeAutorisationPersonnel& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);

}  // namespace qv
