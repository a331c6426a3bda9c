// The stored layouts of the teacher rights profiles ("AUTORISATIONPROFESSEUR"), packed,
// little-endian, declared by TableDor_AutorisationProfesseur.schema.
//
// Current, TypeNetAutorisationProfesseur (284 bytes):
//   0 Ident (4)   4 OrigineCreation (4, the ordinal)   8 Libelle (4, a text)   12 AutDastrel (15)
//   27 AutModeEnseignant (119)   146 AutInternet (119)   265 AutKrt (4, a byte array)
//   269 DeconnexionAuto (1)   270 DelaiDeconnexion (4)   274 OngletsPublies (10, a set)
// Older layouts (read only), the teaching-mode records named by their layouts:
//   Avant21_0_0 (267)        ... 27 AutModeEnseignant (111) 138 AutInternet (111) 249 AutKrt
//                            253 DeconnexionAuto 254 DelaiDeconnexion 258 OngletsPublies (9)
//   KRTAvant20_0_0 (228)     ... 27 (96) 123 (96) 219 AutKrt 223 DeconnexionAuto 224 Delai
//   KRTAvant16_0_2 (223)     the same without DeconnexionAuto and DelaiDeconnexion
//   VLTAvant20_0_0 (247)     ... 27 (108) 135 (108) 243 AutKrt
//   VLTAvant12_0_0 (253)     0 Ident 4 Libelle (62, 16-bit length + 30 UTF-16 units)
//                            66 AutDastrel 81 (86) 167 (86)
//   VLTAvant11_0_0 (212)     0 Ident 4 Libelle (31, a length byte + 30 one-byte characters)
//                            35 AutDastrel (15, then 2 padding bytes) 52 (80) 132 (80)
//   VLTAvant10_0_1 (196)     the same with teaching-mode records of 72 bytes: 52 (72) 124 (72)
// The records before 12 are aligned, their padding bytes read and ignored.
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
