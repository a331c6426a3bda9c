// The stored layouts of the teacher rights profiles ("AUTORISATIONPROFESSEUR"), packed,
// little-endian, declared by TableDor_AutorisationProfesseur.schema (its generated
// NetTableDor_AutorisationProfesseur.schema.h lists the layouts with their sizes and offsets).
//
// In the current record OrigineCreation is stored as its ordinal, Libelle as a text, AutKrt as a
// byte array and OngletsPublies as a set. The older layouts differ by their teaching-mode and
// internet records (named by their layouts); TNetAutorisationProfesseurKRTAvant16_0_2 is the 16.0.2
// one without DeconnexionAuto and DelaiDeconnexion. Below 12 Libelle is a TypeChaineCourte30 (a
// 16-bit length and 30 UTF-16 units) at 11, a length byte and 30 one-byte characters below 11,
// AutDastrel then followed by 2 padding bytes; TNetAutorisationProfesseurVLTAvant10_0_1 is the one
// below 11 with teaching-mode records of 72 bytes. The records before 12 are aligned, their padding
// bytes read and ignored.
// A field of the same name is copied; a right an older record lacks is False, with the
// exceptions each conversion states. Each layout's conversion is the free one below, which the
// stored table calls (older ones without a lookup of idents: the profiles reference nothing).
#pragma once

#include "school/stored/people/NetTableDor_AutorisationProfesseur.schema.h"
#include "school/stored/people/NetXiDorTypesAnciens.h"

namespace qv {

// The built-in origin a profile of a base before 12 takes from its label: "Profil 1" and
// "Profil 2" exactly, else the user's.
TypeOrigineCreationAutorisationProfesseur OrigineProfesseurDeLibelle(const String& ALibelle);

// The current layout both ways: the origin widened to 32 bits and back (outside the
// enumeration: reported, the user's).
void ConvertirNetEnXi(const TypeNetAutorisationProfesseur& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Integer AFlag, const TNetXi& ATable);
void ConvertirXiEnNet(const TypeAutorisationProfesseur& AXi, TypeNetAutorisationProfesseur& ANet,
                      TRef<IErreur>& AErreur, const TNetXi& ATable);

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurAvant21_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurKRTAvant20_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurKRTAvant16_0_2_4& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurKRTAvant16_0_2& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant20_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant12_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant11_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);
void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant10_0_1& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte AMode, const TResolveurIdent& AResolveur);

}  // namespace qv
